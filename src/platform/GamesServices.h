#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Platform {

// The games-services platform's local user.
class IGamesServices {
public:
    virtual ~IGamesServices() = default;
    // The local user's id while that user is authenticated; none otherwise.
    virtual std::optional<std::string> AuthenticatedUserId() const = 0;
};

// Desktop stand-in: no user is authenticated until a test (or the local run) signs one in.
class DesktopGamesServices : public IGamesServices {
public:
    std::optional<std::string> AuthenticatedUserId() const override { return userId_; }
    void SignIn(std::string userId) { userId_ = std::move(userId); }
    void SignOut() { userId_.reset(); }

private:
    std::optional<std::string> userId_;
};

}  // namespace Platform
