#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Platform {

// The social network's current access token: the player's user id and the token text.
struct SocialAccessToken {
    std::string userId;
    std::string token;
};

// The social-network SDK's login state.
class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;
    // None while no user is logged in.
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
};

// Desktop stand-in: nobody is logged in until a test (or the local run) logs a user in.
class DesktopSocialNetwork : public ISocialNetwork {
public:
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return token_; }
    // The access token is the platform's identity token of the user as service "facebook", which the game
    // server checks.
    void LogIn(std::string userId);
    // With an access token of the caller's choice.
    void LogIn(std::string userId, std::string token) { token_ = {std::move(userId), std::move(token)}; }
    void LogOut() { token_.reset(); }

private:
    std::optional<SocialAccessToken> token_;
};

}  // namespace Platform
