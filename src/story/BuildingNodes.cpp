/*
 * Cutscene steps that change island buildings or celebrate a renovated area. BuildingProgressNode
 * applies its skin and finishes at once, while BuildingCustomizeNode and AreaRenovateNode open a
 * window and stay running until its callback finishes them. If the window cannot be opened they
 * finish in Start, since no callback would come. Skipping a building node still does its work on
 * the building, so the island ends up in step with the story.
 */
#include "story/BuildingNodes.h"

#include "core/Core.h"
#include "engine/Log.h"
#include "island/BuildingGameObject.h"
#include "island/CameraController.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "online/Achievements.h"
#include "story/IslandLookup.h"
#include "story/Quest.h"
#include "story/UIAreaRewardPopup.h"
#include "story/UISpeedUpPopup.h"
#include "ui/UIGameController.h"

namespace Assets::Scripts::Cutscene {

namespace {

void OpenCutScene() {
    if (UIGameController* hud = UIGameController::Instance()) hud->OpenCutScene();
}

}  // namespace

// Looked up by name on each call, so callers must be ready for null at any time.
BuildingGameObject* BuildingBaseNode::Building() const {
    return Locations::Instance() ? Locations::FindBuildingByName(BuildingName) : nullptr;
}

void BuildingBaseNode::OpenSpeedUpWindow() {
    UIGameController* hud = UIGameController::Instance();
    Quests::Quest* quest = ParentQuest();
    if (!hud || !quest) return;
    if (auto* popup = hud->GetWindow<UISpeedUpPopup>())
        popup->OpenPopup([](PopupCallbackParameters) {}, *quest);
}

void BuildingProgressNode::Start() {
    ActionNode::Start();
    Progress();
    Finish();
}

void BuildingProgressNode::ForceFinish() {
    // The node is completed first, then the skin applied, so a skipped scene does not leave the
    // building behind.
    ActionNode::ForceFinish();
    Progress();
}

void BuildingProgressNode::Progress() {
    BuildingGameObject* building = Building();
    if (!building) return;
    Quests::Quest* quest = ParentQuest();
    // Without a quest or a build time the island applies the skin directly. Otherwise the quest is
    // told which building it times before its timer starts, and the node does not wait for that
    // timer.
    if (!quest || quest->Duration == 0) {
        if (LocationController* island = Island()) island->ProgressBuilding(BuildingName, ProgressSkin);
        Engine::Debug::Log("[x] BuildingProgressNode >> " + BuildingName + " shows skin " +
                           std::to_string(ProgressSkin));
        return;
    }
    quest->TimedBuilding = BuildingName;
    quest->StartTimer();
    building->ChangeSkin(ProgressSkin, true);
    Engine::Debug::Log("[x] BuildingProgressNode >> " + BuildingName + " shows skin " +
                       std::to_string(ProgressSkin) + ", building " + std::to_string(quest->Duration) + " s");
}

void BuildingCustomizeNode::Start() {
    ActionNode::Start();
    if (CameraController* camera = CameraController::Instance()) {
        camera->ResetTargetTransform();
        camera->SetIsFreezed(true);
    }
    // False means no window was opened and its closing will never finish the node, so that is done
    // here.
    if (!Customize(true)) Finish();
}

void BuildingCustomizeNode::Finish() {
    ActionNode::Finish();
    OpenCutScene();
}

void BuildingCustomizeNode::ForceFinish() {
    ActionNode::ForceFinish();
    // The node is already completed here, so closing the window must not finish it again; it still
    // starts the quest's timer.
    Customize(false);
    OpenCutScene();
}

bool BuildingCustomizeNode::Customize(bool finishOnClose) {
    BuildingGameObject* building = Building();
    if (!building) {
        Engine::Debug::LogError("building is null");
        return false;
    }
    building->LoadCustomizationSkinsSprites();
    // Done before the HUD is checked, so the building shows this skin even when no window can
    // open.
    building->PreviewSkin(1);
    UIGameController* hud = UIGameController::Instance();
    if (!hud) return false;
    // The window can outlive the node, hence the guard around a callback that uses this.
    auto closed = _life.Guard([this, finishOnClose] {
        StartQuestTimer();
        if (finishOnClose) Finish();
    });
    hud->OpenCustomizeBuildingWindow(
        building, [closed = std::move(closed)](PopupCallbackParameters) { closed(); }, true);
    return true;
}

void BuildingCustomizeNode::StartQuestTimer() {
    Quests::Quest* quest = ParentQuest();
    BuildingGameObject* building = Building();
    // The window may close after the quest has completed, for instance on a skip, and a finished
    // quest must not get a new timer. A Duration of 0 needs none.
    if (!quest || quest->Status == Quests::Quest::State::Complete || !building || quest->Duration <= 0)
        return;
    quest->TimedBuilding = BuildingName;
    quest->StartTimer();
    building->PreviewSkin(1);
}

void AreaRenovateNode::Start() {
    ActionNode::Start();
    UIGameController* hud = UIGameController::Instance();
    popup = hud ? hud->GetWindow<UIAreaRewardPopup>() : nullptr;
    if (popup) {
        popup->locName = LocName;
        popup->questName = QuestName;
    }
    static constexpr struct {
        const char* location;
        SocialServices::AchievementIds achievement;
    } kAchievements[] = {{"Loc1", SocialServices::AchievementIds::FirstLocation},
                         {"Loc2", SocialServices::AchievementIds::SecondLocation},
                         {"Loc3", SocialServices::AchievementIds::ThirdLocation},
                         {"Loc4", SocialServices::AchievementIds::ForthLocation}};
    // Reported whether or not the popup exists. "Loc3" reports ThirdLocation; a name outside the
    // table reports nothing.
    if (Core::HasInstance() && Core::Instance()->Achievements())
        for (const auto& entry : kAchievements)
            if (LocName == entry.location)
                Core::Instance()->Achievements()->TryReportAchievement(entry.achievement);
    if (!popup) {
        Finish();
        return;
    }
    // Subscribed before the window opens, so a completion raised during opening is not missed.
    _completed = popup->OnComplete.Subscribe(_life.Guard([this] { Finish(); }));
    popup->OpenWindow();
}

void AreaRenovateNode::Finish() {
    // Dropped before the node completes, so a further OnComplete cannot finish it twice.
    Unsubscribe();
    ActionNode::Finish();
}

void AreaRenovateNode::ForceFinish() {
    ActionNode::ForceFinish();
    Unsubscribe();
}

void AreaRenovateNode::Unsubscribe() {
    // 0 stands for no subscription. Resetting it lets both ways of ending call this, in any order,
    // without removing the handler twice.
    if (_completed != 0 && popup) popup->OnComplete.Unsubscribe(_completed);
    _completed = 0;
}

}  // namespace Assets::Scripts::Cutscene
