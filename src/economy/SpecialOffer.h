#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/CurrencyType.h"
#include "economy/Rewards.h"
#include "engine/Json.h"

class OfferSegment;
class IAPProduct;

// Where an offer may appear (flags).
enum class SpecialOfferLocation {
    None = 0,
    Default = 1,
    Game = 2,
    Bank = 4,
    NoLives = 8,
    BankBoosters = 22,
    BankPack = 50,
    SOOneTime = 100,
    DefaultOrNoLives = 9,
    BankPackOrNoLives = 58,
};

namespace SpecialOfferLocations {
// A member name in any letter case, or a member's number; none for other text.
std::optional<SpecialOfferLocation> Parse(std::string_view text);
// The locations share a bit.
bool Overlap(SpecialOfferLocation a, SpecialOfferLocation b);
SpecialOfferLocation With(SpecialOfferLocation a, SpecialOfferLocation b);
}  // namespace SpecialOfferLocations

// What the payment system registers and sells for a real-money offer or mini pack.
class ISpecialOfferProduct {
public:
    virtual ~ISpecialOfferProduct() = default;
    virtual std::string GetProductKey() const = 0;
    virtual std::string GetHistoryKey() const = 0;
    virtual const RewardsList& GetRewardList() const = 0;
    virtual float GetUSDPrice() const = 0;
    virtual std::string GetMobileStoreKey() const = 0;
    virtual int GetOfferVersion() const = 0;
    // The catalogue's product of the key; null before the payment system registered it.
    virtual const IAPProduct* GetIAPProduct() const = 0;
    virtual std::string GetPreviousProductKey() const = 0;
};

// A product of the store: a real-money offer or mini pack, with the keys it reads from "productKey" (key,
// store id under the platform name, US-dollar price under "$" and the platform name) and
// "previousProductKey".
class StoreOfferProduct : public ISpecialOfferProduct {
public:
    std::string ProductKey;
    std::string StoreKey;
    std::string PreviousProductKey;
    float Price = 0;

    // Throws std::invalid_argument for a price that is no number of 0 or more.
    void Read(const Engine::JsonNode& entry);
    // "{price} {currency}" of the catalogue's product of the key; empty when the catalogue lacks it.
    static std::string PriceText(const std::string& productKey);

    std::string GetProductKey() const override { return ProductKey; }
    std::string GetHistoryKey() const override { return ProductKey; }
    float GetUSDPrice() const override { return Price; }
    std::string GetMobileStoreKey() const override { return StoreKey; }
    const IAPProduct* GetIAPProduct() const override;
    std::string GetPreviousProductKey() const override { return PreviousProductKey; }
};

// A pack or bundle of the server's offer list. Reading throws std::invalid_argument naming the key.
class SpecialOffer {
public:
    using SegmentLookup = std::function<const OfferSegment*(const std::string&)>;

    virtual ~SpecialOffer() = default;

    std::string Id;
    ::CurrencyType CurrencyType = ::CurrencyType::RealMoney;
    ::RewardsList RewardsList;
    std::string AssetName;
    SpecialOfferLocation LocationFlags = SpecialOfferLocation::BankPack;
    int Percent = 0;
    int MinLevel = 0;
    bool OneTimePurchase = false;
    int DaysWithoutPurchase = 0;
    int DaysWithoutPurchaseFromLaunch = 0;
    float WastedMoney = 0;
    int MinWastedMoney = 0;
    int MaxWastedMoney = 0;
    std::string PurchasedOffer;
    int Priority = 0;
    int OfferVersion = 0;
    int StartTime = 0;
    int EndTime = 0;
    bool Expired = false;
    bool so_one_time = false;
    std::string sub_location;
    int promo_banner = 0;
    std::map<int, std::string> PageContainers;

    virtual std::string GetLocalizedOldPriceText() const { return "old"; }
    virtual std::string GetLocalizedNewPriceText() const { return "new"; }
    virtual std::string GetPercentText() const;
    virtual void Use() = 0;
    virtual bool IsAvailableOnLocation(SpecialOfferLocation location) const;
    virtual void InitByJSON(const Engine::JsonNode& entry, const SegmentLookup& segments);

