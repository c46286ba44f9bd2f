#pragma once

#include "engine/Component.h"

// A level scene button that leaves the level as not won.
class ExitMatch3LevelButton : public Engine::Component {
public:
    void ExitLevel();
};
