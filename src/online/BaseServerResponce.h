#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player_data/SaveUserData.h"
#include "engine/JsonFwd.h"
#include "engine/JsonRecord.h"

// ServerError: the transport failed and no reply was read; GameError: a reply came and is not "ok".
enum class GameServerResponseStatus : std::int32_t { ServerError = 0, GameError = 1, Ok = 2 };

// How the caller of a social request expects the reply's data; it does not change how a reply is read.
enum class GameServerResponseDataType : std::int32_t { Empty = 0, JSONClass = 1, JSONArray = 2, String = 3 };

class GameServerResponseStatuses {
public:
    GameServerResponseStatuses() = delete;

    static constexpr const char* STATUS_OK = "ok";
    static constexpr const char* STATUS_ERROR = "error";
    static constexpr const char* STATUS_WWW_ERROR = "WWWerror";
    // "state.save": the server holds a newer state than the request's "previous".
    static constexpr int MISMATCH_ERROR_CODE = 100;
};

// "ServerError", "GameError" or "Ok".
const char* StatusName(GameServerResponseStatus status);

// The members every game-server reply has.
struct BaseServerResponce {
    std::string status;
    int code = 0;
    std::string gameErrorMessage;

    // "ok" is Ok and "WWWerror" ServerError, exactly; any other text, or none, is GameError.
    GameServerResponseStatus Status() const;
    const std::string& RawStatus() const { return status; }
    void SetStatus(std::string text) { status = std::move(text); }

    // A reply of a transfer that failed: status "WWWerror", nothing else.
    template <class TReply>
    static TReply TransportFailure() {
        TReply reply;
        reply.SetStatus(GameServerResponseStatuses::STATUS_WWW_ERROR);
        return reply;
    }
};

// A reply with a "data" member; none when the reply had no readable one. The plain form reads it as text: a
// JSON string as it stands, any other value as its JSON text.
template <class T = std::string>
struct GameServerResponse : BaseServerResponce {
    using DataType = T;
    std::optional<T> data;
};

// "link.login": the account the server holds for this installation.
struct LoginData {
    std::string id;
    std::string token;
    std::string session;
    // The outside service that tied the player to an account other than the local one.
    std::string reason;
    std::vector<std::string> ab;
    ENGINE_JSON_FIELDS(id, token, session, reason, ab)
};
using LoginResponse = GameServerResponse<LoginData>;

// "state.load" and "state.save".
struct SaveResponceData {
    std::optional<SaveUserData> state;
    // The server's date of the stored state, a decimal number in text.
    std::optional<std::string> date;
    std::string ts;
    bool uls = false;
    bool debug = false;
    bool qa = false;
    // The reply held a state that this build cannot read (a newer client's, or a damaged one).
    bool unreadableState = false;

    // A state that does not read is left out (logged, unreadableState set); the other members read
    // leniently.
    static std::optional<SaveResponceData> Read(const Engine::Json& json);
};
using SaveResponce = GameServerResponse<SaveResponceData>;

// "state.check": what waits on the server. The payments are carried, not read by the client.
struct PaymentItem {
    std::string product;
    std::string quantity;
    ENGINE_JSON_FIELDS(product, quantity)
};
struct PaymentsData {
    std::string status;
    std::string id;
    bool isNewPayment = false;
    int test = 0;
    std::vector<PaymentItem> items;
    ENGINE_JSON_FIELDS(status, id, isNewPayment, test, items)
};
struct CheckData {
    // Waiting lives requests and gifts.
    int requests = 0;
    int gifts = 0;
    std::vector<PaymentsData> payments;
    std::int64_t ts = 0;
    ENGINE_JSON_FIELDS(requests, gifts, payments, ts)
};
using CheckResponce = GameServerResponse<CheckData>;

namespace ServerReplies {

// Reads a reply text into TReply: members by name, absent ones keep their defaults, a "data" of the wrong
// form is left out. Text that is not a JSON object gives a transport failure (logged), so a server answering
// garbage reads like no server at all. Made for BaseServerResponce, GameServerResponse<>, LoginResponse,
// SaveResponce, CheckResponce, TrackOfflineEventResponse and ValidationResponse.
template <class TReply>
TReply Read(std::string_view text);

}  // namespace ServerReplies
