#pragma once

#include <optional>
#include <string>

// A snapshot of the player's outside identities; a field is none while its identity is absent.
class UserAccountData {
public:
    // Fills the fields from the live state.
    UserAccountData() { UpdateServicesData(); }

    // The social network's user id and access token, while logged in to it.
    std::optional<std::string> FBUserId;
    std::optional<std::string> FBToken;
    // The games-services local user id, while that user is authenticated, and the platform's identity token
    // that proves it to the game server.
    std::optional<std::string> GooglePlayId;
    std::optional<std::string> GooglePlayToken;
    // Nothing fills it on this platform.
    std::optional<std::string> GameCenterId;

    void UpdateServicesData();
    // The user ids differ (a refreshed token of the same user is no change).
    bool IsChanged(const UserAccountData& other) const;
};
