/*
 * Collects an event's parameters and its log line side by side, so that one chained call feeds
 * both, then sends the parameters and prints the line. Nothing leaves the object before Send.
 */
#include "analytics/backoffice/BackOfficeEvent.h"

#include "analytics/sdk/BackOffice.h"
#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

BackOfficeEvent::BackOfficeEvent(std::string_view label)
    : line_("[x] ANALYTICS (BackOffice) >> " + std::string(label) + " >>") {}

// Returns the object itself, so a chain begun on a temporary must reach Send in the same
// statement; a reference kept from it would dangle.
BackOfficeEvent& BackOfficeEvent::Int(std::string_view key, std::string_view label, int value) {
    params_.PutInt(key, value);
    return Label(label, std::to_string(value));
}

BackOfficeEvent& BackOfficeEvent::Double(std::string_view key, std::string_view label, double value) {
    params_.PutDouble(key, value);
    // The library's own text form is logged here; std::to_string would print 1.5 as "1.500000".
    return Label(label, BackOfficeSDK::ValueText(value));
}

BackOfficeEvent& BackOfficeEvent::String(std::string_view key, std::string_view label,
                                         const std::optional<std::string>& value) {
    // The parameters receive the optional itself, and only the log line turns none into empty
    // text.
    params_.PutString(key, value);
    return Label(label, value.value_or(""));
}

BackOfficeEvent& BackOfficeEvent::Label(std::string_view label, std::string_view value) {
    line_ += " | ";
    line_ += label;
    line_ += " = ";
    line_ += value;
    return *this;
}

void BackOfficeEvent::Send(const std::string& eventName, std::string_view ending) const {
    BackOfficeSDK::BackOffice::SendEvent(eventName, &params_);
    Log(ending);
}

void BackOfficeEvent::Log(std::string_view ending) const {
    Engine::Debug::Log(line_ + std::string(ending));
}

int IsDepositorClient() {
    return Core::Instance()->StorageController()->IAPHistory()->IsDepositor() ? 1 : 0;
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
