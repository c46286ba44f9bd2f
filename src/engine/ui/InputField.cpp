/*
 * Edits the text of an input field and tells listeners about it. Whole-text changes and Backspace
 * go through Apply, typed characters through Append; both call Refresh before raising the change
 * event, so a handler finds the label and placeholder up to date. Focus gates typing and keys, and
 * losing it raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"

namespace Engine::UI {

namespace {

int Length(const std::string& utf8) {
    // Counts code points, not bytes: "é" as a single code point takes two bytes in UTF-8 but
    // counts as 1.
    return static_cast<int>(Engine::Text::ToCodePoints(utf8).size());
}

}  // namespace

void InputField::SetText(std::string text) {
    Apply(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Apply(std::move(text), false);
}

void InputField::Apply(std::string text, bool notify) {
    if (characterLimit_ > 0) {
        std::u32string points = Engine::Text::ToCodePoints(text);
        if (static_cast<int>(points.size()) > characterLimit_) {
            points.resize(static_cast<std::size_t>(characterLimit_));
            text = Engine::Text::ToUtf8(points);
        }
    }
    // Compared after the cut: with limit 3 and text "abc", setting "abcd" raises nothing.
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    if (notify) onValueChanged_.Raise(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

void InputField::Refresh() {
    if (Text* label = textComponent_.Get()) label->SetText(text_);
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // The others end their edits first, so their onEndEdit handlers run before this field counts
    // as focused.
    for (InputField* other : FindObjectsOfType<InputField>())
        if (other != this) other->DeactivateInputField();
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that calls this again returns at once.
    focused_ = false;
    onEndEdit_.Raise(text_);
}

void InputField::InjectText(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return;
    for (char32_t c : Engine::Text::ToCodePoints(utf8)) Append(c);
}

void InputField::Append(char32_t c) {
    if (c < 0x20 || c == 0x7F) return;
    const int length = Length(text_);
    // The validator runs before the limit check, so it is also asked about characters that a full
    // field then drops.
    if (validator_) c = validator_(text_, length, c);
    if (c == 0) return;
    if (characterLimit_ > 0 && length >= characterLimit_) return;
    text_ += Engine::Text::ToUtf8(c);
    Refresh();
    onValueChanged_.Raise(text_);
}

void InputField::Update() {
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        std::u32string points = Engine::Text::ToCodePoints(text_);
        points.pop_back();
        Apply(Engine::Text::ToUtf8(points), true);
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace Engine::UI
