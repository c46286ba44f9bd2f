#include "island/IslandModule.h"

#include "island/UICustomizeBuildingWindow.h"
#include "ui/PopupsDatabase.h"

void IslandModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UICustomizeBuildingWindow>();
}
