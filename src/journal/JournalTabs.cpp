#include "journal/JournalTabs.h"

#include <utility>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/QuestAnalytics.h"
#include "analytics/backoffice/Quest_Event.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalHudElements.h"
#include "journal/UINotEnoughRunesPopup.h"
#include "journal/UINotEnoughRunesWindow.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/UIGameController.h"

namespace {

UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

GameController* Game() {
    return Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
}

void Save() {
    if (Core::HasInstance()) Core::Instance()->StorageController()->SaveAll();
}

// The paid quest starts once the "-N" label has risen; the journal is closed by then. Run on the core, which
// outlives the closed journal.
Engine::Routine StartLater(Engine::Ref<UIJournal_TasksTab> tab, Engine::Ref<UIJournalTaskElement> card) {
    co_await Engine::WaitForSeconds(UIJournal_TasksTab::kStartDelay);
    if (tab) {
        tab->ReleaseQuestButton();
        if (tab->questJournalWindow) tab->questJournalWindow->CloseWindow();
    }
    if (!card) {
        Engine::Debug::LogError("UIJournal_TasksTab: the paid card is gone before its quest started");
        co_return;
    }
    card->StartQuest();
}

}  // namespace

void JournalTabBase::OpenTab() {
    Show(true);
}

void JournalTabBase::CloseTab() {
    Show(false);
}

void JournalTabBase::Show(bool open) {
    _isOpen = open;
    if (auto* group = gameObject().GetComponent<Engine::UI::CanvasGroup>()) {
        group->SetAlpha(open ? 1.0f : 0.0f);
        group->SetInteractable(open);
        group->SetBlocksRaycasts(open);
    }
}

void UIEnchancement_Sailing::OpenTab() {
    JournalTabBase::OpenTab();
    Show_ConditionsBubblesLevels();
}

void UIEnchancement_Sailing::Show_ConditionsBubblesLevels() {
    const DrakkarPacksController* drakkars =
        Core::HasInstance() ? Core::Instance()->DrakkarPackController() : nullptr;
    if (!drakkars) return;
    const int won = drakkars->Get_CurrentLevelId();
    const int total = static_cast<int>(drakkars->Get_Levels().size());
    if (BubbleLevelText) BubbleLevelText->SetText(Engine::Text::Format("{0}/{1}", won, total));
    if (BubbleLevelSlider) {
        BubbleLevelSlider->SetMinValue(0);
        BubbleLevelSlider->SetMaxValue(static_cast<float>(total));
        BubbleLevelSlider->SetValue(static_cast<float>(won));
    }
}

void UIJournal_EnchancementTab::OpenTab() {
    JournalTabBase::OpenTab();
    SwitchSubTab(SailingSubtab());
}

void UIJournal_EnchancementTab::CloseTab() {
    JournalTabBase::CloseTab();
    if (_sailingSubtab) _sailingSubtab->CloseTab();
    if (_marketSubtab) _marketSubtab->CloseTab();
    _currentSubtabActive.Reset();
}

void UIJournal_EnchancementTab::SwitchSubTab(JournalTabBase* subtab) {
    if (!subtab || subtab == _currentSubtabActive.Get()) return;
    _currentSubtabActive = subtab;
    subtab->OpenTab();
    for (JournalTabBase* other :
         {static_cast<JournalTabBase*>(SailingSubtab()), static_cast<JournalTabBase*>(MarketSubtab())})
        if (other && other != subtab) other->CloseTab();
}

void UIJournal_TasksTab::OpenTab() {
    JournalTabBase::OpenTab();
    if (questsContainer) questsContainer->UpdateQuests();
}

std::optional<SoftCurrencyType> UIJournal_TasksTab::ShortOf(const UIJournalTaskElement& card) {
    const GameController* game = Game();
    // The price's kinds in order: runes, then coins.
    for (const auto& [kind, amount] : card.Price()) {
        const auto type = static_cast<SoftCurrencyType>(kind);
        if (!game || game->GetCurrency(type) < amount) return type;
    }
    return std::nullopt;
}

