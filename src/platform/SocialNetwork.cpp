/*
 * Plays the social network locally: calls are logged at once, and those with a completion queue
 * their outcome through Later until OnFrame runs it. The script fields, the token and the
 * directory are read when the queued work runs, not when the call is made, so changes in between
 * still count. Login, Init and LogOut share the token and the kept login file, which carries a
 * login over to the next start. ParseSocialDirectory stands apart and builds a player list from
 * JSON text.
 */
#include "platform/SocialNetwork.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/SdkCallLog.h"

namespace Platform {

namespace {

// Joins with commas and no spaces: "email" and "user_friends" give "email,user_friends"; an empty
// list gives an empty text.
std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

std::filesystem::path KeptLogin() {
    return Engine::Application::PersistentDataPath() / DesktopSocialNetwork::kLoginFile;
}

// Nests the picture as {"picture": {"data": {"url", "is_silhouette"}}}; a player without a picture
// address is marked as a silhouette.
Engine::Json FriendEntry(const SocialPlayer& player) {
    Engine::Json data = Engine::Json::object();
    data["url"] = player.picture;
    data["is_silhouette"] = player.picture.empty();
    Engine::Json picture = Engine::Json::object();
    picture["data"] = std::move(data);
    Engine::Json entry = Engine::Json::object();
    entry["id"] = player.id;
    entry["name"] = player.name;
    entry["picture"] = std::move(picture);
    return entry;
}

SocialResult Reply(const Engine::Json& json) {
    return {false, {}, Engine::DumpJson(json)};
}

}  // namespace

void DesktopSocialNetwork::Init(std::function<void()> onInit) {
    SdkCallLog::Record(kSink, "Init", {});
    Later([this, onInit = std::move(onInit)] {
        initialized_ = !initFails;
        // A login made before the start finished wins over the kept one.
        if (initialized_ && !token_) {
            std::string error;
            // A read error is logged and the start still succeeds, just without a user. An empty
            // file counts as no login.
            const auto kept = Engine::Files::ReadText(KeptLogin(), &error);
            if (!error.empty()) Engine::Debug::LogError("Social network: kept login unread: " + error);
            if (kept && !kept->empty()) LogIn(*kept);
        }
        // Called after a failed start too, so the caller has to ask IsInitialized for the outcome.
        if (onInit) onInit();
    });
}

void DesktopSocialNetwork::ActivateApp() {
    SdkCallLog::Record(kSink, "ActivateApp", {});
}

void DesktopSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    Completion done) {
    Login("LogInWithReadPermissions", permissions, std::move(done));
}

void DesktopSocialNetwork::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                       Completion done) {
    Login("LogInWithPublishPermissions", permissions, std::move(done));
}

// Both login dialogs end here and differ only in the method name recorded. The permissions are
// logged but do not affect the result.
void DesktopSocialNetwork::Login(const char* method, const std::vector<std::string>& permissions,
                                 Completion done) {
    SdkCallLog::Record(kSink, method, {Joined(permissions)});
    Later([this, done = std::move(done)] {
        SocialResult result;
        // An empty loginUser cancels whatever loginAnswer says, even Refuse.
        if (loginUser.empty() || loginAnswer == LoginAnswer::Cancel) {
            result.cancelled = true;
        } else if (loginAnswer == LoginAnswer::Refuse) {
            result.error = "login refused";
        } else {
            // The token is set before the completion runs, so the completion can already read
            // CurrentAccessToken. Failing to keep the login is only logged; the player is still
            // logged in for this run.
            LogIn(loginUser);
            std::string error;
            if (!Engine::Files::DurableReplace(KeptLogin(), Engine::AsBytes(loginUser), &error))
                Engine::Debug::LogError("Social network: login not kept: " + error);
            // The id goes through the JSON writer so that quotes in it are escaped: user 42 gives
            // {"user_id":"42"}.
            result.text = R"({"user_id":)" + Engine::DumpJson(Engine::Json(loginUser)) + "}";
        }
        if (done) done(result);
    });
}

void DesktopSocialNetwork::LogOut() {
    SdkCallLog::Record(kSink, "LogOut", {});
    // Takes effect at once rather than on the next frame. The file has to go as well, or the next
    // Init would log the same user in again.
    token_.reset();
    std::string error;
    if (!Engine::Files::Delete(KeptLogin(), &error))
        Engine::Debug::LogError("Social network: kept login not removed: " + error);
}

void DesktopSocialNetwork::GraphGet(const std::string& query, Completion done) {
    SdkCallLog::Record(kSink, "API", {query, std::string("GET")});
    // Cuts the query at the question mark, so "/me/friends?fields=name" is answered as
    // "/me/friends"; without one the whole text is the path.
    Later([this, path = query.substr(0, query.find('?')), done = std::move(done)] {
        const SocialResult result = GraphReply(path);
        if (done) done(result);
    });
}

