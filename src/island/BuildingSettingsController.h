#pragma once

#include <memory>

#include "island/BuildingSkins.h"

// Holds the building settings asset "BuildingsSettings" for the run.
class BuildingSettingsController {
public:
    // Loads the asset from bundle "settings"; without one (logged) no building has settings.
    void Init();

    std::shared_ptr<const BuildingsSettings> bs;
};
