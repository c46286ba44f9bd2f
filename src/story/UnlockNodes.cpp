/*
 * Carries out story steps that switch on game content: each Start changes progress or asks a
 * service to, refreshes the HUD where needed and ends with Finish. ActionNode::Start comes first
 * throughout. The HUD, popups and several services are tested before use, so a missing one costs
 * only its own part and the story still moves on. Start finishes the node within the same call,
 * except when ObjectUnlockedNode opens its popup and leaves Finish to the closing callback.
 */
#include "story/UnlockNodes.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelAnalytics.h"
#include "core/Core.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "events/EventsHudButtons.h"
#include "events/UIFindThePigPopup.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalHudElements.h"
#include "journal/MarketSettings.h"
#include "journal/ShopController.h"
#include "journal/UIMarketCoinButton.h"
#include "online/Achievements.h"
#include "story/NodeServices.h"
#include "story/UIObjectUnlockedPopup.h"
#include "ui/UIGameController.h"

namespace Assets::Scripts::Cutscene {

namespace {

void Save() {
    Core::Instance()->StorageController()->SaveAll();
}

// Sets the progress flag and saves.
void UnlockSaved(bool ProgressData::*flag) {
    // The flag is set before the save so that this write already contains it; the member pointer
    // lets one helper serve any bool of ProgressData.
    Progress().*flag = true;
    Save();
}

void ShowJournalBadge(NotificationsNames name) {
    if (UIGameController* hud = Hud(); hud && hud->journalNotificationsController)
        hud->journalNotificationsController->ShowNotificationByType(name, 100);
}

void ReportAchievement(SocialServices::AchievementIds id) {
    if (::Achievements* achievements = Core::Instance()->Achievements())
        achievements->TryReportAchievement(id);
}

}  // namespace

void UnlockAchievementNode::Start() {
    ActionNode::Start();
    ReportAchievement(achievementId);
    Finish();
}

// Reports before the base ends the node, because a forced finish does not pass through the
// reporting line in Start.
void UnlockAchievementNode::ForceFinish() {
    ReportAchievement(achievementId);
    ActionNode::ForceFinish();
}

void UnlockAssaultOnTheVillageNode::Start() {
    ActionNode::Start();
    UnlockSaved(&ProgressData::AssaultOnTheVillage_IsEnable);
    // Runs after the flag is set, so the arrow's check sees the siege as enabled.
    if (UIGameController* hud = Hud()) hud->FueArrowController().Siege.CheckShow();
    Finish();
}

void UnlockDragonTrainingNode::Start() {
    ActionNode::Start();
    UnlockSaved(&ProgressData::isDragonTricksUnlock);
    Finish();
}

void UnlockDrakkarTabNode::Start() {
    ActionNode::Start();
    UnlockSaved(&ProgressData::drakkar_IsUnlocked);
    if (DrakkarPacksController* packs = Core::Instance()->DrakkarPackController()) {
        // A new player has no pack record yet: the first pack's is made.
        packs->CheckPacksDataCountIsZero();
        // Must follow the record check above: on a new save there would otherwise be no pack
        // record to mark as available.
        packs->Set_IsAvailable(true);
    }
    ShowJournalBadge(NotificationsNames::JournalButton);
    ShowJournalBadge(NotificationsNames::SalingButton);
    if (UIGameController* hud = Hud(); hud && hud->journalNotificationsController)
        hud->journalNotificationsController->UpdateEnhancementTabHint();
    Finish();
}

void UnlockFindThePigNode::Start() {
    ActionNode::Start();
    ProgressData& progress = Progress();
    progress.IsFindThePigUnlock = true;
    progress.isFindThePigEnable = true;
    // Two flags change together, so they are set directly and written once; UnlockSaved would save
    // for each.
    Save();
    UIGameController* hud = Hud();
    if (hud && hud->Pig) hud->Pig->CheckEnabled();
    // The popup is optional and not waited for: the report and Finish follow in the same call
    // while it may still be open.
    if (NeedShowPopup)
        if (auto* popup = hud ? hud->GetWindow<UIFindThePigPopup>() : nullptr) popup->OpenWindow();
    ReportFindThePig(Norvanes::Analytics::BackOfficeAnalytics::SpecialTaskActionIDs::UPDATE);
    Finish();
}

void UnlockMarketNode::Start() {
    ActionNode::Start();
    ProgressData& progress = Progress();
    // A replay keeps the market's record and its progress; its coins are due at once.
    Markets::Unlock(progress, ID, 0);
    progress.IsMarketUnlock = true;
    // Pickups restart after the unlock, so the market just opened is already in the progress they
    // work from.
    Markets::RestartPickups();
    ShowJournalBadge(NotificationsNames::JournalButton);
    // Placed after the record and the flag so that one write covers both.
    Save();
    if (auto* analytics = Core::Instance()->Service<Norvanes::Analytics::LevelAnalytics>())
        analytics->TradeShops({kMarketTypeId, 0, ID + 1, 1, 0, 0});
    Finish();
}

void UnlockSendingDrakkarsNode::Start() {
    ActionNode::Start();
    UnlockSaved(&ProgressData::IsSendingDrakkarsUnlock);
    Finish();
}

void UnlockSubordinatesNode::Start() {
    ActionNode::Start();
    Finish();
}

// Unlocks first and shows afterwards, so the items are granted even if no popup can open. With
// three ids of which one is unknown, two are unlocked and the popup lists those two. Without a
// shop controller each id takes the logged path, the list stays empty and the node finishes at
// once.
void ObjectUnlockedNode::Start() {
    ActionNode::Start();
    UIGameController* hud = Hud();
    auto* popup = hud ? hud->GetWindow<UIObjectUnlockedPopup>() : nullptr;
    Shop::ShopController* shop = Core::Instance()->ShopController();
    std::vector<const Shop::ShopItem*> unlocked;
    for (const std::string& id : shopItemsId) {
        const Shop::ShopItem* item = shop ? shop->GetShopItemById(id) : nullptr;
        if (!item) {
            Engine::Debug::LogError("[x] ObjectUnlockedNode >> no shop item " + id + "; skipped");
            continue;
        }
        shop->Unlock_ShopItem(*item);
        shop->Set_IsAvailable(*item, true);
        unlocked.push_back(item);
    }
    // Nothing will call back in these three cases, so the node has to finish here or the story
    // would wait on it.
    if (unlockWithoutShowWindow || !popup || unlocked.empty()) {
        Finish();
        return;
    }
    popup->Init();
    // The callback captures this and runs after Start has returned, hence the guard from the
    // node's own _life. The list holds pointers to the shop's items, so the move hands over the
    // pointers and copies no item.
    popup->OpenWindow(std::move(unlocked), _life.Guard([this] { Finish(); }));
}

}  // namespace Assets::Scripts::Cutscene

namespace Norvanes::Journal::Enchancements::Sailing {

void CompleteDrakkarConditionQuestNode::Start() {
    ActionNode::Start();
    ProgressData& progress = *Core::Instance()->StorageController()->Progress();
    // The lookup gives the address of the pack's flag inside progress, or null for an unknown id;
    // that case is logged and the node still finishes, so a wrong id cannot hold up the story.
    if (bool* done = DrakkarPacksController::QuestDoneFlag(progress, drakkarPackId))
        *done = true;
    else
        Engine::Debug::LogError("[ERROR] Unknown DrakkarPackId = " + std::to_string(drakkarPackId) + " !");
    Finish();
}

}  // namespace Norvanes::Journal::Enchancements::Sailing
