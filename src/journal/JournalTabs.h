#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/SoftCurrencyType.h"
#include "core/player_data/StorageController.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "journal/IJournalQuestPack.h"

class UIAllLevelCompleteButton;
class UIProgressBar;
class UIBaseJournalWindow;
class UIQuestJournalWindow;

namespace Norvanes::Journal {

// The kind of a journal tab.
enum class JournalTabsTypes : std::int32_t {
    NONE = 0,
    Tasks = 1,
    Enchancement = 2,
    Souveniers = 3,
    Shop = 4
};

// A tab's button in the journal's tab strip; its active object is the "selected" look.
class JournalTabButton : public Engine::Component {
public:
    Engine::GameObject* ObjectActive() const { return _objectActive.Get(); }
    void SetState_On();
    void SetState_Off();

    Engine::Ref<Engine::GameObject> _objectActive;
};

}  // namespace Norvanes::Journal

// A tab of the journal (or a subtab of one). It counts as shown while its canvas group's alpha is exactly 1.
class JournalTabBase : public Engine::Component {
public:
    using JournalTabHandler = std::function<void(JournalTabBase* tab)>;

    virtual void Init() {}
    // Shown and taking ray casts, its button marked, scrolled to the top.
    virtual void OpenTab();
    // Hidden and letting ray casts through, its button not marked; the interactable flag stays as it is.
    virtual void CloseTab();
    void SendEvent_OnButtonClickOnTab();
    // The scroll view, when there is one, goes to the top of its list.
    void UpdateScrollRectPosition();
    bool IsOpen() const;
    Norvanes::Journal::JournalTabsTypes TabType() const { return _tabType; }

    // Raised when the tab's button asks to show this tab.
    Engine::Event<JournalTabBase*> OnButtonClickOnTab;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Norvanes::Journal::JournalTabButton> _tabButton;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;

protected:
    Norvanes::Journal::JournalTabsTypes _tabType = Norvanes::Journal::JournalTabsTypes::NONE;
};

// The handler of a journal tab's own button: asks for its tab unless the journal shows it already.
void OnButtonClick_Tab(JournalTabBase& tab, const UIQuestJournalWindow* journal);

class UIEnchancement_Sailing;
class UIJournal_EnchancementTab;
class DependencyObjects;
class UIJournalNotificationsController;

class UIMarketElement;
struct MarketItem;
struct MarketItem_Data;

// The markets subtab: its locked cover while the markets are locked, else a card per saved market, made on
// each opening and destroyed on each closing; one card action (Play or Upgrade) is taken per opening. Its
// button's marker shows while it is closed; IsOpen tells whether it is shown.
class UIEnchancement_Market : public JournalTabBase {
public:
    void Init() override;
    void OpenTab() override;
    void CloseTab() override;
    void OnButtonClick_MarketSubtab() { SendEvent_OnButtonClickOnTab(); }
    // A card per saved market, in the save's order, at its card level.
    void CheckMarketElements();
    // Closes the journal and, 0.5 s later, flies the camera to the market and hides the HUD; on arrival the
    // building takes the record's skin and, 1 s later unless a guided tutorial runs, the journal opens again
    // on this subtab. The coin pickups stay hidden meanwhile.
    void BuildMarket(const MarketItem& definition, const MarketItem_Data& record);
    // The journal's and the markets' badges while a market record is new.
    void CheckNotifications();

    bool CantPressCoinButton = false;
    bool AlreadyClickOnCard = false;
    Engine::Ref<Engine::UI::CanvasGroup> locked;
    Engine::Ref<Engine::GameObject> root;
    std::string _template;

private:
    static Engine::Routine ShowOnIsland(Engine::Ref<UIEnchancement_Market> self, float x, float z,
                                        std::string building, int skin);
    static Engine::Routine OpenAgain(Engine::Ref<UIEnchancement_Market> self);
    void ReturnToMarkets();

    StorageController* _storageController = nullptr;
    Engine::Ref<UIQuestJournalWindow> _questJournalWindow;
    Engine::Ref<UIJournal_EnchancementTab> _enchancementTab;
    std::vector<std::pair<Engine::Ref<UIMarketElement>, Engine::Subscription>> _cards;
};

// The enhancements tab with its sailing and markets subtabs. Every opening starts on sailing; a subtab's
// marker shows while it is closed.
class UIJournal_EnchancementTab : public JournalTabBase {
public:
    void Init() override;
    void OpenTab() override;
    // Settles the badges first.
    void CloseTab() override;
    // Opens that subtab and closes the other; nothing when it is the open one.
    void SwitchSubTab(JournalTabBase* subtab);
    void OnButtonClick_EnchancementTab(const UIQuestJournalWindow* journal) {
        OnButtonClick_Tab(*this, journal);
    }
    // While the tab is shown: the badges of the seen subtabs go out, then the journal's follow.
    void UpdateNotifications();
    // Each dependency object that is inactive hides its badge; the sailing and market ones also clear what
    // the save holds new for them.
    void DisableNotifications();
    // The current pack is no longer new (saved).
    void CheckSailingNotifications();
    // No market record is new any more (not saved).
    void DisableMarketNotifications();

    UIEnchancement_Sailing* SailingSubtab() const { return _sailingSubtab.Get(); }
    UIEnchancement_Market* MarketSubtab() const { return _marketSubtab.Get(); }

    Engine::Ref<UIEnchancement_Sailing> _sailingSubtab;
    Engine::Ref<UIEnchancement_Market> _marketSubtab;
    std::vector<Engine::Ref<DependencyObjects>> _dependencyObjects;

private:
    void Unsubscribe();

