/*
 * Shows and hides the journal's tabs, and takes a quest from payment to start. A tab's visibility
 * lives in its canvas group's alpha, which opening and closing write and the badge updates read,
 * so badges are settled before a tab is hidden. The enhancements tab listens to its subtabs'
 * events only while it is open. The tasks tab refreshes its cards on opening and runs an animation
 * cycle on the HUD until it closes. A payment spends currency, holds back saves, plays an
 * animation and then starts the quest, so the spend and the quest are written together.
 */
#include "journal/JournalTabs.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/QuestAnalytics.h"
#include "analytics/backoffice/CurrencyEvents.h"
#include "analytics/backoffice/Quest_Event.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "events/EventsHudButtons.h"
#include "journal/DrakkarPacksController.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UINotEnoughRunesPopup.h"
#include "journal/UINotEnoughRunesWindow.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/SlotIcon.h"
#include "ui/UIGameController.h"
#include "ui/UIProgressBar.h"

using Norvanes::Journal::JournalTabsTypes;

namespace {

UIGameController* Hud() {
    // Null while no HUD exists; the callers test it and either skip the HUD work or take a path
    // that needs no routine.
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

GameController* Game() {
    return Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
}

ProgressData* Progress() {
    return Core::HasInstance() ? Core::Instance()->StorageController()->Progress() : nullptr;
}

// The story has no further quest in this build.
bool LastQuestReached() {
    const GameController* game = Game();
    const ProgressData* progress = Progress();
    if (!game || !progress) return false;
    // An empty limit means that no last quest is configured, so the story is then not treated as
    // ended.
    const std::string& last = game->GameSettings().maxQuestID;
    return !last.empty() && progress->LatestAvailableQuestID == last;
}

// The back-office's spent runes of a quest start, with the balance after the spend.
void CurrencySpentAnalytics_Runes(SoftCurrencyType type, int numberOfRunes) {
    // The payment loop passes every price entry here, so other currencies and empty amounts drop
    // out. The test for Core also covers the Progress() call below, which is dereferenced
    // unchecked.
    if (type != SoftCurrencyType::Runes || numberOfRunes <= 0 || !Core::HasInstance()) return;
    Norvanes::Analytics::BackOfficeAnalytics::CurrencySpentContainer spent;
    spent.CurrencyType = static_cast<int>(Norvanes::Analytics::CurrencyTypes::Runes);
    spent.CurrencySpent = numberOfRunes;
    spent.SourceTypeId = "location";
    spent.ItemId = "quest";
    // Read at the moment of the call, so the caller has to subtract the runes first for this to be
    // the balance after the spend.
    spent.CurrencyBalance = Progress()->Stars();
    Core::Instance()->AnalyticsController()->BackOffice()->CurrencySpent()->Send(spent);
}

// A changed list settles in a frame: its tab goes to the top once more.
Engine::Routine ScrollAgain(Engine::Ref<JournalTabBase> tab) {
    co_await Engine::WaitForSeconds(UIJournal_TasksTab::kScrollAgainDelay);
    // The tab can be destroyed during the wait, hence the Ref and this test.
    if (tab) tab->UpdateScrollRectPosition();
}

}  // namespace

namespace Norvanes::Journal {

void JournalTabButton::SetState_On() {
    if (_objectActive) _objectActive->SetActive(true);
}

void JournalTabButton::SetState_Off() {
    if (_objectActive) _objectActive->SetActive(false);
}

}  // namespace Norvanes::Journal

void JournalTabBase::OpenTab() {
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetBlocksRaycasts(true);
    if (_tabButton) _tabButton->SetState_On();
    UpdateScrollRectPosition();
}

void JournalTabBase::CloseTab() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetBlocksRaycasts(false);
    if (_tabButton) _tabButton->SetState_Off();
}

bool JournalTabBase::IsOpen() const {
    // The exact comparison works because opening writes 1 and closing writes 0; a tab at an alpha
    // in between, such as 0.5, counts as closed.
    return _canvasGroup && _canvasGroup->alpha() == 1.0f;
}

