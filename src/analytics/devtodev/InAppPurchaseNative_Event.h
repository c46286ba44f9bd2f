#pragma once

#include <string>

namespace Norvanes::Analytics::DevToDevAnalytics {

struct InAppPurchaseNativeContainer {
    std::string Id;    // the item bought
    std::string Type;  // where it was bought
    int Amount = 0;
    int Price = 0;
    std::string Currency;
};

// A purchase made with soft currency.
class InAppPurchaseNative_Event {
public:
    void Send(const InAppPurchaseNativeContainer& container);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
