/*
 * Connects the story to the rest of the game through the registries it is handed: assets and
 * services, island windows, HUD parts, the quest save block and a step of the island arrival.
 * Several entries are callbacks that only run later, so they look up windows and services when
 * called instead of holding on to them. The HUD handlers ask by type for windows, among them the
 * dialogue window listed in RegisterWindows, and do nothing if one is not found. The save block's
 * repair hands the work to QuestsRepair.
 */
#include "story/StoryModule.h"

#include <memory>
#include <string>

#include "core/Core.h"
#include "core/modules/IslandArrival.h"
#include "core/modules/SaveBlockRegistry.h"
#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "core/player_data/RepairSaveManager.h"
#include "engine/GameObject.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/UICustomizeBuildingWindow.h"
#include "journal/UIQuestJournalWindow.h"
#include "story/ActionManager.h"
#include "story/AllGiftsPacks.h"
#include "story/QuestData.h"
#include "story/QuestObject.h"
#include "story/QuestSystem.h"
#include "story/QuestsRepair.h"
#include "story/TooltipsController.h"
#include "story/UIAnimatedGift.h"
#include "story/UIAreaRewardPopup.h"
#include "story/UIChapterCompletedRewardPopup.h"
#include "story/UICharacterDialogueWindow.h"
#include "story/UIDayCompletedRewardPopup.h"
#include "story/UIFewMomentsLater.h"
#include "story/UILivesInboxPopup.h"
#include "story/UIObjectUnlockedPopup.h"
#include "story/UIQuestElementAds.h"
#include "story/UIQuestNotificationController.h"
#include "story/UIQuestsContainer.h"
#include "story/UISharingPopup.h"
#include "story/UISpeedUpPopup.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"

// Declarations are enough for these two, as they serve only as the argument of Before, which names
// the entry that another one must precede.
class MessagesManager;
class RequestData;

void StoryModule::RegisterServices(ServiceRegistry& services) {
    Assets::Scripts::Cutscene::RegisterGraphAssets();
    Tooltips::RegisterTooltipAssets();
    RegisterGiftAssets();
    RegisterGiftTemplates();
    // The controller is created by the factory passed here, not by this call, and its place is
    // ahead of MessagesManager. OnIslandArrived later reaches it through the Core.
    services.Provide<Tooltips::TooltipsController>(
        "TooltipsController",
        [](ServiceRegistry&) { return std::make_unique<Tooltips::TooltipsController>(); },
        ServiceRegistry::Before<MessagesManager>());
}

// Each window is registered by its type together with the function that builds its template; the
// function is passed on, not called here. The customize and journal windows used further down are
// not part of this list.
void StoryModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UICharacterDialogueWindow>(UICharacterDialogueWindow::BuildTemplate);
    windows.AddIslandWindow<UIFewMomentsLater>(UIFewMomentsLater::BuildTemplate);
    windows.AddIslandWindow<UISpeedUpPopup>(UISpeedUpPopup::BuildTemplate);
    windows.AddIslandWindow<UIAreaRewardPopup>(UIAreaRewardPopup::BuildTemplate);
    windows.AddIslandWindow<UIShareScreenArea>(UIShareScreenArea::BuildTemplate);
    windows.AddIslandWindow<UISharingPopup>(UISharingPopup::BuildTemplate);
    windows.AddIslandWindow<UIObjectUnlockedPopup>(UIObjectUnlockedPopup::BuildTemplate);
    windows.AddIslandWindow<UIChapterCompletedRewardPopup>(UIChapterCompletedRewardPopup::BuildTemplate);
    windows.AddIslandWindow<UIDayCompletedRewardPopup>(UIDayCompletedRewardPopup::BuildTemplate);
    windows.AddIslandWindow<UILivesInboxPopup>(UILivesInboxPopup::BuildTemplate);
}

