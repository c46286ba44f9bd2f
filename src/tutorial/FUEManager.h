#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace FUE::Core {

// The guided tutorial's step engine; no tutorial has a step list yet.
class FUEManager : public Engine::Component {
public:
    // Runs the tutorial of that key when it has a step list; the callback runs when it ends. No key has one
    // yet: nothing runs and the callback is kept by no one.
    virtual void StartTutorial(const std::string& key, std::function<void()> onEnd) {
        (void)key;
        (void)onEnd;
    }

    // A guided tutorial runs.
    bool IsActive = false;

    // Reports the stored finished tutorials and saves them as completed; no tutorial is stored yet.
    void SaveAllCompletedTutorials() {}
};

}  // namespace FUE::Core