SocialResult DesktopSocialNetwork::GraphReply(const std::string& path) const {
    // Scripted replies come before the login check, so they also answer while nobody is logged in.
    if (const auto scripted = graphReplies.find(path); scripted != graphReplies.end())
        return scripted->second;
    if (!token_) return {false, "not logged in", {}};
    const auto me = std::find_if(directory.begin(), directory.end(),
                                 [this](const SocialPlayer& p) { return p.id == token_->userId; });
    // Friendship is read from the logged-in player's own list only. A user missing from the
    // directory has no friends, so all other players count as invitable.
    const auto isFriend = [&](const SocialPlayer& p) {
        return me != directory.end() &&
               std::find(me->friends.begin(), me->friends.end(), p.id) != me->friends.end();
    };
    Engine::Json data = Engine::Json::array();
    if (path == "/me/friends" || path == "/me/invitable_friends") {
        const bool friends = path == "/me/friends";
        // Declining the permission empties the friends list but leaves the invitable one as it is.
        // For a directory of A, B and C where A lists B, user A gets B as friend and C as
        // invitable.
        if (!friends || !friendsPermissionDeclined)
            for (const SocialPlayer& player : directory)
                if (player.id != token_->userId && isFriend(player) == friends)
                    data.push_back(FriendEntry(player));
    } else if (path == "/me/permissions") {
        for (const char* permission : {"public_profile", "email", "user_friends"}) {
            Engine::Json entry = Engine::Json::object();
            entry["permission"] = permission;
            const bool declined = friendsPermissionDeclined && std::string(permission) == "user_friends";
            entry["status"] = declined ? "declined" : "granted";
            data.push_back(std::move(entry));
        }
    } else {
        return {false, "unknown path " + path, {}};
    }
    Engine::Json reply = Engine::Json::object();
    reply["data"] = std::move(data);
    return Reply(reply);
}

void DesktopSocialNetwork::AppRequest(const SocialAppRequest& request, Completion done) {
    SdkCallLog::Record(
        kSink, "AppRequest",
        {request.message, Joined(request.to),
         request.maxRecipients ? SdkArgument(std::int64_t{*request.maxRecipients}) : SdkArgument(),
         request.data, request.title});
    Later([this, to = request.to, done = std::move(done)] {
        SocialResult result;
        if (appRequestCancelled) {
            result.cancelled = true;
        } else {
            Engine::Json reply = Engine::Json::object();
            // The frame number serves as the request id, so two requests finished on the same
            // frame share it.
            reply["request"] = std::to_string(Engine::Time::frameCount());
            reply["to"] = to;
            result = Reply(reply);
        }
        if (done) done(result);
    });
}

void DesktopSocialNetwork::CanvasPay(const std::string& product, const std::string& action, int quantity,
                                     Completion done) {
    SdkCallLog::Record(kSink, "CanvasPay", {product, action, std::int64_t{quantity}});
    Later([this, quantity, done = std::move(done)] {
        SocialResult result = payAnswer;
        // Any scripted cancel, error or text is passed on unchanged. Otherwise a payment is made
        // up: quantity 3 on frame 120 gives payment_id "pay.120", quantity 3 and status
        // "completed".
        if (!result.cancelled && result.error.empty() && result.text.empty()) {
            Engine::Json response = Engine::Json::object();
            response["payment_id"] = "pay." + std::to_string(Engine::Time::frameCount());
            response["quantity"] = quantity;
            response["status"] = "completed";
            Engine::Json reply = Engine::Json::object();
            reply["response"] = std::move(response);
            result = Reply(reply);
        }
        if (done) done(result);
    });
}

void DesktopSocialNetwork::ShareLink(const std::string& url, const std::string& title,
                                     const std::string& description, Completion done) {
    SdkCallLog::Record(kSink, "ShareLink", {url, title, description});
    Later([done = std::move(done)] {
        if (done) done({false, {}, R"({"postId":"0"})"});
    });
}

void DesktopSocialNetwork::OnFrame() {
    // The queue is emptied before the work runs, so a call made inside a completion lands in the
    // fresh queue and ends on the next frame, and the loop's vector does not change under it.
    auto due = std::exchange(pending_, {});
    for (auto& work : due) work();
}

std::optional<std::vector<SocialPlayer>> ParseSocialDirectory(const std::string& text, std::string& error) {
    const auto json = Engine::ParseJson(text, &error);
    if (!json) return std::nullopt;
    if (!json->is_object() || !json->contains("players") || !(*json)["players"].is_array()) {
        error = "no \"players\" array";
        return std::nullopt;
    }
    std::vector<SocialPlayer> players;
    for (const Engine::Json& entry : (*json)["players"]) {
        // Gives none for a missing key, a value that is no text or an entry that is no object, so
        // one check below covers all three.
        const auto textOf = [&](const char* key) {
            return entry.is_object() && entry.contains(key) && entry[key].is_string()
                       ? std::optional(entry[key].get<std::string>())
                       : std::nullopt;
        };
        const auto id = textOf("id");
        const auto name = textOf("name");
        // An empty id is refused, but an empty name is accepted.
        if (!id || id->empty() || !name) {
            Engine::Debug::LogError(
                "Social directory: a player without a text \"id\" or \"name\" is skipped");
            continue;
        }
        SocialPlayer player{*id, *name, textOf("picture").value_or(std::string()), {}};
        // The entry is surely an object here, since an id was found in it. Friends that are not
        // texts are dropped, and their ids are not checked against the directory.
        if (entry.contains("friends") && entry["friends"].is_array())
            for (const Engine::Json& buddy : entry["friends"])
                if (buddy.is_string()) player.friends.push_back(buddy.get<std::string>());
        players.push_back(std::move(player));
    }
    return players;
}

}  // namespace Platform
