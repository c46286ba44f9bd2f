#include "events/EventsHudButtons.h"

#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/IIslandScene.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "events/UIMysteriousChestPopup.h"
#include "ui/UIGameController.h"

void ChestUI::OpenChest() {
    UIGameController* hud = UIGameController::Instance();
    const IIslandScene* island = Core::Instance()->Service<IIslandScene>();
    if (!hud || (island && island->IsQuestRun()) || hud->IsOpeningByButton) return;
    if (!Core::Instance()->StorageController()->Progress()->rewardsList.empty()) {
        Engine::Debug::Log(kOpenedLog);
        return;
    }
    hud->IsOpeningByButton = true;
    if (auto* popup = hud->GetWindow<UIMysteriousChestPopup>())
        popup->OpenWindow();
    else
        hud->IsOpeningByButton = false;
}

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
