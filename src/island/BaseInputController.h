#pragma once

#include <string_view>

#include "engine/Component.h"

// The held directions and zoom requests of a non-touch platform, read by the island camera.
class BaseInputController : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "BaseInputController";

    bool MovingUp = false;
    bool MovingDown = false;
    bool MovingRight = false;
    bool MovingLeft = false;
    bool ZoomIn = false;
    bool ZoomOut = false;
};
