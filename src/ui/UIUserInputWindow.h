#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/NameInputFilter.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIConstants.h"
#include "ui/UIPopupWindow.h"

// What the text input popup asks for.
struct UserInputPopupParameters {
    // The popup's title.
    std::string Text;
    // The most characters the field accepts.
    int CharacterLimit = 0;
    // The suffix of the placeholder's text key, and the value reported when the popup is closed without
    // input.
    std::optional<std::string> DefaultValue;
    // The text in the field when the popup opens.
    std::optional<std::string> InitialValue;
};

// The text input popup of the island window manager: names of Latin or Cyrillic letters (with the German,
// French and Spanish accented ones), digits, underscores and single spaces, never starting with a space.
// Submit (its button, Enter, or the back key's single-window close) reports Accepted with the text; the close
// button reports Accepted with the default value. Without a callback both buttons do nothing.
class UIUserInputWindow : public UIPopupWindow {
public:
    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenPopup;

    static constexpr const char* kWindowName = UIConstants::POPUP_USER_INPUT;

    UIUserInputWindow();

    // Adds the popup's template ("UserInput": title, field with placeholder, submit and close buttons).
    static void AddTemplate(PopupsDatabase& database);

    // The field checks each character; it stays disabled until an opening.
    void Init() override;
    void OpenPopup(std::function<void(PopupCallbackParameters)> callback,
                   const UserInputPopupParameters& parameters);
    // Nothing while the field is empty or without a callback.
    void OnSubmitButtonClick();
    void ClickOnCloseButton();
    // A submit, not a cancel.
    void TryCloseWindowByEscapeButton() override;
    // Closes and then has the island window manager destroy the popup.
    void CloseWindow() override;
    bool IsInputValid() const { return inputField && !inputField->text().empty(); }
    void SetInputOn();
    void SetInputOff();
    // The character to insert at charIndex, or 0 to refuse it.
    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) const;

    Engine::Ref<Engine::UI::InputField> inputField;
    Engine::Ref<Engine::UI::Text> placeHolderElement;
    Engine::Ref<Engine::UI::Text> _title;
    std::optional<std::string> defaultName;

private:
    Engine::Routine WatchEnterKey();

    NameInputFilter _filter;
    Engine::RoutineHandle _enterWatcher;
};
