#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "online/BaseServerResponce.h"
#include "online/IGameServerCredentials.h"

class ProgressData;

// The kinds of offline event; each goes on the wire by its name.
enum class GameServerOfflineEventType : std::int32_t {
    Connect = 0,
    SetLevel = 1,
    Disconnect = 2,
    SendTransaction = 3,
    TransactionResult = 4,
    ProgressStart = 5,
    ProgressFinish = 6,
    ProductMovements = 7,
};

// Sent: part of a send in flight.
enum class GameServerOfflineEventStatus : std::int32_t { Waiting = 0, Sent = 1 };

// One record of the player's state at a moment of a session.
struct GameServerOfflineEvent {
    GameServerOfflineEventType eventType = GameServerOfflineEventType::Connect;
    int level = 0;
    int coins = 0;
    // The runes.
    int keys = 0;
    int boosterHammer = 0;
    int boosterTwoBombs = 0;
    int boosterLightning = 0;
    int boosterDynamiteAndLightning = 0;
    int lives = 0;
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t time = 0;
    // A login succeeded in this run.
    bool online = false;
    // The event kind's own members (numbers and texts); null when it has none.
    Engine::Json rest;
    GameServerOfflineEventStatus Status = GameServerOfflineEventStatus::Waiting;

    // From the progress (none reads as zeros) at `time`, or now when it is 0.
    static GameServerOfflineEvent Make(ProgressData* progress, GameServerOfflineEventType type, bool online,
                                       std::int64_t time, Engine::Json rest = nullptr);

    // The wire name of the type ("CONNECT").
    std::string type() const;
    // Sets the type from its wire name; throws std::invalid_argument "Not supported event type " + the
    // current type's name for any other.
    void type(std::string_view name);

    // The wire form, which is also the stored one.
    Engine::Json ToJson() const;
    // Throws std::runtime_error (std::invalid_argument for the type) when the object is not an event.
    static GameServerOfflineEvent FromJson(const Engine::Json& json);

    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("level", self.level);
        visit("coins", self.coins);
        visit("keys", self.keys);
        visit("booster_hammer", self.boosterHammer);
        visit("booster_two_bombs", self.boosterTwoBombs);
        visit("booster_lightning", self.boosterLightning);
        visit("booster_dynamite_and_lightning", self.boosterDynamiteAndLightning);
        visit("lives", self.lives);
        visit("time", self.time);
        visit("online", self.online);
        visit("rest", self.rest);
    }
};

// The events of one game-server session, in the order they were made; authorized by that session.
class GameServerOfflineEventsPack : public IGameServerCredentials {
public:
    GameServerOfflineEventsPack() = default;
    explicit GameServerOfflineEventsPack(std::string sessionId) : _sessionId(std::move(sessionId)) {}

    const std::string& SessionId() const { return _sessionId; }
    std::vector<GameServerOfflineEvent>& List() { return _list; }
    const std::vector<GameServerOfflineEvent>& List() const { return _list; }
    bool IsEmpty() const { return _list.empty(); }

    // Session only: authorized when the session id is neither empty nor "UNAUTH". Any other kind throws
    // std::logic_error "Auth not implemented".
    bool IsAuthorized(GameServerAuthType authType) const override;
    std::string GetAuthorizationString(GameServerAuthType authType) const override;

    // {"sid", "list"}.
    Engine::Json ToJson() const;
    static GameServerOfflineEventsPack FromJson(const Engine::Json& json);

private:
    std::string _sessionId;
    std::vector<GameServerOfflineEvent> _list;
};

// The body of "track.offline".
struct OfflineEventsPackDTO {
    std::vector<GameServerOfflineEvent> actions;
    // Milliseconds since 1970-01-01 UTC when the body was made.
    std::int64_t time = 0;

    std::string ToString() const;
};

// The data of the "track.offline" reply: the session the server hands over, if any.
struct TrackOfflineEventResponseDTO {
    std::string session;
    ENGINE_JSON_FIELDS(session)
};
using TrackOfflineEventResponse = GameServerResponse<TrackOfflineEventResponseDTO>;

// The stored history: the packs, the session current when it was written and a Disconnect event of that
// moment.
struct SessionsDTO {
    std::vector<GameServerOfflineEventsPack> Packs;
    std::string BreakSid;
    std::optional<GameServerOfflineEvent> BreakEvent;

    std::string ToString() const;
    // Throws std::exception when the text is not a history.
    static SessionsDTO Parse(std::string_view text);
};
