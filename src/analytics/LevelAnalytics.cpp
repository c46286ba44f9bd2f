/*
 * Translates what happens in and around a level into analytics events: level starts and ends,
 * rewards, purchases, spending and milestones. Most methods fill a container from the game
 * controller and the level helpers, then send it to the back office, to DevToDev or to both.
 * Shared builders fill the common product-movement fields, and callers then adjust what differs,
 * often the skipped-level flag. Balances are read at the moment of the call, so the game state
 * must already include the change being reported. A lost level closes its DevToDev progression in
 * LevelEnded, a won one in LevelRewardPaid.
 */
#include "analytics/LevelAnalytics.h"

#include <algorithm>
#include <optional>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsConverter.h"
#include "analytics/AppsFlyerWrapper.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/FacebookAnalyticsWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/SceneNames.h"
#include "core/interfaces/ILevelScene.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/model/LevelReward.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Text.h"

namespace Norvanes::Analytics {

namespace {

// These strings are sent as source, trigger and item ids, so changing a spelling changes the
// reported data.
constexpr const char* kBubbleScene = "bubble_scene";
constexpr const char* kLocation = "location";
constexpr const char* kSpecialOffer = "special_offer";
constexpr const char* kEvent = "event";
constexpr const char* kFindThePig = "find_the_pig";
constexpr const char* kCompleteDay = "complete_day";
constexpr const char* kLivesRefill = "lives_refill";
constexpr const char* kLivesItem = "lives";
// The out-of-moves deal and the extra moves it is counted as.
constexpr const char* kRefillItem = "outofbubbles_refill";
constexpr int kRefillAmount = 5;
// Boosters are bought in packs of three.
constexpr int kBoosterPack = 3;
// Shorthand for rewards that were not paid for; bought goods use AccrualType::Purchased instead.
constexpr auto Earned = DevToDevAnalytics::AccrualType::Earned;
using Keys = BackOfficeAnalytics::Tutorial_v2_Keys;

// An unknown booster becomes an empty name, so the event still goes out.
std::string BoosterName(BoosterType type) {
    return AnalyticsConverter::Get_RewardName(type).value_or("");
}

// The A/B group of the level events: the player's group in an A/B level, else none.
std::optional<std::string> LevelABGroup(const GameController& game, const LevelInPlay& level) {
    if (level.isABLevel) return game.GetABTestGroupId();
    return std::nullopt;
}

// The fields that every product movement of the facade shares.
BackOfficeAnalytics::ProductMovementContainer ProductMovement(const GameController& game) {
    BackOfficeAnalytics::ProductMovementContainer c;
    c.UserCost = game.Get_UserCost_Analytics();
    c.LevelId = LevelDataHelper::Get_LevelId_Main();
    // The default flag looks at the level type alone. Several callers overwrite it, with a fixed
    // value or with the stricter IsSkippedInLevelScene.
    c.IsSkipedLevelId = game.LevelType == AdvancedType::Drakkar || game.LevelType == AdvancedType::Bandit;
    c.BundleVer = BuiltInSettings::GetGeneralSettings().bundleVersion;
    c.IsDepositorClient = game.IsDepositor() ? 1 : 0;
    return c;
}

// A coins movement: the amount, the balance after it and what moved it.
BackOfficeAnalytics::ProductMovementContainer CoinsMovement(const GameController& game, int amount,
                                                            const std::string& action,
                                                            const std::string& triggerId,
                                                            const std::string& triggerSourceId) {
    auto c = ProductMovement(game);
    c.ProductType = "coins";
    // The amount is passed as a positive number for spending too; the action, such as "spend" or
    // "received", gives the direction.
    c.ProductAmount = amount;
    // Read now, so the coins must have been added or taken before this is called.
    c.ProductBalance = game.GetCoins();
    c.Action = action;
    c.TriggerId = triggerId;
    c.TriggerSourceId = triggerSourceId;
    return c;
}

// A booster movement: the amount, the booster's balance after it and what moved it.
BackOfficeAnalytics::ProductMovementContainer BoosterMovement(const GameController& game, BoosterType type,
                                                              int amount, const std::string& action,
                                                              const std::string& triggerId,
                                                              const std::string& triggerSourceId) {
    auto c = ProductMovement(game);
    c.ProductType = BoosterName(type);
    c.ProductAmount = amount;
    // As with coins, this is the balance at the time of the call, so the booster count must be
    // updated first.
    c.ProductBalance = game.Get_ProductBalance_ForAnalytics(type);
    c.Action = action;
    c.TriggerId = triggerId;
    c.TriggerSourceId = triggerSourceId;
    return c;
}

// A drakkar or bandit level counts as skipped only while the level scene is the current one.
// Find-the-pig's special event of that step in the chapter, without rewards.
BackOfficeAnalytics::SpecialContainer FindThePigSpecial(const GameController& game,
                                                        const std::string& actionId,
                                                        const std::optional<std::string>& locationId) {
    // The 1 is the type id. A caller with a reward to report fills the reward slots of the result
    // itself.
    return LevelAnalytics::LevelSpecial(game, BackOfficeAnalytics::SpecialTaskIDs::FIND_THE_PIG, actionId, 1,
                                        locationId);
}

// Stricter than the default in ProductMovement: the same two level types count, but with another
// scene open, or with no scene loader registered, the answer is false.
bool IsSkippedInLevelScene(const GameController& game) {
    const ISceneLoader* scenes = Core::Instance()->Service<ISceneLoader>();
    return (game.LevelType == AdvancedType::Drakkar || game.LevelType == AdvancedType::Bandit) && scenes &&
           scenes->CurrentScene() == SceneNames::kLevel;
}

std::string LevelTypeSource(const GameController& game) {
    return AnalyticsConverter::Get_LevelTypeName_ProductMovementEvent(game.LevelType);
}

}  // namespace

// Reports a start in three places: the back office's attempt start, DevToDev's progression start
// and the back office's tutorial step. The first two use the id from LevelDataHelper, the third
// the levelNumber given by the caller. Without a level task the version and date are sent as 0.
void LevelAnalytics::LevelStarted(const GameController& game, const LevelInPlay& level, int levelNumber) {
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    const int levelId = LevelDataHelper::Get_LevelId_ByLevelType();
    BackOfficeAnalytics::LevelAttemptsStartContainer c;
    c.BundleVer = BuiltInSettings::GetGeneralSettings().bundleVersion;
    c.LevelVer = task ? task->version : 0;
    c.LevelVerDate = task ? ParseIntOrZero(task->date) : 0;
    c.ABGroup = LevelABGroup(game, level);
    c.IsTutorial = level.isTutorial ? 1 : 0;
    c.TypeId = LevelDataHelper::Get_TypeIdAnalytics();
    c.LevelId = levelId;
    c.Goal_1 = game.Analytics_Goal_1_quantity;
    c.StepsLim = level.stepsCount;
    // The stock at the moment of the call, so this has to run before the player uses a booster in
    // the level.
    c.BoostsBeforeLvl_1 = game.GetBoosterCount(BoosterType::NorvanesBolt);
    c.BoostsBeforeLvl_2 = game.GetBoosterCount(BoosterType::DragonsBreath);
    c.BoostsBeforeLvl_3 = game.GetBoosterCount(BoosterType::WindFlow);
    analytics_.BackOffice()->LevelAttemptsStart()->Send(c);
    // EndProgressionNative_DevToDev_Analytics builds its id from the same helper call, so the
    // start and the end carry the same id as long as the current level has not changed in between.
    analytics_.DevToDev()->StartProgressionNative()->Send(std::to_string(levelId));
    analytics_.BackOffice()->Tutorial_V2()->SendEvent(std::to_string(levelNumber), Keys::PREFIX_LEVEL,
                                                      Keys::POSTFIX_START);
}

// Sends the win step alone. The attempt and progression events come from LevelEnded and
// LevelRewardPaid.
void LevelAnalytics::LevelWon(int levelNumber) {
    analytics_.BackOffice()->Tutorial_V2()->SendEvent(std::to_string(levelNumber), Keys::PREFIX_LEVEL,
                                                      Keys::POSTFIX_WIN);
}

void LevelAnalytics::LevelFinished(int levelNumber) {
    analytics_.BackOffice()->Tutorial_V2()->SendEvent(std::to_string(levelNumber), Keys::PREFIX_LEVEL,
                                                      Keys::POSTFIX_FINISH);
}

void LevelAnalytics::TutorialFinished() {
    analytics_.BackOffice()->Tutorial_V2()->SendEvent(Keys::TUTORIAL, "", Keys::POSTFIX_FINISH);
}

// Setup and attempt are reported for wins and losses alike. A loss has no reward to wait for, so
// its progression is closed here with a null reward; a win is left open until LevelRewardPaid
// knows the coins earned. Closing it here as well would report the win twice.
void LevelAnalytics::LevelEnded(const GameController& game, const LevelInPlay& level, bool isCompleted) {
    LevelSetupAnalytics(game, level);
    LevelAttemptsAnalytics(game, level, isCompleted);
    if (!isCompleted) EndProgressionNative_DevToDev_Analytics(game, false, nullptr);
}

void LevelAnalytics::LevelSetupAnalytics(const GameController& game, const LevelInPlay& level) {
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    BackOfficeAnalytics::LevelSetupContainer c;
    c.StepsLim = level.stepsCount;
    c.BundleVer = BuiltInSettings::GetGeneralSettings().bundleVersion;
    c.LevelVer = task ? task->version : 0;
    c.ABgroup = LevelABGroup(game, level);
    c.IsTutorial = level.isTutorial ? 1 : 0;
    c.TypeId = LevelDataHelper::Get_TypeIdAnalytics();
    c.LevelId = LevelDataHelper::Get_LevelId_ByLevelType();
    c.XBoosterSpeed = level.norvanesPower;
    // The difficulty is taken from the task's attempts text; without a task it is 0.
    c.Difficulty = task ? static_cast<float>(ParseNumberOrZero(task->attempts)) : 0.0f;
    // Without a task the game mode keeps the container's default.
    if (task) c.GameModeId = Bubble::Target::ToString(task->type);
    analytics_.BackOffice()->LevelSetup()->Send(c);
}

// Sends the same attempt to both sinks, in a full record for the back office and a shorter one for
// DevToDev. Values needed by both are worked out once at the top so that the two records agree.
void LevelAnalytics::LevelAttemptsAnalytics(const GameController& game, const LevelInPlay& level,
                                            bool isCompleted) {
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    // Here the bundle version is a number parsed from the Android version code, whereas the other
    // level events send the bundleVersion setting.
    const int bundleVersion = ParseIntOrZero(BuiltInSettings::GetGeneralSettings().androidVersionCode);
    const int levelDate = task ? ParseIntOrZero(task->date) : 0;
    const std::optional<std::string> abGroup = LevelABGroup(game, level);
    const int typeId = LevelDataHelper::Get_TypeIdAnalytics();
    const int levelId = LevelDataHelper::Get_LevelId_ByLevelType();

    BackOfficeAnalytics::LevelAttemptInfo info;
    info.BundleVersion = bundleVersion;
    info.LevelVer = task ? task->version : 0;
    info.IsTutorial = level.isTutorial;
    info.TypeId = typeId;
    info.LevelId = levelId;
    info.Completed = isCompleted;
    info.ABGroup = abGroup;
    info.TilesRec1 = level.goalQuantityAtEnd;
    info.Goal1 = game.Analytics_Goal_1_quantity;
    info.StepsLim = level.stepsCount;
    info.AddSteps = game.Analytics_AddSteps;
    info.BoostsOnLvl = game.Get_BoostersOnLevel();
    info.BoostsBeforeLvl = game.Get_BoostersBeforeLevel();
    info.UnusedSteps = game.Analytics_UnusedStepsOnLevelEnd;
    info.GoldValue = game.Get_GoldValue();
    // The back office takes a time point, DevToDev the plain number. A missing task gives 0, whose
    // text "0" does not fit the eight-digit pattern, so the field then keeps its default.
    if (const auto date = Engine::Text::ParseDateExact(std::to_string(levelDate), "yyyyMMdd"))
        info.LevelVerDate = std::chrono::sys_seconds(std::chrono::seconds(date->UnixSeconds()));
    info.CoinsSpent = game.Analytics_CoinsSpent_InGame;
    info.NewDepositor = NewDepositorHelper::Is_NewDepositor();
    info.Gross = game.Analytics_Gross_InGame;
    info.SetIsDepositorClient(game.IsDepositor());
    analytics_.BackOffice()->LevelAttempts()->Send(info);

    DevToDevAnalytics::LevelAttemptsContainer c;
    c.BundleVer = bundleVersion;
    c.LevelVer = task ? task->version : 0;
    c.TypeId = typeId;
    c.AB_Group = abGroup;
    c.LevelId = levelId;
    c.Goal_1 = game.Analytics_Goal_1_quantity;
    c.StepsLim = level.stepsCount;
    c.Completed = isCompleted ? 1 : 0;
    c.LevelVerDate = levelDate;
    c.AddSteps = game.Analytics_AddSteps;
    analytics_.DevToDev()->LevelAttempts()->Send(c);
}

// Closes the DevToDev progression of the current level. A null reward means nothing was earned and
// is sent with 0 coins.
void LevelAnalytics::EndProgressionNative_DevToDev_Analytics(const GameController& game, bool isCompleted,
                                                             const LevelReward* reward) {
    // A reward that is not coins, or is less than one coin, sends no end event at all. For
    // example, 50 coins go on to be sent, 50 runes return here.
    if (reward && (reward->type != SoftCurrencyType::Coins || reward->count < 1)) return;
    DevToDevAnalytics::EndProgressionNativeContainer c;
    c.LevelId = std::to_string(LevelDataHelper::Get_LevelId_ByLevelType());
    c.IsCompleted = isCompleted;
    c.CoinsSpent = game.Analytics_CoinsSpent_InGame;
    c.RunesSpent = game.Analytics_RunesSpent_BetweenPlayBubble;
    c.DurationInSeconds = game.Analytics_GameSessionTimer;
    // Unused steps count as turns left only if no extra turns were taken: 4 unused and 0 extra
    // gives 4, while 4 unused and 5 extra gives 0.
    c.TurnsLeft = game.Analytics_ExtraTurnsCount <= 0 ? game.Analytics_UnusedStepsOnLevelEnd : 0;
    c.ExtraTurnsCount = game.Analytics_ExtraTurnsCount;
    c.IsNewDepositor = NewDepositorHelper::Is_NewDepositor() ? 1 : 0;
    c.DepositsCount = game.Analytics_DepositsCount_BetweenPlayBubble;
    c.CoinsEarned = reward ? reward->count : 0;
    analytics_.DevToDev()->EndProgressionNative()->Send(c);
}

// Reports a paid win reward, then closes the progression as completed. Call it after the reward
// has been credited, because the containers read the balance. Coins also produce an accrual and a
// product movement; runes stop at the currency event.
void LevelAnalytics::LevelRewardPaid(const GameController& game, const LevelReward& reward) {
    CurrencyReceivedAnalytics(game, reward);
    if (reward.type == SoftCurrencyType::Coins) {
        analytics_.DevToDev()->CurrencyAccrualNative()->Send(reward.count, "Coins", Earned);
        if (reward.count > 0)
            analytics_.BackOffice()->ProductMovement()->Send(CoinsMovement(
                game, reward.count, "received", std::to_string(game.LevelId), LevelTypeSource(game)));
    }
    EndProgressionNative_DevToDev_Analytics(game, true, &reward);
}

// Type 1 stands for coins, and anything else is sent as type 2 with the item "runes". Both go to
// the back office, but DevToDev is sent the coins alone.
void LevelAnalytics::CurrencyReceivedAnalytics(const GameController& game, const LevelReward& reward) {
    if (reward.count <= 0) return;
    const bool coins = reward.type == SoftCurrencyType::Coins;
    BackOfficeAnalytics::CurrencyReceivedContainer c;
    c.CurrencyType = coins ? 1 : 2;
    c.CurrencyReceived = reward.count;
    c.SourceTypeId = kBubbleScene;
    c.ItemId = coins ? "coins" : "runes";
    c.CurrencyBalance = game.GetCurrency(reward.type);
    analytics_.BackOffice()->CurrencyReceived()->Send(c);
    if (coins) analytics_.DevToDev()->CurrencyReceived()->Send(c);
}

// One purchase is reported from both sides: coins going out and boosters coming in. With count 3
// and price 90 the back office gets a "spend" movement of 90 coins and a "received" movement of 3
// boosters. At price 0 the coin side is left out and the booster side remains.
void LevelAnalytics::BoostersBought(const GameController& game, BoosterType type, int count, int price) {
    if (price > 0) CoinsSpent(game, kBubbleScene, BoosterName(type), kBoosterPack, price);
    analytics_.DevToDev()->CurrencyAccrualNative()->Send(
        count, AnalyticsConverter::Get_CurrencyType_DevToDev(type).value_or(""),
        DevToDevAnalytics::AccrualType::Purchased);
    if (price > 0)
        analytics_.BackOffice()->ProductMovement()->Send(
            CoinsMovement(game, price, "spend", BoosterName(type), kBubbleScene));
    if (count > 0)
        analytics_.BackOffice()->ProductMovement()->Send(
            BoosterMovement(game, type, count, "received", "coins", "buy"));
}

// Does not test the amount; the methods in this file check that it is positive before calling. The
// same container serves both sinks, and devToDev false keeps it from the second.
void LevelAnalytics::CoinsReceived(const GameController& game, int amount, const std::string& sourceTypeId,
                                   const std::string& itemId, bool devToDev) {
    BackOfficeAnalytics::CurrencyReceivedContainer c;
    c.CurrencyType = 1;
    c.CurrencyReceived = amount;
    c.SourceTypeId = sourceTypeId;
    c.ItemId = itemId;
    c.CurrencyBalance = game.GetCoins();
    analytics_.BackOffice()->CurrencyReceived()->Send(c);
    if (devToDev) analytics_.DevToDev()->CurrencyReceived()->Send(c);
}

// A positive amount sends the currency event, the accrual and the movement. Zero sends the
// movement alone, and a negative amount sends nothing.
void LevelAnalytics::CoinsRewarded(const GameController& game, int amount) {
    if (amount > 0) {
        CoinsReceived(game, amount, kLocation, "");
        analytics_.DevToDev()->CurrencyAccrualNative()->Send(amount, "Coins", Earned);
    }
    if (amount < 0) return;
    analytics_.BackOffice()->ProductMovement()->Send(CoinsMovement(game, amount, "rewarded", "", kLocation));
}

void LevelAnalytics::OneOffCoinsRewarded(const GameController& game, int coins, const std::string& sourceId,
                                         const std::optional<std::string>& locationId) {
    // Runs before the coin check, so finding the pig is reported even when it paid no coins. The
    // amount is clamped so that a negative value is sent as 0.
    if (sourceId == kFindThePig) {
        auto special =
            FindThePigSpecial(game, BackOfficeAnalytics::SpecialTaskActionIDs::REWARD_RECEIVED, locationId);
        special.RewardId[0] = "Coins";
        special.RewardAmount[0] = std::max(coins, 0);
        analytics_.BackOffice()->Special()->Send(special);
    }
    if (coins <= 0) return;
    CoinsReceived(game, coins, kEvent, sourceId);
    analytics_.DevToDev()->CurrencyAccrualNative()->Send(coins, "Coins", Earned);
    auto c = CoinsMovement(game, coins, "rewarded", sourceId, kEvent);
    // Replaces the level-type default: the reward may be given outside a level, where the type of
    // the last level should not mark it as skipped.
    c.IsSkipedLevelId = IsSkippedInLevelScene(game);
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

// For steps that pay nothing; the step that pays is sent by OneOffCoinsRewarded, which fills the
// first reward slot.
void LevelAnalytics::FindThePigStep(const GameController& game, const std::string& actionId,
                                    const std::optional<std::string>& locationId) {
    analytics_.BackOffice()->Special()->Send(FindThePigSpecial(game, actionId, locationId));
}

void LevelAnalytics::DayChestRewarded(const GameController& game, int coins) {
    if (coins <= 0) return;
    CoinsReceived(game, coins, kLocation, kCompleteDay);
    analytics_.DevToDev()->CurrencyAccrualNative()->Send(coins, "Coins", Earned);
    auto c = CoinsMovement(game, coins, "rewarded", kCompleteDay, kLocation);
    // Set to false outright, because the day chest belongs to the location and not to a level,
    // whatever level type the game holds.
    c.IsSkipedLevelId = false;
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

// The market number goes into two different ids: market 2 is "trade_shop_2" in the currency event
// and "market_on_location2" in the movement.
void LevelAnalytics::MarketCoinsTaken(const GameController& game, int market, int amount,
                                      const std::string& triggerSourceId) {
    if (amount <= 0) return;
    CoinsReceived(game, amount, kLocation, "trade_shop_" + std::to_string(market));
    analytics_.DevToDev()->CurrencyAccrualNative()->Send(amount, "Coins", Earned);
    analytics_.BackOffice()->ProductMovement()->Send(CoinsMovement(
        game, amount, "received", "market_on_location" + std::to_string(market), triggerSourceId));
}

// The day becomes part of the trigger, so day 3 is sent as "daily_bonus_day_3". The skipped-level
// flag is fixed to false.
void LevelAnalytics::DailyBonusRewarded(const GameController& game, RewardType kind, int amount, int day) {
    RewardReceived(game, kind, amount, "daily_bonus_day_" + std::to_string(day), "received", false);
}

// Same path as the daily bonus, but with the action "rewarded" and a skipped-level flag that
// depends on the open scene.
void LevelAnalytics::VideoRewardTaken(const GameController& game, RewardType kind, int amount) {
    RewardReceived(game, kind, amount, "advertisement", "rewarded", IsSkippedInLevelScene(game));
}

// Fills the task, location, level and bundle fields of a special event and returns it unsent, so
// the caller can add rewards first. It also works with no level task, giving 0 for version and
// date.
BackOfficeAnalytics::SpecialContainer LevelAnalytics::LevelSpecial(
    const GameController& game, const std::string& taskId, const std::string& actionId, int typeId,
    const std::optional<std::string>& locationId) {
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    BackOfficeAnalytics::SpecialContainer special;
    special.TaskId = taskId;
    special.TaskActionId = actionId;
    special.TypeId = typeId;
    special.LocationId = locationId;
    special.LevelId = LevelDataHelper::Get_LevelId_Main();
    special.LevelVer = task ? task->version : 0;
    special.LevelVerDate = task ? ParseIntOrZero(task->date) : 0;
    special.BundleVer = BuiltInSettings::GetGeneralSettings().bundleVersion;
    // The level scene may be absent, so it is tested first. The group is set only when a scene
    // exists and its level is an A/B level.
    if (const ILevelScene* level = Core::Instance()->Service<ILevelScene>(); level && level->IsABLevel())
        special.AB_EventGroup = game.GetABTestGroupId();
    return special;
}

// Names the event as the source of any coins; the caller chooses the action and the trigger
// source.
void LevelAnalytics::EventChestRewarded(const GameController& game, RewardType kind, int amount,
                                        const std::string& trigger, const char* action,
                                        const char* triggerSource) {
    RewardReceived(game, kind, amount, trigger, action, false, kEvent, triggerSource);
}

// Common path for rewards of any kind: an optional currency event for coins, an accrual for
// DevToDev and a product movement for the back office. Nothing is sent for an amount of zero or
// less.
void LevelAnalytics::RewardReceived(const GameController& game, RewardType kind, int amount,
                                    const std::string& trigger, const char* action, bool isSkippedLevel,
                                    const char* coinsSource, const char* triggerSource) {
    if (amount <= 0) return;
    // A null coinsSource skips the currency event. DrakkarRewardPaid relies on this, having
    // already sent its own.
    if (kind == RewardType::Coins && coinsSource) CoinsReceived(game, amount, coinsSource, trigger);
    // Unlimited lives are not accrued as a currency, but the movement below still reports them.
    if (kind != RewardType::UnlimitedLives) {
        const auto currency = kind == RewardType::Coins ? std::optional<std::string>("Coins")
                                                        : AnalyticsConverter::Get_RewardName(kind);
        analytics_.DevToDev()->CurrencyAccrualNative()->Send(amount, currency.value_or(""), Earned);
    }
    auto c = ProductMovement(game);
    c.IsSkipedLevelId = isSkippedLevel;
    c.ProductType = AnalyticsConverter::Get_RewardName(kind).value_or("");
    c.ProductAmount = amount;
    c.ProductBalance = game.Get_ProductBalance_ForAnalytics(kind);
    c.Action = action;
    c.TriggerId = trigger;
    c.TriggerSourceId = triggerSource;
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

// Reports one item of a real purchase. Unlike RewardReceived it accrues as Purchased, includes
// unlimited lives in the accrual and uses the product key as the trigger.
void LevelAnalytics::PurchaseRewardPaid(const GameController& game, RewardType kind, int amount,
                                        const std::string& productKey, const std::string& sourceTypeId) {
    switch (kind) {
        case RewardType::Coins:
        case RewardType::BoosterNorvanesBolt:
        case RewardType::BoosterDragonBreath:
        case RewardType::BoosterWindFlow:
        case RewardType::UnlimitedLives:
            break;
        // Kinds outside the five listed send nothing, so a new reward kind must be added above to
        // be reported here.
        default:
            return;
    }
    const std::string name = AnalyticsConverter::Get_RewardName(kind).value_or("");
    if (kind == RewardType::Coins && amount > 0) CoinsReceived(game, amount, "iap", productKey);
    analytics_.DevToDev()->CurrencyAccrualNative()->Send(amount, name,
                                                         DevToDevAnalytics::AccrualType::Purchased);
    auto c = ProductMovement(game);
    c.IsSkipedLevelId = IsSkippedInLevelScene(game);
    c.ProductType = name;
    c.ProductAmount = amount;
    c.ProductBalance = game.Get_ProductBalance_ForAnalytics(kind);
    c.Action = "transaction";
    c.TriggerId = productKey;
    c.TriggerSourceId = sourceTypeId;
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

// Reports spent coins as a currency event to both sinks and as an in-app purchase to DevToDev.
// Here amount is the number of items and price the total in coins. It sends no product movement,
// so callers that need one add it themselves.
void LevelAnalytics::CoinsSpent(const GameController& game, const std::string& source,
                                const std::string& itemId, int amount, int price) {
    BackOfficeAnalytics::CurrencySpentContainer c;
    c.CurrencyType = 1;
    c.CurrencySpent = price;
    c.SourceTypeId = source;
    c.ItemId = itemId;
    c.CurrencyBalance = game.GetCoins();
    analytics_.BackOffice()->CurrencySpent()->Send(c);
    analytics_.DevToDev()->CurrencySpent()->Send(c);

    DevToDevAnalytics::InAppPurchaseNativeContainer purchase;
    purchase.Id = itemId;
    purchase.Type = source;
    purchase.Amount = amount;
    purchase.Price = price;
    purchase.Currency = "Coins";
    analytics_.DevToDev()->InAppPurchaseNative()->Send(purchase);
}

// Covers the currency and purchase events alone. The matching product movement comes from
// CoinsSpentOnRefill, which uses the same item id.
void LevelAnalytics::RefillBought(const GameController& game, int price) {
    if (price <= 0) return;
    CoinsSpent(game, kBubbleScene, kRefillItem, kRefillAmount, price);
}

void LevelAnalytics::LivesRefillBought(const GameController& game, int price) {
    if (price != 0) CoinsSpent(game, kLivesRefill, kLivesItem, 1, price);
    if (price <= 0) return;
    auto c = CoinsMovement(game, price, "spend", kLivesItem, kLivesRefill);
    // Lives can be bought in or out of a level, so the flag depends on the open scene.
    c.IsSkipedLevelId = IsSkippedInLevelScene(game);
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

// The movement half of the refill purchase. Its source is the level type's name, not the bubble
// scene that RefillBought sends.
void LevelAnalytics::CoinsSpentOnRefill(const GameController& game, int amount) {
    if (amount <= 0) return;
    analytics_.BackOffice()->ProductMovement()->Send(
        CoinsMovement(game, amount, "spend", kRefillItem, LevelTypeSource(game)));
}

void LevelAnalytics::RewardedVideoWatched(const std::string& rewardType, int reward,
                                          const std::string& sourceTypeId) {
    BackOfficeAnalytics::AdContainer ad;
    ad.End = 1;
    // An empty type leaves the field at its default instead of sending an empty text.
    if (!rewardType.empty()) ad.RewardType = rewardType;
    ad.Reward = reward;
    ad.SourceTypeId = sourceTypeId;
    analytics_.BackOffice()->Ad()->Send(ad);
}

void LevelAnalytics::BoosterUnlockedStep(const std::string& boosterName, const std::string& postfix) {
    analytics_.BackOffice()->Tutorial_V2()->SendEvent(boosterName, "", postfix);
}

// Sends the currency and purchase events, then the movement, all under the offer's id. An offer
// that costs no coins is not reported here.
void LevelAnalytics::SpecialOfferBought(const GameController& game, const std::string& offerId, int price) {
    if (price <= 0) return;
    CoinsSpent(game, kSpecialOffer, offerId, 1, price);
    auto c = CoinsMovement(game, price, "spend", offerId, kSpecialOffer);
    c.IsSkipedLevelId = IsSkippedInLevelScene(game);
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

// The given source goes into the currency and purchase events, while the movement is filed under
// the location whatever the source is.
void LevelAnalytics::LocationItemBought(const GameController& game, const std::string& itemId, int price,
                                        const char* source) {
    if (price <= 0) return;
    CoinsSpent(game, source, itemId, 1, price);
    auto c = CoinsMovement(game, price, "spend", itemId, kLocation);
    c.IsSkipedLevelId = false;
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

// For pack 4 the currency event carries "drakkar_4" and the movement "drakkar_reward_4".
void LevelAnalytics::DrakkarRewardPaid(const GameController& game, RewardType kind, int amount, int packId) {
    if (amount <= 0) return;
    const std::string pack = std::to_string(packId);
    // The last argument keeps this currency event from DevToDev, which still gets the accrual
    // through RewardReceived.
    if (kind == RewardType::Coins) CoinsReceived(game, amount, kLocation, "drakkar_" + pack, false);
    // The null source stops RewardReceived from sending the coins' currency event a second time.
    // The flag is fixed to true, whatever level is loaded.
    RewardReceived(game, kind, amount, "drakkar_reward_" + pack, "rewarded", true, nullptr);
}

// Pack 4 is "Speedup_drakkar_4" in the spending events and "drakkar_4" in the movement.
void LevelAnalytics::DrakkarSpeedupBought(const GameController& game, int packId, int price) {
    if (price <= 0) return;
    const std::string pack = std::to_string(packId);
    CoinsSpent(game, "drakkar", "Speedup_drakkar_" + pack, 1, price);
    auto c = CoinsMovement(game, price, "spend", "drakkar_" + pack, kLocation);
    c.IsSkipedLevelId = true;
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

// Reports boosters won in a level, with the level id as trigger and the level type as source. The
// flag is forced to false, even for a drakkar or bandit level.
void LevelAnalytics::BoostersRewarded(const GameController& game, int amount, BoosterType type) {
    if (amount <= 0) return;
    auto c =
        BoosterMovement(game, type, amount, "rewarded", std::to_string(game.LevelId), LevelTypeSource(game));
    c.IsSkipedLevelId = false;
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

// Expressed to DevToDev as a purchase paid in boosters: the level is the item bought, the booster
// is the currency, and the price is 1. This is how a used booster leaves the balance there.
void LevelAnalytics::BoosterUsedInLevel(BoosterType type) {
    DevToDevAnalytics::InAppPurchaseNativeContainer purchase;
    purchase.Id = std::to_string(LevelDataHelper::Get_LevelId_ByLevelType());
    purchase.Type = ToString(LevelDataHelper::Get_LevelType());
    purchase.Amount = 1;
    purchase.Price = 1;
    purchase.Currency = AnalyticsConverter::Get_CurrencyType_DevToDev(type).value_or("");
    analytics_.DevToDev()->InAppPurchaseNative()->Send(purchase);
}

// The back-office side of using boosters; BoosterUsedInLevel covers DevToDev. The amount is
// positive, with "spend" as the direction.
void LevelAnalytics::BoosterSpentInLevel(const GameController& game, BoosterType type, int amount) {
    if (amount <= 0) return;
    analytics_.BackOffice()->ProductMovement()->Send(
        BoosterMovement(game, type, amount, "spend",
                        std::to_string(LevelDataHelper::Get_LevelId_ByLevelType()), LevelTypeSource(game)));
}

void LevelAnalytics::LevelUp(int level, const std::map<std::string, int>& resources) {
    analytics_.DevToDev()->LevelUpNative()->Send(level, resources);
}

// Sends a container that the caller has already completed, for instance one begun with
// LevelSpecial.
void LevelAnalytics::Special(const BackOfficeAnalytics::SpecialContainer& special) {
    analytics_.BackOffice()->Special()->Send(special);
}

void LevelAnalytics::TradeShops(const BackOfficeAnalytics::TradeShopsContainer& shops) {
    analytics_.BackOffice()->TradeShops()->Send(shops);
}

// Matches the exact level, so it must be called for each level reached: going from 14 straight to
// 16 would report nothing. Nothing is remembered, so a repeated call with 50 reports it again.
// Level 15 is the point at which both services are told that the tutorial is complete.
void LevelAnalytics::LevelMilestone(int level) {
    AppsFlyerWrapper* attribution = analytics_.AppsFlyer();
    FacebookAnalyticsWrapper* social = analytics_.FacebookAnalytics();
    switch (level) {
        case 15:
            attribution->CompleteTutorial();
            social->CompleteTutorial();
            break;
        case 50:
            attribution->ReachedLevel_50();
            social->ReachedLevel_50();
            break;
        case 200:
            attribution->ReachedLevel_200();
            social->ReachedLevel_200();
            break;
        default:
            break;
    }
}

}  // namespace Norvanes::Analytics
