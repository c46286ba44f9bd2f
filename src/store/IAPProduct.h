#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/RewardType.h"
#include "engine/JsonFwd.h"
#include "platform/Store.h"

// What the store reports of one purchase, as the session tracker's events carry it.
struct PurchaseMetadata {
    float LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    std::string InternalTransactionId;
    std::string ExternalTransactionId;
};

// One reward of a store product.
struct ProductReward {
    RewardType type = RewardType::Coins;
    int amount = 0;
    bool operator==(const ProductReward&) const = default;
};

// A sellable product of the catalogue.
class IAPProduct {
public:
    virtual ~IAPProduct() = default;

    std::string Key;
    // The purchase history's key of the product.
    std::string HistoryKey;
    // The product file's "PageContainer": "page,container" pairs split by ";".
    std::string sub_location;
    // Bank page → container on that page; the first container named for a page stays.
    std::map<int, std::string> PageContainers;
    std::vector<ProductReward> RewardsList;
    float PriceUSD = 0;
    // The offer version an offer product is sold at; 0 for the product file's.
    int OfferVersion = 0;
    bool IsOfferProduct = false;
    // The product an offer product stands for.
    std::string PreviousKey;

    virtual bool IsProductInitialized() const { return true; }
    virtual float GetPrice() const { return PriceUSD; }
    virtual std::string GetCurrency() const { return "USD"; }
    // The amount of the first coins reward; 0 without one.
    int GetTotalCoinsValue() const;
    void SetAsOfferProduct(bool flag) { IsOfferProduct = flag; }
    // Fills PageContainers from sub_location.
    void PageContainerInit();
};

// A product of the store: its ids in the two stores and, once the store started, the store's product.
class IAPMobileProduct : public IAPProduct {
public:
    std::string GPKey;
    std::string IOSKey;
    Platform::ProductType ProductType = Platform::ProductType::Consumable;
    std::optional<Platform::StoreProduct> MobileProductData;

    bool IsProductInitialized() const override { return MobileProductData.has_value(); }
    // The store's local price and currency once bound, else the catalogue's US dollars.
    float GetPrice() const override;
    std::string GetCurrency() const override;

    // One entry of the product file; none (logged by name) for an entry without a key. A reward of an
    // unknown kind or without a whole amount of 0 or more is left out, logged.
    static std::unique_ptr<IAPMobileProduct> FromStoreData(const Engine::Json& entry);
};

// A product sold through the social network's payment pages, under FBKey: a product-file entry's key, or
// a special offer's mobile store key.
class FBProduct : public IAPProduct {
public:
    std::string FBKey;
};

// The product catalogue: every product by key (the first one added under a key stays) and the bank's lists.
class IAPProductsStorage {
public:
    // Each adds to the catalogue; the first two also append to their bank list. False when the key was
    // taken (the product is dropped; an offer product kept under it takes the new one's OfferVersion).
    bool AddBankProduct(std::unique_ptr<IAPProduct> product);
    bool AddNewBankProduct(std::unique_ptr<IAPProduct> product);
    bool AddSpecialOfferProduct(std::unique_ptr<IAPProduct> product);

    // Null when no product has the key.
    IAPProduct* GetItemByProductKey(const std::string& key) const;
    const std::vector<IAPProduct*>& GetBankProducts() const { return _bankProducts; }
    const std::vector<IAPProduct*>& GetNewBankProducts() const { return _newBankProducts; }
    // Every product, in the order added.
    const std::vector<std::unique_ptr<IAPProduct>>& GetProducts() const { return products_; }

    // The first social-network product of that FBKey; null for none.
    FBProduct* GetFbProductByFBKey(const std::string& fbKey) const;

    // Makes the product of a product-file entry; none for an entry that does not read.
    using ProductMaker = std::function<std::unique_ptr<IAPProduct>(const Engine::Json&)>;
    // The product file: a JSON object whose "ProductsData" array lists the bank products in order, each made
    // by `make` (a store product when none is given). An unreadable file, or one without the array, gives
    // an empty bank (logged).
    void ReadProductFile(std::string_view text, const ProductMaker& make = {});

private:
    IAPProduct* Add(std::unique_ptr<IAPProduct> product);

    std::vector<std::unique_ptr<IAPProduct>> products_;
    std::unordered_map<std::string, IAPProduct*> _dict;
    std::vector<IAPProduct*> _bankProducts;
    std::vector<IAPProduct*> _newBankProducts;
};