    std::vector<Engine::Ref<JournalTabBase>> _subTabs;
    Engine::Ref<JournalTabBase> _currentSubtabActive;
    Engine::Ref<UIQuestJournalWindow> _questJournalWindow;
    Engine::Ref<UIJournalNotificationsController> _journalNotificationsController;
    StorageController* _storageController = nullptr;
    std::vector<std::pair<Engine::Ref<JournalTabBase>, Engine::Subscription>> _subscriptions;
};

// The tasks tab's rewarded-video card at the end of its list.
class UIJournalAdsCard : public Engine::Component {
public:
    virtual void Init() = 0;
    virtual bool IsCanShowAdsButton() const = 0;
    virtual void ShowAdsButton() = 0;
    virtual void HideAdsButton() = 0;
    virtual void PlaySpawnAnimation() = 0;
};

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
    // The price item the card shows; none before its quest is set.
    virtual Engine::GameObject* CurrencyWidget() const = 0;
};

// The tasks tab's list of cards.
class UIJournalTaskList : public Engine::Component {
public:
    // The current day of the story's current chapter; none without one.
    virtual IJournalQuestPack* GetCurrentPack() const = 0;
    // Another pack than the shown one removes every card first.
    virtual void SetQuestPack(IJournalQuestPack* pack) = 0;
    virtual void RemoveAllQuests() = 0;
    virtual void UpdateAllTexts() = 0;
    virtual void AddAvalailableQuests(bool needAnimation) = 0;
    virtual void RemoveCompletedQuests() = 0;
    // The update-the-game card stands in for new cards.
    virtual void AddUpdateCard() = 0;
};

// The journal's tasks tab: lists the day's cards with the day's number and progress, pays for their quests,
// starts and finishes them.
class UIJournal_TasksTab : public JournalTabBase {
public:
    // From the runes' landing to the quest's start, and on to the price item's reset.
    static constexpr double kStartDelay = 0.6;
    static constexpr double kResetDelay = 1.0;
    // The card cycle's first wait and its poll.
    static constexpr double kCycleDelay = 1.0;
    static constexpr double kCyclePoll = 0.1;
    static constexpr double kScrollAgainDelay = 0.01;
    // The video card waits for the spawning cards.
    static constexpr double kAdsCardDelay = 2.0;

    // Caches the journal.
    void Init() override;
    void Init(UIBaseJournalWindow* window);
    // Refreshes the list and starts the card cycle.
    void OpenTab() override;
    // Settles the tab's badge first, then hides the tab and stops the cycle.
    void CloseTab() override;
    void ClearAllQuests();
    // The day's number, the player's bubble level, the cards and the day's progress bar.
    void UpdateQuests();
    // Whether the number of open quests changed since the last refresh; the first one never did.
    bool PreviosQuestCompleted(int needQuests);
    IJournalQuestPack* GetCurrentPack() const;
    void OnButtonClick_TaskTab() { OnButtonClick_Tab(*this, questJournalWindow.Get()); }

    // Short of a price currency: closes the journal and offers the not-enough-runes popup for runes, the
    // not-enough-currency window for coins, and spends nothing. Otherwise spends the price, flies the runes
    // and 0.6 s later closes the journal and starts the quest; the spend reaches the file with the start.
    void OnButtonCompleteByRune(UIJournalTaskElement& card);
    // Whether the player holds every entry of the card's price.
    static bool CanPay(const UIJournalTaskElement& card) { return !ShortOf(card); }
    // The first currency of the card's price that the player holds too little of, in price order.
    static std::optional<SoftCurrencyType> ShortOf(const UIJournalTaskElement& card);
    // Without the coins: closes the journal and opens the bank. Otherwise spends them, plays the card's
    // animation and then closes the journal and starts the quest, both in one save.
    void OnButtonCompleteByCoins(UIJournalTaskElement& card, int runesToCoin);
    void OnButtonFinish(UIJournalTaskElement& card);
    // While the tab is shown, no quest counts as new any more.
    void UpdateNotifications();
    // Offers the video card when it may be: at once, or 2 s later with its spawn when cards still spawn.
    void CheckShow_ElementADS();
    UIJournalAdsCard* ElementAds() const { return _elementADS.Get(); }

    Engine::Ref<UIBaseJournalWindow> parentWindow;
    Engine::Ref<UIJournalTaskList> questsContainer;
    Engine::Ref<UIProgressBar> dailyQuestProgress;
    Engine::Ref<Engine::UI::Text> dayNumberText;
    Engine::Ref<Engine::UI::Text> bubbleShooterLevel;
    Engine::Ref<UIAllLevelCompleteButton> AllLevelCompleteButton;
    // The object the task cards live under.
    Engine::Ref<Engine::GameObject> _questsElementsParent;
    // The first day's arrow at the top card.
    Engine::Ref<Engine::GameObject> fueArrow;
    // The card whose quest the player last paid for or finished; none before.
    Engine::Ref<UIJournalTaskElement> element;
    Engine::Ref<UIQuestJournalWindow> questJournalWindow;
    Engine::Ref<UIJournalAdsCard> _elementADS;
    bool previosQuestCompleted = false;

private:
    friend Engine::Routine FlyRunes(Engine::Ref<UIJournal_TasksTab> tab,
                                    Engine::Ref<UIJournalTaskElement> card, int runes);
    Engine::Routine CardsCycle();
    void StopCycle();
    void CloseJournal();
    // Closes the journal and starts the paid card's quest; the held save is written with the start.
    void StartPaidQuest(UIJournalTaskElement* card);

    // Held from a payment to its quest's start: every save meanwhile waits for the start, so the file never
    // holds the spend without the started quest.
    std::unique_ptr<StorageController::DeferredSave> _paymentSave;
    int _prevQuestsDifference = 0;
    IJournalQuestPack* _lastPack = nullptr;
    std::optional<Engine::RoutineHandle> _cycle;
};
