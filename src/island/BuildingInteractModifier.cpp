/*
 * Loads an interaction graph and expands its stages into a list where a uniform draw respects
 * their weights. StartInteract rebuilds that list on every interaction and runs Action only if
 * this succeeds.
 */
#include "island/BuildingInteractModifier.h"

#include <numeric>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "story/ActionStage.h"
#include "story/QuestObject.h"

using Assets::Scripts::Cutscene::IdleObject;

void BuildingInteractModifier::StartInteract() {
    if (Init()) Action();
}

bool BuildingInteractModifier::Init() {
    stages.clear();
    // The cast gives null for a graph of another type too, so that case logs the same error as a
    // missing graph.
    idleObject =
        std::dynamic_pointer_cast<IdleObject>(Assets::Scripts::Cutscene::FindGraph(kGraphFolder, objectName));
    if (!idleObject) {
        Engine::Debug::LogError(std::string(kGraphFolder) + "/" + objectName +
                                " Transform:" + gameObject().name());
        return false;
    }
    idleObject->GetActionStages(stages);
    if (stages.empty()) {
        // Nothing to draw from: said once, and the interaction does nothing.
        if (!std::exchange(noStagesLogged_, true))
            Engine::Debug::LogError(std::string(kGraphFolder) + "/" + objectName + " has no stages");
        return false;
    }
    // A lone stage needs no weighing and is accepted even with weight 0.
    if (stages.size() == 1) {
        stagesByWeight = stages;
        return true;
    }
    const int sum = std::accumulate(stages.begin(), stages.end(), 0,
                                    [](int total, const auto& stage) { return total + stage->Weight; });
    if (sum == 0) {
        Engine::Debug::LogError(Engine::Text::Format("{0} sum of weights is 0", idleObject->Name()));
        return false;
    }
    stagesByWeight.clear();
    stagesByWeight.reserve(static_cast<std::size_t>(sum));
    // Weights 2 and 1 for stages A and B give A, A, B, so A is drawn two times in three.
    for (const auto& stage : stages)
        for (int i = 0; i < stage->Weight; ++i) stagesByWeight.push_back(stage);
    return true;
}
