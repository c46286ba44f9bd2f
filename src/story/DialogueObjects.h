#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

enum class DialogueObjectActionType { Show = 0, Hide = 1, MakeActive = 2, MakePassive = 3 };
enum class DialogueGameObjectSpriteType { Default = 0, BackSprite = 1 };
enum class DialogueNamePosition { Left = 0, Right = 1 };

// One emotion of a portrait. Its images (the first child's children, and theirs) hold sprites of the island
// sprite set `Name` only while the emotion is visible.
class DialoguePathes : public Engine::Component {
public:
    float ALPHA() const { return _alpha; }
    // Shows or hides the emotion; a shown one fills its images, a hidden one empties them.
    void SetALPHA(float value);
    // Empties the images, leaving isLoaded as it is.
    void Find();

    Engine::Ref<Engine::UI::CanvasGroup> group;
    std::string Name;
    bool isLoaded = false;

private:
    template <class F>
    void ForEachImage(F&& visit) const;

    float _alpha = 0;
};

// A portrait of the dialogue window; its canvas group makes it visible.
class BaseDialogueGameObject : public Engine::Component {
public:
    virtual void Init() = 0;
    virtual void DoAction(DialogueObjectActionType actionType, const std::string& actionValue) = 0;
    virtual void ChangeCharacterImage(DialogueGameObjectSpriteType spriteType, const std::string& name) = 0;
    virtual bool IsActionPlaying() const = 0;
    virtual void OFF() = 0;

    Engine::Ref<Engine::UI::CanvasGroup> group;
};

// A portrait that slides and scales with tweens and shows one emotion of its first child at a time.
class TweenDialogueGameObject : public BaseDialogueGameObject {
public:
    void Init() override;
    void DoAction(DialogueObjectActionType actionType, const std::string& actionValue) override;
    // An emotion it has no variant of keeps the one shown, logged.
    void ChangeCharacterImage(DialogueGameObjectSpriteType spriteType, const std::string& name) override;
    bool IsActionPlaying() const override { return _lastTween.IsPlaying(); }
    void OFF() override;

    Engine::Vector2 hiddenPosition;
    Engine::Vector2 defaultPosition;
    Engine::Vector2 activeDialoguePosition;
    float showHideDuration = 0.35f;
    float activePassiveDuration = 0.25f;
    float passiveScale = 0.8f;

    std::vector<Engine::Ref<DialoguePathes>> groups;
    Engine::Ref<DialoguePathes> _goCharacterImage;
    std::string thisName;

private:
    void MoveTo(Engine::Vector2 target, float duration);

    Engine::Tween _lastTween;
};

// Two portraits played as one: the default one and the one of the back sprite.
class MultiSpriteDialogueGameObject : public BaseDialogueGameObject {
public:
    // Set-up and release reach both parts.
    void Init() override;
    void DoAction(DialogueObjectActionType actionType, const std::string& actionValue) override;
    void ChangeCharacterImage(DialogueGameObjectSpriteType, const std::string&) override {}
    bool IsActionPlaying() const override;
    void OFF() override;
    BaseDialogueGameObject* GetDialogueGameObjectByType(DialogueGameObjectSpriteType type) const;

    Engine::Ref<BaseDialogueGameObject> defaultDialougeGameObject;
    Engine::Ref<BaseDialogueGameObject> backDialogueGameObject;
};
