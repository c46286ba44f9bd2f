/*
 * Declares the game module that provides the analytics services and adds steps to the island
 * arrival.
 */
#pragma once

#include "core/modules/GameModule.h"

class AnalyticsModule : public GameModule {
public:
    std::string_view Name() const override { return "analytics"; }
    void RegisterServices(ServiceRegistry& services) override;
    void OnIslandArrived(IslandArrival& arrival) override;
};
