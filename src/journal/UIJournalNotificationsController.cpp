/*
 * Keeps the journal's badges in step with what is new in the player's progress. Start collects the
 * spawners under the scene root, and the other methods find them by badge name or by parent group.
 * Badges build on each other: single items light up first, a group badge shows how many of its
 * members are lit, and the journal button is lit when some other badge is. CheckNotifications
 * works from the saved progress, while DependencyObjects clears a badge when its content has been
 * seen and then refreshes those above it.
 */
#include "journal/UIJournalNotificationsController.h"

#include <algorithm>

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/GameObject.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalTabs.h"
#include "journal/ShopController.h"
#include "journal/SouvinirsController.h"
#include "journal/UIJournal_ShopTab.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/UIGameController.h"

namespace {

// A spawner counts as lit for as long as it holds a notification object.
bool Lit(const UINotificationSpawner& spawner) {
    return static_cast<bool>(spawner.notification);
}

}  // namespace

void UIJournalNotificationsController::Start() {
    AddSpawners(transform().root().gameObject());
}

// Spawners already listed are skipped, so it can be called again for a root that overlaps an
// earlier one without a badge being counted twice.
void UIJournalNotificationsController::AddSpawners(Engine::GameObject& root) {
    for (UINotificationSpawner* spawner : root.GetComponentsInChildren<UINotificationSpawner>(true))
        if (std::find(Notifications.begin(), Notifications.end(), spawner) == Notifications.end())
            Notifications.emplace_back(spawner);
}

// Returns the first match only, while the show and hide methods below act on every spawner of that
// name. Entries whose spawner has been destroyed are passed over.
UINotificationSpawner* UIJournalNotificationsController::GetSpawnerByName(NotificationsNames name) const {
    for (const auto& spawner : Notifications)
        if (spawner && spawner->Name == name) return spawner.Get();
    return nullptr;
}

// The pointers are meant for immediate use: the list does not keep the spawners alive.
std::vector<UINotificationSpawner*> UIJournalNotificationsController::GetChildOfTab(ParentName name) const {
    std::vector<UINotificationSpawner*> group;
    for (const auto& spawner : Notifications)
        if (spawner && spawner->parentName == name) group.push_back(spawner.Get());
    return group;
}

void UIJournalNotificationsController::ShowNotificationByType(NotificationsNames name, int value) {
    for (const auto& spawner : Notifications)
        if (spawner && spawner->Name == name) spawner->ShowNotification(value);
}

void UIJournalNotificationsController::HideNotificationByType(NotificationsNames name) {
    for (const auto& spawner : Notifications)
        if (spawner && spawner->Name == name) spawner->HideNotification();
}

void UIJournalNotificationsController::UpdateTaskTabHint() {
    ShowNotificationByType(NotificationsNames::TaskTab, currentJournalQuestsCount);
}

void UIJournalNotificationsController::UpdateSouvenirsTabHint(int value) {
    ShowNotificationByType(NotificationsNames::SouvenirsTab, value);
}

// The group badge carries the count of lit members: with two of four lit it shows 2. An empty
// group counts as 0 and hides the badge. The members must be up to date before this is called.
void UIJournalNotificationsController::UpdateGroupHint(NotificationsNames groupBadge, ParentName group) {
    const std::vector<UINotificationSpawner*> members = GetChildOfTab(group);
    const int lit = static_cast<int>(std::count_if(members.begin(), members.end(),
                                                   [](const UINotificationSpawner* m) { return Lit(*m); }));
    // Showing 0 would leave a lit badge lit.
    if (lit == 0)
        HideNotificationByType(groupBadge);
    else
        ShowNotificationByType(groupBadge, lit);
}

void UIJournalNotificationsController::UpdateEnhancementTabHint() {
    UpdateGroupHint(NotificationsNames::EnhancementTab, ParentName::Enhancement);
}

void UIJournalNotificationsController::UpdateShopTabHint() {
    UpdateGroupHint(NotificationsNames::ShopTab, ParentName::Shop);
}

// Without a journal button spawner there is nothing to update.
void UIJournalNotificationsController::UpdateNotifications() {
    UINotificationSpawner* journal = GetSpawnerByName(NotificationsNames::JournalButton);
    if (!journal) return;
    const bool anyLit = std::any_of(Notifications.begin(), Notifications.end(), [](const auto& spawner) {
        // The journal's own badge is left out of the count; otherwise, once lit, it would keep
        // itself lit forever.
        return spawner && spawner->Name != NotificationsNames::JournalButton && Lit(*spawner);
    });
    if (anyLit)
        journal->ShowNotification(100);
    else
        journal->HideNotification();
}

// The journal button comes last because the enhancement and shop badges updated before it are
// among those it looks at.
void UIJournalNotificationsController::UpdateAllHint() {
    UpdateEnhancementTabHint();
    UpdateShopTabHint();
    UpdateNotifications();
}

