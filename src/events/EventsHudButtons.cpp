#include "events/EventsHudButtons.h"

#include "core/Core.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"

void UIAllLevelCompleteButton::CheckEnabled() {
    Core* core = Core::HasInstance() ? Core::Instance() : nullptr;
    if (!core || !core->GameController() || !core->StorageController()) return;
    ProgressData* progress = core->StorageController()->Progress();
    if (progress->WinningStreak <= 0 || core->GameController()->LevelType != AdvancedType::TheTowerOfLevels)
        return;
    progress->WinningStreak = 0;
    ++progress->TowerOfLevels_CurrentProgress;
    core->StorageController()->SaveAll();
}
