#pragma once

#include "engine/Object.h"
#include "events/EventsHudButtons.h"
#include "ui/UIBaseWindow.h"

// The quest journal window; its tabs are still to come, only the tasks tab's all-levels button and the play
// control are there.
class UIQuestJournalWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIQuestJournalWindow";

    struct TasksTab {
        Engine::Ref<UIAllLevelCompleteButton> AllLevelCompleteButton;
    };

    // The journal's play control: closes the journal and, once every main level is reached, opens the
    // all-levels popup.
    void OnStartMatch3ButtonClick();

    // A quest's button in the journal is being handled.
    bool isQuestButtonClick = false;
    // The level task window was opened from the journal.
    bool IsTaskForLevelWindowOpen = false;
    TasksTab TaskstTab;
};
