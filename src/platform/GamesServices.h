#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// The games-services platform's local user and achievements.
class IGamesServices {
public:
    virtual ~IGamesServices() = default;
    // The local user's id while that user is authenticated; none otherwise.
    virtual std::optional<std::string> AuthenticatedUserId() const = 0;
    // The platform's signed proof of that user for the game server; none without one.
    virtual std::optional<std::string> IdentityToken() const = 0;
    virtual bool IsAchievementsSupported() const = 0;
    // Reports the achievement named `achievement` as fully earned; `done` gets the platform's answer.
    virtual void ReportProgress(const std::string& achievement, std::function<void(bool)> done) = 0;
};

// Desktop stand-in: no user is authenticated until a test (or the local run) signs one in, and its identity
// token is signed with the platform's identity key as service "gplay"; achievements are supported, each
// report is recorded and answered at once with `reportAnswer`.
class DesktopGamesServices : public IGamesServices {
public:
    std::optional<std::string> AuthenticatedUserId() const override { return userId_; }
    std::optional<std::string> IdentityToken() const override;
    bool IsAchievementsSupported() const override { return true; }
    void ReportProgress(const std::string& achievement, std::function<void(bool)> done) override {
        reported.push_back(achievement);
        if (done) done(reportAnswer);
    }
    void SignIn(std::string userId) { userId_ = std::move(userId); }
    void SignOut() { userId_.reset(); }

    std::vector<std::string> reported;
    bool reportAnswer = true;

private:
    std::optional<std::string> userId_;
};

}  // namespace Platform
