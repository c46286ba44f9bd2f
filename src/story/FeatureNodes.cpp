/*
 * Runs the story nodes that switch on game features and open their tutorials, popups and windows.
 * Start calls the base first, does its work, and then either finishes at once or leaves the finish
 * to a callback or to Update. Nodes that wait also finish when the thing they wait for cannot be
 * opened, so the story does not stall. Lasting results go into the shared ProgressData, while the
 * HUD is looked up at each use because it may be absent.
 */
#include "story/FeatureNodes.h"

#include <algorithm>
#include <optional>
#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelAnalytics.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/IIslandScene.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/SaveUserData.h"
#include "core/player_data/StorageController.h"
#include "economy/UICoinsRewardPopup.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "events/EventsHudButtons.h"
#include "island/BaseCharacter.h"
#include "island/BuildingData.h"
#include "island/BuildingGameObject.h"
#include "island/CameraController.h"
#include "island/LocationController.h"
#include "island/MainCharacterAI.h"
#include "island/UIDragonTricksPopup.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISailingRewardPopup.h"
#include "story/IslandLookup.h"
#include "story/NodeServices.h"
#include "story/Quest.h"
#include "story/UISpeedUpPopup.h"
#include "tutorial/FUESystem.h"
#include "ui/UIGameController.h"

