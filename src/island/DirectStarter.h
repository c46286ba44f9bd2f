#pragma once

#include "engine/Component.h"

// The island scene's starter: on the island's first frame it sets the island up and hands over to the
// start screen's closing (the first checks of the run) or, on later arrivals, to the loading curtain.
class DirectStarter : public Engine::Component {
public:
    // Set when the island scene is started on its own, for development; nothing sets it in the game.
    // Application::Reset clears it.
    static bool isDirectStart;

protected:
    void Start() override;
};
