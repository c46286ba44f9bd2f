#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"

class CharacterAnimatorController;
class MovementController;

// An animated prop of the island, found by cut-scenes under its name; it registers with the island model
// when it starts.
class AnimationObject : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "AnimationObject";

    std::string ObjectName;
    // Of the same object, taken when it wakes.
    Engine::Ref<CharacterAnimatorController> AnimController;
    Engine::Ref<::MovementController> MovementController;

    ENGINE_JSON_FIELDS(ObjectName)

protected:
    void Awake() override;
    void Start() override;
};
