/*
 * Decides which once-only player milestones are due and reports them to the attribution and
 * social-network sinks. Deposit and Retention test flags in the progress data, then give Send the
 * matching flag and the pair of methods to call. Purchase has no flag, so each call sends a
 * report. AnalyticsController::Init must have run before, because the sinks are used without a
 * null check.
 */
#include "analytics/AnalyticsMilestones.h"

#include <cstdint>

#include "analytics/AnalyticsController.h"
#include "analytics/AppsFlyerWrapper.h"
#include "analytics/FacebookAnalyticsWrapper.h"
#include "core/player_data/StorageController.h"
#include "engine/Text.h"

namespace Norvanes::Analytics {

namespace {

using Attribution = void (AppsFlyerWrapper::*)();
using Social = void (FacebookAnalyticsWrapper::*)();

void Send(AnalyticsController& analytics, StorageController& storage, bool& flag, Attribution attribution,
          Social social) {
    (analytics.AppsFlyer()->*attribution)();
    (analytics.FacebookAnalytics()->*social)();
    // The flag refers into the progress data, so it has to be set before SaveAll for the save to
    // contain it.
    flag = true;
    storage.SaveAll();
}

// The window of a retention day: from that day to one day less a second after it.
bool InWindow(std::uint32_t age, std::uint32_t from) {
    constexpr std::uint32_t kDayLessASecond = 86399;
    // One unsigned comparison tests both ends, because an age below from wraps to a huge number.
    // With from 604800, ages 604800 and 691199 give 0 and 86399 and pass; 691200 gives 86400 and
    // fails, and 604799 gives 4294967295 and fails.
    return age - from <= kDayLessASecond;
}

}  // namespace

void AnalyticsMilestones::Deposit(AnalyticsController& analytics, StorageController& storage) {
    ProgressData* progress = storage.Progress();
    // One call sends at most one milestone: the first purchase sets the first flag and stops,
    // which leaves the second deposit to a later purchase.
    if (!progress->Analytics_Is_FirstDeposit && !progress->Analytics_Is_SecondDeposit)
        Send(analytics, storage, progress->Analytics_Is_FirstDeposit, &AppsFlyerWrapper::FirstDeposit,
             &FacebookAnalyticsWrapper::FirstDeposit);
    else if (progress->Analytics_Is_FirstDeposit && !progress->Analytics_Is_SecondDeposit)
        Send(analytics, storage, progress->Analytics_Is_SecondDeposit, &AppsFlyerWrapper::SecondDeposit,
             &FacebookAnalyticsWrapper::SecondDeposit);
}

void AnalyticsMilestones::Purchase(AnalyticsController& analytics, const std::string& productKey,
                                   const std::string& transactionId, const std::string& sourceTypeId,
                                   float localPrice, const std::string& currencyCode, int coinValue) {
    DTOBuyIap data;
    data.ConternType = sourceTypeId;
    data.Revenue = Engine::Text::Format("{0}", localPrice);
    data.Currency = currencyCode;
    data.Quantity = std::to_string(coinValue);
    // ResultTransaction drops every result but Authorized, so another value here would send
    // nothing.
    analytics.AppsFlyer()->ResultTransaction(data, TXN_RESULT::Authorized, productKey, transactionId, false);
}

void AnalyticsMilestones::Retention(AnalyticsController& analytics, StorageController& storage,
                                    long long now) {
    constexpr std::uint32_t kDay7 = 604800, kDay30 = 2592000;
    ProgressData* progress = storage.Progress();
    // Both times are narrowed before they are subtracted: a clock 10 seconds behind the creation
    // time gives 4294967286, which lies in neither window.
    const std::uint32_t age =
        static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(progress->CreateTime);
    // The windows do not overlap, and a missed one is not made up for: a player who stays away for
    // the whole of day 7 gets no day-7 event on day 9.
    if (InWindow(age, kDay7) && !progress->Analytics_Is_DayRetention_7)
        Send(analytics, storage, progress->Analytics_Is_DayRetention_7, &AppsFlyerWrapper::Day_7_Retention,
             &FacebookAnalyticsWrapper::Day_7_Retention);
    else if (InWindow(age, kDay30) && !progress->Analytics_Is_DayRetention_30)
        Send(analytics, storage, progress->Analytics_Is_DayRetention_30, &AppsFlyerWrapper::Day_30_Retention,
             &FacebookAnalyticsWrapper::Day_30_Retention);
}

}  // namespace Norvanes::Analytics
