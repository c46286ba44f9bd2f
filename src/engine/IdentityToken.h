#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Bytes.h"

namespace Engine {

// A platform's proof of its signed-in player, as the platform stand-ins issue it and the game server checks
// it: Base64 of the player's id, ".", Base64 of an HMAC-SHA1 of the service's name, a line break and the id
// under a key the two share.
class IdentityToken {
public:
    // Empty when the key or the player is.
    static std::string Issue(std::string_view service, std::string_view player, ByteView key);
    // The player the token proves for this service; none for any other text, an empty key included.
    static std::optional<std::string> Player(std::string_view service, std::string_view token, ByteView key);
};

}  // namespace Engine
