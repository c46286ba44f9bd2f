/*
 * Turns the text of a game-server reply into a typed reply. ServerReplies::Read parses the text,
 * copies the common members and passes "data" to the ReadData overload for the reply's DataType.
 * Failures are graded: text that is not a JSON object becomes a transport failure, while
 * unreadable data is logged and left empty with the status kept. Callers therefore have to check
 * both Status() and data.
 */
#include "online/BaseServerResponce.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "online/GameServerOfflineEvent.h"
#include "online/ValidationResponse.h"

const char* StatusName(GameServerResponseStatus status) {
    switch (status) {
        case GameServerResponseStatus::Ok:
            return "Ok";
        case GameServerResponseStatus::GameError:
            return "GameError";
        case GameServerResponseStatus::ServerError:
            break;
    }
    // Also the answer for a value outside the enum.
    return "ServerError";
}

GameServerResponseStatus BaseServerResponce::Status() const {
    if (status == GameServerResponseStatuses::STATUS_OK) return GameServerResponseStatus::Ok;
    if (status == GameServerResponseStatuses::STATUS_WWW_ERROR) return GameServerResponseStatus::ServerError;
    return GameServerResponseStatus::GameError;
}

std::optional<SaveResponceData> SaveResponceData::Read(const Engine::Json& json) {
    if (!json.is_object()) return std::nullopt;
    const Engine::JsonNode node(json);
    SaveResponceData data;
    // An absent or null state leaves unreadableState false; only a state that is present and fails
    // to read sets it. This lets a caller tell "nothing stored" from "stored but not readable".
    if (const auto state = json.find("state"); state != json.end() && !state->is_null()) {
        std::string error;
        data.state = SaveUserData::Read(*state, &error);
        data.unreadableState = !data.state;
        if (data.unreadableState)
            Engine::Debug::LogError("Game server reply: the stored state does not read: " + error);
    }
    // A numeric date becomes decimal text, so 15 and "15" both give "15"; any other kind leaves
    // the date empty.
    if (node["date"].IsString() || node["date"].IsNumber())
        data.date = node["date"].IsString() ? node["date"].AsString() : std::to_string(node["date"].AsLong());
    data.ts = node["ts"].IsString() ? node["ts"].AsString() : std::string();
    data.uls = node["uls"].AsBool();
    data.debug = node["debug"].AsBool();
    data.qa = node["qa"].AsBool();
    return data;
}

namespace {

// The pointer parameter of these overloads is never read: its type alone selects the overload.
// This one cannot report a bad form, since a non-string value is returned as its JSON text.
std::optional<std::string> ReadData(const Engine::Json& data, std::string*) {
    return data.is_string() ? data.get<std::string>() : Engine::DumpJson(data);
}

// The error is logged with the name given in "what", and the empty result then becomes the reply's
// empty data.
template <class Record>
std::optional<Record> ReadRecord(const Engine::Json& data, const char* what) {
    std::string error;
    auto read = Engine::FromJson<Record>(data, &error);
    if (!read)
        Engine::Debug::LogError(std::string("Game server reply: the ") + what + " does not read: " + error);
    return read;
}

std::optional<LoginData> ReadData(const Engine::Json& data, LoginData*) {
    return ReadRecord<LoginData>(data, "login data");
}

std::optional<CheckData> ReadData(const Engine::Json& data, CheckData*) {
    return ReadRecord<CheckData>(data, "check data");
}

std::optional<TrackOfflineEventResponseDTO> ReadData(const Engine::Json& data,
                                                     TrackOfflineEventResponseDTO*) {
    return ReadRecord<TrackOfflineEventResponseDTO>(data, "offline events data");
}

std::optional<ValidationData> ReadData(const Engine::Json& data, ValidationData*) {
    return ReadRecord<ValidationData>(data, "validation data");
}

// Uses the record's own reader instead of ReadRecord, so a state that does not read costs only the
// state and not the date and flags beside it.
std::optional<SaveResponceData> ReadData(const Engine::Json& data, SaveResponceData*) {
    return SaveResponceData::Read(data);
}

}  // namespace

namespace ServerReplies {

template <class TReply>
TReply Read(std::string_view text) {
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(text, &error);
    // Valid JSON of another kind, such as "[]", is refused too; the log then has no parser error
    // to add. Only the size of the text is logged, not its content.
    if (!json || !json->is_object()) {
        Engine::Debug::LogError("Game server reply is not a JSON object (" + std::to_string(text.size()) +
                                " bytes)" + (error.empty() ? std::string() : ": " + error));
        return BaseServerResponce::TransportFailure<TReply>();
    }
    TReply reply;
    const Engine::JsonNode node(*json);
    // A status of another kind counts as no status: GameError.
    if (node["status"].IsString()) reply.status = node["status"].AsString();
    if (node["code"].IsNumber()) reply.code = node["code"].AsInt();
    if (node["gameErrorMessage"].IsString()) reply.gameErrorMessage = node["gameErrorMessage"].AsString();
    // BaseServerResponce has no "data" member, so for it this block is dropped at compile time and
    // DataType is never looked up.
    if constexpr (requires { reply.data; }) {
        using Data = typename TReply::DataType;
        // A null "data" counts as absent and is not logged. The typed null pointer only picks the
        // overload.
        if (const auto data = json->find("data"); data != json->end() && !data->is_null())
            reply.data = ReadData(*data, static_cast<Data*>(nullptr));
    }
    return reply;
}

// The template's body is visible only here, so each reply type has to be instantiated in this list
// or its callers will not link. A new DataType needs a ReadData overload as well.
template BaseServerResponce Read<BaseServerResponce>(std::string_view);
template GameServerResponse<> Read<GameServerResponse<>>(std::string_view);
template LoginResponse Read<LoginResponse>(std::string_view);
template SaveResponce Read<SaveResponce>(std::string_view);
template CheckResponce Read<CheckResponce>(std::string_view);
template TrackOfflineEventResponse Read<TrackOfflineEventResponse>(std::string_view);
template ValidationResponse Read<ValidationResponse>(std::string_view);

}  // namespace ServerReplies
