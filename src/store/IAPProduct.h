#pragma once

#include <string>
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
    void Add(IAPProduct product) { products_.push_back(std::move(product)); }
    // Null when no product has the key.
    const IAPProduct* GetItemByProductKey(const std::string& key) const;

private:
    std::vector<IAPProduct> products_;
};
