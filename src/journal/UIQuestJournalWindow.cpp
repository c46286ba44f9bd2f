/*
 * Drives the island journal from opening to closing and keeps the active tab, its type and the tab
 * subscriptions in step. Init must run first, since it builds the tab list and the type lookup
 * that the rest reads. Opening subscribes to the tabs' clicks, which come back through SwitchTab.
 * Closing drops those subscriptions at once but leaves the tabs standing until the base window
 * reports that the close has ended. The HUD is looked up on each use and may be absent, in which
 * case its part is skipped.
 */
#include "journal/UIQuestJournalWindow.h"

#include <string>
#include <utility>

#include "core/Core.h"
#include "core/GameController.h"
#include "engine/Log.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UIMaxBubblesLevelPopup.h"
#include "ui/UIGameController.h"

namespace {

UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

const char* TabName(Norvanes::Journal::JournalTabsTypes type) {
    using Norvanes::Journal::JournalTabsTypes;
    switch (type) {
        case JournalTabsTypes::Tasks:
            return "Tasks";
        case JournalTabsTypes::Enchancement:
            return "Enchancement";
        case JournalTabsTypes::Souveniers:
            return "Souveniers";
        case JournalTabsTypes::Shop:
            return "Shop";
        case JournalTabsTypes::NONE:
            break;
    }
    return "NONE";
}

}  // namespace

void UIBaseJournalWindow::BlockInput() {
    if (InputBlocker) InputBlocker->SetActive(true);
}

void UIBaseJournalWindow::UnlockInput() {
    if (InputBlocker) InputBlocker->SetActive(false);
}

void UIQuestJournalWindow::Init() {
    UISimpleWindow::Init();
    // All four tabs must be assigned before Init: they are called here directly, while the later
    // loops over _tabs pass over an empty one.
    for (JournalTabBase* tab : {TaskstTab(), EnchancementTab(), ShopTab(), SouvenirsTab()}) tab->Init();
    _tabs = {_tasksTab, _enchancementTab, _souvenirsTab, _shopTab};
    for (UIJournal_TasksTab* tasks : gameObject().GetComponentsInChildren<UIJournal_TasksTab>())
        tasks->Init(this);
    _dicTabTypes = {{TaskstTab(), JournalTabsTypes::Tasks},
                    {EnchancementTab(), JournalTabsTypes::Enchancement},
                    {SouvenirsTab(), JournalTabsTypes::Souveniers},
                    {ShopTab(), JournalTabsTypes::Shop}};
    UIGameController* hud = Hud();
    if (hud && hud->journalNotificationsController)
        hud->journalNotificationsController->AddSpawners(gameObject());
    if (hud && questJournal)
        hud->FueArrowController().JournalAndPlay._arrowQuestElement = questJournal->fueArrow;
}

void UIQuestJournalWindow::OpenWindow() {
    // Clears what an earlier opening left, so that one click does not reach SwitchTab twice.
    Unsubscribe();
    for (const Engine::Ref<JournalTabBase>& tab : _tabs)
        if (tab)
            _subscriptions.emplace_back(
                tab, tab->OnButtonClickOnTab.Subscribe([this](JournalTabBase* shown) { SwitchTab(shown); }));
    // The empty function picks the other overload, which also lifts the input blocker.
    OpenWindow(std::function<void()>());
    SwitchTab(TaskstTab());
    if (enchancemenJournal && enchancemenJournal->MarketSubtab())
        enchancemenJournal->MarketSubtab()->CheckNotifications();
    if (shopJournal) shopJournal->ShowNotification();
    if (souvenirsJournal) souvenirsJournal->ShowNotification();
    if (UIGameController* hud = Hud()) hud->FueArrowController().Callback_JournalWindowOpened();
}

void UIQuestJournalWindow::OpenWindow(std::function<void()> onOpenWin) {
    UIBaseWindow::OpenWindow(std::move(onOpenWin));
    UnlockInput();
}

void UIQuestJournalWindow::CloseWindow() {
    // Closed or closing already: nothing to do.
    if (isQuestButtonClick || !IsWindowVisible()) return;
    // The tabs are reset from the base window's callback, not by this method itself.
    UIBaseWindow::CloseWindow([this] { OnCloseComplete(); });
    UIGameController* hud = Hud();
    if (hud) hud->IsOpeningByButton = false;
    Unsubscribe();
    if (!hud) return;
    hud->ShowHUD();
    hud->FueArrowController().Callback_JournalWindowClosed();
    if (hud->journalNotificationsController) hud->journalNotificationsController->UpdateAllHint();
}

void UIQuestJournalWindow::Unsubscribe() {
    // A tab reference that has become empty is passed over, and its entry is dropped with the
    // others.
    for (auto& [tab, subscription] : _subscriptions)
        if (tab) tab->OnButtonClickOnTab.Unsubscribe(subscription);
    _subscriptions.clear();
}

void UIQuestJournalWindow::OnCloseComplete() {
    for (const Engine::Ref<JournalTabBase>& tab : _tabs)
        if (tab) tab->CloseTab();
    // After a close on the tasks tab, a tab still recorded here would make SwitchTab return early
    // at the next opening.
    _currentTabActive.Reset();
    _currentTabTypeActive = JournalTabsTypes::NONE;
    UnlockInput();
    isQuestButtonClick = false;
}

void UIQuestJournalWindow::SwitchTab(JournalTabBase* currentTab) {
    if (!currentTab || currentTab == _currentTabActive.Get()) return;
    // Recorded before OpenTab runs, so code called from there already reads the new tab as the
    // current one.
    _currentTabActive = currentTab;
    _currentTabTypeActive = Convert_TabBase_To_TabsType(currentTab);
    currentTab->OpenTab();
    // Each tab settles its badges as it closes, after the new one has opened.
    for (const Engine::Ref<JournalTabBase>& tab : _tabs)
        if (tab && tab.Get() != currentTab) tab->CloseTab();
    Engine::Debug::Log(std::string("[x] UIQuestJournalWindow >> tab ") + TabName(_currentTabTypeActive) +
                       " shown");
}

UIQuestJournalWindow::JournalTabsTypes UIQuestJournalWindow::Convert_TabBase_To_TabsType(
    const JournalTabBase* tabScript) const {
    if (!tabScript) return JournalTabsTypes::NONE;
    // A tab that Init did not register gives NONE.
    const auto found = _dicTabTypes.find(tabScript);
    return found != _dicTabTypes.end() ? found->second : JournalTabsTypes::NONE;
}

void UIQuestJournalWindow::OnStartMatch3ButtonClick() {
    CloseWindow();
    const GameController* game = Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
    // With a maximum of 100, level 99 ends here and level 100 goes on to the popup.
    if (!game || game->GetBubblesLevel() < game->GameSettings().maxBubblesLevel) return;
    if (UIGameController* windows = Hud())
        if (auto* popup = windows->GetWindow<UIMaxBubblesLevelPopup>())
            popup->OpenPopup([](PopupCallbackParameters) {});
}
