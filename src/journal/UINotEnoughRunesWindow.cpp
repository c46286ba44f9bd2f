/*
 * Lays out a window for a currency that has run short and fills it each time it opens.
 * BuildTemplate leaves title, description and picture empty; OpenWindow sets them from
 * currencyType, which therefore has to be set before opening.
 */
#include "journal/UINotEnoughRunesWindow.h"

#include "core/localization/Language.h"
#include "engine/Text.h"
#include "ui/PopupTemplates.h"
#include "ui/UICurrencyController.h"
#include "ui/UIGameController.h"
#include "ui/WindowFrame.h"

namespace {

constexpr float kHeight = 1000;
constexpr float kIcon = 200;

// Every type other than Coins is named "Runes".
const char* NameOf(SoftCurrencyType type) {
    return type == SoftCurrencyType::Coins ? "Coins" : "Runes";
}

}  // namespace

void UINotEnoughRunesWindow::BuildTemplate(Engine::GameObject& root, UINotEnoughRunesWindow& window) {
    WindowFrame::Frame(root, kWindowName, kHeight);
    window.title = WindowFrame::Title(root, {});
    Engine::GameObject* picture = Engine::GameObject::Create("Icon", &root.transform());
    // The picture is 200 square, centred, with its top edge kUnderTitle below the window's top.
    PopupTemplates::Place(picture->transform(), {0.5f, 1}, {0.5f, 1},
                          {-kIcon / 2, -WindowFrame::kUnderTitle - kIcon},
                          {kIcon / 2, -WindowFrame::kUnderTitle});
    window.icon = PopupTemplates::AddPanel(*picture, {});
    window.icon->SetRaycastTarget(false);
    window.description = WindowFrame::Band(root, "Description", {}, 410, 620);
    WindowFrame::Buttons(
        root, window, "NotEnoughKeysWindow.Continue",
        [](UIBaseWindow& open) { static_cast<UINotEnoughRunesWindow&>(open).ButtonContinueAction(); },
        [](UIBaseWindow& open) { static_cast<UINotEnoughRunesWindow&>(open).ButtonCloseAction(); });
}

void UINotEnoughRunesWindow::OpenWindow() {
    UIBaseWindow::OpenWindow();
    gameUI = UIGameController::Instance();
    const char* name = NameOf(currencyType);
    // For coins the key becomes "NotEnoughKeysWindow.Title.Coins".
    if (title)
        title->SetText(Language::Get(Engine::Text::Format("NotEnoughKeysWindow.Title.{0}", name), "Common"));
    if (description)
        description->SetText(
            Language::Get(Engine::Text::Format("NotEnoughKeysWindow.Description.{0}", name), "Common"));
    UICurrencyItem* item = gameUI && gameUI->currencyController
                               ? gameUI->currencyController->GetCurrencyItem(currencyType)
                               : nullptr;
    const Engine::UI::Image* shown = item ? item->GetIcon() : nullptr;
    // The picture is borrowed from the HUD's own currency item; without one the icon keeps what it
    // had.
    if (icon && shown) icon->SetSprite(shown->sprite());
}

void UINotEnoughRunesWindow::ButtonContinueAction() {
    // Named through the base class, so an override of CloseWindow would not run; the default panel
    // is not brought back either.
    UIBaseWindow::CloseWindow();
}

void UINotEnoughRunesWindow::ButtonCloseAction() {
    CloseWindow();
    // The HUD was taken at opening and may be null.
    if (gameUI) gameUI->ShowDefaultPanel();
}
