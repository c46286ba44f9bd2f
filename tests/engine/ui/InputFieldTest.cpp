/*
 * Feeds typed text, key presses and taps to an input field and checks its text, focus, placeholder
 * and notifications. Typed text counts only while the field is focused, by a tap or by
 * ActivateInputField, whereas SetText works without focus. The fixture collects change and
 * end-of-edit notifications in changes and ends. Cyrillic samples take two bytes a letter in
 * UTF-8, so a limit or a deletion counted in bytes would show up.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace UiTesting;
using TestSupport::Step;

namespace {

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* go = MakeRect("Name", canvas->transform(), {}, {600, 100});
        field = go->AddComponent<InputField>();
        label = MakeRect("Text", go->transform(), {}, {600, 100}, false)->AddComponent<Text>();
        // Neither text is a raycast target, so a tap at the centre lands on the field's own
        // graphic.
        label->SetRaycastTarget(false);
        placeholder = MakeRect("Placeholder", go->transform(), {}, {600, 100}, false)->AddComponent<Text>();
        placeholder->SetRaycastTarget(false);
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->onValueChanged().Subscribe([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit().Subscribe([this](const std::string& t) { ends.push_back(t); });
        Step();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ends;
};

bool IsCyrillicLetter(char32_t c) {
    // Ё and ё lie outside the contiguous А to я range in Unicode and need their own tests.
    return (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё';
}

TEST_F(InputFieldTest, FilterRejectsCharactersAndTheLimitCountsCodePoints) {
    std::vector<int> indices;
    field->SetCharacterLimit(5);
    // Returning 0 drops the character and any other result is inserted in its place. The swap of ё
    // for е comes first, because ё would otherwise pass as a letter.
    field->SetOnValidateInput([&](const std::string&, int index, char32_t c) -> char32_t {
        indices.push_back(index);
        if (c == U'ё') return U'е';
        return IsCyrillicLetter(c) ? c : 0;
    });
    field->ActivateInputField();

    field->InjectText("Ёж 1ёлkа, привет");
    EXPECT_EQ(field->text(), "Ёжела");
    EXPECT_EQ(label->text(), "Ёжела");
    EXPECT_EQ(changes, (std::vector<std::string>{"Ё", "Ёж", "Ёже", "Ёжел", "Ёжела"}));
    // The validator sees each candidate with the index it would take; nothing passes the limit.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 2, 2, 3, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5}));

    // Backspace removes one code point (two bytes here); the freed place takes one more letter.
    Input::InjectKeyPress(KeyCode::Backspace);
    Step();
    EXPECT_EQ(field->text(), "Ёжел");
    // Four of five places are taken, so ь fits and и is dropped.
    field->InjectText("ьи");
    EXPECT_EQ(field->text(), "Ёжель");
}

TEST_F(InputFieldTest, SetTextIsCutToTheLimit) {
    field->SetCharacterLimit(3);
    field->SetText("Привет");
    EXPECT_EQ(field->text(), "При");
    field->SetTextWithoutNotify("Мир!");
    EXPECT_EQ(field->text(), "Мир");
    // Listeners get the text after the cut, and the silent setter adds nothing here.
    EXPECT_EQ(changes, (std::vector<std::string>{"При"}));
}

TEST_F(InputFieldTest, TypingNeedsFocusAndReturnEndsTheEdit) {
    field->InjectText("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());

    Tap(kCentre);
    ASSERT_TRUE(field->isFocused());
    field->InjectText("Олег\n");
    // The newline does not become part of the text.
    EXPECT_EQ(field->text(), "Олег");
    EXPECT_FALSE(placeholder->enabled());

    Input::InjectKeyPress(KeyCode::Return);
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Олег"}));
    field->InjectText("x");
    EXPECT_EQ(field->text(), "Олег");

    field->SetText("");
    EXPECT_TRUE(placeholder->enabled());
}

TEST_F(InputFieldTest, OneFieldIsFocusedAtATime) {
    auto* other = MakeRect("Other", canvas->transform(), {0, 300}, {600, 100})->AddComponent<InputField>();
    field->ActivateInputField();
    other->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(other->isFocused());
    // Losing focus to the other field ends this one's edit, reported with its empty text.
    EXPECT_EQ(ends, (std::vector<std::string>{""}));

    // A field that is not interactable cannot be focused; disabling a focused one ends its edit.
    field->SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
    other->SetEnabled(false);
    EXPECT_FALSE(other->isFocused());
}

}  // namespace
