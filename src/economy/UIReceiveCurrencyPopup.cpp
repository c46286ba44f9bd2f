/*
 * Builds both currencies' views into shared holders, then shows those of the current currency and
 * pops the holders in. The caller sets currencyType before OpenWindow, which picks the views by
 * it, derives the time of one pop and starts the tweens. The continue button uses the same value
 * to choose where to go.
 */
#include "economy/UIReceiveCurrencyPopup.h"

#include <cstddef>
#include <string>

#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/UICurrencyController.h"
#include "ui/UIGameController.h"
#include "ui/WindowFrame.h"

namespace {

constexpr float kHeight = 1100;
constexpr float kIcon = 220;

// The order must match the enum's values, because ShowViews uses the value as an index into the
// lists filled in this order.
constexpr SoftCurrencyType kCurrencies[] = {SoftCurrencyType::Runes, SoftCurrencyType::Coins};

// A holder that pops in: a rect across the window between those distances from its top.
Engine::GameObject* Row(Engine::GameObject& root, const char* name, float top, float bottom, float inset) {
    Engine::GameObject* row = Engine::GameObject::Create(name, &root.transform());
    // Both anchors lie on the top edge, so distances downwards become negative offsets: 430 and
    // 650 give a row 220 high.
    PopupTemplates::Place(row->transform(), {0, 1}, {1, 1}, {inset, -bottom}, {-inset, -top});
    return row;
}

}  // namespace

void UIReceiveCurrencyPopup::BuildTemplate(Engine::GameObject& root, UIReceiveCurrencyPopup& popup) {
    WindowFrame::Frame(root, kWindowName, kHeight);
    Engine::GameObject* titles =
        Row(root, "Title", WindowFrame::kTitleTop, WindowFrame::kTitleBottom, WindowFrame::kSide);
    // This inset on both sides leaves exactly kIcon of the window's width, which centres a square
    // icon.
    Engine::GameObject* icon = Row(root, "Icon", WindowFrame::kUnderTitle, WindowFrame::kUnderTitle + kIcon,
                                   (WindowFrame::kWidth - kIcon) / 2);
    Engine::GameObject* receive = Row(root, "Receive", 430, 650, 0);
    // The views of both currencies overlap in the same holders, so the tweens need not know which
    // one is shown.
    for (const SoftCurrencyType type : kCurrencies) {
        const std::string name = type == SoftCurrencyType::Coins ? "Coins" : "Runes";
        Engine::UI::Text* title = PopupTemplates::Style(
            *PopupTemplates::AddLocalizedLabel(*titles, name, "ReceiveCurrencyPopup.Title." + name),
            WindowFrame::kTitleFont);
        PopupTemplates::Fill(title->transform());
        popup.currencyReceiveTexts.emplace_back(title);
        Engine::GameObject* picture = Engine::GameObject::Create(name, &icon->transform());
        PopupTemplates::Fill(picture->transform());
        Engine::UI::Image* image = PopupTemplates::AddPanel(
            *picture, type == SoftCurrencyType::Coins ? HudParts::kCoinsIcon : HudParts::kRunesIcon);
        image->SetRaycastTarget(false);
        popup.currencyIcons.emplace_back(image);
        popup.currencyCompleteTasksTexts.emplace_back(
            WindowFrame::Band(*receive, name, "ReceiveCurrencyPopup.Description." + name, 0, 220));
    }
    Engine::UI::Button* next = WindowFrame::Buttons(
        root, popup, "ReceiveCurrencyPopup.Continue",
        [](UIBaseWindow& window) { static_cast<UIReceiveCurrencyPopup&>(window).OnContinueButtonClick(); },
        [](UIBaseWindow& window) { window.CloseWindow(); });
    // The list's order is the order of the pops. The close button is not in it and keeps its
    // scale.
    for (Engine::GameObject* element : {titles, icon, receive, &next->gameObject()})
        popup.toTween.emplace_back(element);
}

void UIReceiveCurrencyPopup::OpenWindow() {
    UIBaseWindow::OpenWindow();
    gameUI = UIGameController::Instance();
    currencyItem = gameUI && gameUI->currencyController
                       ? gameUI->currencyController->GetCurrencyItem(currencyType)
                       : nullptr;
    ShowViews();
    // Four elements give 1 / 4 = 0.25 s each. An empty list keeps the old duration and avoids a
    // division by zero.
    if (!toTween.empty()) duration = kPopsTime / static_cast<float>(toTween.size());
    SetTween();
}

void UIReceiveCurrencyPopup::SetTween() {
    for (std::size_t i = 0; i < toTween.size(); ++i) {
        Engine::GameObject* element = toTween[i].Get();
        if (!element) continue;
        // A tween left from an earlier opening would otherwise work against the new one on the
        // same scale.
        Engine::Tweens::Kill(*element);
        element->transform().SetLocalScale({0, 0, 1});
        // With four elements the delays are 0, 0.25, 0.5 and 0.75 s, so the last pop ends at 1 s.
        // A missing element still uses up its slot, since the delay follows the index.
        tween = Engine::Tweens::Scale(element->transform(), 1, duration)
                    .SetDelay(static_cast<float>(i) * duration);
        tween.Play();
    }
}

void UIReceiveCurrencyPopup::OnContinueButtonClick() {
    CloseWindow();
    // Without a HUD the button just closes the popup.
    UIGameController* hud = gameUI.Get();
    if (!hud) return;
    if (currencyType == SoftCurrencyType::Coins)
        hud->OpenJournal();
    else
        hud->OnStartBubblesButtonClick();
}

// The views stand in the template one per currency, in the order of the currencies' values.
void UIReceiveCurrencyPopup::ShowViews() {
    const auto shown = static_cast<std::size_t>(currencyType);
    const auto show = [shown](const auto& views) {
        for (std::size_t i = 0; i < views.size(); ++i)
            if (views[i]) views[i]->gameObject().SetActive(i == shown);
    };
    show(currencyIcons);
    show(currencyReceiveTexts);
    show(currencyCompleteTasksTexts);
}
