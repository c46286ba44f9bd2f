#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "journal/JournalTabs.h"
#include "journal/UIJournal_ShopTab.h"
#include "journal/UIJournal_SouvenirsTab.h"
#include "ui/UISimpleWindow.h"

// A journal window: the blocker that freezes it while an animation runs, and its tabs by their classes.
class UIBaseJournalWindow : public UISimpleWindow {
public:
    void BlockInput();
    void UnlockInput();

    Engine::Ref<Engine::GameObject> InputBlocker;
    Engine::Ref<UIJournal_TasksTab> questJournal;
    Engine::Ref<UIJournal_EnchancementTab> enchancemenJournal;
    Engine::Ref<UIJournal_SouvenirsTab> souvenirsJournal;
    Engine::Ref<UIJournal_ShopTab> shopJournal;
};

// The island's journal: four tabs of which exactly one is shown while it is open, always the tasks tab first.
class UIQuestJournalWindow : public UIBaseJournalWindow {
public:
    using JournalTabsTypes = Norvanes::Journal::JournalTabsTypes;
    static constexpr const char* kWindowName = "UIQuestJournalWindow";

    void Init() override;
    using UIBaseWindow::OpenWindow;
    // Subscribes the tabs, opens, shows the tasks tab.
    void OpenWindow() override;
    // Opens alone: no tab subscribed, no tab shown.
    void OpenWindow(std::function<void()> onOpenWin) override;
    using UIBaseWindow::CloseWindow;
    // Ignored while a quest start with runes runs; the tabs are reset once the close has ended.
    void CloseWindow() override;
    // Shows that tab and hides the others; nothing when it is the shown one.
    void SwitchTab(JournalTabBase* currentTab);
    JournalTabsTypes Convert_TabBase_To_TabsType(const JournalTabBase* tabScript) const;
    // The journal's play control: closes the journal and, once every main level is reached, opens the
    // max-level popup.
    void OnStartMatch3ButtonClick();

    JournalTabBase* TaskstTab() const { return _tasksTab.Get(); }
    JournalTabBase* EnchancementTab() const { return _enchancementTab.Get(); }
    JournalTabBase* SouvenirsTab() const { return _souvenirsTab.Get(); }
    JournalTabBase* ShopTab() const { return _shopTab.Get(); }
    JournalTabBase* CurrentTabActive() const { return _currentTabActive.Get(); }
    JournalTabsTypes CurrentTabTypeActive() const { return _currentTabTypeActive; }

    Engine::Ref<JournalTabBase> _tasksTab;
    Engine::Ref<JournalTabBase> _enchancementTab;
    Engine::Ref<JournalTabBase> _souvenirsTab;
    Engine::Ref<JournalTabBase> _shopTab;
    // A quest card is starting its quest with runes: the journal refuses to close.
    bool isQuestButtonClick = false;
    // The level task window was opened from the journal.
    bool IsTaskForLevelWindowOpen = false;

private:
    void Unsubscribe();
    void OnCloseComplete();

    std::vector<Engine::Ref<JournalTabBase>> _tabs;
    Engine::Ref<JournalTabBase> _currentTabActive;
    JournalTabsTypes _currentTabTypeActive = JournalTabsTypes::NONE;
    std::map<const JournalTabBase*, JournalTabsTypes> _dicTabTypes;
    std::vector<std::pair<Engine::Ref<JournalTabBase>, Engine::Subscription>> _subscriptions;
};
