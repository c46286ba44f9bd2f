#pragma once

namespace Norvanes::Analytics::BackOfficeAnalytics {

// A souvenir installed from the journal ("JournalSouvenirs"), at the current main level.
class JournalSouvenirs_Events {
public:
    static constexpr const char* EVENT_NAME = "JournalSouvenirs";
    void Send();
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
