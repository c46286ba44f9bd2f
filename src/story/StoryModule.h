/*
 * Plugs the story part into the game through the GameModule hooks for services, windows, scene
 * parts, save blocks and island arrivals.
 */
#pragma once

#include "core/modules/GameModule.h"

class StoryModule : public GameModule {
public:
    std::string_view Name() const override { return "story"; }
    void RegisterServices(ServiceRegistry& services) override;
    void RegisterWindows(PopupsDatabase& windows) override;
    void BuildScenePart(SceneSlots& slots) override;
    void RegisterSaveBlocks(SaveBlockRegistry& blocks) override;
    void OnIslandArrived(IslandArrival& arrival) override;
};