void JournalTabBase::SendEvent_OnButtonClickOnTab() {
    OnButtonClickOnTab.Raise(this);
}

void JournalTabBase::UpdateScrollRectPosition() {
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
}

void OnButtonClick_Tab(JournalTabBase& tab, const UIQuestJournalWindow* journal) {
    // With no journal to ask, the event is raised anyway; only a tab known to be the current one
    // is ignored.
    if (!journal || journal->CurrentTabActive() != &tab) tab.SendEvent_OnButtonClickOnTab();
}

void UIJournal_EnchancementTab::Init() {
    JournalTabBase::Init();
    _questJournalWindow = gameObject().GetComponentInParent<UIQuestJournalWindow>();
    if (UIGameController* hud = Hud()) _journalNotificationsController = hud->journalNotificationsController;
    _storageController = Core::Instance()->StorageController();
    _subTabs = {Engine::Ref<JournalTabBase>(SailingSubtab()), Engine::Ref<JournalTabBase>(MarketSubtab())};
    for (const Engine::Ref<JournalTabBase>& subtab : _subTabs)
        if (subtab) subtab->Init();
    _tabType = JournalTabsTypes::Enchancement;
}

void UIJournal_EnchancementTab::OpenTab() {
    JournalTabBase::OpenTab();
    // Drops what an earlier opening left, so opening twice without a close does not handle one
    // click twice.
    Unsubscribe();
    for (const Engine::Ref<JournalTabBase>& subtab : _subTabs) {
        if (!subtab) continue;
        _subscriptions.emplace_back(
            subtab, subtab->OnButtonClickOnTab.Subscribe(
                        [tab = Engine::Ref<UIJournal_EnchancementTab>(this)](JournalTabBase* chosen) {
                            if (tab) tab->SwitchSubTab(chosen);
                        }));
    }
    // Closing cleared the current subtab, so this call gets past the same-subtab check and really
    // opens sailing.
    SwitchSubTab(SailingSubtab());
}

void UIJournal_EnchancementTab::CloseTab() {
    // Has to come before the base call: that sets alpha to 0, and UpdateNotifications returns at
    // once for a tab that is not open.
    UpdateNotifications();
    JournalTabBase::CloseTab();
    Unsubscribe();
    for (const Engine::Ref<JournalTabBase>& subtab : _subTabs)
        if (subtab) subtab->CloseTab();
    // Without this, the next opening would find sailing still recorded as current after a close on
    // sailing, and would leave it hidden.
    _currentSubtabActive.Reset();
}

void UIJournal_EnchancementTab::Unsubscribe() {
    // Each subscription is kept with the subtab that issued it, because it can be withdrawn only
    // from that subtab's own event. Subtabs already destroyed are skipped.
    for (auto& [subtab, subscription] : _subscriptions)
        if (subtab) subtab->OnButtonClickOnTab.Unsubscribe(subscription);
    _subscriptions.clear();
}

void UIJournal_EnchancementTab::SwitchSubTab(JournalTabBase* subtab) {
    if (!subtab || subtab == _currentSubtabActive.Get()) return;
    // Recorded before the opening, so a request for the same subtab raised meanwhile stops at the
    // check above.
    _currentSubtabActive = subtab;
    subtab->OpenTab();
    for (const Engine::Ref<JournalTabBase>& other : _subTabs)
        if (other && other.Get() != subtab) other->CloseTab();
    Engine::Debug::Log(std::string("[x] UIJournal_EnchancementTab >> subtab ") +
                       (subtab == SailingSubtab() ? "Sailing" : "Market") + " shown");
}

void UIJournal_EnchancementTab::UpdateNotifications() {
    if (!IsOpen()) return;
    // The seen badges are cleared first, so that the controller's refresh works from the cleared
    // state.
    DisableNotifications();
    if (_journalNotificationsController) _journalNotificationsController->UpdateAllHint();
}