// Only lights badges and never hides one; hiding is left to UpdateNotifications and the group
// hints. Souvenirs, shop items and markets light just the journal button here, while a drakkar
// also lights its own badge and refreshes the enhancement one.
void UIJournalNotificationsController::CheckNotifications() {
    if (!Core::HasInstance()) return;
    Core* core = Core::Instance();
    const ProgressData* progress = core->StorageController()->Progress();
    constexpr int kNew = 100;
    // A drakkar whose levels are all won with its quest done, or back from its voyage, is available.
    if (DrakkarPacksController* drakkars = core->DrakkarPackController();
        drakkars && drakkars->HasCurrentPack()) {
        // The level id equals the number of levels only when the whole pack is won: id 5 of 5
        // passes, 4 of 5 does not. The quest must be complete too.
        const bool levelsWon =
            drakkars->Get_CurrentLevelId() == static_cast<int>(drakkars->Get_Levels().size()) &&
            drakkars->Get_IsCompleteQuestCondition();
        // The same strict comparison as the sailing tab's countdown, so the drakkar counts as back
        // only after the end second has passed.
        const bool back =
            drakkars->Get_IsTimerOn() && drakkars->Get_EndTime() < DateTimeUtils::GetCurrentTime();
        // The flag is only raised here, never lowered, so a drakkar marked available earlier still
        // lights the badges below.
        if (levelsWon || back) drakkars->Set_IsAvailable(true);
        if (drakkars->Get_IsAvailable()) {
            ShowNotificationByType(NotificationsNames::JournalButton, kNew);
            ShowNotificationByType(NotificationsNames::SalingButton, kNew);
            // Follows the sailing badge, which has to be lit already to be counted in its group.
            UpdateEnhancementTabHint();
        }
    }
    const auto* souvenirs = core->SouvinirsController();
    if (souvenirs && std::any_of(souvenirs->Items().begin(), souvenirs->Items().end(),
                                 [](const Souvenirs::SouvenirItem& item) { return item.Get_IsAvailable(); }))
        ShowNotificationByType(NotificationsNames::JournalButton, kNew);
    const auto* shop = core->ShopController();
    if (shop && std::any_of(shop->ShopItems().begin(), shop->ShopItems().end(),
                            [](const Shop::ShopItem& item) { return item.Get_IsAvailable(); }))
        ShowNotificationByType(NotificationsNames::JournalButton, kNew);
    // One flagged market is enough; a player with no market records gives false.
    const bool marketCoins =
        std::any_of(progress->MarketItems.begin(), progress->MarketItems.end(),
                    [](const MarketItem_Data& market) { return market.ShowNotification; });
    if (progress->IsNewQueststAvailble || marketCoins)
        ShowNotificationByType(NotificationsNames::JournalButton, kNew);
}

// Applies the same three values to every canvas group in the list, skipping those that no longer
// exist.
void DependencyObjects::DependencysActive(float alpha, bool inter, bool blockR) {
    for (const auto& group : _CGList) {
        if (!group) continue;
        group->SetAlpha(alpha);
        group->SetInteractable(inter);
        group->SetBlocksRaycasts(blockR);
    }
}

// Hides this object's badge, refreshes the group and journal badges that depend on it, and then
// lets the open tab mark the content as seen. Without a HUD or its badge controller nothing
// happens.
void DependencyObjects::UpdateNotification() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    UIJournalNotificationsController* badges = hud ? hud->journalNotificationsController.Get() : nullptr;
    if (!badges) return;
    UINotificationSpawner* spawner = badges->GetSpawnerByName(NotificationName);
    if (spawner) spawner->HideNotification();
    // Done after the hiding, so the badge just cleared no longer counts, and done even when no
    // spawner or journal window is found.
    badges->UpdateAllHint();
    // The cast is unchecked and relies on kWindowName belonging to a UIQuestJournalWindow.
    auto* journal = static_cast<UIQuestJournalWindow*>(hud->FindWindow(UIQuestJournalWindow::kWindowName));
    if (!spawner || !journal) return;
    // What the badge stood for is seen too.
    const ProgressData& progress = *Core::Instance()->StorageController()->Progress();
    if (spawner->parentName == ParentName::Enhancement) {
        UIJournal_EnchancementTab* tab = journal->enchancemenJournal.Get();
        // A closed enhancement tab has not shown its content, so that content is not marked as
        // seen.
        if (!tab || !tab->IsOpen()) return;
        // Each branch also needs its feature to be unlocked in the saved progress.
        if (NotificationName == NotificationsNames::SalingButton && progress.IsSendingDrakkarsUnlock)
            tab->CheckSailingNotifications();
        else if (NotificationName == NotificationsNames::MarketButton && progress.IsMarketUnlock)
            tab->DisableMarketNotifications();
    } else if (spawner->parentName == ParentName::Shop && journal->shopJournal) {
        journal->shopJournal->CheckShopElementsNotifications(*this);
    }
}
