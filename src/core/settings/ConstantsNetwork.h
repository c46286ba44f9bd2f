#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Game-server operation names and paths, authorization schemes and the request signing key.
class ConstantsNetwork {
public:
    ConstantsNetwork() = delete;

    static constexpr const char* NEW_API_REQUEST = "v2/";
    static constexpr const char* ADD_API_REQUEST = "api/?op=";
    static constexpr const char* LINK_LOGIN = "link.login";
    static constexpr const char* LINK_SERVICE = "link.service";
    static constexpr const char* GET_SAVES = "state.load";
    static constexpr const char* UPLOAD_SAVES = "state.save";
    static constexpr const char* CHECK = "state.check";
    static constexpr const char* TRACK_EVENT = "track";
    static constexpr const char* TRACK_DEPOSIT = "track.deposit";
    static constexpr const char* TRACK_OFFLINE = "track.offline";
    static constexpr const char* FB_NOTIFICATIONS = "notifications.enqueue";
    static constexpr const char* SPECIAL_OFFERS = "offers.list";
    static constexpr const char* EVENTS = "events.list";
    static constexpr const char* VERSIONS = "versions";
    static constexpr const char* GET_TIME = "gettime";
    static constexpr const char* GIFTS_INCOMING = "gifts.list";
    static constexpr const char* GIFTS_SEND = "gifts.send";
    static constexpr const char* GIFTS_ACCEPT = "gifts.accept";
    static constexpr const char* BUNDLES = "bundles";
    static constexpr const char* BUNDLES_LOAD = "bundles/";
    static constexpr const char* BUNDLES_PATH = "v2-bundles/";
    static constexpr int AUTO_CHECKER_DEFAULT_INTERVAL = 20;  // seconds
    static constexpr int MAX_SERVER_TIME_SPAN = 40;
    static constexpr const char* SESSION_AUTH = "Session";
    static constexpr const char* BEARER_AUTH = "Bearer";
    static constexpr const char* FACEBOOK_AUTH = "Facebook";

    // The request signing key shared with the game server, from the build settings; none when unavailable.
    static std::optional<std::string_view> SKEY();

    static const char* PushDisableKey();
    // The game server's base address (GeneralSettings::GetBaseURL).
    static std::string GetBaseURL();
    // Platform segment of bundle paths.
    static const char* GetBundleType() { return "android"; }
    // Platform name sent to the server.
    static const char* GetPlatformType() { return "android"; }
    // UTF-8 bytes of SKEY, made on the first call and then the same object every time; null when the build
    // settings are unavailable, so nothing is ever signed with a made-up key.
    static const std::vector<std::uint8_t>* GetServerKeyBytes();
};
