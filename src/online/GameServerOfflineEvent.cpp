/*
 * Builds offline event records and converts them, their per-session packs and the stored history
 * to JSON and back. Writing nests downwards: the history writes its packs, a pack writes its
 * events, and an event adds its type by name. Reading follows the same path and throws at the
 * first element that does not fit, so one bad event rejects the whole history.
 */
#include "online/GameServerOfflineEvent.h"

#include <array>
#include <stdexcept>

#include "core/player_data/ProgressData.h"
#include "core/settings/Constants.h"
#include "engine/Clock.h"

namespace {

using Type = GameServerOfflineEventType;

// Indexed by the number of GameServerOfflineEventType, so the order here must follow the enum:
// SendTransaction is 3 and finds "SEND_TRANSACTION". A new kind needs its name at the matching
// place and a larger array size.
constexpr std::array<std::string_view, 8> kTypeNames = {
    "CONNECT",        "SET_LEVEL",       "DISCONNECT",       "SEND_TRANSACTION", "TRANSACTION_RESULT",
    "PROGRESS_START", "PROGRESS_FINISH", "PRODUCT_MOVEMENTS"};

// The members of an event kind are numbers and texts.
void CheckRest(const Engine::Json& rest) {
    // Null is the usual value of a kind without members of its own. Inside an object, a nested
    // object, array, boolean or null is refused.
    if (rest.is_null()) return;
    if (!rest.is_object()) throw std::runtime_error("an event's \"rest\" is not an object");
    for (const auto& [key, value] : rest.items())
        if (!value.is_number() && !value.is_string())
            throw std::runtime_error("an event's \"rest\" member \"" + key + "\" is not a number or a text");
}

Engine::Json EventsJson(const std::vector<GameServerOfflineEvent>& events) {
    Engine::Json list = Engine::Json::array();
    for (const GameServerOfflineEvent& event : events) list.push_back(event.ToJson());
    return list;
}

}  // namespace

// Copies the level, coins, keys and lives from the progress. The booster counts are not filled
// here and keep their zeros, and the status starts as Waiting.
GameServerOfflineEvent GameServerOfflineEvent::Make(ProgressData* progress, Type type, bool online,
                                                    std::int64_t time, Engine::Json rest) {
    GameServerOfflineEvent event;
    event.eventType = type;
    if (progress) {
        event.level = progress->BubblesLevel;
        event.coins = progress->Coins();
        event.keys = progress->Stars();
        event.lives = progress->Hearts;
    }
    // Zero means "now", so an event cannot be stamped with time 0 itself.
    event.time = time != 0 ? time : Engine::DeviceClock::UnixMilliseconds();
    event.online = online;
    event.rest = std::move(rest);
    return event;
}

std::string GameServerOfflineEvent::type() const {
    const auto index = static_cast<std::size_t>(eventType);
    // A value outside the table comes back as its number, so 9 gives "9". The setter below does
    // not accept such a text, so an event written that way cannot be read again.
    return index < kTypeNames.size() ? std::string(kTypeNames[index]) : std::to_string(index);
}

// The match is exact, case included, and eventType keeps its value when no name fits.
void GameServerOfflineEvent::type(std::string_view name) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        if (kTypeNames[i] == name) {
            eventType = static_cast<Type>(i);
            return;
        }
    }
    throw std::invalid_argument("Not supported event type " + type());
}

Engine::Json GameServerOfflineEvent::ToJson() const {
    Engine::Json json = Engine::ToJson(*this);
    // JsonVisit covers neither eventType nor Status. The type is therefore added here by name,
    // while the status is not written: an event that was Sent when stored is Waiting after it is
    // read.
    json["type"] = type();
    return json;
}

