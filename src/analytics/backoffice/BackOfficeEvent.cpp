#include "analytics/backoffice/BackOfficeEvent.h"

#include <utility>

#include "analytics/sdk/BackOffice.h"
#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

BackOfficeEvent::BackOfficeEvent(std::string eventName, std::string_view label)
    : eventName_(std::move(eventName)), line_("[x] ANALYTICS (BackOffice) >> ") {
    line_ += label;
    line_ += " >>";
}

void BackOfficeEvent::AddLabel(std::string_view label, std::string_view value) {
    line_ += " | ";
    line_ += label;
    line_ += " = ";
    line_ += value;
}

BackOfficeEvent& BackOfficeEvent::Int(std::string_view key, std::string_view label, int value) {
    params_.PutInt(key, value);
    AddLabel(label, std::to_string(value));
    return *this;
}

BackOfficeEvent& BackOfficeEvent::Text(std::string_view key, std::string_view label,
                                       const std::optional<std::string>& value) {
    params_.PutString(key, value);
    AddLabel(label, value.value_or(""));
    return *this;
}

BackOfficeEvent& BackOfficeEvent::LogOnly(std::string_view label, int value) {
    AddLabel(label, std::to_string(value));
    return *this;
}

BackOfficeEvent& BackOfficeEvent::CloseLine() {
    line_ += " | ";
    return *this;
}

void BackOfficeEvent::Send() const {
    Engine::Debug::Log(line_);
    BackOfficeSDK::BackOffice::SendEvent(eventName_, &params_);
}

int IsDepositorClient() {
    return Core::Instance()->StorageController()->IAPHistory()->IsDepositor() ? 1 : 0;
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
