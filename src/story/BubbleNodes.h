#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "story/DialogueNodes.h"
#include "story/Node.h"

class BaseCharacter;
class MovementController;
class UIDialogueBubble;
class UIQuestIconBubble;

namespace Assets::Scripts::Cutscene {

// One motivation phrase: who says it, where they walk first, and what they say (a line or a quest icon).
struct PhrasePoint {
    // Empty: the stage owner's character.
    std::string CharacterName = "Zodev";
    std::string Target;
    int DirectionToLookAfter = 0;
    // 0: 2.5.
    float Speed = 0;
    // Empty: "talk".
    std::string Animation;
    std::string ICON;
    // Key in the sheet "Phrases_Motivation".
    std::string TextKey;
    // 0: from the line's length.
    float Duration = 0;
    ENGINE_JSON_FIELDS(CharacterName, Target, DirectionToLookAfter, Speed, Animation, ICON, TextKey, Duration)
};

// A line (or a quest icon) in a bubble over a character for a time that follows the line's length.
class ShowBubbleTextNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "ShowBubbleTextNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};
    // Seconds per UTF-16 unit of the line, and the bounds of a line's time.
    static constexpr float kPerUnit = 0.08f;
    static constexpr float kLongest = 4;
    static constexpr float kShortest = 1;
    static constexpr float kShortLine = 1.5f;
    static constexpr float kIconSeconds = 2;

    void Start() override;
    void Finish() override;
    void ForceFinish() override;

    std::string CharacterName;
    int dirToLook = -1;
    std::string TextKey;
    float Duration = 0;
    std::string AnimationKey;
    std::string ICON;
    ENGINE_JSON_FIELDS(CharacterName, dirToLook, TextKey, Duration, AnimationKey, ICON)

    double _endTime = 0;
    Engine::Ref<UIDialogueBubble> _bubble;
    Engine::Ref<UIQuestIconBubble> _iconBubble;
    Engine::Ref<BaseCharacter> _character;
    std::string _currAnimKey;

private:
    void HideBubbles();
    static Engine::Routine EndCheck(ShowBubbleTextNode* node, std::weak_ptr<int> alive);

    Engine::RoutineHandle _check;
    LifeToken _life;
};

// One of its lines, drawn at random, from the character's own sheet "Phrases_<character>".
class ShowRandomBubbleTextNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "ShowRandomBubbleTextNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Start() override;
    void Update() override;
    void Finish() override;
    void ForceFinish() override;

    std::string CharacterName;
    std::vector<std::string> TextKeys;
    float Duration = 0;
    ENGINE_JSON_FIELDS(CharacterName, TextKeys, Duration)

    double _endTime = 0;
    Engine::Ref<UIDialogueBubble> bubble;

private:
    void HideBubble();
};

// One phrase of its list a run: the character walks to the phrase's point, then says it. A phrase that
// repeats the one remembered last gives way to its neighbour in the list.
class RandomBubbleMotivationTextNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "RandomBubbleMotivationTextNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};
    static constexpr float kSpeed = 2.5f;
    static constexpr float kIconSeconds = 3;

    // A character off the island or no phrases: done at once, logged.
    void Start() override;
    void Update() override;
    void Finish() override;
    void ForceFinish() override;

    std::vector<PhrasePoint> Phrases;
    ENGINE_JSON_FIELDS(Phrases)

    // Indexes into Phrases: the working copy, the chosen phrase, the one remembered last (-1: none) and by
    // character the last chosen.
    std::vector<std::size_t> _Phrases;
    int phr_p = -1;
    int last_phr_p = -1;
    std::map<std::string, int> active;
    std::string currentTarget;
    std::string _currAnimKey;
    int _curDirectionToLookAfter = 0;
    Engine::Ref<BaseCharacter> _character;
    Engine::Ref<MovementController> _characterMoveController;
    Engine::Ref<UIDialogueBubble> _bubble;
    Engine::Ref<UIQuestIconBubble> _iconBubble;
    double _endTime = -1;

private:
    void Say();
    void PlaySpeaking(const PhrasePoint& phrase);
    void Release();

    LifeToken _life;
};

}  // namespace Assets::Scripts::Cutscene
