#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "story/DialogueObjects.h"
#include "story/Node.h"

class BaseCharacter;
class CameraController;
class UICharacterDialogueWindow;
class UIUserInputWindow;

namespace Assets::Scripts::Cutscene {

// Callbacks that a node leaves with the window or the camera run only while the node lives.
class LifeToken {
public:
    template <class F>
    std::function<void()> Guard(F callback) const {
        return [alive = std::weak_ptr<int>(alive_), callback = std::move(callback)] {
            if (!alive.expired()) callback();
        };
    }

    // Expires with the node.
    std::weak_ptr<int> Watch() const { return alive_; }

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Raises the quest-run flag and the camera's cut-scene freeze and opens the dialogue window; done once the
// window is open.
class ShowCutSceneNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "ShowCutSceneNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CUT_SCENE};

    void Start() override;
    void Update() override;

    Engine::Ref<UICharacterDialogueWindow> window;
};

// Closes the dialogue window, brings the HUD back and lets the camera go; also when force-finished unstarted.
class HideCutSceneNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "HideCutSceneNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CUT_SCENE};

    void Start() override;
    void Finish() override;
    void ForceFinish() override;

private:
    void Hide();
    void Release();
};

// Shows a line in the dialogue window; done when the panel is hidden, so a graph that waits between lines
// runs it detached and follows it with a pause for the accept button.
class ShowTextNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "ShowTextNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Start() override;
    void Update() override;

    std::string CharacterName;
    std::string Text;
    std::string DialogueId;
    DialogueNamePosition NamePosition = DialogueNamePosition::Left;
    ENGINE_JSON_FIELDS(CharacterName, Text, DialogueId, NamePosition)

    Engine::Ref<UICharacterDialogueWindow> window;
};

// Hides the dialogue panel.
class HideTextNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "HideTextNode";
    static constexpr NodeGroupAttribute Group{};

    void Start() override;
    void Update() override;
    void ForceFinish() override;

    Engine::Ref<UICharacterDialogueWindow> window;
};

// A portrait's emotion; the portrait speaks.
class ChangeDialogueSpriteNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "ChangeDialogueSpriteNode";
    static constexpr NodeGroupAttribute Group{};

    void Start() override;

    std::string dialogueObjectName;
    std::string spriteName;
    DialogueGameObjectSpriteType spriteType = DialogueGameObjectSpriteType::Default;
    ENGINE_JSON_FIELDS(dialogueObjectName, spriteName, spriteType)
};

// A portrait's transition; done when it has played.
class DialogueAnimationNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "DialogueAnimationNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Start() override;
    void Update() override;

    std::string dialogueObjectName;
    DialogueObjectActionType type = DialogueObjectActionType::Show;
    std::string actionValue;
    ENGINE_JSON_FIELDS(dialogueObjectName, type, actionValue)
};

// One line of a conversation.
struct DialogueElement {
    std::string character;
    // Empty: the character's "<character>_default".
    std::string emotionName;
    DialogueGameObjectSpriteType spriteType = DialogueGameObjectSpriteType::Default;
    DialogueNamePosition nameLabelPosition = DialogueNamePosition::Left;
    std::string textKey;
    int dirToLook = -1;
    // Empty: "talk".
    std::string animKey;
    ENGINE_JSON_FIELDS(character, emotionName, spriteType, nameLabelPosition, textKey, dirToLook, animKey)
};

// A conversation with the camera on each speaker; the accept button moves it on, the skip button ends it.
class DialogueZoomNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "DialogueZoomNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Start() override;
    void Finish() override;
    void ForceFinish() override { Finish(); }

    float cameraSpeed = 1;
    float cameraZoom = 2;
    float cameraZoomEnd = 0.8f;
    bool waitCameraMove = false;
    std::vector<DialogueElement> dialogues;
    ENGINE_JSON_FIELDS(cameraSpeed, cameraZoom, cameraZoomEnd, waitCameraMove, dialogues)

private:
    void NextLine();
    void ShowLine();
    void PlaySpeaking(const DialogueElement& line);
    void StopSpeaking();

    // The lines still to show, in order: indexes into `dialogues`, so a filled-in emotion stays there.
    std::vector<std::size_t> _lines;
    Engine::Ref<CameraController> _camera;
    Engine::Ref<UICharacterDialogueWindow> _window;
    Engine::Ref<BaseCharacter> _character;
    std::string _animKey;
    LifeToken _life;
};

// Asks the player for a text (a name) and stores it under a key that lines quote as "%key%".
class SetUserStringNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "SetUserStringNode";
    static constexpr NodeGroupAttribute Group{};

    void Start() override;
    void Update() override;
    // Stores the default value.
    void ForceFinish() override;

    std::string inputStringKey;
    std::string defaultValue;
    std::string localizationTextKey;
    int characterLimit = 0;
    ENGINE_JSON_FIELDS(inputStringKey, defaultValue, localizationTextKey, characterLimit)

    Engine::Ref<UIUserInputWindow> inputWindow;

private:
    static void Store(const std::string& key, const std::string& text);
};

// Holds the stage for a time, or until the dialogue window's accept button is pressed.
class PauseNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "PauseNode";
    static constexpr NodeGroupAttribute Group{};

    void Start() override;
    void Update() override;

    float Duration = 0;
    bool WaitForAnyKey = false;
    ENGINE_JSON_FIELDS(Duration, WaitForAnyKey)

private:
    double _endTime = 0;
    LifeToken _life;
};

}  // namespace Assets::Scripts::Cutscene
