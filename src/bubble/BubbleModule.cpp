#include "bubble/BubbleModule.h"

#include "bubble/level/UIAdvancedTaskForLevelWindow.h"
#include "bubble/level/UIBoosterUnlockedPopup.h"
#include "bubble/level/UIBubbleTaskWindow.h"
#include "ui/PopupsDatabase.h"

void BubbleModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UIBubbleTaskWindow>();
    windows.AddIslandWindow<UIBoosterUnlockedPopup>();
    windows.AddIslandWindow<UIAdvancedTaskForLevelWindow>();
}
