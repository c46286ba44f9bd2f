#include "analytics/devtodev/CurrencyEvents.h"

#include <iterator>
#include <variant>

#include "analytics/AnalyticsSink.h"
#include "analytics/devtodev/DevToDevEvent.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

namespace {

// The nine values of the back-office twin, under this sink's labels.
void Send(const AnalyticsEvent& twin, const char* amountLabel, const char* title, const char* tail) {
    const char* labels[] = {"currencyType", amountLabel, "source",   "itemId",      "currencyBalance",
                            "typeId",       "levelId",   "levelVer", "levelVerDate"};
    std::vector<DevToDevParam> params;
    for (std::size_t i = 0; i < twin.parameters.size() && i < std::size(labels); ++i) {
        const auto& [key, value] = twin.parameters[i];
        const int* number = std::get_if<int>(&value);
        const std::string* text = std::get_if<std::string>(&value);
        params.emplace_back(key.c_str(), labels[i],
                            number ? Platform::SdkValue(std::int64_t{*number})
                            : text ? Platform::SdkValue(*text)
                                   : Platform::SdkValue());
    }
    SendCustomEvent(twin.name.c_str(), title, params, tail);
}

}  // namespace

void CurrencySpent_Event::Send(const BackOfficeAnalytics::CurrencySpentContainer& container) {
    DevToDevAnalytics::Send(BackOfficeAnalytics::MakeCurrencyEvent("DevToDev", container), "currencySpent",
                            "CurrencySpent_Event", " | ");
}

void CurrencyReceived_Event::Send(const BackOfficeAnalytics::CurrencyReceivedContainer& container) {
    DevToDevAnalytics::Send(BackOfficeAnalytics::MakeCurrencyEvent("DevToDev", container), "currencyReceived",
                            "CurrencyReceived_Event", "");
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
