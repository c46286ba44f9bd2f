#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/SoftCurrencyType.h"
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

class UIQuestJournalWindow;

// A task card of the journal's tasks tab: the quest it offers, by id, and what the tab asks of it when the
// player pays for that quest or finishes it.
class UIJournalTaskElement : public Engine::Component {
public:
    std::string questId;

    // The quest's price: currency kind to amount.
    virtual std::map<int, int> Price() const = 0;
    virtual int PriceStars() const = 0;
    virtual void StartQuest() = 0;
    virtual void CompleteQuest() = 0;
    // The quest is the last open one of its group and has no build time.
    virtual bool ShouldHideQuestElement() const = 0;
    // Each animation calls back once when it ends.
    virtual void PlayFlyingCurrencyRunes(std::function<void()> onComplete) = 0;
    virtual void PlayFlyingCurrencyCoins(std::function<void()> onComplete) = 0;
    virtual void PlayStartQuestAnimation(std::function<void()> onCompleted, bool isRunes) = 0;
    // The "-N" label rising from the card's rune button.
    virtual void ShowMinusRune(int runes) = 0;
};

// The tasks tab's list of cards.
class UIJournalTaskList : public Engine::Component {
public:
    // Shows the current day's cards.
    virtual void UpdateQuests() = 0;
};

// The journal's tasks tab: lists the day's cards, pays for their quests, starts and finishes them.
class UIJournal_TasksTab : public JournalTabBase {
public:
    static constexpr double kStartDelay = 0.6;

    // Also refreshes the list.
    void OpenTab() override;

    // Without every price entry at hand: closes the journal and offers the not-enough-runes popup when short
    // of runes, else the not-enough-currency window for coins. Otherwise takes the price, flies a rune to the
    // card, shows "-N" and 0.6 s later closes the journal and starts the quest.
    void OnButtonCompleteByRune(UIJournalTaskElement& card);
    // Whether the player holds every entry of the card's price.
    static bool CanPay(const UIJournalTaskElement& card) { return !ShortOf(card); }
    // The first currency of the card's price that the player holds too little of, runes before coins.
    static std::optional<SoftCurrencyType> ShortOf(const UIJournalTaskElement& card);
    // Without the coins: closes the journal and opens the bank. Otherwise takes them, plays the card's
    // animation and then closes the journal and starts the quest.
    void OnButtonCompleteByCoins(UIJournalTaskElement& card, int coins);
    void OnButtonFinish(UIJournalTaskElement& card);
    // While the tab is open, no quest counts as new any more.
    void UpdateNotifications();
    // Lets the tab and the journal take touches again after a quest button's press.
    void ReleaseQuestButton();

    // The card whose quest the player last paid for or finished; none before.
    Engine::Ref<UIJournalTaskElement> element;
    Engine::Ref<UIQuestJournalWindow> questJournalWindow;
    Engine::Ref<UIJournalTaskList> questsContainer;

private:
    void CloseJournal();
};
