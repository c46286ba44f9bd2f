#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// A tab of the journal (or a subtab of one): seen and taking input while open.
class JournalTabBase : public Engine::Component {
public:
    virtual void OpenTab();
    virtual void CloseTab();
    bool IsOpen() const { return _isOpen; }

private:
    void Show(bool open);

    bool _isOpen = false;
};

// The sailing subtab: the current drakkar pack's won levels.
class UIEnchancement_Sailing : public JournalTabBase {
public:
    // Also shows the won levels of the pack: "{0}/{1}" and the slider from 0 to the pack's count.
    void OpenTab() override;

    Engine::Ref<Engine::UI::Slider> BubbleLevelSlider;
    Engine::Ref<Engine::UI::Text> BubbleLevelText;

private:
    void Show_ConditionsBubblesLevels();
};

// The markets subtab.
class UIEnchancement_Market : public JournalTabBase {};

// The enhancements tab with its sailing and markets subtabs; it opens on sailing.
class UIJournal_EnchancementTab : public JournalTabBase {
public:
    void OpenTab() override;
    void CloseTab() override;
    // Opens that subtab and closes the other; nothing when it is the open one.
    void SwitchSubTab(JournalTabBase* subtab);

    UIEnchancement_Sailing* SailingSubtab() const { return _sailingSubtab.Get(); }
    UIEnchancement_Market* MarketSubtab() const { return _marketSubtab.Get(); }

    Engine::Ref<UIEnchancement_Sailing> _sailingSubtab;
    Engine::Ref<UIEnchancement_Market> _marketSubtab;

private:
    Engine::Ref<JournalTabBase> _currentSubtabActive;
};

// A task card of the journal's tasks tab: the quest it offers, by id.
class UIJournalTaskElement : public Engine::Component {
public:
    std::string questId;
};

// The journal's tasks tab. Its task list is still to come, so it has no cards yet.
class UIJournal_TasksTab : public Engine::Component {
public:
    // The card whose quest the player last paid for; none before.
    Engine::Ref<UIJournalTaskElement> element;
};
