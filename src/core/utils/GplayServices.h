#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Platform.h"

// The games-services platform. Its local user comes from the platform; a connection attempt starts no
// sign-in and calls nothing back.
class GplayServices {
public:
    GplayServices() = delete;

    static bool Connected() { return LocalUserId().has_value(); }
    // The authenticated local user's id; none without one.
    static std::optional<std::string> LocalUserId() {
        return Platform::GamesServices().AuthenticatedUserId();
    }
    // The platform's proof of that user for the game server.
    static std::optional<std::string> IdentityToken() { return Platform::GamesServices().IdentityToken(); }
    static void InitAndConnect(bool /*isManually*/, std::function<void()> /*callback*/) {}
};
