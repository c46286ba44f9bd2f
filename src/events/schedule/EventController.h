#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/schedule/EventItem.h"
#include "events/schedule/SpecialEventSettings.h"

// The game server's event list as timed event items: each known event gets the current two-day window of
// its weekly schedule, and that window's package becomes the siege day.
class EventController {
public:
    // A week of the schedule, a window's length, and the weeks looked at.
    static constexpr int kWeek = 604800;
    static constexpr int kWindow = 172800;
    static constexpr int kWeeks = 50;
    static constexpr int kPackages = 6;

    struct EventDate {
        int startDate = 0;
        int packageId = 0;
    };
    // Asks for the event list and calls back with (reply not empty, reply).
    using EventsRequest = std::function<void(std::function<void(bool, const std::string&)>)>;

    // Settings from the bundle loader, the list from the game server.
    EventController();
    // The given settings (none: every id is unknown) and request (none: nothing is asked).
    EventController(std::shared_ptr<const SpecialEventSettings> settings, EventsRequest request);

    void Init();
    void OnGotSpecialEvents(bool success, const std::string& reply);
    // Dates the reply's known events. A reply that is not an object with a "data" array changes nothing;
    // a record that cannot be read is skipped (logged) and the others are read.
    void AddEventByJson(const std::string& reply);
    // Starts every available item.
    void StartEvents();
    // The time left as "hh:mm:ss", the hours whole.
    std::string GetTimeLeft(const EventItem& item) const;
    int GetTime(const EventItem& item) const;
    // The answer for the last item: available and the siege not yet won through.
    bool CheckForEnable() const;
    void ShowSpecialEventNotificationOnLocation() {}

    // The dated items in the order they were added.
    const std::vector<std::shared_ptr<EventItem>>& Events() const { return _Events; }
    EventItem* FindEvent(const std::string& id) const;

    std::shared_ptr<const SpecialEventSettings> Settings;

private:
    // Gives the item the window of the weeks from `start` that holds now, if any.
    void DateItem(EventItem& item, int start);

    std::vector<std::shared_ptr<EventItem>> _Events;
    std::vector<EventDate> dates;
    EventsRequest request_;
    // Replies that come after the controller has gone are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
