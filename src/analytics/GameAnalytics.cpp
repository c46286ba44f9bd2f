#include "analytics/GameAnalytics.h"

#include <optional>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsConverter.h"
#include "analytics/AnalyticsSink.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/ILevelScene.h"
#include "core/model/LevelReward.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Text.h"

namespace Norvanes::Analytics {

namespace {

constexpr const char* kBubbleScene = "bubble_scene";
constexpr const char* kLocation = "location";
// The out-of-moves deal and the extra moves it is counted as.
constexpr const char* kRefillItem = "outofbubbles_refill";
constexpr int kRefillAmount = 5;

// The level in play, as the bubble module reports it; none without a Core or a level.
ILevelScene::LevelInPlay LevelInPlay() {
    const ILevelScene* level = Core::HasInstance() ? Core::Instance()->Service<ILevelScene>() : nullptr;
    return level ? level->InPlay() : ILevelScene::LevelInPlay{};
}

// The A/B group of the level events: the player's group in an A/B level of the running field, else none.
std::optional<std::string> LevelABGroup(const GameController& game) {
    if (LevelInPlay().isABLevel) return game.GetABTestGroupId();
    return std::nullopt;
}

// The fields that every product movement of the facade shares.
BackOfficeAnalytics::ProductMovementContainer ProductMovement(const GameController& game) {
    BackOfficeAnalytics::ProductMovementContainer c;
    c.UserCost = game.Get_UserCost_Analytics();
    c.LevelId = LevelDataHelper::Get_LevelId_Main();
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
    c.ProductAmount = amount;
    c.ProductBalance = game.GetCoins();
    c.Action = action;
    c.TriggerId = triggerId;
    c.TriggerSourceId = triggerSourceId;
    return c;
}

}  // namespace

void GameAnalytics::BundleLoading(const std::string& suffix) {
    analytics_.BackOffice()->Tutorial_V2()->SendEvent("bundle_loading", "", suffix);
}

void GameAnalytics::TutorialNative(int stepId) {
    analytics_.DevToDev()->TutorialNative()->Send(stepId);
}

int GameAnalytics::FirstFueStep() const {
    return DevToDevAnalytics::TutorialNativeStepsIDs::StartFirstFue;
}

void GameAnalytics::SendBalance(const Balance& balance) {
    const int typeId = LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(
        static_cast<AdvancedType>(balance.levelType));
    // The values both sinks' balance events carry.
    const auto fill = [&](auto& c) {
        c.Coins = balance.coins;
        c.Runes = balance.runes;
        c.Lives = balance.lives;
        c.TypeId = typeId;
        c.LevelId = balance.levelId;
        c.Booster_1 = balance.norvanesBolt;
        c.Booster_2 = balance.dragonsBreath;
        c.Booster_3 = balance.windFlow;
        c.LeaderboardPosition = 0;
        c.DrakkarsSent = balance.drakkarsSent;
    };
    BackOfficeAnalytics::BalanceContainer backOffice;
    fill(backOffice);
    backOffice.IsDepositorClient = balance.isDepositor;
    backOffice.Friends = balance.friends;
    analytics_.BackOffice()->Balance()->Send(backOffice);

    DevToDevAnalytics::BalanceContainer devToDev;
    fill(devToDev);
    analytics_.DevToDev()->Balance()->Send(devToDev);
}

void GameAnalytics::InitPush() {
    analytics_.InitPush();
}

int GameAnalytics::LevelIdByLevelType() const {
    return LevelDataHelper::Get_LevelId_ByLevelType();
}

std::string GameAnalytics::BoosterName(BoosterType type) const {
    return AnalyticsConverter::Get_RewardName(type).value_or("");
}

std::string GameAnalytics::CurrencyName(BoosterType type) const {
    return AnalyticsConverter::Get_CurrencyType_DevToDev(type).value_or("");
}

void GameAnalytics::LevelSetup(const GameController& game) {
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    const ILevelScene::LevelInPlay level = LevelInPlay();
    BackOfficeAnalytics::LevelSetupContainer c;
    c.StepsLim = level.stepsCount;
    c.BundleVer = BuiltInSettings::GetGeneralSettings().bundleVersion;
    c.LevelVer = task ? task->version : 0;
    c.ABgroup = LevelABGroup(game);
    c.IsTutorial = level.isTutorial ? 1 : 0;
    c.TypeId = LevelDataHelper::Get_TypeIdAnalytics();
    c.LevelId = LevelDataHelper::Get_LevelId_ByLevelType();
    c.XBoosterSpeed = level.norvanesPower;
    c.Difficulty = task ? static_cast<float>(ParseNumberOrZero(task->attempts)) : 0.0f;
    if (task) c.GameModeId = Bubble::Target::ToString(task->type);
    analytics_.BackOffice()->LevelSetup()->Send(c);
}

void GameAnalytics::LevelStarted(const GameController& game, int levelNumber) {
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    const int levelId = LevelDataHelper::Get_LevelId_ByLevelType();
    const ILevelScene::LevelInPlay level = LevelInPlay();
    BackOfficeAnalytics::LevelAttemptsStartContainer c;
    c.BundleVer = BuiltInSettings::GetGeneralSettings().bundleVersion;
    c.LevelVer = task ? task->version : 0;
    c.LevelVerDate = task ? ParseIntOrZero(task->date) : 0;
    c.ABGroup = LevelABGroup(game);
    c.IsTutorial = level.isTutorial;
    c.TypeId = LevelDataHelper::Get_TypeIdAnalytics();
    c.LevelId = levelId;
    c.Goal_1 = game.Analytics_Goal_1_quantity;
    c.StepsLim = level.stepsCount;
    c.BoostsBeforeLvl_1 = game.GetBoosterCount(BoosterType::NorvanesBolt);
    c.BoostsBeforeLvl_2 = game.GetBoosterCount(BoosterType::DragonsBreath);
    c.BoostsBeforeLvl_3 = game.GetBoosterCount(BoosterType::WindFlow);
    analytics_.BackOffice()->LevelAttemptsStart()->Send(c);
    analytics_.DevToDev()->StartProgressionNative()->Send(std::to_string(levelId));
    analytics_.BackOffice()->Tutorial_V2()->SendEvent(std::to_string(levelNumber), "level_", "_start");
}

void GameAnalytics::LevelWon(int levelNumber) {
    analytics_.BackOffice()->Tutorial_V2()->SendEvent(std::to_string(levelNumber), "level_", "_win");
}

void GameAnalytics::LevelFinished(int levelNumber) {
    analytics_.BackOffice()->Tutorial_V2()->SendEvent(std::to_string(levelNumber), "level_", "_finish");
}

void GameAnalytics::TutorialFinished() {
    analytics_.BackOffice()->Tutorial_V2()->SendEvent("tutorial", "", "_finish");
}

void GameAnalytics::LevelAttempts(const GameController& game, bool isCompleted) {
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    const ILevelScene::LevelInPlay level = LevelInPlay();
    const int bundleVersion = ParseIntOrZero(BuiltInSettings::GetGeneralSettings().androidVersionCode);
    const int levelDate = task ? ParseIntOrZero(task->date) : 0;
    const std::optional<std::string> abGroup = LevelABGroup(game);
    const int typeId = LevelDataHelper::Get_TypeIdAnalytics();
    const int levelId = LevelDataHelper::Get_LevelId_ByLevelType();

    BackOfficeAnalytics::LevelAttemptInfo info;
    info.BundleVersion = bundleVersion;
    if (task) info.LevelVer = task->version;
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
    info.LevelVerDate = Engine::Text::ParseDateExact(std::to_string(levelDate), "yyyyMMdd");
    info.CoinsSpent = game.Analytics_CoinsSpent_InGame;
    info.NewDepositor = NewDepositorHelper::Is_NewDepositor();
    info.Gross = game.Analytics_Gross_InGame;
    info.IsDepositorClient = game.IsDepositor() ? 1 : 0;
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

void GameAnalytics::EndProgressionNative(const GameController& game, bool isCompleted,
                                         const LevelReward* reward) {
    if (reward && (reward->type != SoftCurrencyType::Coins || reward->count < 1)) return;
    DevToDevAnalytics::EndProgressionNativeContainer c;
    c.LevelId = std::to_string(LevelDataHelper::Get_LevelId_ByLevelType());
    c.IsCompleted = isCompleted;
    c.CoinsSpent = game.Analytics_CoinsSpent_InGame;
    c.RunesSpent = game.Analytics_RunesSpent_BetweenPlayBubble;
    c.DurationInSeconds = game.Analytics_GameSessionTimer;
    c.TurnsLeft = game.Analytics_ExtraTurnsCount <= 0 ? game.Analytics_UnusedStepsOnLevelEnd : 0;
    c.ExtraTurnsCount = game.Analytics_ExtraTurnsCount;
    c.IsNewDepositor = NewDepositorHelper::Is_NewDepositor() ? 1 : 0;
    c.DepositsCount = game.Analytics_DepositsCount_BetweenPlayBubble;
    c.CoinsEarned = reward ? reward->count : 0;
    analytics_.DevToDev()->EndProgressionNative()->Send(c);
}

void GameAnalytics::CurrencyReceived(const GameController& game, const LevelReward& reward) {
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

void GameAnalytics::CurrencyAccrualNative(int amount, const std::string& currencyName, Accrual accrual) {
    if (amount <= 0) return;
    analytics_.DevToDev()->CurrencyAccrualNative()->Send(amount, currencyName,
                                                         accrual == Accrual::Purchased
                                                             ? DevToDevAnalytics::AccrualType::Purchased
                                                             : DevToDevAnalytics::AccrualType::Earned);
}

void GameAnalytics::CoinsReceivedOnLevel(const GameController& game, int amount) {
    if (amount <= 0) return;
    analytics_.BackOffice()->ProductMovement()->Send(
        CoinsMovement(game, amount, "received", std::to_string(game.LevelId),
                      AnalyticsConverter::Get_LevelTypeName_ProductMovementEvent(game.LevelType)));
}

void GameAnalytics::CoinsRewarded(const GameController& game, int amount) {
    if (amount > 0) {
        BackOfficeAnalytics::CurrencyReceivedContainer c;
        c.CurrencyType = 1;
        c.CurrencyReceived = amount;
        c.SourceTypeId = kLocation;
        c.CurrencyBalance = game.GetCoins();
        analytics_.BackOffice()->CurrencyReceived()->Send(c);
        analytics_.DevToDev()->CurrencyReceived()->Send(c);
        CurrencyAccrualNative(amount, "Coins", Accrual::Earned);
    }
    if (amount < 0) return;
    analytics_.BackOffice()->ProductMovement()->Send(CoinsMovement(game, amount, "rewarded", "", kLocation));
}

void GameAnalytics::CurrencySpent(const GameController& game, BoosterType type, int price) {
    if (price <= 0) return;
    CoinsSpent(game, kBubbleScene, BoosterName(type), 3, price);  // a pack of three
}

void GameAnalytics::CoinsSpent(const GameController& game, const std::string& source,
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

void GameAnalytics::RefillBought(const GameController& game, int price) {
    if (price <= 0) return;
    CoinsSpent(game, kBubbleScene, kRefillItem, kRefillAmount, price);
}

void GameAnalytics::CoinsSpentOnRefill(const GameController& game, int amount) {
    if (amount <= 0) return;
    analytics_.BackOffice()->ProductMovement()->Send(
        CoinsMovement(game, amount, "spend", kRefillItem,
                      AnalyticsConverter::Get_LevelTypeName_ProductMovementEvent(game.LevelType)));
}

void GameAnalytics::RewardedVideoWatched(const std::string& rewardType, int reward,
                                         const std::string& sourceTypeId) {
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, "Ads", {}};
    event.Put("End", 1).Put("RewardType", rewardType).Put("Reward", reward).Put("SourceTypeId", sourceTypeId);
    AnalyticsSink::Send(event);
}

void GameAnalytics::LocationItemBought(const GameController& game, const std::string& itemId, int price) {
    if (price <= 0) return;
    CoinsSpent(game, kLocation, itemId, 1, price);
    auto c = CoinsMovement(game, price, "spend", itemId, kLocation);
    c.IsSkipedLevelId = false;
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

void GameAnalytics::CoinsSpentOnBoosters(const GameController& game, int amount, BoosterType type) {
    if (amount <= 0) return;
    analytics_.BackOffice()->ProductMovement()->Send(
        CoinsMovement(game, amount, "spend", BoosterName(type), kBubbleScene));
}

void GameAnalytics::BoostersBought(const GameController& game, int amount, BoosterType type) {
    if (amount <= 0) return;
    auto c = ProductMovement(game);
    c.ProductType = BoosterName(type);
    c.ProductAmount = amount;
    c.ProductBalance = game.Get_ProductBalance_ForAnalytics(type);
    c.Action = "received";
    c.TriggerId = "coins";
    c.TriggerSourceId = "buy";
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

void GameAnalytics::BoostersRewarded(const GameController& game, int amount, BoosterType type) {
    if (amount <= 0) return;
    auto c = ProductMovement(game);
    c.IsSkipedLevelId = false;
    c.ProductType = BoosterName(type);
    c.ProductAmount = amount;
    c.ProductBalance = game.Get_ProductBalance_ForAnalytics(type);
    c.Action = "rewarded";
    c.TriggerId = std::to_string(game.LevelId);
    c.TriggerSourceId = AnalyticsConverter::Get_LevelTypeName_ProductMovementEvent(game.LevelType);
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

void GameAnalytics::BoosterUsedInLevel(BoosterType type) {
    DevToDevAnalytics::InAppPurchaseNativeContainer purchase;
    purchase.Id = std::to_string(LevelDataHelper::Get_LevelId_ByLevelType());
    purchase.Type = ToString(LevelDataHelper::Get_LevelType());
    purchase.Amount = 1;
    purchase.Price = 1;
    purchase.Currency = AnalyticsConverter::Get_CurrencyType_DevToDev(type).value_or("");
    analytics_.DevToDev()->InAppPurchaseNative()->Send(purchase);
}

void GameAnalytics::BoosterSpentInLevel(const GameController& game, BoosterType type, int amount) {
    if (amount <= 0) return;
    auto c = ProductMovement(game);
    c.ProductType = AnalyticsConverter::Get_RewardName(type).value_or("");
    c.ProductAmount = amount;
    c.ProductBalance = game.Get_ProductBalance_ForAnalytics(type);
    c.Action = "spend";
    c.TriggerId = std::to_string(LevelDataHelper::Get_LevelId_ByLevelType());
    c.TriggerSourceId = AnalyticsConverter::Get_LevelTypeName_ProductMovementEvent(game.LevelType);
    analytics_.BackOffice()->ProductMovement()->Send(c);
}

}  // namespace Norvanes::Analytics
