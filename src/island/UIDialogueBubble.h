#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "island/UIMapAttachedElement.h"

class BaseCharacter;

// The pieces of a bubble pinned over a character: it pops up over the character's head, points at the
// character with its tail while it stands close enough, and fades out when hidden.
class UICharacterBubble : public UIMapAttachedElement {
public:
    // Canvas units: the bubble's margin around what it shows.
    static constexpr float kPadding = 24;

    float distToSpots = 1;
    Engine::Ref<Engine::UI::CanvasGroup> group;
    Engine::Ref<Engine::GameObject> _characterTransform;
    Engine::Ref<Engine::GameObject> _triangleGO;
    float dist = 0;

protected:
    // Opaque, popped from nothing over the character in `popSeconds`, the interface sound.
    void Pop(BaseCharacter& character, float popSeconds);
    // Forgets the character and fades out; the faded bubble is inactive, back in its pool.
    void FadeOut();
    void UpdateState() override;
};

// A line said over a character: wide lines wrap at a fixed width.
class UIDialogueBubble : public UICharacterBubble {
public:
    // Lines longer than this many UTF-16 units wrap at kWideWidth.
    static constexpr int kFreeUnits = 22;
    static constexpr float kWideWidth = 400;

    void Show(BaseCharacter& character, const std::string& text);
    void Hide() { FadeOut(); }
    void TestBubble();

    Engine::Ref<Engine::UI::Text> dialogueTextElement;
    // The label's width: -1 sizes it to its text.
    float preferredWidth = -1;

private:
    void Layout();
};

// A quest's icon over a character.
class UIQuestIconBubble : public UICharacterBubble {
public:
    // The icon of that name of "UI/QuestIcons".
    void Show(BaseCharacter& character, const std::string& iconName);
    void Hide() { FadeOut(); }

    Engine::Ref<Engine::UI::Image> _questIcon;
};

// Marks over a character that the character may be tapped.
class UIDialogueBubbleCharacterPoints : public UIMapAttachedElement {
public:
    void Show(BaseCharacter& character);
    void Hide();
    void EnableSpots(bool value);
    void TestBubble() {}

    Engine::Ref<Engine::GameObject> Spots;
    Engine::Ref<Engine::GameObject> _character;
};
