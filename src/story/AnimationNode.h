#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "story/Node.h"

class AnimationObject;
class BaseCharacter;

namespace Assets::Scripts::Cutscene {

// Turns a character, plays one of its animations (with its sound) and ends when the animation has; without a
// character of that name, the island's props of that name play it. The stage never waits for it: from its
// first start on it leaves the stage's queue at once on every later play.
class AnimationNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "AnimationNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Start() override;
    void Update() override;

    std::string CharacterName;
    std::string Animation;
    int DirectionToLook = 0;
    float Time = 0;
    int PlayCount = 1;
    bool PlayInReverse = false;
    std::string SoundKey;
    float SoundDelay = 0;
    int PlayingSoundQuantity = 0;
    float StartingSoundDelay = 0;
    ENGINE_JSON_FIELDS(CharacterName, Animation, DirectionToLook, Time, PlayCount, PlayInReverse, SoundKey,
                       SoundDelay, PlayingSoundQuantity, StartingSoundDelay)

    Engine::Ref<BaseCharacter> character;
    std::vector<Engine::Ref<AnimationObject>> animationObjects;
};

// Plays the animation as AnimationNode does, then sets the animation's bool on the character, or on the
// active props of that name, and completes at once; a false bool is set again when the node finishes or is
// skipped.
class BoolAnimationNode : public AnimationNode {
public:
    static constexpr std::string_view ClassName = "BoolAnimationNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Start() override;
    void Finish() override;
    void ForceFinish() override;

    bool IsPlayAnimation = false;
    ENGINE_JSON_FIELDS(CharacterName, Animation, DirectionToLook, Time, PlayCount, PlayInReverse, SoundKey,
                       SoundDelay, PlayingSoundQuantity, StartingSoundDelay, IsPlayAnimation)

private:
    void SetBool();
};

}  // namespace Assets::Scripts::Cutscene
