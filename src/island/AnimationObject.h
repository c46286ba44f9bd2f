#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/JsonRecord.h"

// An animated prop of the island, found by cut-scenes under its name; it registers with the island model
// when it starts.
class AnimationObject : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "AnimationObject";

    std::string ObjectName;

    ENGINE_JSON_FIELDS(ObjectName)

protected:
    void Start() override;
};