void UIJournal_EnchancementTab::DisableNotifications() {
    for (const Engine::Ref<DependencyObjects>& dependency : _dependencyObjects)
        if (dependency && !dependency->gameObject().activeSelf()) dependency->UpdateNotification();
}

void UIJournal_EnchancementTab::CheckSailingNotifications() {
    DrakkarPacksController* drakkars = Core::Instance()->DrakkarPackController();
    // The flag is written only while it is set, so looking at the subtab again does not cause
    // another save.
    if (drakkars && drakkars->Get_IsAvailable()) drakkars->Set_IsAvailable(false);
}

void UIJournal_EnchancementTab::DisableMarketNotifications() {
    // Iterates by reference: a copy would leave the saved records marked as new.
    for (MarketItem_Data& market : _storageController->Progress()->MarketItems)
        market.ShowNotification = false;
}

void UIJournal_TasksTab::Init() {
    JournalTabBase::Init();
    if (UIGameController* hud = Hud()) questJournalWindow = hud->GetWindow<UIQuestJournalWindow>();
}

// The tab type is set here and not in the parameterless Init, so TabType() stays NONE until this
// overload has run.
void UIJournal_TasksTab::Init(UIBaseJournalWindow* window) {
    parentWindow = window;
    _tabType = JournalTabsTypes::Tasks;
}

void UIJournal_TasksTab::OpenTab() {
    JournalTabBase::OpenTab();
    // Comes before the video card's check, which looks at the scale of the cards this call may
    // have just added.
    UpdateQuests();
    CheckShow_ElementADS();
    // The list has just changed: to the top once more when it has settled.
    StartRoutine(ScrollAgain(this), "UpdateScrollRectPosition");
    // A second opening without a close would otherwise leave two cycles animating the same cards.
    // The cycle runs on the HUD, so StopCycle has to stop it there too.
    StopCycle();
    if (UIGameController* hud = Hud()) _cycle = hud->StartRoutine(CardsCycle(), "CardsCycle", this);
}

void UIJournal_TasksTab::CloseTab() {
    UpdateNotifications();
    JournalTabBase::CloseTab();
    if (_elementADS) _elementADS->HideAdsButton();
    StopCycle();
}

void UIJournal_TasksTab::CheckShow_ElementADS() {
    if (!_elementADS || !_elementADS->IsCanShowAdsButton()) return;
    bool spawning = false;
    // A single card at a tenth of its width or less is enough to delay the video card: one at 0.05
    // still counts as spawning, one at 0.5 does not.
    if (_questsElementsParent)
        for (const UIJournalTaskElement* card :
             _questsElementsParent->GetComponentsInChildren<UIJournalTaskElement>())
            spawning = spawning || card->transform().localScale().x <= 0.1f;
    UIGameController* hud = Hud();
    // The delay needs the HUD to run its routine, so without a HUD the card is shown at once even
    // while others spawn.
    if (!spawning || !hud) {
        _elementADS->ShowAdsButton();
        return;
    }
    // The card goes in as a parameter, which the coroutine keeps in its own frame. A capture would
    // die with this temporary lambda before the wait ends.
    hud->StartRoutine(
        [](Engine::Ref<UIJournalAdsCard> card) -> Engine::Routine {
            co_await Engine::WaitForSeconds(kAdsCardDelay);
            if (!card) co_return;
            // Moved after the wait, so cards added in the meantime stay above it.
            card->transform().SetAsLastSibling();
            card->PlaySpawnAnimation();
        }(_elementADS),
        "CheckShow_ElementADS");
}

void UIJournal_TasksTab::StopCycle() {
    if (!_cycle) return;
    if (UIGameController* hud = Hud()) hud->StopRoutine(*_cycle);
    _cycle.reset();
}

void UIJournal_TasksTab::ClearAllQuests() {
    if (questsContainer) questsContainer->RemoveAllQuests();
}

IJournalQuestPack* UIJournal_TasksTab::GetCurrentPack() const {
    return questsContainer ? questsContainer->GetCurrentPack() : nullptr;
}

