#pragma once

#include <functional>
#include <vector>

#include "engine/Object.h"
#include "events/EventsHudButtons.h"
#include "journal/JournalTabs.h"
#include "ui/UIBaseWindow.h"

// The quest journal window: the enhancements tab, the tasks tab's all-levels button and the play control.
class UIQuestJournalWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIQuestJournalWindow";

    struct TasksTab {
        Engine::Ref<UIAllLevelCompleteButton> AllLevelCompleteButton;
    };

    // The journal's play control: closes the journal and, once every main level is reached, opens the
    // all-levels popup.
    void OnStartMatch3ButtonClick();
    using UIBaseWindow::OpenWindow;
    // The journal opens on its tasks tab.
    void OpenWindow() override;
    void OpenWindow(std::function<void()> onComplete) override;
    // Opens that tab and closes the others; nothing when it is the open one.
    void SwitchTab(JournalTabBase* tab);
    // While blocked the journal takes no touches.
    void BlockInput();
    void UnlockInput();
    UIJournal_EnchancementTab* EnchancementTab() const { return _enchancementTab.Get(); }

    // A quest's button in the journal is being handled.
    bool isQuestButtonClick = false;
    // The level task window was opened from the journal.
    bool IsTaskForLevelWindowOpen = false;
    TasksTab TaskstTab;
    Engine::Ref<UIJournal_TasksTab> _tasksTab;
    Engine::Ref<UIJournal_EnchancementTab> _enchancementTab;
    Engine::Ref<Engine::GameObject> _inputBlocker;

private:
    void OpenTasksTab();

    Engine::Ref<JournalTabBase> _activeTab;
};
