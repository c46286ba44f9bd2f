/*
 * Runs the journal's sailing subtab, which takes a drakkar pack from its levels through the voyage
 * to the meeting. Opening the tab checks the unlock and the pack, fills in the conditions and lets
 * CheckStatus pick the one visible button. Each button choice is also written to
 * DrakkarPacksController, so the stored status and the button move together. Sending sets the end
 * time and starts a ticking countdown; running out or paying coins both go through
 * StopSpeedupTimer, which makes the pack ready to meet. Init must come first, because the
 * controllers it fetches are used without null checks.
 */
#include "journal/UIEnchancement_Sailing.h"

#include <algorithm>
#include <string>

#include "analytics/LevelAnalytics.h"
#include "analytics/QuestAnalytics.h"
#include "analytics/backoffice/Quest_Event.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/IIslandScene.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalHudElements.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISpeedupSailingPopup.h"
#include "tutorial/FUESystem.h"
#include "ui/UIGameController.h"
#include "ui/UINotification.h"
#include "ui/UIUpdater.h"

using Drakkar::ButtonStatus;
namespace Actions = Norvanes::Analytics::BackOfficeAnalytics::QuestTaskActionIDs;

namespace {

UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

// Gives the log texts and the timer a string to join with.
std::string Number(int value) {
    return std::to_string(value);
}

// Runs the pack's script under a new plain quest, the queue cleared.
void RunScript(const std::string& graph, const char* what) {
    // A missing island scene and a script that refuses to start are logged alike, and the caller
    // carries on in both cases.
    IIslandScene* island = Core::Instance()->Service<IIslandScene>();
    if (!island || !island->RunCutScene(graph))
        Engine::Debug::LogError("[x] UIEnchancement_Sailing >> the " + std::string(what) + " script " +
                                graph + " did not start");
}

}  // namespace

void UIEnchancement_Sailing::Init() {
    JournalTabBase::Init();
    Core* core = Core::Instance();
    _gameController = core->GameController();
    _storageController = core->StorageController();
    _drakkarPacksController = core->DrakkarPackController();
    enchancemenJournal = gameObject().GetComponentInParent<UIJournal_EnchancementTab>();
    _questJournalWindow = gameObject().GetComponentInParent<UIQuestJournalWindow>();
    // SwitchStatus walks this map to show one button and hide the rest, so a new status needs an
    // entry here as well as a case in CheckStatus.
    _dictButtons = {{ButtonStatus::Play, _objectButtonPlay},
                    {ButtonStatus::SendLocked, _objectButtonSendLocked},
                    {ButtonStatus::Send, _objectButtonSend},
                    {ButtonStatus::Speedup, _objectButtonSpeedup},
                    {ButtonStatus::Meet, _objectButtonMeet}};
    _buttons = {_objectButtonPlay, _objectButtonSendLocked, _objectButtonSend, _objectButtonSpeedup,
                _objectButtonMeet};
}

// The checks go from general to specific: locked tab, then unknown or finished packs, then the
// pack itself. Each early return comes before CheckStatus, so no status is written for a pack that
// is not shown.
void UIEnchancement_Sailing::OpenTab() {
    JournalTabBase::OpenTab();
    if (_tabButton) _tabButton->SetState_Off();
    if (!CheckTabUnlocked()) return;
    // Runs before the pack is looked up, so the checks below see the controller's state after the
    // update.
    _drakkarPacksController->CheckPacksDataUpdates();
    const bool packKnown = _drakkarPacksController->HasCurrentPack();
    // The id is remembered, so opening the tab repeatedly logs the same missing pack once, while a
    // different missing id is logged again.
    if (!packKnown && _loggedMissingPack != _drakkarPacksController->GetCurrentPackId()) {
        // A save from newer content: nothing of it is shown or written.
        _loggedMissingPack = _drakkarPacksController->GetCurrentPackId();
        Engine::Debug::LogError("[x] UIEnchancement_Sailing >> the settings have no pack " +
                                Number(_loggedMissingPack) + "; no drakkars are shown");
    }
    if (_drakkarPacksController->IsAllPacksCompleted() || !packKnown) {
        // CheckTabUnlocked has just switched the content on, so it is switched off again here.
        if (_objectContent) _objectContent->SetActive(false);
        if (_objectLocked) _objectLocked->SetActive(false);
        if (_objectNoDrakkarsAvailable) _objectNoDrakkarsAvailable->SetActive(true);
        return;
    }
    if (_objectNoDrakkarsAvailable) _objectNoDrakkarsAvailable->SetActive(false);
    TakeSailingRewardNotification();
    ShowQuestCondition();
    Show_ConditionsBubblesLevels();
    Show_Level();
    CheckStatus();
}

