#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// The social network's current access token: the player's user id and the token text.
struct SocialAccessToken {
    std::string userId;
    std::string token;
};

// How an SDK dialog or request ended: cancelled by the player, failed with an error text, or done with the
// SDK's raw JSON text.
struct SocialResult {
    bool cancelled = false;
    std::string error;
    std::string text;
};

// An app request as the SDK's request dialog takes it; no recipient limit when none.
struct SocialAppRequest {
    std::string message;
    std::vector<std::string> to;
    std::optional<int> maxRecipients;
    std::string data;
    std::string title;
};

// One player of the development directory the local run's social network knows.
struct SocialPlayer {
    std::string id;
    std::string name;
    // The picture's address; empty for a silhouette.
    std::string picture;
    std::vector<std::string> friends;
};

// The social-network SDK. Every completion comes on the main thread; none when it is empty.
class ISocialNetwork {
public:
    using Completion = std::function<void(const SocialResult&)>;

    virtual ~ISocialNetwork() = default;
    // None while no user is logged in.
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    // The start finished and succeeded.
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInit) = 0;
    // The app-activation event.
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Completion done) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                             Completion done) = 0;
    virtual void LogOut() = 0;
    // A Graph API GET of `query` ("/me/friends?fields=..."); the result's text is the reply's JSON.
    virtual void GraphGet(const std::string& query, Completion done) = 0;
    virtual void AppRequest(const SocialAppRequest& request, Completion done) = 0;
    virtual void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                           Completion done) = 0;
    // The canvas payment dialog for the product page at `product`; the result's text is the dialog's raw
    // JSON answer.
    virtual void CanvasPay(const std::string& product, const std::string& action, int quantity,
                           Completion done) = 0;
};

// Desktop stand-in: every call is recorded (SdkCallLog, sink "Facebook") and completes on the next frame.
// Its players come from `directory`; a login dialog logs in `loginUser` as `loginAnswer` says, with the
// platform's identity token of that user as service "facebook" as access token. The login is kept in the
// data folder, as the SDK keeps it, and the start takes it up again. Graph replies of "/me/friends",
// "/me/invitable_friends" (the directory's other players who are no friends) and "/me/permissions" follow
// the directory; `graphReplies` overrides the reply of a path (the query's part before "?").
class DesktopSocialNetwork : public ISocialNetwork {
public:
    enum class LoginAnswer { LogIn, Cancel, Refuse };

    static constexpr const char* kSink = "Facebook";
    // The kept login, in the data folder.
    static constexpr const char* kLoginFile = "social_login.txt";

    std::optional<SocialAccessToken> CurrentAccessToken() const override { return token_; }
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInit) override;
    void ActivateApp() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Completion done) override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions, Completion done) override;
    void LogOut() override;
    void GraphGet(const std::string& query, Completion done) override;
    void AppRequest(const SocialAppRequest& request, Completion done) override;
    void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                   Completion done) override;
    // Answers with `payAnswer`, or when it has no text, error or cancel, with a completed payment
    // {"response": {"payment_id", "quantity", "status": "completed"}}.
    void CanvasPay(const std::string& product, const std::string& action, int quantity,
                   Completion done) override;

    // Logs `userId` in at once, without a dialog and without keeping the login; the access token is the
    // platform's identity token of the user as service "facebook", which the game server checks.
    void LogIn(std::string userId);
    // With an access token of the caller's choice.
    void LogIn(std::string userId, std::string token) { token_ = {std::move(userId), std::move(token)}; }

    // Runs the completions of the calls made before this frame.
    void OnFrame();

    // The script.
    bool initFails = false;
    LoginAnswer loginAnswer = LoginAnswer::LogIn;
    // Who a login dialog logs in; empty: the player cancels it.
    std::string loginUser;
    bool friendsPermissionDeclined = false;
    bool appRequestCancelled = false;
    SocialResult payAnswer;
    std::map<std::string, SocialResult> graphReplies;
    std::vector<SocialPlayer> directory;

private:
    void Login(const char* method, const std::vector<std::string>& permissions, Completion done);
    SocialResult GraphReply(const std::string& path) const;
    void Later(std::function<void()> work) { pending_.push_back(std::move(work)); }

    std::optional<SocialAccessToken> token_;
    bool initialized_ = false;
    std::vector<std::function<void()>> pending_;
};

// Reads the development directory: {"players": [{"id", "name", "picture", "friends": [ids]}]}. Entries
// without a text "id" or "name" are skipped; none, with the reason in `error`, when the text is not such an
// object.
std::optional<std::vector<SocialPlayer>> ParseSocialDirectory(const std::string& text, std::string& error);

}  // namespace Platform
