#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// Placement points at which the special-offer popups lay out their reward and child-offer elements.
class UIElementPlacement : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> positions;
};

// Marker component of window templates; it has no behaviour.
class UIWindowAnimationController : public Engine::Component {};
