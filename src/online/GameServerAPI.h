#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Bytes.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "online/BaseServerResponce.h"
#include "online/IGameServerCredentials.h"

// One game-server request: the operation path, the body (a text that holds JSON, or a record whose ToString
// is its JSON; none sends "{}") and the callback that receives the reply.
template <class TRequest, class TReply>
struct GameServerPostRequest {
    std::string path;
    std::optional<TRequest> postData;
    std::function<void(const TReply&)> callback;
};

// The transport of every GameServer request; a child of the Core object. Each request is one routine: POST
// base address + "v2/" + path with its headers, then the reply record to the callback on a later frame.
class GameServerAPI : public Engine::Component {
public:
    // Replies may be this long ("state.load" holds a whole save); a longer one fails as a transfer.
    static constexpr std::size_t kLoadReplyLimit = 8u << 20;
    static constexpr std::size_t kReplyLimit = 256u << 10;
    // Seconds of real time a request may take; then it fails as a transfer.
    static constexpr double kRequestTimeout = 30;

    // Starts the request and returns at once. With credentials, "Authorization" is their header for
    // authType; a body of its own is signed ("X-Signature"). A failed transfer, an HTTP error status or a
    // reply that is not JSON reaches the callback as status "WWWerror" without data.
    template <class TRequest, class TReply>
    void Post(GameServerPostRequest<TRequest, TReply> request, const IGameServerCredentials* credentials,
              GameServerAuthType authType);

    // Called when the server answers a request under a session with 401, the session having ended (sessions
    // end after a time without use), with the credentials the request was sent with (only to compare: they
    // may be gone by then); their owner logs in again on its next call.
    using SessionEnded = std::function<void(const IGameServerCredentials* credentials)>;
    void SetSessionEndedHandler(SessionEnded handler) { sessionEnded_ = std::move(handler); }

    // Base64 of HMAC-SHA1 over the body bytes, keyed with the signing key's bytes.
    static std::string Signature(std::string_view body, Engine::ByteView key);
    // The request and reply log: the debug switch, and never in the Production environment.
    static bool IsDebugLogOn();

private:
    // The reply text; none when the transfer failed.
    using Done = std::function<void(const std::optional<std::string>& reply)>;
    // Called, before Done, when the server refused the request's credentials with 401.
    using Refused = std::function<void()>;

    void Send(std::string path, std::optional<std::string> body, std::optional<std::string> authorization,
              Done done, Refused refused);
    static Engine::Routine PostRoutine(std::string path, std::optional<std::string> body,
                                       std::optional<std::string> authorization, Done done, Refused refused);

    SessionEnded sessionEnded_;

    template <class TRequest>
    static std::string BodyText(const TRequest& body) {
        if constexpr (std::is_convertible_v<const TRequest&, std::string_view>)
            return std::string(body);
        else
            return body.ToString();
    }
};

template <class TRequest, class TReply>
void GameServerAPI::Post(GameServerPostRequest<TRequest, TReply> request,
                         const IGameServerCredentials* credentials, GameServerAuthType authType) {
    std::optional<std::string> authorization;
    if (credentials) authorization = credentials->GetAuthorizationString(authType);
    std::optional<std::string> body;
    if (request.postData) body = BodyText(*request.postData);
    Refused refused;
    if (credentials && authType == GameServerAuthType::Session && sessionEnded_)
        refused = [handler = sessionEnded_, credentials] { handler(credentials); };
    Send(
        std::move(request.path), std::move(body), std::move(authorization),
        [callback = std::move(request.callback)](const std::optional<std::string>& reply) {
            if (!callback) return;
            callback(reply ? ServerReplies::Read<TReply>(*reply)
                           : BaseServerResponce::TransportFailure<TReply>());
        },
        std::move(refused));
}
