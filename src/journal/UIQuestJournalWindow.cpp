#include "journal/UIQuestJournalWindow.h"

#include <utility>

#include "core/Core.h"
#include "core/GameController.h"
#include "journal/UIMaxBubblesLevelPopup.h"
#include "ui/UIGameController.h"

void UIQuestJournalWindow::OnStartMatch3ButtonClick() {
    CloseWindow();
    const GameController* game = Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
    if (!game || game->GetBubblesLevel() < game->GameSettings().maxBubblesLevel) return;
    if (UIGameController* windows = UIGameController::Instance())
        if (auto* popup = windows->GetWindow<UIMaxBubblesLevelPopup>())
            popup->OpenPopup([](PopupCallbackParameters) {});
}

void UIQuestJournalWindow::OpenWindow() {
    OpenTasksTab();
    UIBaseWindow::OpenWindow();
}

void UIQuestJournalWindow::OpenWindow(std::function<void()> onComplete) {
    OpenTasksTab();
    UIBaseWindow::OpenWindow(std::move(onComplete));
}

// Opened again, the tab also takes touches again and refreshes.
void UIQuestJournalWindow::OpenTasksTab() {
    _activeTab.Reset();
    SwitchTab(_tasksTab.Get());
}

void UIQuestJournalWindow::SwitchTab(JournalTabBase* tab) {
    if (!tab || tab == _activeTab.Get()) return;
    _activeTab = tab;
    tab->OpenTab();
    for (JournalTabBase* other :
         {static_cast<JournalTabBase*>(_tasksTab.Get()), static_cast<JournalTabBase*>(EnchancementTab())})
        if (other && other != tab) other->CloseTab();
}

void UIQuestJournalWindow::BlockInput() {
    if (_inputBlocker) _inputBlocker->SetActive(true);
}

void UIQuestJournalWindow::UnlockInput() {
    if (_inputBlocker) _inputBlocker->SetActive(false);
}
