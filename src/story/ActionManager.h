#pragma once

// The island's cut-scene runner; no cut-scene runs yet.
class ActionManager {
public:
    // A stage is running.
    bool IsRunning = false;
};
