#pragma once

#include <string_view>

#include "engine/Component.h"

// A building's reaction to a click, played by scene events.
class BuildingAnimation : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "BuildingAnimation";

    virtual void AnimateClick() {}
};
