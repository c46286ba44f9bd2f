/*
 * Asks the player for a short text and reports it through the popup's callback. The template
 * builds the field, its labels and the buttons; Init installs the character filter and disables
 * the field; an opening enables it, fills in the texts and starts a routine that watches for
 * Enter. The submit button, Enter and the escape close share one submit path, while the close
 * button reports the default value instead. All of these depend on the stored callback, which a
 * plain close clears.
 */
#include "ui/UIUserInputWindow.h"

#include <algorithm>
#include <any>
#include <utility>

#include "core/localization/Language.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/UIConstants.h"

namespace {

constexpr const char* kSheet = "UI";
constexpr const char* kPlaceholderKey = "UserInputPopup.Placeholder.";

}  // namespace

UIUserInputWindow::UIUserInputWindow() = default;

void UIUserInputWindow::AddTemplate(PopupsDatabase& database) {
    database.Add<UIUserInputWindow>(
        UIConstants::POPUP_USER_INPUT, [](Engine::GameObject& root, UIUserInputWindow& popup) {
            PopupTemplates::Dress(root, popup, UIConstants::POPUP_USER_INPUT);
            popup._title = PopupTemplates::AddLabel(root, "Title");
            auto* field = Engine::GameObject::Create("InputField", &root.transform())
                              ->AddComponent<Engine::UI::InputField>();
            field->SetTextComponent(PopupTemplates::AddLabel(field->gameObject(), "Text"));
            popup.placeHolderElement = PopupTemplates::AddLabel(field->gameObject(), "Placeholder");
            field->SetPlaceholder(popup.placeHolderElement.Get());
            popup.inputField = field;
            // The handler receives the window as its base type; the downcast holds because the
            // popup given to the button is a UIUserInputWindow.
            Engine::UI::Button* submit = PopupTemplates::AddButton(
                root, popup, "SubmitButton",
                [](UIBaseWindow& window) { static_cast<UIUserInputWindow&>(window).OnSubmitButtonClick(); });
            PopupTemplates::AddLabel(submit->gameObject(), "Text")
                ->SetText(Language::Get("UserInputPopup.Btn.OK", kSheet));
            PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) {
                static_cast<UIUserInputWindow&>(window).ClickOnCloseButton();
            });
        });
}

void UIUserInputWindow::Init() {
    UIPopupWindow::Init();
    // The validator captures this popup by pointer, so the field must not go on validating after
    // the popup is gone.
    if (inputField)
        inputField->SetOnValidateInput([this](const std::string& text, int index, char32_t added) {
            return OnValidateInput(text, index, added);
        });
    SetInputOff();
}

void UIUserInputWindow::OpenPopup(std::function<void(PopupCallbackParameters)> callback,
                                  const UserInputPopupParameters& parameters) {
    SetInputOn();
    OpenPopup(std::move(callback));
    if (inputField) inputField->SetCharacterLimit(parameters.CharacterLimit);
    if (_title) _title->SetText(parameters.Text);
    // The default value completes the text key: "Name" gives "UserInputPopup.Placeholder.Name".
    // Without a default the key ends at the dot.
    if (placeHolderElement)
        placeHolderElement->SetText(
            Language::Get(kPlaceholderKey + parameters.DefaultValue.value_or(""), kSheet));
    // Kept for the close button, which reports it long after the parameters are gone.
    defaultName = parameters.DefaultValue;
    if (inputField) inputField->SetText(parameters.InitialValue.value_or(""));
    // A watcher left from an earlier opening would react to the same key press as the new one.
    StopRoutine(_enterWatcher);
    // Started after the opening, since the routine ends at once if the window is not yet visible.
    _enterWatcher = StartRoutine(WatchEnterKey());
}

Engine::Routine UIUserInputWindow::WatchEnterKey() {
    while (IsWindowVisible()) {
        co_await Engine::EndOfFrame();
        // The window may have closed during the wait, and a key pressed in that frame must then
        // not submit.
        if (!IsWindowVisible()) co_return;
        if (Engine::Input::GetKeyDown(Engine::KeyCode::Return) ||
            Engine::Input::GetKeyDown(Engine::KeyCode::KeypadEnter)) {
            OnSubmitButtonClick();
            co_return;
        }
    }
}

char32_t UIUserInputWindow::OnValidateInput(const std::string& text, int charIndex,
                                            char32_t addedChar) const {
    return _filter.OnValidateInput(text, charIndex, addedChar);
}

void UIUserInputWindow::OnSubmitButtonClick() {
    // The validity check also proves that the field exists, which the next line relies on. A
    // refused submit leaves the popup open.
    if (!IsInputValid() || !_callback) return;
    CloseWindow(PopupCallbackParameters{PopupCallbackType::Accepted, inputField->text()});
}

void UIUserInputWindow::ClickOnCloseButton() {
    if (!_callback) return;
    // The result type is the same as for a submit, so the receiver can't tell the two apart by it.
    // Without a default the payload is an empty std::any, which must be checked before it is cast.
    CloseWindow(PopupCallbackParameters{PopupCallbackType::Accepted,
                                        defaultName ? std::any(*defaultName) : std::any()});
}

void UIUserInputWindow::TryCloseWindowByEscapeButton() {
    // With an empty field this does nothing, so the popup stays open.
    OnSubmitButtonClick();
}

void UIUserInputWindow::CloseWindow() {
    // Dropped before the close begins, so a click on either button while the window is closing
    // finds no callback and does nothing.
    _callback = nullptr;
    // The popup is destroyed from the close's completion callback rather than here, because the
    // window is still needed until it has closed.
    UIBaseWindow::CloseWindow([] { DestroyIslandWindow<UIUserInputWindow>(); });
}

void UIUserInputWindow::SetInputOn() {
    if (!inputField) return;
    inputField->SetInteractable(true);
    inputField->ActivateInputField();
}

void UIUserInputWindow::SetInputOff() {
    if (inputField) inputField->SetInteractable(false);
}
