#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

// A single-line text entry. Its text is UTF-8; the character limit counts code points (0: no limit). A click
// on it while it is interactable focuses it, one field at a time. While focused it takes typed text
// (InjectText) and keys: Backspace deletes the last character, Return or keypad Enter ends the edit. Its text
// label shows the text and its placeholder is enabled only while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    // Called for each typed character with the text so far and the index the character would take; returns
    // the character to insert, or 0 to drop it.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t added)>;

    const std::string& text() const { return text_; }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }
    const Validator& onValidateInput() const { return validator_; }
    void SetOnValidateInput(Validator validator) { validator_ = std::move(validator); }
    Event<std::string>& onValueChanged() { return onValueChanged_; }
    // The text when an edit ends (focus lost).
    Event<std::string>& onEndEdit() { return onEndEdit_; }

    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    // Focuses the field (when it is interactable), ending the edit of any other focused field.
    void ActivateInputField();
    // Ends the edit: raises onEndEdit when the field was focused.
    void DeactivateInputField();

    // Types the text into the field, one code point at a time as a keyboard would: control characters,
    // characters the validator drops and characters past the limit are left out; onValueChanged follows each
    // inserted one. Ignored while the field is not focused.
    void InjectText(std::string_view utf8);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Apply(std::string text, bool notify);
    void Append(char32_t c);
    void Refresh();

    std::string text_;
    int characterLimit_ = 0;
    Validator validator_;
    Event<std::string> onValueChanged_;
    Event<std::string> onEndEdit_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace Engine::UI
