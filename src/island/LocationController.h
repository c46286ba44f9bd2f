#pragma once

#include <memory>

#include "story/ActionManager.h"

// The island model; for now only the cut-scene state that Core reads and the save repair's entry point.
class LocationController {
public:
    LocationController() : actionManager_(std::make_unique<::ActionManager>()) {}

    ::ActionManager* ActionManager() const { return actionManager_.get(); }

    // Repairs the quest states against the current chapter and day; there are no quests yet.
    void RepairSave() {}

    // A quest's cut-scene runs on the island.
    bool IsQuestRun = false;

private:
    std::unique_ptr<::ActionManager> actionManager_;
};
