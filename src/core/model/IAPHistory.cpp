/*
 * Records purchases and offer views and answers questions about them. A purchase with money goes
 * through the first AddNewPurchase, which leaves the item and the deposit counters to the second,
 * then updates the money totals and the last purchase time and may save. The second one alone
 * touches neither those totals nor LastPurchaseUnixTime, so Recalculate has to follow it. Items
 * are kept per product and scene; scene and purchase source come from services of the running
 * core, and both are empty without one.
 */
#include "core/model/IAPHistory.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/Core.h"
#include "core/interfaces/IPurchaseFront.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"

namespace {

// The purchase sources of the level windows; no window sets the plain "bubbles".
constexpr std::string_view kLevelSources[] = {"bubbles", "bubble_main", "bubble_drakkar", "bubble_event",
                                              "bubble_market"};

Core* RunningCore() {
    return Core::HasInstance() ? Core::Instance() : nullptr;
}

// Integer division drops the unfinished day: one and a half days give 1. A start in the future
// gives 0 instead of a negative count.
int WholeDaysSince(int from) {
    const int seconds = DateTimeUtils::GetCurrentTime() - from;
    return seconds <= 0 ? 0 : seconds / DateTimeUtils::SECONDS_IN_DAY;
}

}  // namespace

IAPHistory::IAPHistory() : _firstLaunchUnixTime(DateTimeUtils::GetCurrentTime()) {}

void IAPHistory::AddNewPurchase(const std::string& productKey, float moneySpent, int offerVersion,
                                bool save) {
    AddNewPurchase(productKey, 1, DateTimeUtils::GetCurrentTime(), offerVersion);
    LastDepositValue = moneySpent;
    TotalMoneySpent += moneySpent;
    MaxDepositValue = std::max(MaxDepositValue, moneySpent);
    // Has to come after the item is stamped above, because it takes the last purchase time from
    // the items.
    Recalculate();
    if (!save) return;
    if (Core* core = RunningCore(); core && core->StorageController()) core->StorageController()->SaveAll();
}

void IAPHistory::AddNewPurchase(const std::string& productKey, int count, int lastTime, int offerVersion) {
    Core* core = RunningCore();
    const ISceneLoader* loader = core ? core->Service<ISceneLoader>() : nullptr;
    const std::string sceneName = loader ? loader->CurrentScene() : std::string();
    // Product and scene must both match, so one product bought in two scenes keeps two items, each
    // with its own count.
    const auto item = std::find_if(itemsList.begin(), itemsList.end(), [&](const IAPHistoryItem& i) {
        return i.ProductKey == productKey && i.sceneName == sceneName;
    });
    if (item != itemsList.end()) {
        item->PurchaseCount += count;
        // The maximum keeps the newer time when an older purchase is added later; the version
        // below likewise never drops.
        item->LastPurchaseUnixTime = std::max(item->LastPurchaseUnixTime, lastTime);
        item->OfferVersion = std::max(item->OfferVersion, offerVersion);
    } else {
        itemsList.push_back({productKey, count, lastTime, offerVersion, sceneName});
    }
    CountDeposits(productKey, count, sceneName);
}

void IAPHistory::CountDeposits(const std::string& productKey, int count, const std::string& sceneName) {
    Core* core = RunningCore();
    const IPurchaseFront* front = core ? core->Service<IPurchaseFront>() : nullptr;
    const std::string source = front ? front->SourceTypeId() : std::string();
    const bool fromLevel =
        std::find(std::begin(kLevelSources), std::end(kLevelSources), source) != std::end(kLevelSources);
    // Without a purchase front the source is empty and matches no level source, so this return
    // also guarantees that `front` is not null below.
    if (!fromLevel) {
        DepositsBeforeLevel += count;
        return;
    }
    // A product without a known price adds nothing to Gross but still counts as a deposit below.
    if (const std::optional<float> price = front->PriceUSD(productKey))
        Gross += *price * static_cast<float>(count);
    if (sceneName == SceneNames::kLevel)
        DepositsOnLvl += count;
    else
        DepositsBeforeLevel += count;
}

int IAPHistory::GetPurchasesCount(const std::string& productKey) const {
    for (const IAPHistoryItem& item : itemsList)
        if (item.ProductKey == productKey) return item.PurchaseCount;
    return 0;
}

bool IAPHistory::IsKeyPurchased(const std::string& historyKey, int offerVersion) const {
    // Stays empty when no item has the key, so an unbought key is not purchased even at version 0.
    // Otherwise the best version over all scenes decides: items at 1 and 3 satisfy a request for
    // 2.
    std::optional<int> highest;
    for (const IAPHistoryItem& item : itemsList)
        if (item.ProductKey == historyKey)
            highest = std::max(highest.value_or(item.OfferVersion), item.OfferVersion);
    return highest && *highest >= offerVersion;
}

void IAPHistory::AddOfferView(const std::string& offerId, int offerVersion) {
    for (IAPHistoryViewedOffer& offer : _viewedOffersList)
        if (offer.Id == offerId) {
            offer.OfferVersion = std::max(offer.OfferVersion, offerVersion);
            return;
        }
    _viewedOffersList.push_back({offerId, offerVersion});
}

bool IAPHistory::IsOfferViewed(const std::string& offerId, int offerVersion) const {
    for (const IAPHistoryViewedOffer& offer : _viewedOffersList)
        if (offer.Id == offerId) return offer.OfferVersion >= offerVersion;
    return false;
}

int IAPHistory::GetDaysWithoutPurchase() const {
    // Before the first purchase LastPurchaseUnixTime is 0, so the first launch wins and a new
    // player's days count from there.
    return WholeDaysSince(std::max(LastPurchaseUnixTime, _firstLaunchUnixTime));
}

int IAPHistory::GetDaysFromFirstLaunch() const {
    return WholeDaysSince(_firstLaunchUnixTime);
}

int IAPHistory::GetTotalMoneySpentCeil() const {
    return static_cast<int>(std::ceil(TotalMoneySpent));
}

void IAPHistory::Recalculate() {
    // Without items max_element returns the end iterator, which must not be dereferenced.
    if (itemsList.empty()) return;
    LastPurchaseUnixTime = std::max_element(itemsList.begin(), itemsList.end(),
                                            [](const IAPHistoryItem& a, const IAPHistoryItem& b) {
                                                return a.LastPurchaseUnixTime < b.LastPurchaseUnixTime;
                                            })
                               ->LastPurchaseUnixTime;
}

void IAPHistory::SetFirstLaunchUnixTime(int value) {
    if (value > 0) _firstLaunchUnixTime = value;
}