void UIJournal_TasksTab::OnButtonCompleteByRune(UIJournalTaskElement& card) {
    if (const std::optional<SoftCurrencyType> missing = ShortOf(card)) {
        // Nothing is paid, so the journal takes touches again.
        ReleaseQuestButton();
        CloseJournal();
        UIGameController* hud = Hud();
        if (!hud) return;
        if (*missing == SoftCurrencyType::Runes) {
            if (auto* popup = hud->GetWindow<UINotEnoughRunesPopup>()) popup->OpenWindow();
        } else if (auto* window = hud->GetWindow<UINotEnoughRunesWindow>()) {
            window->currencyType = *missing;
            window->OpenWindow();
        }
        return;
    }
    GameController* game = Game();
    const std::map<int, int> price = card.Price();
    if (!game) {
        ReleaseQuestButton();
        return;
    }
    element = &card;
    Core::Instance()->StorageController()->Progress()->Analytics_CurrentQuestIdRunning = card.questId;
    Core::Instance()->AnalyticsController()->BackOffice()->Tutorial_V2()->SendEvent(card.questId, "quest_",
                                                                                    "_start");
    Norvanes::Analytics::EventQuestAnalytics(
        card.questId, Norvanes::Analytics::BackOfficeAnalytics::QuestTaskActionIDs::ACTIVE,
        card.PriceStars());
    // The price is taken unsaved: the quest's start saves it, so a quit before the start costs nothing.
    Save();
    for (const auto& [kind, amount] : price)
        if (amount > 0) game->TrySubstractCurrency(amount, static_cast<SoftCurrencyType>(kind), card.questId);
    if (questJournalWindow) questJournalWindow->BlockInput();
    const auto runes = price.find(static_cast<int>(SoftCurrencyType::Runes));
    const int runesPaid = runes != price.end() ? runes->second : 0;
    card.PlayFlyingCurrencyRunes([tab = Engine::Ref<UIJournal_TasksTab>(this),
                                  paid = Engine::Ref<UIJournalTaskElement>(&card), runesPaid] {
        if (paid) paid->ShowMinusRune(runesPaid);
        if (Core::HasInstance()) Core::Instance()->StartRoutine(StartLater(tab, paid));
    });
}

void UIJournal_TasksTab::OnButtonCompleteByCoins(UIJournalTaskElement& card, int coins) {
    GameController* game = Game();
    if (!game || coins < 0 || game->GetCoins() < coins) {
        CloseJournal();
        if (UIGameController* hud = Hud(); hud && hud->handlers.bank) hud->handlers.bank();
        return;
    }
    // The quest's end reads the card, as after a rune payment.
    element = &card;
    Save();
    game->TrySubstractCurrency(coins, SoftCurrencyType::Coins, card.questId);
    if (questJournalWindow) questJournalWindow->BlockInput();
    auto start = [tab = Engine::Ref<UIJournal_TasksTab>(this),
                  paid = Engine::Ref<UIJournalTaskElement>(&card)] {
        if (tab && tab->questJournalWindow) tab->questJournalWindow->UnlockInput();
        if (tab) tab->CloseJournal();
        if (paid) paid->StartQuest();
    };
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
    if (Core::HasInstance()) Core::Instance()->StorageController()->Progress()->IsNewQueststAvailble = false;
    if (UIGameController* hud = Hud(); hud && hud->journalNotificationsController) {
        hud->journalNotificationsController->currentJournalQuestsCount = 0;
        hud->journalNotificationsController->UpdateNotifications();
    }
}

void UIJournal_TasksTab::ReleaseQuestButton() {
    if (auto* group = gameObject().GetComponent<Engine::UI::CanvasGroup>())
        group->SetBlocksRaycasts(IsOpen());
    if (!questJournalWindow) return;
    questJournalWindow->isQuestButtonClick = false;
    questJournalWindow->UnlockInput();
}

void UIJournal_TasksTab::CloseJournal() {
    if (questJournalWindow) questJournalWindow->CloseWindow();
}
