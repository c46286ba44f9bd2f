#include "journal/UIQuestJournalWindow.h"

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

void UIQuestJournalWindow::SwitchTab(JournalTabBase* tab) {
    if (!tab || tab == _activeTab.Get()) return;
    _activeTab = tab;
    tab->OpenTab();
    for (JournalTabBase* other : {static_cast<JournalTabBase*>(EnchancementTab())})
        if (other && other != tab) other->CloseTab();
}
