#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/model/BoosterType.h"
#include "core/model/RewardType.h"

class GameController;
struct LevelReward;

namespace Norvanes::Analytics {

class AnalyticsController;
namespace BackOfficeAnalytics {
struct SpecialContainer;
struct TradeShopsContainer;
}  // namespace BackOfficeAnalytics

// What the level reports take of the level in play; the bubble module reads it off its field and session.
struct LevelInPlay {
    bool isABLevel = false;
    int stepsCount = 0;     // the level file's moves
    int norvanesPower = 0;  // the level file's totem capacity
    int goalQuantityAtEnd = 0;
    bool isTutorial = false;
};

// The reports of the bubble levels and of the currencies and boosters that go with them. The callers hand
// over the facade and what they know of the level; the level context (kind, number, task) comes from
// LevelDataHelper.
class LevelAnalytics {
public:
    // The controller must outlive this.
    explicit LevelAnalytics(AnalyticsController& analytics) : analytics_(analytics) {}

    // The start of a level attempt: the back-office attempt start, the game-analytics progression start and
    // the first-run funnel's "level_<number>_start".
    void LevelStarted(const GameController& game, const LevelInPlay& level, int levelNumber);
    // The first-run funnel's "level_<number>_win".
    void LevelWon(int levelNumber);
    // The first-run funnel's "level_<number>_finish", when the won level's rewards start to fly.
    void LevelFinished(int levelNumber);
    // The first-run funnel's end, "tutorial_finish".
    void TutorialFinished();
    // The end of an attempt, before its counters are cleared: the level setup and the attempt of both sinks,
    // and for a lost or left level the progression end without a reward.
    void LevelEnded(const GameController& game, const LevelInPlay& level, bool isCompleted);
    // A reward of a won level, once added: the currency received, for coins their accrual and product
    // movement, and the progression end (nothing for a reward that is not at least one coin).
    void LevelRewardPaid(const GameController& game, const LevelReward& reward);
    // A pack of boosters bought for coins: the currency spent with its virtual purchase (nothing for a price
    // of 0), the boosters' accrual, the coins' and the boosters' product movements.
    void BoostersBought(const GameController& game, BoosterType type, int count, int price);
    // Boosters given by the unlock of their kind.
    void BoostersRewarded(const GameController& game, int amount, BoosterType type);
    // Coins of a reward granted in the location: the currency received and its accrual (nothing for 0) and
    // the coins' product movement "rewarded".
    void CoinsRewarded(const GameController& game, int amount);
    // The coins of a one-off reward granted by the coins reward popup from `sourceId`, once added: for
    // "find_the_pig" the back-office special event (in the island's chapter `locationId`), then for at least
    // one coin the currency received of both sinks, the accrual and the coins' product movement "rewarded".
    void OneOffCoinsRewarded(const GameController& game, int coins, const std::string& sourceId,
                             const std::optional<std::string>& locationId);
    // The back-office special event of find-the-pig's step `actionId` ("update", "passed") in the island's
    // chapter `locationId`, without rewards; version and date 0 while no main level task is stored.
    void FindThePigStep(const GameController& game, const std::string& actionId,
                        const std::optional<std::string>& locationId);
    // The coins of a finished day's chest, once granted: for at least one coin the currency received of
    // both sinks, the accrual and the coins' product movement "rewarded" of "complete_day".
    void DayChestRewarded(const GameController& game, int coins);
    // A day's reward of the daily bonus, once granted (coins, boosters, or endless hearts in seconds): for
    // coins the currency received, the accrual for coins and boosters, and the product movement "received"
    // of "daily_bonus_day_<day>" (nothing for an amount of 0 or less).
    void DailyBonusRewarded(const GameController& game, RewardType kind, int amount, int day);
    // The reward of a rewarded video's chest, once granted: the same reports as a day's reward, the product
    // movement "rewarded" of "advertisement", whose level counts as skipped only for a drakkar or bandit
    // level in the level scene.
    void VideoRewardTaken(const GameController& game, RewardType kind, int amount);
    // A reward of a real-money product `productKey` bought from `sourceTypeId`, once granted: the currency
    // received of coins, the accrual as purchased and the product movement "transaction" (nothing for a kind
    // other than coins, the boosters and endless hearts; no received report or accrual for 0 or less).
    void PurchaseRewardPaid(const GameController& game, RewardType kind, int amount,
                            const std::string& productKey, const std::string& sourceTypeId);
    // A skin of an island building bought for coins, at a building or in the shop (source "shop"); nothing
    // for a free one.
    void LocationItemBought(const GameController& game, const std::string& itemId, int price,
                            const char* source = "location");
    // A market's daily coins taken (nothing for none): the currency received of both sinks from the
    // location's "trade_shop_<market>", the accrual and the coins' product movement "received" of
    // "market_on_location<market>" with the trigger source (the journal's card or the island's pickup).
    void MarketCoinsTaken(const GameController& game, int market, int amount,
                          const std::string& triggerSourceId);
    // A reward of a drakkar pack granted (coins or boosters; nothing for no amount): for coins the back
    // office's currency received of "drakkar_<pack>", then the accrual and the product movement "rewarded"
    // of "drakkar_reward_<pack>", its level counted as skipped.
    void DrakkarRewardPaid(const GameController& game, RewardType kind, int amount, int packId);
    // A drakkar's voyage ended for coins (nothing for a free one): the spend, its purchase and the movement.
    void DrakkarSpeedupBought(const GameController& game, int packId, int price);
    // A coins offer bought (nothing for a free one): the currency spent and its purchase, and the coins'
    // product movement, whose level counts as skipped only for a drakkar or bandit level in the level scene.
    void SpecialOfferBought(const GameController& game, const std::string& offerId, int price);
    // A booster of the level HUD's buttons shot: one bought virtually for the level.
    void BoosterUsedInLevel(BoosterType type);
    // Boosters of the level HUD's buttons spent by their shot, with the balance left.
    void BoosterSpentInLevel(const GameController& game, BoosterType type, int amount);
    // The out-of-moves deal bought for coins: the currency spent and its purchase (nothing for a price of
    // 0), and the coins' product movement (nothing for no amount).
    void RefillBought(const GameController& game, int price);
    void CoinsSpentOnRefill(const GameController& game, int amount);
    // The hearts refilled for coins, reported with the balance after the payment: the currency spent and its
    // purchase (nothing for a price of 0) and the coins' product movement (nothing for no price).
    void LivesRefillBought(const GameController& game, int price);
    // The back-office ad event of a rewarded video watched to its end, with its reward and its button.
    // An empty reward type is left out.
    void RewardedVideoWatched(const std::string& rewardType, int reward, const std::string& sourceTypeId);
    // The back-office "Tutorial_v2" step of an unlocked booster: its analytics name with that postfix.
    void BoosterUnlockedStep(const std::string& boosterName, const std::string& postfix);

