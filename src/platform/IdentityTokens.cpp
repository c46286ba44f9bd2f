// The desktop stand-ins' identity tokens of their signed-in players.

#include "engine/IdentityToken.h"
#include "platform/GamesServices.h"
#include "platform/Platform.h"
#include "platform/SocialNetwork.h"

namespace Platform {

void DesktopSocialNetwork::LogIn(std::string userId) {
    // The token is made first because the next line moves userId away, after which its content
    // could no longer be relied on for signing.
    std::string token = Engine::IdentityToken::Issue("facebook", userId, IdentityKey());
    LogIn(std::move(userId), std::move(token));
}

std::optional<std::string> DesktopGamesServices::IdentityToken() const {
    if (!userId_) return std::nullopt;
    std::string token = Engine::IdentityToken::Issue("gplay", *userId_, IdentityKey());
    // An empty token becomes none, so a caller has a single case to test for.
    if (token.empty()) return std::nullopt;
    return token;
}

}  // namespace Platform
