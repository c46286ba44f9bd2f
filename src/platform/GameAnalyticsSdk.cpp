/*
 * Turns each analytics call into one entry of the shared SDK call log. The methods build an
 * argument list in the order of their signature and pass it to the local Record, which adds the
 * sink name; the object itself keeps no state.
 */
#include "platform/GameAnalyticsSdk.h"

namespace Platform {

namespace {

void Record(const char* method, std::vector<SdkArgument> arguments) {
    SdkCallLog::Record(DesktopGameAnalyticsSdk::kSink, method, std::move(arguments));
}

// The braces accept this conversion because widening an int to 64 bits cannot lose a value; int
// arguments go through here so that they are recorded as std::int64_t.
SdkArgument Whole(int value) {
    return std::int64_t{value};
}

}  // namespace

void DesktopGameAnalyticsSdk::CustomEvent(const std::string& name, const SdkParameters& parameters) {
    Record("customEvent", {name, parameters});
}

void DesktopGameAnalyticsSdk::Tutorial(int step) {
    Record("tutorial", {Whole(step)});
}

void DesktopGameAnalyticsSdk::LevelUp(int level, const SdkParameters& resources) {
    Record("levelUp", {Whole(level), resources});
}

void DesktopGameAnalyticsSdk::CurrencyAccrual(int amount, const std::string& currencyName, int accrualType) {
    Record("currencyAccrual", {Whole(amount), currencyName, Whole(accrualType)});
}

void DesktopGameAnalyticsSdk::InAppPurchase(const std::string& purchaseId, const std::string& purchaseType,
                                            int amount, int price, const std::string& currency) {
    Record("inAppPurchase", {purchaseId, purchaseType, Whole(amount), Whole(price), currency});
}

void DesktopGameAnalyticsSdk::RealPayment(const std::string& paymentId, float inAppPrice,
                                          const std::string& inAppName,
                                          const std::string& inAppCurrencyISOCode) {
    // The float is widened, not rounded: 0.99f is recorded as about 0.9900000095.
    Record("realPayment", {paymentId, static_cast<double>(inAppPrice), inAppName, inAppCurrencyISOCode});
}

void DesktopGameAnalyticsSdk::StartProgressionEvent(const std::string& name,
                                                    const SdkParameters& parameters) {
    Record("startProgressionEvent", {name, parameters});
}

void DesktopGameAnalyticsSdk::EndProgressionEvent(const std::string& name, const ProgressionEndParams& p) {
    // The struct is flattened into six arguments, with the spent and earned sets last as one
    // argument each.
    Record("endProgressionEvent",
           {name, Whole(p.difficulty), p.successfulCompletion, Whole(p.duration), p.spent, p.earned});
}

void DesktopGameAnalyticsSdk::SetUserId(const std::string& id) {
    Record("setUserId", {id});
}

}  // namespace Platform
