#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/interfaces/ICurrencyLedger.h"
#include "core/interfaces/IGameAnalytics.h"
#include "core/model/AdvancedType.h"
#include "core/model/BoosterType.h"
#include "core/model/LevelReward.h"
#include "core/model/RewardType.h"
#include "core/model/SoftCurrencyType.h"
#include "core/player_data/UserData.h"
#include "core/settings/GameSettings.h"
#include "engine/Event.h"
#include "engine/Routine.h"

class StorageController;
class ProgressData;
class BuyBooster_Balance_SO;
class IOnlineServices;
namespace Engine {
class Component;
}

// Base of the game-state event arguments.
class GameEventArgs {
public:
    GameEventArgs() = default;
};

// An old and a new value, set by the raiser.
template <class T>
class ValueChangedArgs : public GameEventArgs {
public:
    T Old{};
    T New{};
};

// The event signature of the facade's value events.
template <class T>
using GameEventDelegate = Engine::Event<T>;

// The game-state facade over the saved progress: hearts with their timed recovery and the endless-hearts
// bonus, soft currencies, boosters, level start, quit and completion with the streaks, the A/B group, the
// player's own texts and the per-level analytics. Made once by Core::Init, which hands it its services.
class GameController {
public:
    using EndlessHeartsDelegate = Engine::Event<>;
    using Reward = LevelReward;

    // What the facade works with; the storage, the analytics and the routine host must outlive it.
    struct Services {
        ::StorageController* storage = nullptr;
        IGameAnalytics* analytics = nullptr;
        // The login's A/B group ids and the social layer; without it there are no ids and no reminders.
        IOnlineServices* online = nullptr;
        // Runs the level's session timer.
        Engine::Component* routineHost = nullptr;
    };

    // Reads the balance settings (a heart recovery time of 0 or less is logged and raised to the safe
    // minimum).
    explicit GameController(const Services& services);

    // The heart recovery time that replaces one of 0 or less.
    static constexpr int kMinHeartRecoveryTime = 1;
    // AddHearts never goes above this, whatever the settings' maxHearts.
    static constexpr int kHeartsCap = 5;
    // The longest wait for the next heart; bounds it after the device clock was moved back.
    static constexpr int kMaxHeartWait = 43200;

    GameEventDelegate<ValueChangedArgs<int>> HeartsChanged;
    GameEventDelegate<ValueChangedArgs<int>> CoinsChanged;  // never raised
    GameEventDelegate<ValueChangedArgs<int>> StarsChanged;  // never raised
    Engine::Event<SoftCurrencyType, ValueChangedArgs<int>> OnCurrencyChanged;
    Engine::Event<> OnUpdateCurrencyChanged;  // never raised
    GameEventDelegate<ValueChangedArgs<int>> Mathc3LevelChanged;
    EndlessHeartsDelegate OnEndlessHeartsActivated;
    EndlessHeartsDelegate OnEndlessHeartsDeactivated;

    const ::GameSettings& GameSettings() const { return gameSettings_; }

    std::vector<BoosterType> selectedBoosters;
    int advancedLevelNum = 0;  // the special level being started
    int idOfTrick = 0;         // day or variant handed to a special level
    AdvancedType LevelType = AdvancedType::Default;
    int LevelId = 1;
    int CurrentAdvancedLevelsCount = 0;

    // Hearts.
    int GetHearts() const;
    // Adds up to the cap of 5, saves and raises HeartsChanged; nothing when the cap leaves nothing to add.
    void AddHearts(int count);
    // Takes a heart for a lost or left level (none while endless hearts are on) and moves the streaks;
    // false, changing nothing, without hearts and without endless hearts.
    bool TrySubstractHeart();
    // Fills up to the settings' maxHearts (the cap of 5 still applies), then saves.
    void RefillHearts();
    void ResetHearts();
    bool IsHeartsLimitReached() const;
    // Seconds until the next heart; 0 or negative once it is due.
    int GetHeartRecoveryTimeLeft() const;
    // While waiting, the moment recovery will have filled every heart.
    bool IsWaitingForNextHeart(int& scheduledFillingTime) const;
    // One step of the recovery timer: catches up one heart per full period that has passed.
    void UpdateHearts();
    // The hearts routine: UpdateHearts at once and then at the end of every frame, for good.
    Engine::Routine Update();

