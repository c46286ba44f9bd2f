#pragma once

#include "core/model/AdvancedType.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIBaseWindow.h"

// The island's goal window of a special level: which pack, market level and level it starts, and how many
// levels the pack holds.
class UIAdvancedTaskForLevelWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIAdvancedTaskForLevelWindow";

    // Stores the market level's data and titles the window "level currentLevel + 1 of levelCount"; does not
    // open it.
    void SetData_Market(int packId, int marketLevel, int currentLevel, int levelToPlay, int levelCount,
                        AdvancedType type);

    int packId = 0;
    int marketLevel = 0;
    AdvancedType levelType = AdvancedType::Default;
    int levelToPlay = 0;
    int levelCount = 0;
    Engine::Ref<Engine::UI::Text> title;
};