void UIJournal_TasksTab::UpdateQuests() {
    if (!questsContainer) return;
    IJournalQuestPack* pack = GetCurrentPack();
    questsContainer->SetQuestPack(pack);
    _lastPack = pack;
    if (!pack) {
        // With no pack the bar gets 0 done of a total of 1, which keeps it empty without passing a
        // total of 0.
        if (dailyQuestProgress) dailyQuestProgress->SetData(1, 0, 0, false, false);
        ClearAllQuests();
        return;
    }
    if (dayNumberText)
        dayNumberText->SetText(Language::Get("JournalTasks.CurrentDay", Constants::LOCALIZATION_SHEET_UI) +
                               " " + std::to_string(pack->GetDayIndex()));
    if (bubbleShooterLevel && Game()) bubbleShooterLevel->SetText(std::to_string(Game()->GetBubblesLevel()));
    const int total = pack->GetTotalQuestsCount();
    const int completed = pack->GetCompletedQuestsCount();
    // This call also updates the remembered count, so it belongs once in a refresh; a second call
    // would return false. The result decides below whether new cards and the bar are animated.
    previosQuestCompleted = PreviosQuestCompleted(total - completed);
    questsContainer->UpdateAllTexts();
    if (LastQuestReached()) {
        // Not a fault: this build's story ends here.
        Engine::Debug::LogWarning("Can't get new quest");
        questsContainer->AddUpdateCard();
    } else {
        questsContainer->AddAvalailableQuests(previosQuestCompleted);
    }
    questsContainer->RemoveCompletedQuests();
    if (dailyQuestProgress)
        dailyQuestProgress->SetData(total, completed, std::max(completed - 1, 0), previosQuestCompleted,
                                    false);
    Engine::Debug::Log("[x] UIJournal_TasksTab >> day " + std::to_string(pack->GetDayIndex()) + ": " +
                       std::to_string(completed) + " of " + std::to_string(total) + " done");
}

bool UIJournal_TasksTab::PreviosQuestCompleted(int needQuests) {
    // Zero doubles as "nothing remembered yet". Open counts of 3, 2, 2 return false, true, false.
    // A drop to 0 returns true, and the next count, say 4, is then stored as if it were the first.
    if (_prevQuestsDifference == 0) {
        _prevQuestsDifference = needQuests;
        return false;
    }
    if (_prevQuestsDifference == needQuests) return false;
    _prevQuestsDifference = needQuests;
    return true;
}

// Each active card's price plays its attention animation in turn, twice as far apart for a single card.
Engine::Routine UIJournal_TasksTab::CardsCycle() {
    co_await Engine::WaitForSeconds(kCycleDelay);
    Engine::Ref<UIJournal_TasksTab> tab(this);
    while (tab && !LastQuestReached()) {
        // Collected anew for each round, since cards come and go; held as Refs because one can be
        // destroyed during the waits below.
        std::vector<Engine::Ref<UIJournalTaskElement>> cards;
        if (tab->_questsElementsParent)
            for (UIJournalTaskElement* card :
                 tab->_questsElementsParent->GetComponentsInChildren<UIJournalTaskElement>())
                cards.emplace_back(card);
        if (cards.empty()) {
            co_await Engine::WaitForSeconds(kCyclePoll);
            continue;
        }
        // If an animation returns 0.5 s, a lone card waits 1 s before its next turn, while each of
        // several cards waits 0.5 s.
        const float repeat = cards.size() == 1 ? 2.0f : 1.0f;
        for (const Engine::Ref<UIJournalTaskElement>& card : cards) {
            Engine::GameObject* widget = card ? card->CurrencyWidget() : nullptr;
            auto* icon = widget ? widget->GetComponent<Norvanes::InterfaceAnimations::SlotIcon>() : nullptr;
            // A card with no visible icon still waits for the poll time. A round in which nothing
            // can play would otherwise loop without yielding and freeze the game.
            if (icon && icon->gameObject().activeInHierarchy())
                co_await Engine::WaitForSeconds(icon->PlayAnimation() * repeat);
            else
                co_await Engine::WaitForSeconds(kCyclePoll);
        }
    }
    // The cycle ended by itself, so its handle is dropped and StopCycle has nothing left to stop.
    if (tab) tab->_cycle.reset();
}

