#pragma once

#include "analytics/backoffice/Quest_Event.h"

namespace Norvanes::Analytics {

using BackOfficeAnalytics::QuestContainer;

// A quest's step ("Quest") of the game analytics: the first seven values of the record.
class Quest_Event {
public:
    static constexpr const char* EVENT_NAME = "Quest";

    explicit Quest_Event(const char* sink) : sink_(sink) {}

    void Send(const QuestContainer& container);

private:
    const char* sink_;
};

}  // namespace Norvanes::Analytics