void UIEnchancement_Sailing::CloseTab() {
    JournalTabBase::CloseTab();
    if (_tabButton) _tabButton->SetState_On();
    // Keeps a Yes from reaching this tab after it has closed. OpenSpeedupPopup subscribes again
    // when the popup is next opened.
    if (_speedupSailingPopup) _speedupSailingPopup->OnClickSpeedupYes.Unsubscribe(_speedupYes);
}

// Also switches the face, so calling it is more than a query.
bool UIEnchancement_Sailing::CheckTabUnlocked() {
    if (!_storageController->Progress()->drakkar_IsUnlocked) {
        SetTab_Locked();
        return false;
    }
    SetTab_Unlocked();
    return true;
}

void UIEnchancement_Sailing::SetTab_Unlocked() {
    if (_objectLocked) _objectLocked->SetActive(false);
    if (_objectContent) _objectContent->SetActive(true);
}

// Hides the no-drakkars face too, which SetTab_Unlocked leaves alone; OpenTab decides about that
// one itself once the tab is unlocked.
void UIEnchancement_Sailing::SetTab_Locked() {
    if (_objectLocked) _objectLocked->SetActive(true);
    if (_objectContent) _objectContent->SetActive(false);
    if (_objectNoDrakkarsAvailable) _objectNoDrakkarsAvailable->SetActive(false);
}

bool UIEnchancement_Sailing::IsConditionsOK() const {
    return _drakkarPacksController->Get_IsCompleteQuestCondition();
}

// The title has two text objects, one for use alone and one that sits with the description.
// Exactly one of the two is shown, and the localized title is written to that one.
void UIEnchancement_Sailing::ShowQuestCondition() {
    const auto& condition = _drakkarPacksController->Get_QuestConditionContainer();
    if (_objectConditionQuests) _objectConditionQuests->SetActive(true);
    if (_objectConditionQuest_Check) _objectConditionQuest_Check->SetActive(IsConditionsOK());
    const bool onlyTitle = condition.IsShowOnlyTitle;
    if (_textConditionQuestsTitleOnly) _textConditionQuestsTitleOnly->gameObject().SetActive(onlyTitle);
    if (_textConditionQuestsDescription) _textConditionQuestsDescription->gameObject().SetActive(!onlyTitle);
    if (_textConditionQuestsTitle) _textConditionQuestsTitle->gameObject().SetActive(!onlyTitle);
    Engine::UI::Text* title =
        onlyTitle ? _textConditionQuestsTitleOnly.Get() : _textConditionQuestsTitle.Get();
    if (title) title->SetText(Language::Get(condition.QuestTitle, Constants::LOCALIZATION_SHEET_UI));
}

// The current level id serves as the number of levels won: id 3 in a pack of 5 reads "3/5", and
// the check mark appears at 5. Play uses the same reading when it starts level 4.
void UIEnchancement_Sailing::Show_ConditionsBubblesLevels() {
    const int won = _drakkarPacksController->Get_CurrentLevelId();
    const int total = static_cast<int>(_drakkarPacksController->Get_Levels().size());
    if (BubbleLevelText) BubbleLevelText->SetText(Engine::Text::Format("{0}/{1}", won, total));
    if (BubbleLevelSlider) {
        // The range is set before the value, so the value is placed on this pack's scale and not
        // on the previous one's.
        BubbleLevelSlider->SetMinValue(0);
        BubbleLevelSlider->SetMaxValue(static_cast<float>(total));
        BubbleLevelSlider->SetValue(static_cast<float>(won));
    }
    if (_objectConditionBubblesLevels) _objectConditionBubblesLevels->SetActive(true);
    if (_objectConditionBubblesLevels_Check) _objectConditionBubblesLevels_Check->SetActive(won == total);
}