    // The level heart on application pause, resume and quit, inside a level that is not won (`inLevel`).
    // `lifesSpended` is Core's flag of a heart taken by a pause: the pause sets it, the resume that gives
    // the heart back clears it, and a quit while it is set takes no second heart. The try-again window's
    // video (`videoPlaying`) holds back pause and resume, not quit.
    // The pause takes the heart that leaving would cost.
    void LevelHeartOnPause(bool inLevel, bool videoPlaying, bool& lifesSpended);
    // Only the heart that the matching pause took comes back (with 0 to 4 hearts held); a pause that took
    // none is over as well.
    void LevelHeartOnResume(bool inLevel, bool videoPlaying, bool& lifesSpended);
    void LevelHeartOnQuit(bool inLevel, bool lifesSpended);

    // Endless hearts.
    // Seconds left of the bonus; may be negative.
    int GetEndlessHeartsBonusTimeLeft() const;
    // Starts the bonus for that many seconds, or extends a running one.
    void UseInfinityLives(int seconds);
    void SendEvent_OnEndlessHeartsBonusActivated() { OnEndlessHeartsActivated.Raise(); }
    void SendEvent_OnEndlessHeartsBonusDeactivated() { OnEndlessHeartsDeactivated.Raise(); }

    // Currencies.
    int GetCurrency(SoftCurrencyType type) const;
    int GetCoins() const { return GetCurrency(SoftCurrencyType::Coins); }
    int GetRunes() const { return GetCurrency(SoftCurrencyType::Runes); }
    // The one place that changes a balance. A change logs "[x] GameController >> coins +30 (source), now 330"
    // and reaches the ledger; then OnCurrencyChanged is raised unless ignoreUpdateText, and the save runs
    // unless ignoreSave. `source`: the analytics item or trigger id of the change, else the caller's name.
    void AddCurrency(int amount, SoftCurrencyType type, std::string_view source, bool ignoreSave,
                     bool ignoreUpdateText = false);
    void AddRewardCoins(int amount, std::string_view source) {
        AddCurrency(amount, SoftCurrencyType::Coins, source, false);
    }
    void AddRewardCoinsWithoutUpdateText(int amount, std::string_view source) {
        AddCurrency(amount, SoftCurrencyType::Coins, source, false, true);
    }
    void AddCoins(int amount, std::string_view source, bool ignoreSave, bool ignoreText) {
        AddCurrency(amount, SoftCurrencyType::Coins, source, ignoreSave, ignoreText);
    }
    // Spends coins when the balance allows; false, changing nothing, otherwise.
    bool TrySpendCoins(int amount, std::string_view source);
    // Spends any currency without saving; throws std::invalid_argument for a negative amount.
    bool TrySubstractCurrency(int amount, SoftCurrencyType type, std::string_view source);
    void ResetCurrency(SoftCurrencyType type, std::string_view source, bool ignoreSave);
    // Where every change of a balance is recorded besides the log; none by default.
    void AttachLedger(ICurrencyLedger* ledger) { ledger_ = ledger; }

    // Boosters.
    int GetBoosterCount(BoosterType type) const;
    void AddBooster(BoosterType type, int amount);
    // Uses boosters up, except the one that its teaching main level gives for free; not saved here.
    void RemoveBooster(BoosterType type, int amount);
    // Buys `count` boosters for their price in coins; false, changing nothing, when the coins do not suffice.
    bool TryBuy3Boosters(BoosterType type, bool fromBubbles, int count);
    void SelectBooster(BoosterType type);
    void DeselectBooster(BoosterType type);
    bool IsBoosterSelected(BoosterType type) const;
    void ClearSelectedBoosters() { selectedBoosters.clear(); }
    // The player's bubble level is below the booster's unlock level.
    bool IsBoosterLocked(BoosterType type) const;

    // Level progression.
    // With a heart or endless hearts, repairs the island save and runs the callback; otherwise offers more
    // lives and tries again when the player accepts.
    void TryStartGame(std::function<void()> callback);
    void StartBubbleLevel();
    // Records the level left, saves locally and to the server, sends the end-of-level analytics and loads
    // the island.
    void QuitBubblesLevel(bool isCompleted);
    // Records a won level: the main level advances, the rewards are paid without a save, the streaks move.
    void CompleteBubblesLevel(const std::vector<Reward>* rewards);
    void AddBubblesLevel(bool ignoreSave);
    int GetBubblesLevel() const;
    int GetWinningStreakValue() const;
    // Stops all sound.
    void SwitchToBubbles();
    // Asks the social layer for its reminders; a failure there is logged.
    void CheckForLevelCompletedReminders();

    // The booster prices and unlock levels, once the balance asset is loaded.
    void SetBoosterBalance(std::shared_ptr<const BuyBooster_Balance_SO> balance) {
        boosterBalance_ = std::move(balance);
    }

    // The player has paid for a purchase.
    bool IsDepositor() const;

    // A/B test.
    // Draws the group from the ids the game server sent at login; the empty id without any. Not saved.
    void InitABTesting();
    std::string GetABTestGroupId() const;
    int GetABTestVariant() const;

