#pragma once

#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "engine/JsonRecord.h"

// The purchases of one product key in one scene.
struct IAPHistoryItem {
    std::string ProductKey;
    int PurchaseCount = 0;
    int LastPurchaseUnixTime = 0;
    // The highest offer version bought under the key.
    int OfferVersion = 0;
    std::string sceneName;

    ENGINE_JSON_FIELDS(ProductKey, PurchaseCount, LastPurchaseUnixTime, OfferVersion, sceneName)
};

// An offer already shown, at the highest version shown.
struct IAPHistoryViewedOffer {
    std::string Id;
    int OfferVersion = 0;

    ENGINE_JSON_FIELDS(Id, OfferVersion)
};

// The player's record of real-money purchases and of the special offers already shown; it travels with the
// save. Keys and ids compare exactly; times are whole Unix seconds of the device clock.
class IAPHistory {
public:
    // Empty, with the first launch now.
    IAPHistory();

    // One purchase of the key now: the item, the deposit values and counters; saved when asked.
    void AddNewPurchase(const std::string& productKey, float moneySpent, int offerVersion, bool save);
    // `count` purchases of the key at `lastTime`, under the current scene.
    void AddNewPurchase(const std::string& productKey, int count, int lastTime, int offerVersion);

    // At least one purchase was made.
    bool IsDepositor() const { return !itemsList.empty(); }
    // An offer product of the catalogue (Key, HistoryKey, IsOfferProduct, OfferVersion) bought at its version
    // or a later one; false for none and for other products.
    template <class Product>
    bool IsProductPurchased(const Product* product) const {
        return product && product->IsOfferProduct &&
               IsKeyPurchased(product->HistoryKey, product->OfferVersion);
    }
    // The count of the first item of the product's key; 0 for none.
    template <class Product>
    int GetProductPurchasesCount(const Product* product) const {
        return product ? GetPurchasesCount(product->Key) : 0;
    }
    int GetPurchasesCount(const std::string& productKey) const;
    // Takes the offer's Id and OfferVersion.
    template <class Offer>
    void AddOfferView(const Offer& offer) {
        AddOfferView(offer.Id, offer.OfferVersion);
    }
    void AddOfferView(const std::string& offerId, int offerVersion);
    template <class Offer>
    bool IsOfferViewed(const Offer& offer) const {
        return IsOfferViewed(offer.Id, offer.OfferVersion);
    }
    // Shown at that version or a later one.
    bool IsOfferViewed(const std::string& offerId, int offerVersion) const;

    // Whole days since the later of the last purchase and the first launch; 0 for a clock set back.
    int GetDaysWithoutPurchase() const;
    // Whole days since the first launch; 0 for a clock set back.
    int GetDaysFromFirstLaunch() const;
    int GetTotalMoneySpentCeil() const;
    // LastPurchaseUnixTime becomes the latest of the items'; nothing without items.
    void Recalculate();

    const std::vector<IAPHistoryItem>& GetItems() const { return itemsList; }
    const std::vector<IAPHistoryViewedOffer>& GetViewedOffers() const { return _viewedOffersList; }
    int FirstLaunchUnixTime() const { return _firstLaunchUnixTime; }
    // Values of 0 or less are ignored.
    void SetFirstLaunchUnixTime(int value);

    std::vector<IAPHistoryItem> itemsList;
    std::vector<IAPHistoryViewedOffer> _viewedOffersList;
    int _firstLaunchUnixTime = 0;
    float TotalMoneySpent = 0.0f;
    int LastPurchaseUnixTime = 0;
    // Purchases made in a level (a level's purchase source, in the level scene) and all others.
    int DepositsBeforeLevel = 0;
    int DepositsOnLvl = 0;
    // US dollars of the catalogue's prices of the purchases made from a level's purchase source.
    float Gross = 0.0f;
    float LastDepositValue = 0.0f;
    float MaxDepositValue = 0.0f;

    ENGINE_JSON_FIELDS(itemsList, _viewedOffersList, _firstLaunchUnixTime, TotalMoneySpent,
                       LastPurchaseUnixTime, DepositsBeforeLevel, DepositsOnLvl, Gross, LastDepositValue,
                       MaxDepositValue)

private:
    bool IsKeyPurchased(const std::string& historyKey, int offerVersion) const;
    void CountDeposits(const std::string& productKey, int count, const std::string& sceneName);
};
