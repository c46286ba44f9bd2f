#pragma once

#include <string>

namespace Norvanes::Analytics::DevToDevAnalytics {

struct RealPaymentContainer {
    std::string PaymentId;  // the store transaction id
    float InAppPrice = 0;   // in the local currency
    std::string InAppName;  // the product key
    std::string InAppCurrencyCode;
};

// A confirmed real-money payment.
class RealPaymentNative_Event {
public:
    void Send(const RealPaymentContainer& container);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
