/*
 * Shows a quest's waiting message in a popup with one button. The short OpenPopup looks up the
 * texts and hands them to the long one, which opens the window and fills the labels made by
 * BuildTemplate. The button closes with a Denied result, while the plain CloseWindow brings back
 * the HUD and stops the timer.
 */
#include "story/UISpeedUpPopup.h"

#include <utility>

#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

// The quest's own text of that kind when the sheet "Quests" has it, else the common one.
std::string QuestOrCommon(const std::string& questId, const std::string& kind) {
    // For a quest id "Dock" and kind "SpeedUpPopup.Title" the key tried first is
    // "Dock.SpeedUpPopup.Title". Title and text are chosen separately, so a quest may override
    // just one.
    const std::string own = questId + "." + kind;
    if (Language::Has(own, Constants::LOCALIZATION_SHEET_QUESTS))
        return Language::Get(own, Constants::LOCALIZATION_SHEET_QUESTS);
    return Language::Get(kind, Constants::LOCALIZATION_SHEET_COMMON);
}

}  // namespace

void UISpeedUpPopup::BuildTemplate(Engine::GameObject& root, UISpeedUpPopup& popup) {
    popup.titleTextElement = PopupTemplates::AddLabel(root, "Title");
    popup.descriptionTextElement = PopupTemplates::AddLabel(root, "Description");
    Engine::UI::Button* button = PopupTemplates::AddButton(root, popup, "Button", [](UIBaseWindow& window) {
        // The qualified name picks the base overload that takes a result, which the plain
        // CloseWindow override lacks.
        static_cast<UISpeedUpPopup&>(window).UIPopupWindow::CloseWindow(
            PopupCallbackParameters{PopupCallbackType::Denied, {}});
    });
    popup.buttonTextElement = PopupTemplates::AddLabel(button->gameObject(), "Text");
    popup.timerUpdater = root.AddComponent<UIUpdater>();
    // Starts disabled, so it doesn't run merely because the window was built.
    popup.timerUpdater->SetEnabled(false);
}

void UISpeedUpPopup::OpenPopup(Callback callback, Assets::Scripts::Quests::Quest& quest) {
    OpenPopup(std::move(callback), quest, QuestOrCommon(quest.Id, "SpeedUpPopup.Title"),
              QuestOrCommon(quest.Id, "SpeedUpPopup.Text"),
              Language::Get("SpeedUpPopup.ButtonText", Constants::LOCALIZATION_SHEET_COMMON));
}

void UISpeedUpPopup::OpenPopup(Callback callback, Assets::Scripts::Quests::Quest& quest,
                               const std::string& title, const std::string& description,
                               const std::string& buttonText) {
    UIPopupWindow::OpenPopup(std::move(callback));
    // A plain pointer that doesn't own the quest; each opening replaces it, and closing leaves it
    // set.
    _targetQuest = &quest;
    titleTextElement->SetText(title);
    descriptionTextElement->SetText(description);
    buttonTextElement->SetText(buttonText);
}

void UISpeedUpPopup::CloseWindow() {
    if (UIGameController* hud = UIGameController::Instance()) hud->ShowHUD();
    UIPopupWindow::CloseWindow();
    if (timerUpdater) timerUpdater->StopUpdater();
}
