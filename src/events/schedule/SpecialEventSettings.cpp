/*
 * Checks the authored entries, builds event items from them and hands out clones by id, so that
 * callers can date their copy freely. Lookups find nothing until SetData has filled the items.
 */
#include "events/schedule/SpecialEventSettings.h"

#include <set>

#include "events/schedule/EventController.h"

std::string SpecialEventSettings::Check() const {
    std::set<std::string> ids;
    for (const EventItem::Authored& entry : entries) {
        // The insert both records the id and reports a repeat, so the second entry of an id fails.
        if (entry.id.empty() || !ids.insert(entry.id).second) return "items.id";
        if (entry.pack < 1 || entry.pack > EventController::kPackages) return "items.pack";
        if (entry.m_StartDate < 0) return "items.m_StartDate";
        if (entry.m_EndDate < 0) return "items.m_EndDate";
    }
    return {};
}

void SpecialEventSettings::SetData() {
    // Clearing first keeps a repeated call from doubling the items.
    items.clear();
    for (const EventItem::Authored& entry : entries) items.push_back(std::make_shared<EventItem>(entry));
}

std::shared_ptr<EventItem> SpecialEventSettings::GetItem(const std::string& id) const {
    // Clone returns the base node type, hence the cast back to EventItem.
    for (const auto& item : items)
        if (item && item->id == id) return std::dynamic_pointer_cast<EventItem>(item->Clone());
    return nullptr;
}

bool SpecialEventSettings::TryGetItem(const std::string& id, std::shared_ptr<EventItem>& item) const {
    item = GetItem(id);
    return item != nullptr;
}
