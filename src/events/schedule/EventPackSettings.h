#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "story/QuestObject.h"

// Lends unlock conditions to event quest packs: the entry named after a pack holds that pack's conditions.
// It is no stage container: asking it for stages fails.
class EventPackSettings : public Engine::SettingsAsset, public Assets::Scripts::Cutscene::IStagesContainer {
public:
    static constexpr std::string_view TypeName = "EventPackSettings";

    // Appends the non-empty conditions of the first entry named `packId` to `conditions`; without one, logs
    // "Not found eventPack".
    void SetCondition(
        const std::string& packId,
        std::vector<std::shared_ptr<Assets::Scripts::Cutscene::ConditionNode>>& conditions) const;
    // Both throw std::logic_error.
    void GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) override;
    std::shared_ptr<ActionStage> GetStageByName(const std::string& stageName) override;

    std::vector<std::shared_ptr<Assets::Scripts::Cutscene::ActionIdleNode>> stage;
};
