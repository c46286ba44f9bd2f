#pragma once

// Building customisation settings ("BuildingsSettings"); the asset cannot be loaded yet.
class BuildingSettingsController {};
