#pragma once

#include <cstddef>
#include <string>

#include "analytics/AnalyticsSink.h"

namespace Norvanes::Analytics {

// One field of an event record as the sinks write it: its key, how it is read off the record, and whether
// only the back-office sink takes it.
template <class Record>
struct EventField {
    const char* key;
    AnalyticsValue (*value)(const Record&);
    bool backOfficeOnly = false;
};

// The sink's event of that name from the record: the table's fields that the sink takes, in the table's
// order.
template <class Record, std::size_t N>
AnalyticsEvent MakeEvent(const char* sink, const char* name, const Record& record,
                         const EventField<Record> (&table)[N]) {
    const bool backOffice = std::string(sink) == AnalyticsSink::BACK_OFFICE;
    AnalyticsEvent event{sink, name, {}};
    for (const EventField<Record>& field : table)
        if (backOffice || !field.backOfficeOnly) event.Put(field.key, field.value(record));
    return event;
}

}  // namespace Norvanes::Analytics
