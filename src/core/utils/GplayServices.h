#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Platform.h"

// The Play Games sign-in.
class GplayServices {
public:
    GplayServices() = delete;

    // Preference: 1 once a sign-in succeeded; it stays after a sign-out.
    static constexpr const char* CONNECTED_TO_GP_SAVE_KEY = "IsConnectedToGp";

    static bool Connected() { return LocalUserId().has_value(); }
    // The authenticated local user's id; none without one.
    static std::optional<std::string> LocalUserId() {
        return Platform::GamesServices().AuthenticatedUserId();
    }
    // The platform's proof of that user for the game server.
    static std::optional<std::string> IdentityToken() { return Platform::GamesServices().IdentityToken(); }
    // Signs the local user in unless connected (then `callback` is not called); a success stores the
    // preference and calls `callback`.
    static void InitAndConnect(bool isManually, std::function<void()> callback);
    static void Disconnect();
};
