#pragma once

#include <cstdint>
#include <string>

// Which credential goes into a game-server request's "Authorization" header.
enum class GameServerAuthType : std::int32_t { Device = 0, Facebook = 1, Bearer = 2, Session = 3 };

// A holder of game-server credentials: the account, or an offline event pack with its own session.
class IGameServerCredentials {
public:
    virtual ~IGameServerCredentials() = default;
    virtual bool IsAuthorized(GameServerAuthType authType) const = 0;
    // The whole header value: the scheme word, one blank and the credential.
    virtual std::string GetAuthorizationString(GameServerAuthType authType) const = 0;
};