std::optional<SoftCurrencyType> UIJournal_TasksTab::ShortOf(const UIJournalTaskElement& card) {
    const GameController* game = Game();
    // Entries come in ascending order of the currency's number. Without a game the first entry
    // counts as missing, but an empty price still returns nothing, which is why the rune payment
    // tests the game separately.
    for (const auto& [kind, amount] : card.Price()) {
        const auto type = static_cast<SoftCurrencyType>(kind);
        if (!game || game->GetCurrency(type) < amount) return type;
    }
    return std::nullopt;
}

// The "-N" rises from the card; once it has, the journal closes and the quest starts, and a second later
// the card's price item is itself again.
Engine::Routine FlyRunes(Engine::Ref<UIJournal_TasksTab> tab, Engine::Ref<UIJournalTaskElement> card,
                         int runes) {
    if (card) card->ShowMinusRune(runes);
    co_await Engine::WaitForSeconds(UIJournal_TasksTab::kStartDelay);
    if (!tab) co_return;
    tab->StartPaidQuest(card.Get());
    co_await Engine::WaitForSeconds(UIJournal_TasksTab::kResetDelay);
    // Starting the quest may have removed the card, so it is tested again after the second wait.
    if (Engine::GameObject* widget = card ? card->CurrencyWidget() : nullptr) {
        if (auto* group = widget->GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(1);
        widget->transform().SetLocalScale({1, 1, 1});
    }
}

void UIJournal_TasksTab::StartPaidQuest(UIJournalTaskElement* card) {
    if (questJournalWindow) questJournalWindow->isQuestButtonClick = false;
    CloseJournal();
    if (card)
        card->StartQuest();
    else
        Engine::Debug::LogError("UIJournal_TasksTab: the paid card is gone before its quest started");
    // Runs even when the card is gone, so later saves are not held back. The hold is released
    // after StartQuest; released earlier, it could let the spend reach the file without the quest.
    if (Core::HasInstance()) Core::Instance()->StorageController()->SaveAll();
    _paymentSave.reset();
}

void UIJournal_TasksTab::OnButtonCompleteByRune(UIJournalTaskElement& card) {
    element = &card;
    GameController* game = Game();
    if (const std::optional<SoftCurrencyType> missing = ShortOf(card); missing || !game) {
        if (questJournalWindow) questJournalWindow->isQuestButtonClick = false;
        if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(IsOpen());
        CloseJournal();
        UIGameController* hud = Hud();
        if (!hud || !missing) return;
        if (*missing == SoftCurrencyType::Runes) {
            if (auto* popup = hud->GetWindow<UINotEnoughRunesPopup>()) popup->OpenWindow();
        } else if (auto* window = hud->GetWindow<UINotEnoughRunesWindow>()) {
            // Set before the window opens, so it is already in place when OpenWindow runs.
            window->currencyType = *missing;
            window->OpenWindow();
        }
        return;
    }
    StorageController& storage = *Core::Instance()->StorageController();
    storage.Progress()->Analytics_CurrentQuestIdRunning = card.questId;
    Core::Instance()->AnalyticsController()->BackOffice()->Tutorial_V2()->SendEvent(card.questId, "quest_",
                                                                                    "_start");
    Norvanes::Analytics::EventQuestAnalytics(
        card.questId, Norvanes::Analytics::BackOfficeAnalytics::QuestTaskActionIDs::ACTIVE,
        card.PriceStars());
    // Writes the state before the spend, including the running quest's id set above; the hold
    // starts only afterwards, so this save is not delayed by it.
    storage.SaveAll();
    _paymentSave = std::make_unique<StorageController::DeferredSave>(storage);
    const std::map<int, int> price = card.Price();
    int runes = 0;
    for (const auto& [kind, amount] : price) {
        const auto type = static_cast<SoftCurrencyType>(kind);
        // Subtracting comes before the report, which reads the remaining balance. For a price of 3
        // runes and 50 coins both are taken, but only the 3 reach the rune counter, the report and
        // the "-N" label.
        game->TrySubstractCurrency(amount, type, card.questId);
        if (type == SoftCurrencyType::Runes) {
            game->Analytics_RunesSpent_BetweenPlayBubble += amount;
            runes = amount;
        }
        CurrencySpentAnalytics_Runes(type, amount);
    }
    // The journal stays open during the animation, so input is blocked until the paid quest can
    // start.
    if (questJournalWindow) questJournalWindow->BlockInput();
    card.PlayFlyingCurrencyRunes([tab = Engine::Ref<UIJournal_TasksTab>(this),
                                  paid = Engine::Ref<UIJournalTaskElement>(&card), runes] {
        // Without a HUD to time the delay, the quest starts at once, so the payment still leads to
        // its quest and the hold on saves ends.
        if (UIGameController* hud = Hud())
            hud->StartRoutine(FlyRunes(tab, paid, runes), "FlyRunes");
        else if (tab)
            tab->StartPaidQuest(paid.Get());
    });
}

void UIJournal_TasksTab::OnButtonCompleteByCoins(UIJournalTaskElement& card, int runesToCoin) {
    element = &card;
    GameController* game = Game();
    // A negative price is refused like a missing balance; a price of 0 passes. With 100 coins, a
    // price of 120 leads to the bank and 100 is accepted.
    if (!game || runesToCoin < 0 || game->GetCoins() < runesToCoin) {
        CloseJournal();
        if (UIGameController* hud = Hud(); hud && hud->handlers.bank) hud->handlers.bank();
        return;
    }
    StorageController& storage = *Core::Instance()->StorageController();
    storage.SaveAll();
    _paymentSave = std::make_unique<StorageController::DeferredSave>(storage);
    game->TrySubstractCurrency(runesToCoin, SoftCurrencyType::Coins, card.questId);
    if (questJournalWindow) questJournalWindow->BlockInput();
    auto start = [tab = Engine::Ref<UIJournal_TasksTab>(this),
                  paid = Engine::Ref<UIJournalTaskElement>(&card)] {
        if (!tab) return;
        // Input is given back before StartPaidQuest closes the journal.
        if (tab->questJournalWindow) tab->questJournalWindow->UnlockInput();
        tab->StartPaidQuest(paid.Get());
    };
    // Both animations end in the same callback, so the choice affects only what is seen; false
    // marks the start animation as not paid in runes.
    if (card.ShouldHideQuestElement())
        card.PlayStartQuestAnimation(std::move(start), false);
    else
        card.PlayFlyingCurrencyCoins(std::move(start));
}

void UIJournal_TasksTab::OnButtonFinish(UIJournalTaskElement& card) {
    // The quest's end reads the card: a card paid since is not the one finished.
    element = &card;
    CloseJournal();
    card.CompleteQuest();
}

void UIJournal_TasksTab::UpdateNotifications() {
    if (!IsOpen()) return;
    UIGameController* hud = Hud();
    UIJournalNotificationsController* badges = hud ? hud->journalNotificationsController.Get() : nullptr;
    if (badges)
        if (UINotificationSpawner* spawner = badges->GetSpawnerByName(NotificationsNames::TaskTab))
            spawner->HideNotification();
    if (badges) badges->currentJournalQuestsCount = 0;
    // Cleared even without a HUD, since the flag belongs to the progress data. The badges are
    // refreshed last, after the count and this flag are reset.
    if (ProgressData* progress = Progress()) progress->IsNewQueststAvailble = false;
    if (badges) badges->UpdateNotifications();
}

void UIJournal_TasksTab::CloseJournal() {
    if (questJournalWindow) questJournalWindow->CloseWindow();
}
