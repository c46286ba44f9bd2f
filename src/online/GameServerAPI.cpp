/*
 * Carries a request from Post to its reply handler. Send picks an active object to run the routine
 * on; PostRoutine checks the address and key, posts the text and waits frame by frame for the end.
 * Each way out of the routine calls done once, with the reply text or with none, and Post turns
 * either into a reply record. Requests keep their data in their own routine and share none.
 */
#include "online/GameServerAPI.h"

#include <string_view>

#include "core/Core.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/ConstantsNetwork.h"
#include "engine/Crypto.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"

namespace {

constexpr long kUnauthorized = 401;

}  // namespace

// The 20-byte digest becomes 28 Base64 characters, the last one a "=".
std::string GameServerAPI::Signature(std::string_view body, Engine::ByteView key) {
    const Engine::Sha1Digest digest = Engine::Crypto::HmacSha1(Engine::AsBytes(body), key);
    return Engine::Crypto::Base64Encode(digest);
}

bool GameServerAPI::IsDebugLogOn() {
    const GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    return settings.DebugMode() && !settings.IsProductionBuild();
}

void GameServerAPI::Send(std::string path, std::optional<std::string> body,
                         std::optional<std::string> authorization, Done done, Refused refused) {
    // Core starts the login from its own creation, before the engine switches this child object on.
    Engine::Component* host = this;
    if (!gameObject().activeInHierarchy() && Core::HasInstance()) host = Core::Instance();
    if (!host->gameObject().activeInHierarchy()) {
        Engine::Debug::LogError("[ERROR] GameServerAPI >> " + path + ": no active object to send from");
        done(std::nullopt);
        return;
    }
    host->StartRoutine(PostRoutine(std::move(path), std::move(body), std::move(authorization),
                                   std::move(done), std::move(refused)));
}

// Static and with its parameters by value: the routine outlives the Send call, so a reference to
// the caller's strings would dangle after the first wait.
Engine::Routine GameServerAPI::PostRoutine(std::string path, std::optional<std::string> body,
                                           std::optional<std::string> authorization, Done done,
                                           Refused refused) {
    const std::string url = ConstantsNetwork::GetBaseURL() + ConstantsNetwork::NEW_API_REQUEST + path;
    const bool production = BuiltInSettings::GetGeneralSettings().IsProductionBuild();
    // Looked up only for a request with a body; one without is sent unsigned and needs no key.
    const std::vector<std::uint8_t>* key = body ? ConstantsNetwork::GetServerKeyBytes() : nullptr;
    std::string refusal;
    if (production && !url.starts_with("https://"))
        refusal = "the Production server address must use https";
    else if (body && !key)
        refusal = "the request signing key is unavailable";
    // Past this block a request with a body has a key, which the signing below relies on when it
    // dereferences the pointer.
    if (!refusal.empty()) {
        Engine::Debug::LogError("[ERROR] GameServerAPI >> " + path + " not sent: " + refusal);
        co_await Engine::NextFrame();
        done(std::nullopt);
        co_return;
    }

    const bool debugLog = IsDebugLogOn();
    const std::string text = body ? *body : std::string("{}");
    // Bodies and replies carry credentials and whole saves: only their sizes are logged.
    if (debugLog) Engine::Debug::Log("url: " + url + "; body: " + std::to_string(text.size()) + " bytes");
    const auto request = Engine::WebRequest::Post(url, text);
    if (authorization) request->SetRequestHeader("Authorization", *authorization);
    // Signs the same text that is posted; any change to it after this point would break the match.
    if (body) request->SetRequestHeader("X-Signature", Signature(text, *key));
    request->SetRequestHeader("Content-Type", "application/json");
    // 8,388,608 bytes for the save download, 262,144 for other paths.
    request->SetMaxReplySize(path == ConstantsNetwork::GET_SAVES ? kLoadReplyLimit : kReplyLimit);
    request->SetTimeout(kRequestTimeout);
    request->Send();
    while (!request->IsDone()) co_await Engine::NextFrame();

    if (!request->Succeeded()) {
        Engine::Debug::LogWarning("GameServerAPI >> " + path + " failed: " + request->Error());
        // Set by Post only for Session requests, so a 401 under another authorization just fails.
        // Runs before done, so the session's end is known when the callback runs.
        if (refused && request->ResponseCode() == kUnauthorized) refused();
        done(std::nullopt);
        co_return;
    }
    const std::string reply = request->Text();
    if (debugLog)
        Engine::Debug::Log("reply of " + path + ": status " + std::to_string(request->ResponseCode()) + ", " +
                           std::to_string(reply.size()) + " bytes");
    done(reply);
}
