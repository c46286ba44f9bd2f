// A game-server reply into each reply record: whatever the bytes, the record's status follows its status
// text exactly, a text that is not a JSON object reads as a failed transfer without data, and a save reply's
// state is either read or marked unreadable; a versions reply gives both numbers only from a "data" object
// that holds them. The offline events and validation replies keep their data only when it reads whole.

#include <cstdint>

#include "FuzzSupport.h"
#include "engine/Json.h"
#include "online/BaseServerResponce.h"
#include "online/GameServerOfflineEvent.h"
#include "online/Server.h"
#include "online/ValidationResponse.h"

namespace {

void CheckMapping(const BaseServerResponce& reply) {
    const std::string& status = reply.RawStatus();
    const GameServerResponseStatus expected = status == "ok"         ? GameServerResponseStatus::Ok
                                              : status == "WWWerror" ? GameServerResponseStatus::ServerError
                                                                     : GameServerResponseStatus::GameError;
    FUZZ_CHECK(reply.Status() == expected);
}

template <class TReply>
void ReadInto(std::string_view text, bool isObject) {
    const TReply reply = ServerReplies::Read<TReply>(text);
    CheckMapping(reply);
    if (!isObject) {
        FUZZ_CHECK(reply.Status() == GameServerResponseStatus::ServerError);
        FUZZ_CHECK(reply.code == 0);
        if constexpr (requires { reply.data; }) FUZZ_CHECK(!reply.data);
    }
}

// "track.offline": a handed-over session comes only from a text member.
void ReadOfflineEventsReply(std::string_view text, bool isObject) {
    ReadInto<TrackOfflineEventResponse>(text, isObject);
    const auto reply = ServerReplies::Read<TrackOfflineEventResponse>(text);
    if (reply.data && !reply.data->session.empty()) {
        const auto json = Engine::ParseJson(text);
        FUZZ_CHECK(json && (*json)["data"]["session"].is_string());
    }
}

// "track.deposit": data with a test flag only from a true member.
void ReadValidationReply(std::string_view text, bool isObject) {
    ReadInto<ValidationResponse>(text, isObject);
    const auto reply = ServerReplies::Read<ValidationResponse>(text);
    if (reply.data && reply.data->test) {
        const auto json = Engine::ParseJson(text);
        FUZZ_CHECK(json && (*json)["data"]["test"] == true);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    const std::string_view text = Fuzz::AsText(data, size);
    std::string error;
    const auto json = Engine::ParseJson(text, &error);
    const bool isObject = json && json->is_object();
    ReadInto<BaseServerResponce>(text, isObject);
    ReadInto<GameServerResponse<>>(text, isObject);
    ReadInto<LoginResponse>(text, isObject);
    ReadInto<SaveResponce>(text, isObject);
    // A state that does not read is marked, never half-kept.
    if (const SaveResponce save = ServerReplies::Read<SaveResponce>(text); save.data)
        FUZZ_CHECK(!(save.data->unreadableState && save.data->state));
    ReadInto<CheckResponce>(text, isObject);
    ReadOfflineEventsReply(text, isObject);
    ReadValidationReply(text, isObject);
    std::string why;
    const auto versions = Server::ParseVersions(std::string(text), &why);
    FUZZ_CHECK(versions.has_value() == why.empty());
    if (versions) {
        FUZZ_CHECK(isObject);
        const Engine::Json& data = (*json)["data"];
        FUZZ_CHECK(data.is_object() && data.contains("android") && data.contains("androidLeast"));
    }
    return 0;
}