namespace {

// The journal's tasks tab lists the day's cards in its room for them.
void AddQuestsList(UIGameController& hud) {
    auto* journal = hud.GetWindow<UIQuestJournalWindow>();
    UIJournal_TasksTab* tab = journal ? journal->questJournal.Get() : nullptr;
    // A container that is already set means the list was built before, so a second call adds
    // neither another list nor another card. The function also ends quietly without a journal, a
    // tab or a parent for the list.
    if (!tab || tab->questsContainer || !tab->_questsElementsParent) return;
    auto* list = tab->_questsElementsParent->AddComponent<UIQuestsContainer>();
    list->Init(tab);
    // The tab gets its container only after Init has run on it. From here on, the test above
    // treats the list as built.
    tab->questsContainer = list;
    Engine::GameObject* card = Engine::GameObject::Create("AdsCard", &list->elementsRoot->transform());
    // BuildCard has to come before GetComponent: the card starts as a bare object, and the
    // component fetched next is used at once for Init.
    Norvanes::Journal::Tasks::UIQuestElementAds::BuildCard(*card);
    tab->_elementADS = card->GetComponent<Norvanes::Journal::Tasks::UIQuestElementAds>();
    tab->_elementADS->Init();
}

}  // namespace

void StoryModule::BuildScenePart(SceneSlots& slots) {
    // The HUD's cut-scene call opens the dialogue window, and the journal gets its task list; the part makes
    // no object of its own.
    slots.Add("popups", "CutScene", [](Engine::Transform* canvas) {
        UIGameController& hud = HudParts::Hud(*canvas);
        // The handler is stored in the same HUD that it points to. The window is looked up at
        // every call, so nothing happens when there is none.
        hud.handlers.cutScene = [owner = &hud] {
            if (auto* dialogue = owner->GetWindow<UICharacterDialogueWindow>()) dialogue->OpenCutScene();
        };
        hud.handlers.customizeBuilding = [owner = &hud](BuildingGameObject* building,
                                                        std::function<void(PopupCallbackParameters)> callback,
                                                        bool free) {
            if (auto* window = owner->GetWindow<UICustomizeBuildingWindow>())
                window->OpenCustomizeBuildingWindow(building, std::move(callback), free, false);
        };
        // The list is added on this event because AddQuestsList needs the journal window from the
        // HUD. The HUD is held by an Engine::Ref here and tested before use, unlike the plain
        // pointers of the two handlers above.
        hud.handlers.initialised.Subscribe([owner = Engine::Ref<UIGameController>(&hud)] {
            if (owner) AddQuestsList(*owner);
        });
    });
    // The new-task cards fly over the HUD's bars, under the windows.
    slots.Add("popups", "QuestNotifications",
              [](Engine::Transform* canvas) { UIQuestNotificationController::BuildHudPart(*canvas); });
}

void StoryModule::RegisterSaveBlocks(SaveBlockRegistry& blocks) {
    blocks
        .Add<QuestData>("questData", SaveBlockRegistry::kUpdate | SaveBlockRegistry::kApplyInstalled,
                        SaveBlockRegistry::Before<RequestData>())
        .Repair([](RepairSaveManager& repair) {
            // The temporary object does the whole repair: its constructor reads the story's
            // position, possibly entering the next chapter, and RepairQuests then changes the
            // quests. Its std::runtime_error for a missing current chapter is not caught here and
            // goes on to the caller.
            QuestsRepair(repair.Part<Assets::Scripts::Quests::QuestSystem>("quest system")).RepairQuests();
        })
        // A save that stores no quests is a fresh one.
        .Played([](const QuestData& block) { return !block.quests.empty(); })
        .Summary([](const QuestData& block) {
            // The number of stored quests, then the chapter: 12 quests and chapter "A" give "12
            // A".
            return std::to_string(block.quests.size()) + " " + block.currentChapter;
        });
}

void StoryModule::OnIslandArrived(IslandArrival& arrival) {
    arrival.Add("tooltip", [](IslandArrival& arrived) {
        // Only a return from a level shows a tooltip; other arrivals pass this step without
        // effect. It relies on the controller provided in RegisterServices being there by the time
        // the player arrives.
        if (arrived.IsBackFromLevel()) Core::Instance()->TooltipsController()->ShowTooltip();
    });
}
