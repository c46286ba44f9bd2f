#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// One product of the catalogue: its key, what it grants and its prices.
struct IAPProduct {
    std::string Key;
    // The product an offer product replaces; empty for the others.
    std::string PreviousKey;
    bool IsOfferProduct = false;
    int TotalCoins = 0;
    float UsdPrice = 0;
    // Set once the store has answered for the product.
    bool IsProductInitialized = false;
    float LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    // The purchase history's key of the product.
    std::string HistoryKey;
    // The store's id of the product.
    std::string StoreKey;
    // The offer version an offer product is sold at.
    int OfferVersion = 0;

    int GetTotalCoinsValue() const { return TotalCoins; }
    // The store's localised price once it has answered, else the US-dollar price.
    float GetPrice() const { return IsProductInitialized ? LocalizedPrice : UsdPrice; }
    // The store's currency once it has answered, else "USD".
    std::string GetCurrency() const { return IsProductInitialized ? IsoCurrencyCode : "USD"; }
};

// What the store reports of one purchase.
struct PurchaseMetadata {
    float LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    std::string InternalTransactionId;
    std::string ExternalTransactionId;
};

// The product catalogue.
class IAPProductsStorage {
public:
    // Replaces the product of the same key.
    void Add(IAPProduct product);
    // Null when no product has the key.
    const IAPProduct* GetItemByProductKey(const std::string& key) const;
    IAPProduct* GetItemByProductKey(const std::string& key);
    // The products in the order added; their keys stay as added.
    std::span<IAPProduct> Products() { return products_; }

private:
    std::vector<IAPProduct> products_;
    std::unordered_map<std::string, std::size_t> byKey_;  // position in products_
};
