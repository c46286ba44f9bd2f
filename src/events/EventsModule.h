/*
 * Declares the events' hooks into the game: their windows, HUD widgets and steps on island
 * arrival.
 */
#pragma once

#include "core/modules/GameModule.h"

class EventsModule : public GameModule {
public:
    std::string_view Name() const override { return "events"; }
    void RegisterWindows(PopupsDatabase& windows) override;
    void BuildScenePart(SceneSlots& slots) override;
    void OnIslandArrived(IslandArrival& arrival) override;
};
