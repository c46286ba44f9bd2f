/*
 * Issues the signed-in user's identity token as "gplay", or none when no user is signed in or the
 * issued token is empty.
 */
#include "platform/GamesServices.h"

#include "engine/IdentityToken.h"
#include "platform/Platform.h"

namespace Platform {

std::optional<std::string> DesktopGamesServices::IdentityToken() const {
    if (!userId_) return std::nullopt;
    std::string token = Engine::IdentityToken::Issue("gplay", *userId_, IdentityKey());
    if (token.empty()) return std::nullopt;
    return token;
}

}  // namespace Platform