void UIEnchancement_Sailing::Show_Level() {
    // The localized label is a format string that takes the pack id.
    if (_textLevel)
        _textLevel->SetText(Engine::Text::Format(Language::Get(kLevelLabel, Constants::LOCALIZATION_SHEET_UI),
                                                 _drakkarPacksController->GetCurrentPackId()));
}

// Play and SendLocked are worked out afresh, because levels may have been won or the quest
// finished since they were stored. Speedup is compared with the clock. Send and Meet are taken as
// stored.
void UIEnchancement_Sailing::CheckStatus() {
    const ButtonStatus status = _drakkarPacksController->Get_Status();
    switch (status) {
        case ButtonStatus::SendLocked:
        case ButtonStatus::Play:
            CheckStatus_Play_SendLocked_Send();
            return;
        case ButtonStatus::Send:
        case ButtonStatus::Meet:
            SwitchStatus(status);
            return;
        case ButtonStatus::Speedup:
            CheckStatus_Speedup();
            return;
    }
    // Reached only when the stored number matches none of the cases; the buttons and the stored
    // status then stay unchanged.
    Engine::Debug::LogError("[ERROR] Unknown status: <" + Number(static_cast<int>(status)) + ">");
}

// The levels come before the quest. With 3 of 5 won the button is Play even if the quest is done;
// with 5 of 5 it is Send when the quest is done and SendLocked when it is not.
void UIEnchancement_Sailing::CheckStatus_Play_SendLocked_Send() {
    const bool done = IsConditionsOK();
    const bool all = _drakkarPacksController->Get_CurrentLevelId() ==
                     static_cast<int>(_drakkarPacksController->Get_Levels().size());
    if (!all)
        SwitchStatus(ButtonStatus::Play);
    else
        SwitchStatus(done ? ButtonStatus::Send : ButtonStatus::SendLocked);
}

// Covers a voyage that ended while the tab was closed. With an end time of 1600, opening at 1000
// resumes the countdown, while opening at 1600 goes straight to Meet. A timer that is switched off
// also leads to Meet.
void UIEnchancement_Sailing::CheckStatus_Speedup() {
    const int now = DateTimeUtils::GetCurrentTime();
    Engine::Debug::Log("[x] " + Number(now) + " -> current time");
    if (_drakkarPacksController->Get_IsTimerOn() && now < _drakkarPacksController->Get_EndTime()) {
        StartSpeedupTimer();
        SwitchStatus(ButtonStatus::Speedup);
        return;
    }
    if (_uiUpdater) _uiUpdater->gameObject().SetActive(false);
    SwitchStatus(ButtonStatus::Meet);
}

// A status whose button is not assigned is still stored; the other buttons are hidden all the
// same.
void UIEnchancement_Sailing::SwitchStatus(ButtonStatus status) {
    for (const auto& [each, button] : _dictButtons)
        if (button) button->SetActive(each == status);
    SwitchStatus_DrakkarPack(status);
}

void UIEnchancement_Sailing::SwitchStatus_DrakkarPack(ButtonStatus status) {
    _drakkarPacksController->Set_Status(status);
}

// Levels are numbered from 1, so with 3 won the handler is asked for level 4. The journal closes
// last, after the event and the badges.
void UIEnchancement_Sailing::OnButtonClick_Play() {
    SendQuestEvent(Actions::PLAY);
    const int won = _drakkarPacksController->Get_CurrentLevelId();
    const int total = static_cast<int>(_drakkarPacksController->Get_Levels().size());
    if (UIGameController* hud = Hud(); hud && hud->handlers.drakkarLevel)
        hud->handlers.drakkarLevel(_drakkarPacksController->GetCurrentPackId(), won + 1, won + 1, total);
    UpdateEnhancementNotifications();
    CloseJournal();
}

void UIEnchancement_Sailing::OnButtonClick_Send() {
    const int now = DateTimeUtils::GetCurrentTime();
    Engine::Debug::Log("[x] " + Number(now) + " -> CurrentTime");
    // The end time must be stored before StartSpeedupTimer, which ticks at once: a past end time
    // left from an earlier voyage would finish this one immediately. Sent at 1000 with a 600
    // second voyage, the drakkar is back at 1600.
    _drakkarPacksController->Set_EndTime(now + _drakkarPacksController->Get_SailingTimer());
    // CheckStatus_Speedup needs this flag as well as the end time; without it, reopening the tab
    // would offer Meet at once.
    _drakkarPacksController->Set_IsTimerOn(true);
    StartSpeedupTimer();
    if (UIGameController* hud = Hud(); hud && hud->ShowDrakkar()) hud->ShowDrakkar()->Show();
    RunScript(_drakkarPacksController->Get_QuestSend(), "send");
    SwitchStatus(ButtonStatus::Speedup);
    _drakkarPacksController->Set_IsAvailable(true);
    SendQuestEvent(Actions::SEND);
    CloseJournal();
}

