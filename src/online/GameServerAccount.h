#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "online/IGameServerCredentials.h"
#include "online/SaveRequest.h"

enum class AccountLinkingState : std::int32_t { NotLinked = 0, Linking = 1, Linked = 2 };

// A game-server account: its id, token and session, the server's date of its last stored save, its login
// state and its save uploads (one in flight, the newest waiting behind it).
struct GameServerAccount : IGameServerCredentials {
    GameServerAccount() = default;
    // Linked when the session is not empty.
    GameServerAccount(std::string id, std::string token, std::string session);

    std::string Id;
    std::string Token;
    std::string Session;
    // None until the account is synchronised with the server in this run.
    std::optional<std::string> SaveDate;
    AccountLinkingState LinkingState = AccountLinkingState::NotLinked;
    std::optional<SaveRequest> InProgressSaveRequestBody;
    std::optional<SaveRequest> DelayedSaveRequestBody;
    // After a failed load of the account its next save check waits until this engine time; the pause doubles
    // with each failure and an Ok load clears it.
    double SaveCheckNotBefore = 0;
    double SaveCheckPause = 0;

    void StartLinking() { LinkingState = AccountLinkingState::Linking; }
    void SetLinked(std::string session);
    void Unlink() { LinkingState = AccountLinkingState::NotLinked; }
    void UpdateSessionId(std::string session) { Session = std::move(session); }
    bool IsSynchronized() const { return SaveDate.has_value(); }

    // Session: "Session " + session; Bearer: "Bearer " + token; Facebook: "Facebook " + the social network's
    // access token while logged in, else an empty text. Device is never authorized and gives an empty text.
    bool IsAuthorized(GameServerAuthType authType) const override;
    std::string GetAuthorizationString(GameServerAuthType authType) const override;
};
