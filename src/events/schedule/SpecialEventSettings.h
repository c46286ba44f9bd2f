#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "events/schedule/EventItem.h"

// The known special events, "SpecialEventsSettings" of bundle "settings", read whole or refused: every item
// with an id of its own, a package from 1 to 6 and no date below 0.
struct SpecialEventSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "SpecialEventSettings";

    // The file's items, as read.
    std::vector<EventItem::Authored> entries;
    // The items made from them.
    std::vector<std::shared_ptr<EventItem>> items;

    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("items", self.entries);
    }
    // The first unsound member's name; empty when sound.
    std::string Check() const;
    void SetData();

    // A copy of the first item of that id; none without one.
    std::shared_ptr<EventItem> GetItem(const std::string& id) const;
    bool TryGetItem(const std::string& id, std::shared_ptr<EventItem>& item) const;
};
