#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonFwd.h"

namespace Engine {

// An event keyed in a skeletal animation, `time` seconds from its start.
struct SkeletonEventData {
    std::string name;
    float time = 0;
    std::string stringValue;
};

struct SkeletalAnimation {
    std::string name;
    float duration = 0;  // seconds
    std::vector<SkeletonEventData> events;
};

// What the skeletal animations of one character hold for the game: named animations with durations and
// events, and the names of its skins. Registered by name for the components that play it.
struct SkeletonData {
    std::string name;
    std::vector<SkeletalAnimation> animations;
    std::vector<std::string> skins;

    // nullptr when there is no such animation.
    const SkeletalAnimation* FindAnimation(std::string_view animationName) const;
    bool HasSkin(std::string_view skinName) const;

    // Reads {"name": "hero", "skins": ["default", "red"],
    //        "animations": [{"name": "Idle", "duration": 1.5, "events": [{"name": "step", "time": 0.5,
    //                                                                     "string": "left"}]}]}.
    // Broken input is logged and gives nullptr.
    static std::shared_ptr<SkeletonData> FromJson(const Json& json);
    static std::shared_ptr<SkeletonData> Parse(std::string_view text);

    // Registers under data->name, replacing an earlier one. Registrations are dropped by Application::Reset.
    static void Register(std::shared_ptr<const SkeletonData> data);
    // nullptr when nothing is registered under that name.
    static std::shared_ptr<const SkeletonData> Find(std::string_view dataName);
};

}  // namespace Engine
