/*
 * Shows one popup in several forms that differ in texts and in what the button does. Open serves
 * the forms that report through a Callback, while the first-load overload taking a plain function
 * stores OnCloseComplete instead. Each path clears the other's handler, because the window can be
 * reused and the button picks its action from OnCloseComplete.
 */
#include "ui/UILostConnectionPopup.h"

#include <utility>

#include "core/localization/Language.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/PopupTemplates.h"
#include "ui/UIConstants.h"
#include "ui/UIMainController.h"

namespace {

constexpr const char* kSheet = "UI";

}  // namespace

void UILostConnectionPopup::AddTemplate(PopupsDatabase& database) {
    database.Add<UILostConnectionPopup>(
        UIConstants::POPUP_LOST_CONNECTION, [](Engine::GameObject& root, UILostConnectionPopup& popup) {
            PopupTemplates::Dress(root, popup, UIConstants::POPUP_LOST_CONNECTION);
            popup.titleTextElement = PopupTemplates::AddLabel(root, "Title");
            Engine::UI::Button* button =
                PopupTemplates::AddButton(root, popup, "Button", [](UIBaseWindow& window) {
                    // The first-load form closes through its play button; the other forms report a result.
                    auto& open = static_cast<UILostConnectionPopup&>(window);
                    // The test runs at each click, not when the template is built, so one button
                    // serves whichever form was opened last.
                    open.OnCloseComplete ? open.ClickOnPlayButton() : open.OnAcceptButtonClick();
                });
            popup.buttonTextElement = PopupTemplates::AddLabel(button->gameObject(), "Text");
        });
}

void UILostConnectionPopup::Open(const std::string& variant, const char* titleKey, const char* buttonKey,
                                 Callback callback) {
    Engine::Debug::Log("<<<<<<< " + variant);
    // Must be empty before the popup shows; a handler left from an earlier first-load opening
    // would send the click to ClickOnPlayButton and this callback would be bypassed.
    OnCloseComplete = nullptr;
    OpenPopup(std::move(callback), Language::Get(titleKey, kSheet), Language::Get(buttonKey, kSheet));
}

void UILostConnectionPopup::OpenPopupCheckConnection(Callback callback) {
    Open("OpenPopupCheckConnection", "LostConnection.TryOffline.Desc",
         "FirstLaunchWithoutInternetPopup.Btn.Play", std::move(callback));
}

void UILostConnectionPopup::OpenPopupFirstLoad(Callback callback) {
    Open("OpenPopupFirstLoad", "LostConnectionPopup.FirstLoad", "LostConnectionPopup.TryAgain",
         std::move(callback));
}

void UILostConnectionPopup::OpenPopupCheckConnectionFB(Callback callback) {
    Open("OpenPopupCheckConnectionFB", "LostConnectionPopup.CheckConnectionFB", "LostConnectionPopup.OK",
         std::move(callback));
}

void UILostConnectionPopup::OpenPopupWaitForIAPInitialized(Callback callback) {
    Open("OpenPopupWaitForIAPInitialized", "LostConnectionPopup.IAPInitFailed", "LostConnectionPopup.OK",
         std::move(callback));
}

void UILostConnectionPopup::OpenPopupSomethingWentWrong(Callback callback) {
    Open("OpenPopupSomethingWentWrong", "LostConnectionPopup.SomethingWentWrong", "LostConnectionPopup.OK",
         std::move(callback));
}

// Overload choice follows the argument: a lambda without parameters lands here, one taking
// PopupCallbackParameters lands in the Callback form.
void UILostConnectionPopup::OpenPopupFirstLoad(std::function<void()> onCloseComplete) {
    Engine::Debug::Log("<<<<<<< OpenPopupFirstLoad");
    OnCloseComplete = std::move(onCloseComplete);
    _callback = nullptr;
    OpenWindow();
    ShowTexts(Language::Get("FirstLaunchWithoutInternetPopup.Description", kSheet),
              Language::Get("FirstLaunchWithoutInternetPopup.Btn.Play", kSheet));
}

void UILostConnectionPopup::ClickOnPlayButton() {
    // Names the base overload directly, which bypasses this class's CloseWindow and its
    // DestroyWindow step, so the window stays registered.
    UIBaseWindow::CloseWindow(OnCloseComplete);
}

void UILostConnectionPopup::CloseWindow() {
    _callback = nullptr;
    // Destruction is handed over as the close's completion handler rather than called here, since
    // the object has to outlive its own closing.
    UIBaseWindow::CloseWindow([this] { DestroyWindow(); });
}

void UILostConnectionPopup::DestroyWindow() {
    // Removes by exact class, the key GetWindow uses, so the next request builds a fresh popup
    // from the template.
    UIMainController::Instance()->DestroyWindow<UILostConnectionPopup>();
}