    // The player's own texts (names), keyed by "name", "namedragon" and the keys cut-scenes name.
    std::optional<std::string> GetUserInput(const std::string& key) const;
    // Stores the text under the key and saves; an empty key changes nothing.
    void SetUserInput(const std::string& key, const std::string& value);
    const std::vector<UserData::UserInput>& GetUserInputDict() const { return _userInput; }
    void SetUserInputDict(std::vector<UserData::UserInput> inputs) { _userInput = std::move(inputs); }

    // Push notifications: on unless the preference "PushDisable" holds 1.
    static bool PushEnabled();
    static void SetPushEnabled(bool enabled);
    static bool HasPush();
    void EnablePushNotifications();
    void DisablePushNotifications();

    // Level analytics.
    void Start_GameSessionTimer();
    void Stop_GameSessionTimer();
    // Raises LevelEnded for the end-of-level reports and clears the counters.
    void ActionOnEnd_Analytics(bool isCompleted);
    void ResetAnalyticsVariables();
    void CurrencyAccuralNative_DevToDev(int amount, const std::string& currencyName,
                                        IGameAnalytics::Accrual accrualType);
    // The level run's moments that its reports take, raised for the bubble module, which hands them with
    // what it knows of the level to the level reports: the end of an attempt before its counters are
    // cleared (won or not), each reward of a won level once added, and a pack of boosters bought (kind,
    // count, price).
    Engine::Event<bool> LevelEnded;
    Engine::Event<const Reward&> LevelRewardPaid;
    Engine::Event<BoosterType, int, int> BoostersBought;
    // The coins plus the coin value of the boosters held.
    int Get_UserCost_Analytics() const;
    // The stock of a booster or reward kind; a kind without a stock logs "[ERROR] … is unknown: <kind> !" and
    // gives 0, so that no reward or purchase stops half-way.
    int Get_ProductBalance_ForAnalytics(BoosterType boosterType) const;
    int Get_ProductBalance_ForAnalytics(RewardType rewardType) const;
    // The moves bought plus the coin value of the boosters used in the level.
    int Get_GoldValue() const;
    int Get_BoostersOnLevel() const;
    int Get_BoostersBeforeLevel() const;

    // Per-level analytics counters, cleared together by ActionOnEnd_Analytics and ResetAnalyticsVariables.
    int Analytics_NorvanesBolt_UsedInGame = 0;
    int Analytics_DragonsBreath_UsedInGame = 0;
    int Analytics_WindFlow_UsedInGame = 0;
    int Analytics_NorvanesBolt_CountOnStart = 0;
    int Analytics_DragonsBreath_CountOnStart = 0;
    int Analytics_WindFlow_CountOnStart = 0;
    int Analytics_StepsPurchased_InGame = 0;
    int Analytics_CoinsSpent_InGame = 0;
    double Analytics_Gross_InGame = 0;
    int Analytics_Goal_1_quantity = 0;
    int Analytics_UnusedStepsOnLevelEnd = 0;
    int Analytics_GameSessionTimer = 0;
    int Analytics_RunesSpent_BetweenPlayBubble = 0;
    int Analytics_DepositsCount_BetweenPlayBubble = 0;
    int Analytics_ExtraTurnsCount = 0;
    int Analytics_AddSteps = 0;

private:
    void RemoveOneHeart();
    void ClampHeartTime();
    void InvokeHeartsChanged(const ValueChangedArgs<int>& args) { HeartsChanged.Raise(args); }
    void InvokeCurrencyChanged(SoftCurrencyType type, const ValueChangedArgs<int>& args) {
        OnCurrencyChanged.Raise(type, args);
    }
    ProgressData* Progress() const;
    // The booster balance handed over by SetBoosterBalance; one without entries (logged) while it is missing.
    const BuyBooster_Balance_SO& BoosterBalance() const;
    // The coin value of that many boosters of each kind: count times a third of the price.
    int BoostersValue(int norvanesBolt, int dragonsBreath, int windFlow) const;

    // TrySubstractHeart and UpdateHearts; whether TrySubstractHeart took a heart.
    bool TakeLevelHeart();

    const ::GameSettings gameSettings_;
    std::vector<UserData::UserInput> _userInput;
    ::StorageController* _storageController;
    IGameAnalytics* analytics_;
    IOnlineServices* online_;
    Engine::Component* routineHost_;
    std::shared_ptr<const BuyBooster_Balance_SO> boosterBalance_;
    ICurrencyLedger* ledger_ = nullptr;
    // The last pause took a heart for the running level; only then does the resume give one back.
    bool heartTakenOnPause_ = false;
    Engine::RoutineHandle gameSessionTimer_;
};
