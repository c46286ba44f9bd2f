#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "tutorial/FUEManager.h"

namespace FUE {

// Entry point of the guided tutorial.
class FUESystem {
public:
    FUESystem() = delete;

    // The step engine of the loaded scenes; none while no tutorial canvas exists.
    static Core::FUEManager* FUEManager() { return Engine::FindObjectOfType<Core::FUEManager>(); }

    // Asks for the tutorial of that key; the callback runs when it ends. No tutorial step list exists yet,
    // so the request is only remembered and nothing runs.
    static void StartTutorial(const std::string& key, std::function<void()> onEnd) {
        (void)onEnd;
        RequestedTutorials().push_back(key);
    }
    // The keys asked for in this run, in order.
    static std::vector<std::string>& RequestedTutorials() {
        static std::vector<std::string> keys;
        Engine::Application::AddResetHandler("tutorial requests", [] { keys.clear(); });
        return keys;
    }
};

}  // namespace FUE
