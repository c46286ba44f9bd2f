/*
 * Checks the market catalogue, works out a market's building, skin, level and daily coins from its
 * saved record, and changes that record on unlock and payment. Ids count from 0 in the catalogue
 * and the records, but building names, logs and analytics show id + 1. A record starts in Unlock,
 * is tested by IsDue and is then paid by TakeDailyCoins, which doesn't test the time itself.
 * CardLevel feeds both the payment and the reports, so the two agree on the level.
 */
#include "journal/MarketSettings.h"

#include <exception>
#include <string>

#include "analytics/LevelAnalytics.h"
#include "analytics/LevelDataHelper.h"
#include "analytics/QuestAnalytics.h"
#include "analytics/backoffice/TradeShops_Event.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/ProgressData.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "ui/RewardPieces.h"
#include "ui/UICurrencyController.h"
#include "ui/UIGameController.h"

// Returns the name of the first unsound member and an empty string for a sound catalogue. Each
// list's size is compared before its entries are read, which keeps the indexing by level in range.
std::string MarketSettings::Check() const {
    for (const MarketItem& item : MarketItems) {
        if (item.Name.empty()) return "Name";
        if (item.MaxLevels.size() != kLevels) return "MaxLevels";
        // The last level's maximum may be 0, while each earlier level needs at least 1.
        for (int level = 0; level < kLevels; ++level)
            if (item.MaxLevels[level] < (level < kLevels - 1 ? 1 : 0)) return "MaxLevels";
        if (item.Sprites.size() != kLevels) return "Sprites";
        for (const std::string& sprite : item.Sprites)
            if (sprite.empty()) return "Sprites";
        if (item.CoinsRewards.size() != kLevels) return "CoinsRewards";
        for (int coins : item.CoinsRewards)
            if (coins < 0) return "CoinsRewards";
    }
    return {};
}

// The id is the position in MarketItems, so reordering the catalogue would attach saved records to
// other markets. The pointer leads into the settings; hold the settings for as long as it is used.
const MarketItem* MarketSettings::Item(int id) const {
    return id >= 0 && id < static_cast<int>(MarketItems.size()) ? &MarketItems[static_cast<std::size_t>(id)]
                                                                : nullptr;
}

namespace Markets {

namespace {

// Does nothing without the analytics service. The level is read from the record at the moment of
// the call, so the caller decides by its order whether the old or the new level is reported.
void ReportTradeShop(const MarketItem_Data& record,
                     Norvanes::Analytics::BackOfficeAnalytics::TradeShopsButtonsActions action, int coins) {
    auto* reports = Core::Instance()->Service<Norvanes::Analytics::LevelAnalytics>();
    if (!reports) return;
    Norvanes::Analytics::BackOfficeAnalytics::TradeShopsContainer shops;
    shops.TypeId =
        Norvanes::Analytics::LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(AdvancedType::Market);
    shops.LevelId = 0;
    shops.TradeShopId = record.Id + 1;
    shops.TradeShopLevel = CardLevel(record);
    shops.ButtonsAction = static_cast<int>(action);
    shops.Coins = coins;
    reports->TradeShops(shops);
}

}  // namespace

// A loader exception is logged and then falls through to the general error below, so callers get
// null rather than an exception and must test for it.
std::shared_ptr<const MarketSettings> Settings() {
    try {
        if (AssetBundlesLoader* loader = Core::Instance()->AssetBundlesLoader()) {
            if (auto settings = loader->GetMarketSettings()) return settings;
        }
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("[x] Markets >> ") + error.what());
    }
    Engine::Debug::LogError("[x] Markets >> no MarketSettings; no market is shown or paid");
    return nullptr;
}

// Id 0 gives "L5_Shop_1".
std::string BuildingName(int id) {
    return "L5_Shop_" + std::to_string(id + 1);
}

// Once a market is completed its MarketLevel no longer matters: the top level is used.
int CardLevel(const MarketItem_Data& record) {
    return record.IsCompleted ? MarketSettings::kLevels : record.MarketLevel;
}