    bool IsTimedOffer() const { return EndTime > 0; }
    int GetSecondsLeft() const;
    void RecalculateExpired();
    // True once: when the offer is first found to have run out.
    bool CheckExpiredNow();
    bool CheckWastedMoney() const;
    bool CheckDays() const;
    bool CheckPurchasedOffer() const;
    void PageContainerInit();

    // The kind "type" (and "segments") choose, read whole.
    static std::unique_ptr<SpecialOffer> CreateSpecialOfferByJSON(const Engine::JsonNode& entry,
                                                                  const SegmentLookup& segments);
};

// A real-money pack of the store.
class StoreSpecialOffer : public SpecialOffer, public StoreOfferProduct {
public:
    std::string GetLocalizedOldPriceText() const override { return PriceText(ProductKey); }
    std::string GetLocalizedNewPriceText() const override { return PriceText(ProductKey); }
    void Use() override;
    bool IsAvailableOnLocation(SpecialOfferLocation location) const override;
    void InitByJSON(const Engine::JsonNode& entry, const SegmentLookup& segments) override;

    const ::RewardsList& GetRewardList() const override { return RewardsList; }
    int GetOfferVersion() const override { return OfferVersion; }
};

// A store pack for the players of at least one of its segments.
class AdvancedStoreSpecialOffer : public StoreSpecialOffer {
public:
    std::vector<const OfferSegment*> _segments;

    bool IsAvailableOnLocation(SpecialOfferLocation location) const override;
    void InitByJSON(const Engine::JsonNode& entry, const SegmentLookup& segments) override;
};

// A pack paid with coins.
class GameSpecialOffer : public SpecialOffer {
public:
    int PreviousPrice = 0;
    int Price = 0;

    std::string GetLocalizedOldPriceText() const override { return std::to_string(PreviousPrice); }
    std::string GetLocalizedNewPriceText() const override { return std::to_string(Price); }
    // Spends the price, grants the rewards and saves in one write; too few coins open the pack bank, which
    // brings the offer back when it closes.
    void Use() override;
    bool IsAvailableOnLocation(SpecialOfferLocation location) const override;
    void InitByJSON(const Engine::JsonNode& entry, const SegmentLookup& segments) override;
};

// A small real-money pack of a group offer.
class SpecialOfferMiniPack {
public:
    virtual ~SpecialOfferMiniPack() = default;

    ::CurrencyType CurrencyType = ::CurrencyType::RealMoney;
    ::RewardsList RewardsList;
    int Percent = 0;
    int OfferVersion = 0;

    virtual bool IsInitialized() const { return true; }
    virtual std::string GetLocalizedOldPriceText() const { return "old"; }
    virtual std::string GetLocalizedNewPriceText() const { return "new"; }
    virtual std::string GetPercentText() const;
    virtual void Use() = 0;
    virtual bool IsSoldOut() const = 0;
    virtual void InitByJSON(const Engine::JsonNode& entry, int offerVersion);

    // A store mini pack for a real-money entry; null for another "type".
    static std::unique_ptr<SpecialOfferMiniPack> CreateSpecialOfferByJSON(const Engine::JsonNode& entry,
                                                                          int offerVersion);
};

class StoreSpecialOfferMiniPack : public SpecialOfferMiniPack, public StoreOfferProduct {
public:
    bool IsInitialized() const override;
    // The previous product's price as the old price, the pack's own as the new.
    std::string GetLocalizedOldPriceText() const override { return PriceText(PreviousProductKey); }
    std::string GetLocalizedNewPriceText() const override { return PriceText(ProductKey); }
    void Use() override;
    bool IsSoldOut() const override;
    void InitByJSON(const Engine::JsonNode& entry, int offerVersion) override;

    const ::RewardsList& GetRewardList() const override { return RewardsList; }
    int GetOfferVersion() const override { return OfferVersion; }
    const IAPProduct* GetPreviousIAPProduct() const;
};

// A frame for mini packs bought one by one. A slot whose entry was not real money stays empty.
class CombinedSpecialOffer : public SpecialOffer {
public:
    std::vector<std::unique_ptr<SpecialOfferMiniPack>> miniPacks;

    std::string GetPercentText() const override { return "!!!"; }
    void Use() override {}
    // Needs at least one mini pack, every one initialised and not every one sold out.
    bool IsAvailableOnLocation(SpecialOfferLocation location) const override;
    void InitByJSON(const Engine::JsonNode& entry, const SegmentLookup& segments) override;
};
