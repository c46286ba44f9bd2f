#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"

class DrakkarPacksController;
class GameController;
class StorageController;
class UIEnchancement_Market;
class UIEnchancement_Sailing;
class UIEventSiegePopup;
class UIJournal_EnchancementTab;
class UIJournalNotificationsController;
class UIQuestJournalWindow;
struct MarketItem_Data;

namespace Norvanes {

// Carries a won level over to the island at the curtain's closing there: the level kind's island side moves
// on (the drakkar pack's next level, the market's bubble level), the window showing it opens 1.25 s later
// from a routine on the island root, and the win is reported. A streak of 0 means no win: nothing happens.
// The streak is left as it is.
class SpecialLevelCompleteController {
public:
    // Once: the services and the journal with its tabs and badges.
    void Init();
    void CheckCompleteLevels();

private:
    bool IsCompleteBubbleLevel() const;
    void ActionsOnComplete_Default();
    void ActionsOnComplete_Drakkar();
    void ActionsOnComplete_Bandits();
    void ActionsOnComplete_TowerOfLevels();
    void ActionsOnComplete_Market();
    void LevelUpAnalytics();
    bool IsMysteryChestEnabled() const;
    void SpecialEventAnalytics();
    void CheckLevelMilestones();
    void TradeShopsAnalytics(const MarketItem_Data& data);
    // Starts the routine on the island root; logged without one.
    static void StartOnIsland(Engine::Routine routine, const char* name);

    static Engine::Routine DelayedOpen_SailingTab(Engine::Ref<UIQuestJournalWindow> journal,
                                                  Engine::Ref<UIJournal_EnchancementTab> tab,
                                                  Engine::Ref<UIEnchancement_Sailing> sailing, int final,
                                                  int max);
    static Engine::Routine DelayedVisuals_SailingTab(Engine::Ref<UIEnchancement_Sailing> sailing, int final,
                                                     int max);
    static Engine::Routine DelayOpen_Bandits();
    static Engine::Routine DelayedVisuals_Bandits(Engine::Ref<UIEventSiegePopup> popup, int progress);
    static Engine::Routine Delayed_OpenedTowerOfLevels();
    static Engine::Routine DelayedOpen_MarketTab(Engine::Ref<UIQuestJournalWindow> journal,
                                                 Engine::Ref<UIJournal_EnchancementTab> tab,
                                                 Engine::Ref<UIEnchancement_Market> market);

    bool _isWasInited = false;
    StorageController* _storageController = nullptr;
    GameController* _gameController = nullptr;
    DrakkarPacksController* _drakkarPacksController = nullptr;
    Engine::Ref<UIQuestJournalWindow> _journal;
    Engine::Ref<UIJournal_EnchancementTab> _enchancementTab;
    Engine::Ref<UIEnchancement_Sailing> _sailingTab;
    Engine::Ref<UIEnchancement_Market> _marketTab;
    Engine::Ref<UIJournalNotificationsController> _journalNotificationsController;
};

}  // namespace Norvanes
