#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model/BoosterType.h"
#include "core/model/SoftCurrencyType.h"
#include "core/player_data/BaseData.h"
#include "engine/JsonRecord.h"

struct CurrencyData {
    SoftCurrencyType type = SoftCurrencyType::Runes;
    int value = 0;

    ENGINE_JSON_FIELDS(type, value)
};

// A reward of a filled magic chest.
struct RewardData {
    int index = 0;  // chest index
    std::string type;
    int amount = 0;

    ENGINE_JSON_FIELDS(index, type, amount)
};

struct AchievementData {
    int id = 0;
    bool value = false;

    ENGINE_JSON_FIELDS(id, value)
};

struct DrakkarPack_Data {
    int PackId = 0;
    int CurrentLevelId = 0;
    int EndTime = 0;  // Unix seconds
    bool IsTimerOn = false;
    int Status = 0;  // SendLocked 0, Play 1, Send 2, Speedup 3, Meet 4
    bool IsAvailable = false;
    bool IsCompleted = false;

    ENGINE_JSON_FIELDS(PackId, CurrentLevelId, EndTime, IsTimerOn, Status, IsAvailable, IsCompleted)
};

struct ShopItem_Data {
    std::string Id;
    int Status = 0;  // Locked 0, Unlocked 1, Bought 2
    bool IsAvailable = false;

    ENGINE_JSON_FIELDS(Id, Status, IsAvailable)
};

struct SouvenirItem_Data {
    std::string Id;
    int Status = 0;  // Locked 0, Unlocked 1, Installed 2
    bool IsAvailable = false;

    ENGINE_JSON_FIELDS(Id, Status, IsAvailable)
};

struct MarketItem_Data {
    int Id = 0;
    int MarketLevel = 0;
    int BubbleLevel = 0;
    int TimeToNextReward = 0;  // Unix seconds
    bool ShowNotification = false;
    bool IsCompleted = false;

    ENGINE_JSON_FIELDS(Id, MarketLevel, BubbleLevel, TimeToNextReward, ShowNotification, IsCompleted)
};

// The main save block: hearts, level progress, currencies, boosters, feature progress and flags. The members
// are declared in the order of their keys in the save.
class ProgressData : public BaseData {
public:
    using CurrencyDictionary = std::vector<std::pair<SoftCurrencyType, int>>;  // in insertion order

    // Hearts at the balance settings' cap, level 1, four empty booster counts, save and creation time now.
    ProgressData();

    // Stamps the save time and mirrors the currency dictionary into Currencys.
    void Update() override;
    // Restores the currency dictionary from Currencys, or seeds it from the currency settings' start values
    // when the list is empty.
    void Apply() override;