    // The follow-up of a won level on the island: the game-analytics level-up with the balances held, the
    // back-office special event and trade-shops event, and the attribution and social-network events of
    // the milestone levels (15 the tutorial's completion, 50 and 200; nothing for another level).
    void LevelUp(int level, const std::map<std::string, int>& resources);
    void Special(const BackOfficeAnalytics::SpecialContainer& special);
    // The back-office special event of a special event's step: its task, action and type in the island's
    // chapter `locationId`, the main level with its version and date (0 while no level task is stored), the
    // bundle version and the A/B group of an A/B level in play; no rewards.
    static BackOfficeAnalytics::SpecialContainer LevelSpecial(const GameController& game,
                                                              const std::string& taskId,
                                                              const std::string& actionId, int typeId,
                                                              const std::optional<std::string>& locationId);
    // A reward of an event chest `trigger`, once granted (coins, boosters, or endless hearts in seconds): for
    // coins the currency received from "event" with the trigger as item, the accrual but for endless hearts,
    // and the product movement of `action` from `triggerSource` (nothing for an amount of 0 or less).
    void EventChestRewarded(const GameController& game, RewardType kind, int amount,
                            const std::string& trigger, const char* action, const char* triggerSource);
    void TradeShops(const BackOfficeAnalytics::TradeShopsContainer& shops);
    void LevelMilestone(int level);

private:
    void LevelSetupAnalytics(const GameController& game, const LevelInPlay& level);
    void LevelAttemptsAnalytics(const GameController& game, const LevelInPlay& level, bool isCompleted);
    void EndProgressionNative_DevToDev_Analytics(const GameController& game, bool isCompleted,
                                                 const LevelReward* reward);
    void CurrencyReceivedAnalytics(const GameController& game, const LevelReward& reward);
    // A granted reward's coins received (none without a source), accrual (none for endless hearts) and
    // product movement.
    void RewardReceived(const GameController& game, RewardType kind, int amount, const std::string& trigger,
                        const char* action, bool isSkippedLevel, const char* coinsSource = "location",
                        const char* triggerSource = "location");
    // Coins received, to the back office and, unless told not to, to the game-analytics service.
    void CoinsReceived(const GameController& game, int amount, const std::string& sourceTypeId,
                       const std::string& itemId, bool devToDev = true);
    // Coins spent on an item: the currency-spent reports of both sinks and the virtual purchase.
    void CoinsSpent(const GameController& game, const std::string& source, const std::string& itemId,
                    int amount, int price);

    AnalyticsController& analytics_;
};

}  // namespace Norvanes::Analytics
