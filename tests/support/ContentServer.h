#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "core/settings/BuildSettings.h"
#include "core/settings/BuiltInSettings.h"
#include "devserver/DevServer.h"

namespace TestSupport {

// The content the build packed (build/<preset>/content): what scripts/play serves.
inline std::filesystem::path PackedContent() {
    return std::filesystem::path(NORVANES_BINARY_DIR) / "content";
}

// Points the game's server base address of the current environment (built-in GeneralSettings) at `baseUrl`.
// Application::Reset drops the settings, so call it again after a reset.
inline void UseServerBaseUrl(const std::string& baseUrl) {
    GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    const auto index = static_cast<std::size_t>(settings.environment);
    if (settings.serverBaseUrls.size() <= index) settings.serverBaseUrls.resize(index + 1);
    settings.serverBaseUrls[index] = baseUrl;
}

// Game-server options with the build's signing and identity keys (the built-in build settings), so that
// signed requests and the platforms' identity tokens are taken; a temporary database unless a file is given.
inline GameServerOptions SignedGame(std::filesystem::path database = {}) {
    GameServerOptions options;
    options.database = std::move(database);
    if (const auto* key = BuildSettings::Get().SKeyBytes()) options.signingKey = *key;
    options.identityKey = BuildSettings::Get().IKeyBytes();
    options.storeKey = BuildSettings::Get().StoreKeyBytes();
    return options;
}

// The devserver in-process on a content folder (the packed content unless another is given), on a free
// loopback port. Without options its game server knows no signing key, so a login is refused and the game
// plays offline. Stop it only after Application::Reset, which closes the connections kept for reuse.
class ContentServer {
public:
    explicit ContentServer(std::filesystem::path folder = PackedContent(), GameServerOptions game = {})
        : server_(std::move(folder), std::move(game)) {}

    bool Start() { return server_.Start(0); }
    void Stop() { server_.Stop(); }
    std::string BaseUrl() const { return server_.BaseUrl(); }
    // Start, then UseServerBaseUrl of this server.
    bool StartAndUse() {
        if (!Start()) return false;
        UseServerBaseUrl(BaseUrl());
        return true;
    }
    DevServer& server() { return server_; }

private:
    DevServer server_;
};

}  // namespace TestSupport