GameServerOfflineEvent GameServerOfflineEvent::FromJson(const Engine::Json& json) {
    GameServerOfflineEvent event;
    std::string error;
    // The object test comes first and skips ReadJson, which leaves the error text empty; that is
    // how the message tells a non-object from a field that failed.
    if (!json.is_object() || !Engine::ReadJson(json, event, &error))
        throw std::runtime_error("an event does not read: " + (error.empty() ? "not an object" : error));
    // JsonVisit takes "rest" as free JSON, so its shape has to be checked separately.
    CheckRest(event.rest);
    const auto name = json.find("type");
    if (name == json.end() || !name->is_string()) throw std::runtime_error("an event has no \"type\" text");
    event.type(name->get<std::string>());
    return event;
}

bool GameServerOfflineEventsPack::IsAuthorized(GameServerAuthType authType) const {
    if (authType != GameServerAuthType::Session) throw std::logic_error("Auth not implemented");
    // Both an empty id and the placeholder session mean that no login stands behind these events.
    return !_sessionId.empty() && _sessionId != Constants::UNAUTHORIZED_SESSION;
}

std::string GameServerOfflineEventsPack::GetAuthorizationString(GameServerAuthType authType) const {
    if (authType != GameServerAuthType::Session) throw std::logic_error("Auth not implemented");
    return "Session " + _sessionId;
}

Engine::Json GameServerOfflineEventsPack::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["sid"] = _sessionId;
    json["list"] = EventsJson(_list);
    return json;
}

GameServerOfflineEventsPack GameServerOfflineEventsPack::FromJson(const Engine::Json& json) {
    if (!json.is_object()) throw std::runtime_error("a pack is not an object");
    const auto sid = json.find("sid");
    if (sid == json.end() || !sid->is_string()) throw std::runtime_error("a pack has no \"sid\" text");
    GameServerOfflineEventsPack pack(sid->get<std::string>());
    // A missing or null list gives an empty pack, while a missing "sid" is an error, since a pack
    // without its session could not be authorized.
    if (const auto list = json.find("list"); list != json.end() && !list->is_null()) {
        if (!list->is_array()) throw std::runtime_error("a pack's \"list\" is not an array");
        pack._list.reserve(list->size());
        for (const Engine::Json& event : *list) pack._list.push_back(GameServerOfflineEvent::FromJson(event));
    }
    return pack;
}

std::string OfflineEventsPackDTO::ToString() const {
    Engine::Json json = Engine::Json::object();
    json["actions"] = EventsJson(actions);
    json["time"] = time;
    return Engine::DumpJson(json);
}

std::string SessionsDTO::ToString() const {
    Engine::Json packs = Engine::Json::array();
    for (const GameServerOfflineEventsPack& pack : Packs) packs.push_back(pack.ToJson());
    Engine::Json json = Engine::Json::object();
    json["Packs"] = std::move(packs);
    json["BreakSid"] = BreakSid;
    // An absent event is written as null, which Parse treats like a missing member.
    json["BreakEvent"] = BreakEvent ? BreakEvent->ToJson() : Engine::Json();
    return Engine::DumpJson(json);
}

SessionsDTO SessionsDTO::Parse(std::string_view text) {
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(text, &error);
    if (!json) throw std::runtime_error("not JSON: " + error);
    if (!json->is_object()) throw std::runtime_error("not a JSON object");
    // The three members are optional on reading: "{}" gives a history with no packs, an empty
    // BreakSid and no BreakEvent. A member that is present with the wrong type throws.
    SessionsDTO sessions;
    if (const auto packs = json->find("Packs"); packs != json->end() && !packs->is_null()) {
        if (!packs->is_array()) throw std::runtime_error("\"Packs\" is not an array");
        for (const Engine::Json& pack : *packs)
            sessions.Packs.push_back(GameServerOfflineEventsPack::FromJson(pack));
    }
    if (const auto sid = json->find("BreakSid"); sid != json->end() && !sid->is_null()) {
        if (!sid->is_string()) throw std::runtime_error("\"BreakSid\" is not a text");
        sessions.BreakSid = sid->get<std::string>();
    }
    if (const auto event = json->find("BreakEvent"); event != json->end() && !event->is_null())
        sessions.BreakEvent = GameServerOfflineEvent::FromJson(*event);
    return sessions;
}