void UIEnchancement_Sailing::StartSpeedupTimer() {
    if (!_uiUpdater) return;
    _uiUpdater->gameObject().SetActive(true);
    // The updater keeps the callback, so it holds a Ref and does nothing once the tab is
    // destroyed.
    _uiUpdater->StartUpdater(
        [tab = Engine::Ref<UIEnchancement_Sailing>(this)] {
            if (tab) tab->OnTimerTick();
        },
        0);
    // Fills the label right away instead of leaving old text until the updater's first call.
    OnTimerTick();
}

// The comparison is strict: at the end second itself the label reads "00:00:00", and the voyage
// finishes on a tick after it.
void UIEnchancement_Sailing::OnTimerTick() {
    const int now = DateTimeUtils::GetCurrentTime();
    const int end = _drakkarPacksController->Get_EndTime();
    if (end < now) {
        // The updater is stopped first, so the steps below run once per voyage and not on each
        // later tick.
        StopSpeedupTimer();
        CloseJournal();
        FUE::FUESystem::StartTutorial("tutorial_17", {});
        if (UIGameController* hud = Hud(); hud && hud->journalNotificationsController) {
            hud->journalNotificationsController->ShowNotificationByType(NotificationsNames::JournalButton,
                                                                        100);
            hud->journalNotificationsController->ShowNotificationByType(NotificationsNames::SalingButton,
                                                                        100);
            hud->journalNotificationsController->UpdateEnhancementTabHint();
        }
    }
    // On the finishing tick the difference is negative, which SecondsToText turns into zero.
    if (_textSpeedupTimer) _textSpeedupTimer->SetText(SecondsToText(end - now));
}

// Shared by the voyage that runs out and the one ended for coins. It leaves the end time as it
// was; the stored Meet status is what keeps CheckStatus from resuming the countdown after a
// purchase.
void UIEnchancement_Sailing::StopSpeedupTimer() {
    if (_uiUpdater) {
        _uiUpdater->StopUpdater();
        _uiUpdater->gameObject().SetActive(false);
    }
    TakeSailingRewardNotification();
    if (_sailingRewardNotification) {
        // Closed before it is opened, so a notification that is still up starts again.
        _sailingRewardNotification->ForcedClose();
        _sailingRewardNotification->Open();
    }
    SwitchStatus(ButtonStatus::Meet);
}

std::string UIEnchancement_Sailing::SecondsToText(int seconds) {
    seconds = std::max(seconds, 0);
    const auto part = [](int value) { return (value <= 9 ? "0" : "") + Number(value); };
    // For 3725 seconds the parts are 1, 62 % 60 = 2 and 5, giving "01:02:05". The hours are not
    // wrapped at 24, and part adds a zero only to values up to 9.
    return Engine::Text::Format("{0}:{1}:{2}", part(seconds / 3600), part(seconds / 60 % 60),
                                part(seconds % 60));
}

void UIEnchancement_Sailing::OpenSpeedupPopup(bool isFromShopTab) {
    UIGameController* hud = Hud();
    // The popup is looked up once and kept. When there is none, nothing is opened and the badges
    // are not updated.
    if (!_speedupSailingPopup && hud) _speedupSailingPopup = hud->GetWindow<UISpeedupSailingPopup>();
    if (!_speedupSailingPopup) return;
    _speedupSailingPopup->IsFromShopTab = isFromShopTab;
    // The earlier subscription is dropped first; otherwise opening the popup twice would answer
    // one Yes twice and could charge twice.
    _speedupSailingPopup->OnClickSpeedupYes.Unsubscribe(_speedupYes);
    _speedupYes =
        _speedupSailingPopup->OnClickSpeedupYes.Subscribe([tab = Engine::Ref<UIEnchancement_Sailing>(this)] {
            if (tab) tab->Callback_SpeedupYes();
        });
    if (_speedupSailingPopup->_textPrice)
        _speedupSailingPopup->_textPrice->SetText(Engine::Text::Format(
            Language::Get(UISpeedupSailingPopup::kPrice, Constants::LOCALIZATION_SHEET_UI),
            _drakkarPacksController->Get_SpeedupCost()));
    _speedupSailingPopup->OpenWindow();
    UpdateEnhancementNotifications();
}

