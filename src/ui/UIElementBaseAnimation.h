#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

enum class UIAnimationMode : std::int32_t {
    Default = 0,    // animate from where the element is
    Force = 1,      // jump to the starting position of the move first, then animate
    Immediate = 2,  // jump to the end position without animating
};

// Slides a HUD element or panel in and out.
class UIElementBaseAnimation : public Engine::Component {
public:
    virtual void ShowElement(UIAnimationMode mode) = 0;
    virtual void HideElement(UIAnimationMode mode) = 0;
    virtual bool IsAnimationPlaying() const = 0;

    // The element it moves (a rect transform's object).
    Engine::Ref<Engine::GameObject> TargetElement;
};
