/*
 * Builds and checks player tokens without keeping any state: Issue signs a player's id for one
 * service, and Player recomputes the same Mac from the decoded id and returns the id only if the
 * two match.
 */
#include "engine/IdentityToken.h"

#include "engine/Crypto.h"

namespace Engine {

namespace {

// The line break marks where the service ends, so "ab" with "c" signs a different message than "a"
// with "bc".
Sha1Digest Mac(std::string_view service, std::string_view player, ByteView key) {
    std::string message(service);
    message += '\n';
    message += player;
    return Crypto::HmacSha1(AsBytes(message), key);
}

}  // namespace

std::string IdentityToken::Issue(std::string_view service, std::string_view player, ByteView key) {
    if (key.empty() || player.empty()) return {};
    return Crypto::Base64Encode(AsBytes(player)) + "." + Crypto::Base64Encode(Mac(service, player, key));
}

std::optional<std::string> IdentityToken::Player(std::string_view service, std::string_view token,
                                                 ByteView key) {
    // Base64 has no '.', so the first one is the separator even if the id contains dots.
    const auto dot = token.find('.');
    if (key.empty() || dot == std::string_view::npos) return std::nullopt;
    const auto player = Crypto::Base64Decode(token.substr(0, dot));
    const auto mac = Crypto::Base64Decode(token.substr(dot + 1));
    if (!player || player->empty() || !mac) return std::nullopt;
    std::string id(player->begin(), player->end());
    // The comparison takes no early exit, so its duration does not tell how many leading bytes
    // matched.
    if (!Crypto::ConstantTimeEquals(*mac, Mac(service, id, key))) return std::nullopt;
    return id;
}

}  // namespace Engine
