/*
 * Looks up a pack's entry by stage name and adds its conditions to the caller's list; the stage
 * container calls just throw.
 */
#include "events/schedule/EventPackSettings.h"

#include <stdexcept>

#include "engine/Log.h"

void EventPackSettings::SetCondition(
    const std::string& packId,
    std::vector<std::shared_ptr<Assets::Scripts::Cutscene::ConditionNode>>& conditions) const {
    for (const auto& entry : stage) {
        if (!entry || entry->stageName != packId) continue;
        // Copies the pointers, not the nodes, so the caller shares the conditions with this asset.
        for (const auto& condition : entry->condition)
            if (condition) conditions.push_back(condition);
        // A matching entry ends the search even if it added nothing; the error below means that no
        // entry had the name.
        return;
    }
    Engine::Debug::LogError("Not found eventPack");
}

void EventPackSettings::GetActionStages(std::vector<std::shared_ptr<ActionStage>>&) {
    throw std::logic_error("EventPackSettings holds no stages");
}

std::shared_ptr<ActionStage> EventPackSettings::GetStageByName(const std::string&) {
    throw std::logic_error("EventPackSettings holds no stages");
}
