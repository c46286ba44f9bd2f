#pragma once

#include <optional>
#include <string>

// What the purchase history reads of the purchase front when it records a purchase: the catalogue's price
// of a product and the purchase source set by the window that led to the bank. The store module provides
// it.
class IPurchaseFront {
public:
    virtual ~IPurchaseFront() = default;

    // The US-dollar price of the catalogue's product of that key; none when the catalogue has no such key.
    virtual std::optional<float> PriceUSD(const std::string& key) const = 0;
    virtual std::string SourceTypeId() const = 0;
};
