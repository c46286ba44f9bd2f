#pragma once

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The player's answer to the push-notification opt-in ("PushPopup"), with the level context.
class PushPopup_Event {
public:
    static constexpr const char* EVENT_NAME = "PushPopup";
    void Send(bool accepted);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
