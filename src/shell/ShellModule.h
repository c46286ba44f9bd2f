/*
 * Declares the module through which the shell adds its services, persistent windows and island
 * checks to the game.
 */
#pragma once

#include "core/modules/GameModule.h"

class ShellModule : public GameModule {
public:
    std::string_view Name() const override { return "shell"; }
    void RegisterServices(ServiceRegistry& services) override;
    void RegisterWindows(PopupsDatabase& windows) override;
    void OnIslandArrived(IslandArrival& arrival) override;
};
