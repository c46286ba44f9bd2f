#pragma once

// The island scene's starter.
class DirectStarter {
public:
    // Set when the island scene is started on its own, for development; nothing sets it in the game.
    // Application::Reset clears it.
    static bool isDirectStart;
};
