#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "tutorial/FUECycles.h"
#include "tutorial/FUEManager.h"

namespace FUE {

// Entry point of the guided tutorial.
class FUESystem {
public:
    FUESystem() = delete;

    // The step engine of the loaded scenes; none while no tutorial canvas exists.
    static Core::FUEManager* FUEManager() { return Engine::FindObjectOfType<Core::FUEManager>(); }

    // Asks the step engine for the tutorial of that key (nothing without one); the callback runs when it
    // ends. The key is remembered in RequestedTutorials. False when no step engine took it: the callback
    // will never run.
    static bool StartTutorial(const std::string& key, std::function<void()> onEnd);
    // The level's tutorials from the core list (a special level's single key with `advanced`) replace the
    // queue, and the first starts; each continues the queue when it ends. Nothing for a level without one.
    static void StartCoreTutorial(int level, bool advanced);
    // The cycle hint beside the scene's step engine; none without one.
    static FUE::FUECycles* FUECycles() {
        Core::FUEManager* manager = FUEManager();
        return manager ? manager->GetComponent<FUE::FUECycles>() : nullptr;
    }
    // A cycle hint starts only while no guided tutorial runs.
    static void StartFUECycle(const std::string& key);
    static void StopFUECycle();
    // The keys asked for in this run, in order.
    static std::vector<std::string>& RequestedTutorials();

private:
    // The next key of the queue starts; nothing once it is empty.
    static void CheckNextTutorialInQueue();
    static std::vector<std::string>& TutorialsQueue();
};

}  // namespace FUE
