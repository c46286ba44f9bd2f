#include "tutorial/FUESystem.h"

#include "engine/Resources.h"
#include "tutorial/CoreFUELevelsList.h"

namespace FUE {

std::vector<std::string>& FUESystem::RequestedTutorials() {
    static std::vector<std::string> keys;
    Engine::Application::AddResetHandler("tutorial requests", [] { keys.clear(); });
    return keys;
}

std::vector<std::string>& FUESystem::TutorialsQueue() {
    static std::vector<std::string> keys;
    Engine::Application::AddResetHandler("tutorial queue", [] { keys.clear(); });
    return keys;
}

bool FUESystem::StartTutorial(const std::string& key, std::function<void()> onEnd) {
    RequestedTutorials().push_back(key);
    Core::FUEManager* manager = FUEManager();
    if (!manager || !manager->StartTutorial(key, std::move(onEnd))) return false;
    // A guided tutorial on screen hides a cycle hint; it is not shown again.
    if (FUE::FUECycles* cycles = FUECycles();
        manager->IsActive && cycles && cycles->IsActive() && !cycles->IsHidden())
        cycles->Hide(true);
    return true;
}

void FUESystem::StartFUECycle(const std::string& key) {
    const Core::FUEManager* manager = FUEManager();
    if (manager && manager->IsActive) return;
    if (FUE::FUECycles* cycles = FUECycles()) cycles->StartTutorial(key);
}

void FUESystem::StopFUECycle() {
    if (FUE::FUECycles* cycles = FUECycles()) cycles->StopTutorial();
}

void FUESystem::StartCoreTutorial(int level, bool advanced) {
    std::vector<std::string>& queue = TutorialsQueue();
    queue.clear();
    const auto list =
        Engine::Resources::Load<Core::CoreFUELevelsList>(Core::CoreFUELevelsList::kResourcePath);
    if (!list) return;
    if (advanced) {
        if (auto key = list->GetAdvancedFUEKey(level)) queue.push_back(std::move(*key));
    } else {
        queue = list->GetFUEKey(level);
    }
    if (queue.empty()) return;
    CheckNextTutorialInQueue();
}

void FUESystem::CheckNextTutorialInQueue() {
    std::vector<std::string>& queue = TutorialsQueue();
    if (queue.empty()) return;
    const std::string key = queue.front();
    queue.erase(queue.begin());
    StartTutorial(key, [] { CheckNextTutorialInQueue(); });
}

}  // namespace FUE
