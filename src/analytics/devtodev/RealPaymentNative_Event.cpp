/*
 * Forwards a real-money payment to the SDK's own payment call, then logs it.
 */
#include "analytics/devtodev/RealPaymentNative_Event.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "platform/Platform.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void RealPaymentNative_Event::Send(const RealPaymentContainer& c) {
    // The arguments go by position: payment id, price, product name, currency code. Three of them
    // are texts, so a swapped pair would still compile.
    Platform::GameAnalyticsSdk().RealPayment(c.PaymentId, c.InAppPrice, c.InAppName, c.InAppCurrencyCode);
    Engine::Debug::Log(
        Engine::Text::Format("[x] ANALYTICS (DevToDev) RealPaymentNative_Event >> paymentId = {0} | "
                             "inAppPrice = {1} | inAppName = "
                             "{2} | inAppCurrencyCode = {3}",
                             c.PaymentId, c.InAppPrice, c.InAppName, c.InAppCurrencyCode));
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
