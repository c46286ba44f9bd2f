#include "story/StoryModule.h"

#include <memory>
#include <string>

#include "core/Core.h"
#include "core/modules/IslandArrival.h"
#include "core/modules/SaveBlockRegistry.h"
#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "core/player_data/RepairSaveManager.h"
#include "story/QuestData.h"
#include "story/QuestObject.h"
#include "story/QuestSystem.h"
#include "story/QuestsRepair.h"
#include "story/TooltipsController.h"
#include "story/UICharacterDialogueWindow.h"
#include "story/UIFewMomentsLater.h"
#include "ui/HudParts.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"

class MessagesManager;
class RequestData;

void StoryModule::RegisterServices(ServiceRegistry& services) {
    Assets::Scripts::Cutscene::RegisterGraphAssets();
    services.Provide<TooltipsController>(
        "TooltipsController", [](ServiceRegistry&) { return std::make_unique<TooltipsController>(); },
        ServiceRegistry::Before<MessagesManager>());
}

void StoryModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UICharacterDialogueWindow>(UICharacterDialogueWindow::BuildTemplate);
    windows.AddIslandWindow<UIFewMomentsLater>(UIFewMomentsLater::BuildTemplate);
}

void StoryModule::BuildScenePart(SceneSlots& slots) {
    // The HUD's cut-scene call opens the dialogue window; the part makes no object of its own.
    slots.Add("popups", "CutScene", [](Engine::Transform* canvas) {
        UIGameController& hud = HudParts::Hud(*canvas);
        hud.handlers.cutScene = [owner = &hud] {
            if (auto* dialogue = owner->GetWindow<UICharacterDialogueWindow>()) dialogue->OpenCutScene();
        };
    });
}

void StoryModule::RegisterSaveBlocks(SaveBlockRegistry& blocks) {
    blocks
        .Add<QuestData>("questData", SaveBlockRegistry::kUpdate | SaveBlockRegistry::kApplyInstalled,
                        SaveBlockRegistry::Before<RequestData>())
        .Repair([](RepairSaveManager& repair) {
            QuestsRepair(repair.Part<Assets::Scripts::Quests::QuestSystem>("quest system")).RepairQuests();
        })
        // A save that stores no quests is a fresh one.
        .Played([](const QuestData& block) { return !block.quests.empty(); })
        .Summary([](const QuestData& block) {
            return std::to_string(block.quests.size()) + " " + block.currentChapter;
        });
}

void StoryModule::OnIslandArrived(IslandArrival& arrival) {
    arrival.Add("tooltip", [](IslandArrival& arrived) {
        if (arrived.IsBackFromLevel()) Core::Instance()->TooltipsController()->ShowTooltip();
    });
}
