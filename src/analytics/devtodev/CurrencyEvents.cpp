#include "analytics/devtodev/CurrencyEvents.h"

#include "analytics/AnalyticsSink.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void CurrencySpent_Event::Send(const BackOfficeAnalytics::CurrencySpentContainer& container) {
    AnalyticsSink::Send(BackOfficeAnalytics::MakeCurrencyEvent(AnalyticsSink::DEV_TO_DEV, container));
}

void CurrencyReceived_Event::Send(const BackOfficeAnalytics::CurrencyReceivedContainer& container) {
    AnalyticsSink::Send(BackOfficeAnalytics::MakeCurrencyEvent(AnalyticsSink::DEV_TO_DEV, container));
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