    std::vector<RewardData> rewardsList;
    std::vector<ShopItem_Data> ShopItems_Data;
    bool drakkar_IsUnlocked = false;
    int drakkar_CurrentPackId = 1;
    std::vector<DrakkarPack_Data> DrakkarPacks_Data;
    bool drakkar_IsDrakkar_1_QuestDone = false;
    bool drakkar_IsDrakkar_2_QuestDone = false;
    bool drakkar_IsDrakkar_3_QuestDone = false;
    bool drakkar_IsDrakkar_4_QuestDone = false;
    bool drakkar_IsDrakkar_5_QuestDone = false;
    bool drakkar_IsDrakkar_6_QuestDone = false;
    bool drakkar_IsDrakkar_7_QuestDone = false;
    bool isDrakkarSpeedUpped = false;
    std::vector<SouvenirItem_Data> SouvenirsItems_Data;
    int market_LastPlayedMarketId = 0;
    std::vector<MarketItem_Data> MarketItems;
    int Hearts = 0;
    std::string LastAppVersion;
    int BubblesLevel = 1;
    bool WaitingForNextHeart = false;
    int NextHeartRecoveryTime = 0;  // Unix seconds
    int SaveTime = 0;               // Unix seconds
    int CreateTime = 0;             // Unix seconds
    bool Is_CreateTime_Inited = false;
    int WinningStreak = 0;
    int LosingStreak = 0;
    int InviteFriendsAttemtsCount = 0;
    int LastLevelWithInviteFriends = 0;
    int LastLevelWithFacebookReminder = 0;
    int FacebookReminderAttemtsCount = 0;
    int LevelsInRowWithOutFail = 0;
    int LastLevelCompleted = 0;
    bool EverLoginToFacebook = false;
    bool EverRatedUs = false;
    bool EverPushTooltipEnable = false;
    bool EverFollowUs = false;
    bool EverSocialUs = false;
    int levelsToOpenChest = 0;
    int currentLevelInChest = 0;
    int openedChestCount = 0;
    bool isChestEnable = false;
    bool isDragonTricksUnlock = false;
    bool isFindThePigEnable = false;
    bool canShowFacebookButton = false;
    bool IsSendingDrakkarsUnlock = false;
    int SendingDrakkarsShowCount = 0;
    bool IsNewQueststAvailble = false;
    bool isDragonBorn = false;
    bool IsMarketUnlock = false;
    bool IsFindThePigUnlock = false;
    int NQDestroyedBubblesCount = 0;
    bool isDestroyAllBubblesLevel = false;
    bool isTurttleLevel = false;
    bool isKiteLevel = false;
    std::string fueProgress;
    std::string startedFUE;
    bool isFBRewardWaiting = false;
    bool isPigRewardWaiting = false;
    bool isUpdateRewardWaiting = false;
    bool isBanditRewardWaiting = false;
    bool isFreeAddMoves = true;
    int DragonTrainingUnlockTricksCount = 0;
    int SelectedPlayerAvatarId = 0;
    bool AssaultOnTheVillage_IsEnable = false;
    int AssaultOnTheVillage_CurrentProgress = 0;
    int AssaultOnTheVillage_CurrentWeek = 0;
    bool AssaultOnTheVillage_IsThirdLevelCompleted = false;
    bool AssaultOnTheVillage_IsFifthLevelCompleted = false;
    int AssaultOnTheVillage_CurrentDayInAssault = 0;
    int TowerOfLevels_CurrentProgress = 0;
    int TowerOfLevels_CurrentFloor = 1;
    std::vector<int> TowerOfLevels_Numbers;
    bool TowerOfLevels_IsQuestShowed = false;
    std::vector<int> indexes;
    bool dayBonus_IsCanShow = false;
    int dayBonus_LastSavedDay = 0;
    bool dayBonus_IsEndlessHearts = false;
    int daysBonus_EndlessHearts_LastSavedTime = 0;
    int daysBonus_EndlessHearts_TimeInsSecondsBonus = 0;
    int daysBonus_CurrentPackId = 1;
    int daysBonus_CurrentDayId = 1;
    bool dayBonus_IsDayWasIncremented = false;
    int dayBonus_AutoShowed_LastSavedTime = 0;
    bool dayBonus_IsBottomElementsUnlocked = false;
    bool isDailyBonusAvailable = false;
    bool ADS_isCanShow = false;
    int ADS_TimeToNextWatchReady = 0;
    bool ADS_isShowRewardPopup = false;
    int ADS_HeartsPopup_TimeToNextWatchReady = 0;
    int ADS_TryLevelAgain_TimeToNextWatchReady = 0;
    bool ADS_isShowing = false;
    int ADS_ClickSender = 0;
    int ADS_ShowsCount = 0;
    int ADS_SavedTime = 0;
    bool IsIntroVideoShowed = false;
    std::string LatestAvailableQuestID;
    bool FueArrow_ReachedLastQuest_JournalAndPlay = false;
    bool FueArrow_SiegeFue_Ended = false;
    std::string Analytics_CurrentQuestIdRunning;
    bool Analytics_IsFirstFueShowed = false;
    bool Analytics_Is_TutorialStarted = false;
    bool Analytics_IsTutorial_V2_End = false;
    bool Analytics_Is_pre_loader_start = false;
    bool Analytics_Is_pre_loader_end = false;
    bool Analytics_Is_FirstDeposit = false;
    bool Analytics_Is_SecondDeposit = false;
    bool Analytics_Is_ReachedLevel_15_Tutor = false;
    bool Analytics_Is_ReachedLevel_50 = false;
    bool Analytics_Is_ReachedLevel_200 = false;
    bool Analytics_Is_DayRetention_7 = false;
    bool Analytics_Is_DayRetention_30 = false;
    int Analytics_LastPlayedLevelType = 0;
    int Analytics_LastPlayedLevelId = 1;
    int Analytics_NewDepositorCount = 0;
    int Analytics_DrakkarSentCount = 0;
    std::vector<int> Boosters;  // counts indexed by BoosterType
    std::vector<AchievementData> CompletedAchievements;
    std::vector<AchievementData> CompletedAchievementsVisNotConnected;
    std::vector<CurrencyData> Currencys;  // persisted mirror of the currency dictionary

