#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// The games-services platform: its local user, sign-in, achievements and leaderboards.
class IGamesServices {
public:
    virtual ~IGamesServices() = default;
    // The local user's id while that user is authenticated; none otherwise.
    virtual std::optional<std::string> AuthenticatedUserId() const = 0;
    // The platform's signed proof of that user for the game server; none without one.
    virtual std::optional<std::string> IdentityToken() const = 0;
    // Asks the platform to sign the local user in; `done` gets whether the user is now authenticated.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual void SignOut() = 0;
    // Reports `progress` percent of the achievement with the platform's id; `done` gets the platform's
    // answer.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool)> done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& boardId,
                             std::function<void(bool)> done) = 0;
};

// Desktop stand-in: no user is authenticated until a test (or the local run) signs one in or scripts the
// answer of the next sign-in (`signInUser`: the user it signs in, none to refuse), and its identity token is
// signed with the platform's identity key as service "gplay"; every report and score is recorded and
// answered at once with `reportAnswer`.
class DesktopGamesServices : public IGamesServices {
public:
    struct Score {
        std::int64_t score = 0;
        std::string boardId;
    };

    std::optional<std::string> AuthenticatedUserId() const override { return userId_; }
    std::optional<std::string> IdentityToken() const override;
    void Authenticate(std::function<void(bool)> done) override {
        ++signIns;
        if (signInUser) userId_ = signInUser;
        if (done) done(userId_.has_value());
    }
    void SignOut() override { userId_.reset(); }
    void ReportProgress(const std::string& achievementId, double progress,
                        std::function<void(bool)> done) override {
        reported.push_back(achievementId);
        lastProgress = progress;
        if (done) done(reportAnswer);
    }
    void ReportScore(std::int64_t score, const std::string& boardId,
                     std::function<void(bool)> done) override {
        scores.push_back({score, boardId});
        if (done) done(reportAnswer);
    }
    void SignIn(std::string userId) { userId_ = std::move(userId); }

    std::optional<std::string> signInUser;
    int signIns = 0;
    std::vector<std::string> reported;
    double lastProgress = 0.0;
    std::vector<Score> scores;
    bool reportAnswer = true;

private:
    std::optional<std::string> userId_;
};

}  // namespace Platform