// Everything that ends the voyage sits behind the successful payment. With too few coins the
// voyage goes on and the bank opens, if a handler is set.
void UIEnchancement_Sailing::Callback_SpeedupYes() {
    const int cost = _drakkarPacksController->Get_SpeedupCost();
    const int pack = _drakkarPacksController->GetCurrentPackId();
    // The coins and the met status reach the file together.
    StorageController::DeferredSave save(*_storageController);
    if (_gameController->TrySpendCoins(cost, "Speedup_drakkar_" + Number(pack))) {
        if (auto* analytics = Core::Instance()->Service<Norvanes::Analytics::LevelAnalytics>())
            analytics->DrakkarSpeedupBought(*_gameController, pack, cost);
        SendQuestEvent(Actions::SPEED_UP, cost);
        Engine::Debug::Log("[x] UIEnchancement_Sailing >> pack " + Number(pack) + ": Speedup");
        _storageController->Progress()->isDrakkarSpeedUpped = true;
        // Stores the Meet status while the deferred save is still in force.
        StopSpeedupTimer();
        if (_speedupSailingPopup) _speedupSailingPopup->CloseWindow();
        _drakkarPacksController->Set_IsAvailable(true);
        CloseJournal();
        FUE::FUESystem::StartTutorial("tutorial_17", {});
    } else if (UIGameController* hud = Hud(); hud && hud->handlers.bank) {
        hud->handlers.bank();
    }
    // Done after either outcome, so another Yes needs the popup to be opened through
    // OpenSpeedupPopup again.
    if (_speedupSailingPopup) _speedupSailingPopup->OnClickSpeedupYes.Unsubscribe(_speedupYes);
}

// Sends the event and starts the meeting script, but writes no new pack status itself.
void UIEnchancement_Sailing::OnButtonClick_Meet() {
    TakeSailingRewardNotification();
    if (_sailingRewardNotification) _sailingRewardNotification->ForcedClose();
    const int pack = _drakkarPacksController->GetCurrentPackId();
    SendQuestEvent(Actions::MEET);
    Engine::Debug::Log("[x] UIEnchancement_Sailing >> pack " + Number(pack) + ": Meet");
    const std::string& script = _drakkarPacksController->Get_QuestMeet();
    RunScript(script, "meet");
    Engine::Debug::Log("[x] UIEnchancement_Sailing >> pack " + Number(pack) + " met: " + script);
    // Clears the mark set by a paid speed-up, so it does not carry over to the next voyage.
    _storageController->Progress()->isDrakkarSpeedUpped = false;
    CloseJournal();
}

// Searches only while no notification is held. The search can come back empty, so callers test the
// Ref again before using it.
void UIEnchancement_Sailing::TakeSailingRewardNotification() {
    if (!_sailingRewardNotification)
        _sailingRewardNotification = Engine::FindObjectOfType<UISailingRewardNotification>();
}

void UIEnchancement_Sailing::UpdateEnhancementNotifications() {
    if (enchancemenJournal) enchancemenJournal->UpdateNotifications();
}

void UIEnchancement_Sailing::CloseJournal() {
    if (_questJournalWindow) _questJournalWindow->CloseWindow();
}

// The cost goes into the event only for SPEED_UP; for other actions the argument is ignored and
// the currency fields keep their defaults.
void UIEnchancement_Sailing::SendQuestEvent(const char* action, int cost) const {
    Norvanes::Analytics::BackOfficeAnalytics::QuestDrakkarContainer source;
    source.TaskActionId = action;
    if (source.TaskActionId == Actions::SPEED_UP) {
        source.CurrencyType = 1;
        source.CurrencySpent = cost;
        source.CurPass = 1;
        source.CurPassSpent = cost;
    }
    Norvanes::Analytics::EventQuestAnalytics_Drakkar(_drakkarPacksController->GetCurrentPackId(), source);
}