    ENGINE_JSON_FIELDS(
        rewardsList, ShopItems_Data, drakkar_IsUnlocked, drakkar_CurrentPackId, DrakkarPacks_Data,
        drakkar_IsDrakkar_1_QuestDone, drakkar_IsDrakkar_2_QuestDone, drakkar_IsDrakkar_3_QuestDone,
        drakkar_IsDrakkar_4_QuestDone, drakkar_IsDrakkar_5_QuestDone, drakkar_IsDrakkar_6_QuestDone,
        drakkar_IsDrakkar_7_QuestDone, isDrakkarSpeedUpped, SouvenirsItems_Data, market_LastPlayedMarketId,
        MarketItems, Hearts, LastAppVersion, BubblesLevel, WaitingForNextHeart, NextHeartRecoveryTime,
        SaveTime, CreateTime, Is_CreateTime_Inited, WinningStreak, LosingStreak, InviteFriendsAttemtsCount,
        LastLevelWithInviteFriends, LastLevelWithFacebookReminder, FacebookReminderAttemtsCount,
        LevelsInRowWithOutFail, LastLevelCompleted, EverLoginToFacebook, EverRatedUs, EverPushTooltipEnable,
        EverFollowUs, EverSocialUs, levelsToOpenChest, currentLevelInChest, openedChestCount, isChestEnable,
        isDragonTricksUnlock, isFindThePigEnable, canShowFacebookButton, IsSendingDrakkarsUnlock,
        SendingDrakkarsShowCount, IsNewQueststAvailble, isDragonBorn, IsMarketUnlock, IsFindThePigUnlock,
        NQDestroyedBubblesCount, isDestroyAllBubblesLevel, isTurttleLevel, isKiteLevel, fueProgress,
        startedFUE, isFBRewardWaiting, isPigRewardWaiting, isUpdateRewardWaiting, isBanditRewardWaiting,
        isFreeAddMoves, DragonTrainingUnlockTricksCount, SelectedPlayerAvatarId, AssaultOnTheVillage_IsEnable,
        AssaultOnTheVillage_CurrentProgress, AssaultOnTheVillage_CurrentWeek,
        AssaultOnTheVillage_IsThirdLevelCompleted, AssaultOnTheVillage_IsFifthLevelCompleted,
        AssaultOnTheVillage_CurrentDayInAssault, TowerOfLevels_CurrentProgress, TowerOfLevels_CurrentFloor,
        TowerOfLevels_Numbers, TowerOfLevels_IsQuestShowed, indexes, dayBonus_IsCanShow,
        dayBonus_LastSavedDay, dayBonus_IsEndlessHearts, daysBonus_EndlessHearts_LastSavedTime,
        daysBonus_EndlessHearts_TimeInsSecondsBonus, daysBonus_CurrentPackId, daysBonus_CurrentDayId,
        dayBonus_IsDayWasIncremented, dayBonus_AutoShowed_LastSavedTime, dayBonus_IsBottomElementsUnlocked,
        isDailyBonusAvailable, ADS_isCanShow, ADS_TimeToNextWatchReady, ADS_isShowRewardPopup,
        ADS_HeartsPopup_TimeToNextWatchReady, ADS_TryLevelAgain_TimeToNextWatchReady, ADS_isShowing,
        ADS_ClickSender, ADS_ShowsCount, ADS_SavedTime, IsIntroVideoShowed, LatestAvailableQuestID,
        FueArrow_ReachedLastQuest_JournalAndPlay, FueArrow_SiegeFue_Ended, Analytics_CurrentQuestIdRunning,
        Analytics_IsFirstFueShowed, Analytics_Is_TutorialStarted, Analytics_IsTutorial_V2_End,
        Analytics_Is_pre_loader_start, Analytics_Is_pre_loader_end, Analytics_Is_FirstDeposit,
        Analytics_Is_SecondDeposit, Analytics_Is_ReachedLevel_15_Tutor, Analytics_Is_ReachedLevel_50,
        Analytics_Is_ReachedLevel_200, Analytics_Is_DayRetention_7, Analytics_Is_DayRetention_30,
        Analytics_LastPlayedLevelType, Analytics_LastPlayedLevelId, Analytics_NewDepositorCount,
        Analytics_DrakkarSentCount, Boosters, CompletedAchievements, CompletedAchievementsVisNotConnected,
        Currencys)

    // Levels per floor of the tower of levels.
    static constexpr int TowerOfLevels_MaxLevelsInFloor = 10;

    // The live balances. Every read or write of the dictionary first restores it from Currencys when it is
    // empty and the list is not, so an operation before the run's first write never loses the other balances.
    const CurrencyDictionary& Currency();
    // The balance of the type; 0 when there is none.
    int GetCurrency(SoftCurrencyType type);
    int Coins() { return GetCurrency(SoftCurrencyType::Coins); }
    int Stars() { return GetCurrency(SoftCurrencyType::Runes); }
    bool HasCurrency(SoftCurrencyType type);
    // Adds value (may be negative); runes added are reported as earned currency.
    void AddCurrency(int value, SoftCurrencyType type);
    void SetCurrency(int value, SoftCurrencyType type);
    void ResetCurrency(SoftCurrencyType type);
    void SetAndAddCurrency(int value, SoftCurrencyType type);

    int GetBooster(BoosterType type) const;
    // Adds value to the count and returns the new count.
    int AddBooster(BoosterType type, int value);
    // Uses up to value boosters and returns the count left; 0 and no change when none is held. A booster is
    // kept (and its count returned) on the main level that teaches it.
    int RemoveBooster(BoosterType type, int value);
    std::vector<int>& GetBoosters() { return Boosters; }
    bool HasAnyBooster() const;

    // The game server's date of the last save upload (not saved with the block).
    std::int64_t LastSaveDate() const { return lastSaveDate_; }
    void SetLastSaveDate(std::int64_t date) { lastSaveDate_ = date; }

private:
    void RestoreCurrency();
    CurrencyDictionary::iterator FindCurrency(SoftCurrencyType type);
    int& CurrencyEntry(SoftCurrencyType type);
    int& BoosterCount(BoosterType type);

    CurrencyDictionary currency_;
    std::int64_t lastSaveDate_ = 0;
};
