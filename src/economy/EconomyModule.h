/*
 * Declares the module named "economy", which overrides the hooks for services, windows, scene
 * parts and island arrivals.
 */
#pragma once

#include "core/modules/GameModule.h"

class EconomyModule : public GameModule {
public:
    std::string_view Name() const override { return "economy"; }
    void RegisterServices(ServiceRegistry& services) override;
    void RegisterWindows(PopupsDatabase& windows) override;
    void BuildScenePart(SceneSlots& slots) override;
    void OnIslandArrived(IslandArrival& arrival) override;
};
