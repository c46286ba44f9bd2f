/*
 * Turns the server's event list into dated items. The constructor sends the request; the reply
 * goes through OnGotSpecialEvents, which parses it with AddEventByJson and then starts the
 * available items. A new id is cloned from the settings, dated by DateItem and kept only if its
 * window has not ended, while an id already held is just given new dates. The list "dates" is
 * scratch space for one parse and is empty again afterwards.
 */
#include "events/schedule/EventController.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/interfaces/IOnlineServices.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

// Null without a core or without its storage, so callers test the result before they touch the
// progress.
ProgressData* Progress() {
    if (!Core::HasInstance()) return nullptr;
    ::StorageController* storage = Core::Instance()->StorageController();
    return storage ? storage->Progress() : nullptr;
}

// A missing core, loader or asset and a thrown exception all end at the same null result. The
// exception is caught here because this runs while the default constructor prepares its arguments.
std::shared_ptr<const SpecialEventSettings> LoadSettings() {
    try {
        if (Core::HasInstance())
            if (AssetBundlesLoader* loader = Core::Instance()->AssetBundlesLoader())
                if (auto settings = loader->GetSpecialEventsSettings()) return settings;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("[x] EventController >> ") + error.what());
    }
    Engine::Debug::LogError("[x] EventController >> no SpecialEventsSettings; no event is dated");
    return nullptr;
}

// Without a core or an online service the callback is dropped uncalled, and the controller simply
// stays without events.
void AskServer(std::function<void(bool, const std::string&)> callback) {
    if (!Core::HasInstance()) return;
    if (IOnlineServices* online = Core::Instance()->Service<IOnlineServices>())
        online->GetEvents(std::move(callback));
}

// The text member, or none.
const std::string* Text(const Engine::Json& record, const char* key) {
    // The pointer leads into the parsed record, so it is valid only while that Json lives. A
    // member of another type, such as a number, counts as absent.
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

}  // namespace

EventController::EventController() : EventController(LoadSettings(), AskServer) {}

EventController::EventController(std::shared_ptr<const SpecialEventSettings> settings, EventsRequest request)
    : Settings(std::move(settings)), request_(std::move(request)) {
    // Runs in the body, when all members including alive_ are built, so a request that answers at
    // once finds a complete controller.
    Init();
}

void EventController::Init() {
    if (!request_) return;
    // The callback holds a bare this beside a weak pointer to alive_. That token dies with the
    // controller, so the expiry test has to come before the member call.
    request_([this, alive = std::weak_ptr<int>(alive_)](bool success, const std::string& reply) {
        if (!alive.expired()) OnGotSpecialEvents(success, reply);
    });
}

// A failed request leaves the items as they were. An exception while parsing is logged here and
// also skips StartEvents, but items added before it stay.
void EventController::OnGotSpecialEvents(bool success, const std::string& reply) {
    if (!success) return;
    try {
        AddEventByJson(reply);
        StartEvents();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("[x] EventController >> ") + error.what());
    }
}

EventItem* EventController::FindEvent(const std::string& id) const {
    for (const auto& item : _Events)
        if (item->id == id) return item.get();
    return nullptr;
}

// Steps week by week from the start until a window holds the current time. With now = start +
// 1300000, the windows at +0 and +604800 are over, and the one at +1209600 runs to +1382400, so
// the item gets that window and package 3. If no window matches, the item keeps the dates and pack
// it was cloned with.
void EventController::DateItem(EventItem& item, int start) {
    const std::int64_t now = DateTimeUtils::GetCurrentTime();
    int package = 1;
    // The first entry is this item's own start, so dates.back() below never refers to an earlier
    // item's weeks.
    dates.push_back({start, package});
    // Half-open: the first second belongs to the window, the second at from + kWindow does not.
    // The 64-bit start keeps the sum from overflowing an int.
    const auto matches = [&](std::int64_t from) { return from <= now && now < from + kWindow; };
    if (matches(start)) {
        item.StartDate(start);
        item.EndDate(start + kWindow);
        item.pack = package;
        return;
    }
    // Week 0 was tested above, so this covers weeks 1 to 49.
    for (int week = 1; week < kWeeks; ++week) {
        const std::int64_t from = std::int64_t{dates.back().startDate} + kWeek;
        // Later weeks start later still.
        if (from > now) return;
        package = package + 1 > kPackages ? 1 : package + 1;
        dates.push_back({static_cast<int>(from), package});
        if (matches(from)) {
            item.StartDate(static_cast<int>(from));
            item.EndDate(static_cast<int>(from + kWindow));
            item.pack = package;
            return;
        }
    }
}