// The skin is one above the level: MarketLevel 1 shows skin 2, and a completed market shows
// kLevels + 1.
int BuildingSkin(const MarketItem_Data& record) {
    return record.IsCompleted ? MarketSettings::kLevels + 1 : record.MarketLevel + 1;
}

// Levels count from 1 and the list from 0: with rewards {10, 20, 30}, level 2 pays 20. A level
// below 1 or past the list pays 0 instead of reading outside it.
int DailyCoins(const MarketItem& item, const MarketItem_Data& record) {
    const int level = CardLevel(record);
    return level >= 1 && level <= static_cast<int>(item.CoinsRewards.size())
               ? item.CoinsRewards[static_cast<std::size_t>(level - 1)]
               : 0;
}

MarketItem_Data* FindRecord(ProgressData& progress, int id) {
    for (MarketItem_Data& record : progress.MarketItems)
        if (record.Id == id) return &record;
    return nullptr;
}

// Safe to repeat: a known market keeps its level and payment time, and firstReward is then
// ignored. Nothing is saved here, so the caller has to do it.
MarketItem_Data& Unlock(ProgressData& progress, int id, int firstReward) {
    if (MarketItem_Data* known = FindRecord(progress, id)) {
        Engine::Debug::Log("[x] Markets >> market " + std::to_string(id + 1) +
                           " is unlocked already; its record is kept");
        return *known;
    }
    MarketItem_Data& record = progress.MarketItems.emplace_back();
    record.Id = id;
    record.MarketLevel = 1;
    record.TimeToNextReward = firstReward;
    record.ShowNotification = true;
    return record;
}

// The bound is inclusive: the payment is due from the very moment stored in the record.
bool IsDue(const MarketItem_Data& record) {
    return DateTimeUtils::GetCurrentTime() >= record.TimeToNextReward;
}

// The caller checks IsDue first; a second call would pay again. The next time counts from now, not
// from the missed one, so days away don't add up to several payments. Core and its GameController
// must exist, while the HUD, the sound and the analytics are optional.
int TakeDailyCoins(MarketItem_Data& record, const MarketItem& item, const char* triggerSource) {
    const int amount = DailyCoins(item, record);
    // The next payment's time goes into the coins' own save: a restart never finds the coins paid and due.
    record.TimeToNextReward = DateTimeUtils::GetCurrentTime() + Constants::DELAY_BETWEEN_MARKET_REWARD;
    Core* core = Core::Instance();
    GameController* game = core->GameController();
    game->AddCurrency(amount, SoftCurrencyType::Coins, "trade_shop_" + std::to_string(record.Id + 1), false);
    if (UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr)
        if (UICurrencyItem* coins = CoinsItem(*hud))
            if (Engine::Transform* icon = coins->GetIconTransform())
                Engine::Tweens::PunchScale(*icon, {0.2f, 0.2f, 1}, 0.5f, 1, 1);
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayDefaultUISound(AudioClipType::Coin);
    // A zero payment still moves the timer on but is kept out of the analytics.
    if (amount > 0) {
        using Norvanes::Analytics::BackOfficeAnalytics::TradeShopsButtonsActions;
        const int market = record.Id + 1;
        ReportTradeShop(record, TradeShopsButtonsActions::GET_COINS_PRESSED, amount);
        if (auto* reports = core->Service<Norvanes::Analytics::LevelAnalytics>())
            reports->MarketCoinsTaken(*game, market, amount, triggerSource);
        Norvanes::Analytics::EventQuestAnalytics_Market(market, amount);
    }
    return amount;
}

void ReportUpgrade(const MarketItem_Data& record) {
    ReportTradeShop(record,
                    Norvanes::Analytics::BackOfficeAnalytics::TradeShopsButtonsActions::ENCHANCE_PRESSED, 0);
}

}  // namespace Markets
