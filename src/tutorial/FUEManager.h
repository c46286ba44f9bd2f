#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace FUE::Core {

// The guided tutorial's step engine; no tutorial has a step list yet.
class FUEManager : public Engine::Component {
public:
    // Runs the tutorial of that key when it has a step list, answering true; the callback runs when it ends.
    // No key has one yet: nothing runs, the callback is kept by no one and the answer is false.
    virtual bool StartTutorial(const std::string& key, std::function<void()> onEnd) {
        (void)key;
        (void)onEnd;
        return false;
    }

    // A guided tutorial runs.
    bool IsActive = false;

    // Reports the stored finished tutorials and saves them as completed; no tutorial is stored yet.
    void SaveAllCompletedTutorials() {}
};

}  // namespace FUE::Core