namespace Assets::Scripts::Cutscene {

// Null when there is no HUD instance, so callers check before use.
UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

// Dereferences without a check: Core, its storage controller and the progress data must exist
// before a node that uses this starts.
ProgressData& Progress() {
    return *Core::Instance()->StorageController()->Progress();
}

Norvanes::Analytics::BackOfficeWrapper* BackOffice() {
    Norvanes::Analytics::AnalyticsController* analytics = Core::Instance()->AnalyticsController();
    return analytics ? analytics->BackOffice() : nullptr;
}

// Does nothing without the analytics service. Without an island scene the step is still sent, with
// no chapter.
void ReportFindThePig(const std::string& actionId) {
    Core* core = Core::Instance();
    if (auto* analytics = core->Service<Norvanes::Analytics::LevelAnalytics>()) {
        const IIslandScene* island = core->Service<IIslandScene>();
        analytics->FindThePigStep(*core->GameController(), actionId,
                                  island ? island->CurrentChapterId() : std::nullopt);
    }
}

namespace {

void ShowHud() {
    if (UIGameController* hud = Hud()) hud->ShowHUD();
}

}  // namespace

void ShowFueNode::Start() {
    ActionNode::Start();
    CameraController* camera = CameraController::Instance();
    // Frozen before the tutorial starts, so the camera is already still at its first step.
    if (IsFreezedCamera && camera) camera->SetIsFreezed(true);
    if (IsWaitForFueFinish) {
        // The node finishes from the callback when the tutorial ends. A refused start has to
        // finish it here instead, or the story would wait for good.
        if (!FUE::FUESystem::StartTutorial(_stageName, _life.Guard([this] { Finish(); }))) {
            Engine::Debug::LogError("[x] ShowFueNode >> the tutorial " + _stageName +
                                    " cannot start; not waiting for it");
            Finish();
        }
        return;
    }
    // The callback copies the stage name and does not capture this, because the node finishes
    // right below and the tutorial may end long after it.
    FUE::FUESystem::StartTutorial(_stageName, [key = _stageName] {
        // For a stage other than "tutorial_6" the callback leaves the HUD and the camera as they
        // are.
        if (key != kHudTutorial) return;
        ShowHud();
        if (CameraController* island = CameraController::Instance()) island->SetIsFreezed(false);
    });
    Finish();
}

void HideFueNode::Start() {
    ActionNode::Start();
    Finish();
}

void CheckTutorialV2EndNode::Start() {
    ActionNode::Start();
    Finish();
}

void TutorSecAnalyticsNode::Start() {
    ActionNode::Start();
    // Without a back office the step is dropped and the story goes on.
    if (auto* backOffice = BackOffice()) backOffice->Tutorial_V2()->SendEvent(StepId, Prefix, Postfix);
    Finish();
}

void OpenJournalNode::Start() {
    ActionNode::Start();
    if (UIGameController* hud = Hud()) {
        hud->GetWindow<UIQuestJournalWindow>();
        hud->OpenJournal();
    }
    // With openJournal set the node stays unfinished here and Update takes over the waiting.
    if (!openJournal) Finish();
}

void OpenJournalNode::Update() {
    UIGameController* hud = Hud();
    const auto* journal = hud ? hud->GetWindow<UIQuestJournalWindow>() : nullptr;
    // A missing HUD or journal window counts as closed; otherwise the node would wait for a window
    // that never opens.
    if (!journal || journal->IsWindowCompletelyClosed()) Finish();
}

void ShowDailyBonusPopupNode::Start() {
    ActionNode::Start();
    Engine::Debug::Log("[x] ActionShowDailyBonusPopup");
    UIGameController* hud = Hud();
    _popup = hud ? hud->GetWindow<UIDailyBonusNewPopup>() : nullptr;
    if (hud) hud->ShowHUD();
    // The flag is set before the button is refreshed, and both happen even when the popup turns
    // out to be missing.
    Progress().dayBonus_IsCanShow = true;
    if (auto* button = Engine::FindObjectOfType<DailyBonusButton>(); button && hud) {
        button->Init();
        button->CheckShow(*hud);
    }
    if (!_popup) {
        Engine::Debug::LogError("[x] ShowDailyBonusPopupNode >> no daily bonus popup");
        Finish();
        return;
    }
    // Subscribed before the window opens, so that its closing cannot be missed.
    _subscription = _popup->OnPopupClose.Subscribe(_life.Guard([this] { Finish(); }));
    _popup->OpenWindow();
}

// Reached when the popup closes, when there is none, and through ForceFinish. Clearing the
// subscription and the popup makes a second call skip the unsubscribing, where 0 stands for no
// subscription.
void ShowDailyBonusPopupNode::Finish() {
    if (_popup && _subscription) _popup->OnPopupClose.Unsubscribe(_subscription);
    _subscription = 0;
    _popup = nullptr;
    ActionNode::Finish();
}

void ShowSpeedupPopupNode::Start() {
    ActionNode::Start();
    Offer();
    Finish();
}

void ShowSpeedupPopupNode::ForceFinish() {
    ActionNode::ForceFinish();
    Offer();
}

// A quest with Duration 0 is not timed and gets no offer. The callback is empty because the node
// finishes without waiting for the player's answer.
void ShowSpeedupPopupNode::Offer() {
    Quests::Quest* quest = ParentQuest();
    if (!quest || quest->Duration == 0) return;
    UIGameController* hud = Hud();
    if (auto* popup = hud ? hud->GetWindow<UISpeedUpPopup>() : nullptr)
        popup->OpenPopup([](PopupCallbackParameters) {}, *quest);
}

void StartBubbleLevelNode::Start() {
    ActionNode::Start();
    Core* core = Core::Instance();
    // This flag and the level type are reset before the start, so settings left from an advanced
    // level do not carry over to this one.
    core->isAdvancedLevels = false;
    GameController* game = core->GameController();
    game->LevelType = AdvancedType::Default;
    game->LevelId = BubbleLevel;
    game->StartBubbleLevel();
    Finish();
}

void MagicChestNode::Start() {
    ActionNode::Start();
    ProgressData& progress = Progress();
    progress.isChestEnable = true;
    progress.levelsToOpenChest = kLevelsToOpen;
    // The same number as the levels needed, 10 of 10, makes the chest full from the start.
    progress.currentLevelInChest = kLevelsToOpen;
    StorageController* storage = Core::Instance()->StorageController();
    LocationController* island = Island();
    if (BuildingGameObject* chest = island ? island->GetBuildingObjectByName(kChestBuilding) : nullptr) {
        auto& saved = storage->LocalSaves()->Block<BuildingData>().buildings;
        // A replay keeps the record the first run made.
        const bool recorded = std::any_of(
            saved.begin(), saved.end(),
            [&](const BuildingData::SBuilding& entry) { return entry.Name == chest->buildingName; });
        // An existing record is left untouched, so skins saved in it are not overwritten.
        if (!recorded) {
            BuildingData::SBuilding entry{chest->buildingName, 2, {}};
            // Skins with id 0 or below are left out: ids 0, 1 and 3 are recorded as 1 and 3.
            for (const SkinObject& skin : chest->_skinsList)
                if (skin.id > 0) entry.Skins.push_back(skin.id);
            saved.push_back(std::move(entry));
        }
    }
    // Saved after both the progress fields and the building record have changed, so one save
    // covers them. Without the chest building the progress is saved alone.
    storage->SaveAll();
    if (UIGameController* hud = Hud(); hud && hud->chest) hud->chest->UpdateValues();
    Finish();
}

void GetFindThePigRewardNode::Start() {
    ActionNode::Start();
    ReportFindThePig(Norvanes::Analytics::BackOfficeAnalytics::SpecialTaskActionIDs::PASSED);
    UIGameController* hud = Hud();
    if (auto* popup = hud ? hud->GetWindow<UICoinsRewardPopup>() : nullptr) {
        // The amount has to be in the popup before it opens.
        popup->Coins = CoinsReward;
        popup->OpenWindow(std::string("find_the_pig"));
    }
    Progress().isFindThePigEnable = false;
    // The pig button is checked after the flag is cleared, so that it sees the game switched off.
    if (hud && hud->Pig) hud->Pig->CheckEnabled();
    ShowHud();
    Finish();
}

void DragonTrainingWindowNode::Start() {
    ActionNode::Start();
    ProgressData& progress = Progress();
    progress.isDragonTricksUnlock = true;
    // Finish, called next, reads this counter to choose what to show, so it has to be raised
    // first.
    ++progress.DragonTrainingUnlockTricksCount;
    Finish();
}

void DragonTrainingWindowNode::Finish() {
    const int count = Progress().DragonTrainingUnlockTricksCount;
    ActionNode::Finish();
    BaseCharacter* dragon = FindCharacter(UIDragonTricksPopup::kDragon);
    MainCharacterAI* ai = dragon ? dragon->CharacterAI.Get() : nullptr;
    if (ai) ai->ignoreQuestUnpause = true;
    // The counter already includes the new trick: 1 starts the tutorial, while 2 opens the popup
    // and moves it to element 2. The popup needs the dragon's AI, the tutorial does not.
    if (count == 1) {
        FUE::FUESystem::StartTutorial(kFirstTrickTutorial, {});
    } else if (ai) {
        if (UIDragonTricksPopup* popup = ai->ShowDragonTricks(UIDragonTricksPopup::kLookCamera))
            popup->MoveToElement(count);
    }
    // Sent whether or not the dragon was found.
    if (auto* backOffice = BackOffice())
        backOffice->DragonTricks()->Send(
            static_cast<int>(Norvanes::Analytics::BackOfficeAnalytics::DragonTricksActionId::Available));
}

void CanWatchADNode::Start() {
    ActionNode::Start();
    ProgressData& progress = Progress();
    progress.ADS_isCanShow = true;
    progress.ADS_TimeToNextWatchReady = 0;
    Finish();
}

void ShowSailingRewardNode::Start() {
    ActionNode::Start();
    UIGameController* hud = Hud();
    auto* popup = hud ? hud->GetWindow<UISailingRewardPopup>() : nullptr;
    if (!popup) {
        Engine::Debug::LogError("[x] ShowSailingRewardNode >> no sailing reward popup");
        Finish();
        return;
    }
    // The handler needs its own subscription to unsubscribe, yet Subscribe returns it after the
    // handler is built. Sharing the value lets the handler see the number assigned later; a plain
    // copy would stay 0.
    auto subscription = std::make_shared<Engine::Subscription>(0);
    *subscription = popup->OnRewardWasReceived.Subscribe(
        _life.Guard([this, subscription, received = Engine::Ref<UISailingRewardPopup>(popup)] {
            // Unsubscribing keeps a later reward from finishing this node again. The popup is held
            // as a Ref and checked first, as it may be gone by then.
            if (received) received->OnRewardWasReceived.Unsubscribe(*subscription);
            Finish();
        }));
    popup->OpenWindow();
}

}  // namespace Assets::Scripts::Cutscene
