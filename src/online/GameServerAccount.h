#pragma once

#include <optional>
#include <string>
#include <utility>

#include "online/IGameServerCredentials.h"

// A game-server account: its id, token and session, and the date of its last known server save.
struct GameServerAccount : IGameServerCredentials {
    GameServerAccount() = default;
    GameServerAccount(std::string gameId, std::string gameToken, std::string session)
        : GameId(std::move(gameId)), GameToken(std::move(gameToken)), Session(std::move(session)) {}

    std::string GameId;
    std::string GameToken;
    std::string Session;
    // None until the first check or upload.
    std::optional<std::string> SaveDate;

    bool HasSession() const { return !Session.empty(); }

    // Session: "Session " + session; Bearer: "Bearer " + token; Facebook: while logged in to the social
    // network. Device is never authorized; it and a Facebook without a token give an empty text.
    bool IsAuthorized(GameServerAuthType authType) const override;
    std::string GetAuthorizationString(GameServerAuthType authType) const override;
};