void EventController::AddEventByJson(const std::string& reply) {
    dates.clear();
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(reply, &error);
    // The default iterator is only a placeholder; the tests below check for an object first, so it
    // is never compared or followed.
    const auto data = json && json->is_object() ? json->find("data") : Engine::Json::const_iterator{};
    if (!json || !json->is_object() || data == json->end() || !data->is_array()) {
        Engine::Debug::LogError(
            "[x] EventController >> the event list is not an object with a \"data\" array" +
            (error.empty() ? std::string() : ": " + error));
        return;
    }
    for (std::size_t i = 0; i < data->size(); ++i) {
        const Engine::Json& record = (*data)[i];
        const std::string* id = record.is_object() ? Text(record, "id") : nullptr;
        const std::string* start = record.is_object() ? Text(record, "start") : nullptr;
        const std::string* end = record.is_object() ? Text(record, "end") : nullptr;
        if (!id || !start || !end) {
            Engine::Debug::LogError("[x] EventController >> event record " + std::to_string(i + 1) +
                                    " has no text \"id\", \"start\" and \"end\"; skipped");
            continue;
        }
        // An id already held takes both dates as sent, without the weekly search, and keeps its
        // pack.
        if (EventItem* held = FindEvent(*id)) {
            held->StartDate(DateTimeUtils::ParceDateString(*start));
            held->EndDate(DateTimeUtils::ParceDateString(*end));
            continue;
        }
        std::shared_ptr<EventItem> item;
        // The settings hand out a clone, so dating it leaves the authored item untouched. An id
        // they lack is passed over without a log line.
        if (!Settings || !Settings->TryGetItem(*id, item)) continue;
        DateItem(*item, DateTimeUtils::ParceDateString(*start));
        // Drops an item whose end lies in the past, which is also how one without a matching
        // window leaves if its authored end is over.
        if (item->IsEventEnd()) continue;
        Engine::Debug::Log("PAK index: " + std::to_string(item->pack));
        // Written for each item accepted, so with several the last one added sets the day;
        // CheckForEnable looks at that same last item.
        if (ProgressData* progress = Progress())
            progress->AssaultOnTheVillage_CurrentDayInAssault = item->pack;
        _Events.push_back(std::move(item));
    }
    dates.clear();
}

void EventController::StartEvents() {
    ShowSpecialEventNotificationOnLocation();
    for (const auto& item : _Events)
        if (item->IsAvailable()) item->StartEvent();
}

int EventController::GetTime(const EventItem& item) const {
    return item.GetSecondsLeft();
}

std::string EventController::GetTimeLeft(const EventItem& item) const {
    const int left = GetTime(item);
    char text[48];
    // 93784 seconds give "26:03:04", as hours are not folded into days. The buffer has room for
    // three ints of any size.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left / 3600, left % 3600 / 60, left % 60);
    return text;
}

bool EventController::CheckForEnable() const {
    const ProgressData* progress = Progress();
    // The empty test must precede back(), which is undefined on an empty vector.
    if (_Events.empty() || !progress) return false;
    return _Events.back()->IsAvailable() && progress->AssaultOnTheVillage_CurrentProgress < 6;
}
