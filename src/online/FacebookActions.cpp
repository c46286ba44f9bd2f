/*
 * Runs the social SDK's login and everything that hangs on it through static calls that share one
 * state object holding flags, two friend caches, stored callbacks and the events. A login goes
 * through a connectivity probe and the SDK's own screen to FacebookOnLogin, which updates the game
 * server's account, grants the one-time reward, asks for friends, raises the login event and last
 * runs the queued action. Features that need a login enter through RunLoggedIn, which either acts
 * at once or parks the action in the shared state. Decisions about being logged in ask the SDK for
 * its token, and an engine reset returns the shared state to its defaults.
 */
#include "online/FacebookActions.h"

#include <utility>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/backoffice/Fb_Events.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/SceneNames.h"
#include "core/localization/Language.h"
#include "core/model/SoftCurrencyType.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/ConstantsNetwork.h"
#include "core/utils/NetworkUtilities.h"
#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "online/GameServer.h"
#include "online/ISocialLoginReward.h"
#include "online/OnlineHudElements.h"
#include "online/UIConnectionLostPopup.h"
#include "online/UISocialPopups.h"
#include "platform/Platform.h"
#include "ui/UIGameController.h"

namespace {

// Used by the ordinary login and by the repeated one in CheckPermissions. "user_friends" is the
// entry FriendsPermissionGranted looks for, so the two must keep the same spelling.
const std::vector<std::string> kReadPermissions = {"public_profile", "email", "user_friends"};

// A field added here also needs a line in the reset handler below, or its value survives an engine
// reset.
struct State {
    bool isInit = false;
    bool isLoggedIn = false;
    FacebookActions::FriendList friends;
    FacebookActions::FriendList invitableFriends;
    // Holds one action at most: a later RunLoggedIn replaces it, a failed login drops it, and
    // RunQueuedAction empties it before calling.
    std::function<void()> internalFbLoginCallBack;
    // Stays set after the reply, until the next CheckPermissions replaces it.
    std::function<void(bool)> checkPermissionCallBack;
    std::function<void(bool)> fbRequestCallBack;
    FacebookActions::FbLoginRewardedType rewardedType = FacebookActions::FbLoginRewardedType::None;
    // True after a login result that left no token, whether the player cancelled or an error came;
    // the next successful login sets it back to false.
    bool userIgnoredFBLogin = false;
    Engine::Event<bool> onFbLogin;
    Engine::Event<> onFbLogout;
    Engine::Event<> onCallFbReminder;
    Engine::Event<> onOpenSendLives;
    Engine::Event<> onOpenAskLives;
    Engine::Event<const FacebookActions::FriendList*> onFriendsReady;
    Engine::Event<const FacebookActions::FriendList*> onInvitableFriendsReady;
};

// The state is built on first use and is emptied in place by the handler, never rebuilt, so
// references handed out by the event getters and captured by FetchFriends stay valid across a
// reset.
State& S() {
    static State state;
    Engine::Application::AddResetHandler("facebook_actions", [] {
        state.onFbLogin.Clear();
        state.onFbLogout.Clear();
        state.onCallFbReminder.Clear();
        state.onOpenSendLives.Clear();
        state.onOpenAskLives.Clear();
        state.onFriendsReady.Clear();
        state.onInvitableFriendsReady.Clear();
        state.isInit = false;
        state.isLoggedIn = false;
        state.friends.clear();
        state.invitableFriends.clear();
        // Without these three lines a callback stored before the reset could run after it, with
        // captures that belong to the earlier run.
        state.internalFbLoginCallBack = nullptr;
        state.checkPermissionCallBack = nullptr;
        state.fbRequestCallBack = nullptr;
        state.rewardedType = FacebookActions::FbLoginRewardedType::None;
        state.userIgnoredFBLogin = false;
    });
    return state;
}

Platform::ISocialNetwork& Sdk() {
    return Platform::SocialNetwork();
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// True also means that the UI controller exists, so callers use UIGameController::Instance()
// straight after it without another test.
bool OnIsland() {
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    return active && active->name() == SceneNames::kIsland && UIGameController::HasInstance();
}

GameServer* Game() {
    return Core::HasInstance() ? Core::Instance()->GameServer() : nullptr;
}

ProgressData* Progress() {
    StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
    return storage ? storage->Progress() : nullptr;
}

void SaveAll() {
    if (StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr)
        storage->SaveAll();
}

// The slot is emptied before the call. An action that queues a new one while it runs therefore
// keeps the new one, and the same action can't run twice.
void RunQueuedAction() {
    if (auto action = std::exchange(S().internalFbLoginCallBack, nullptr)) action();
}

// Null outside the island scene, so a caller tests the pointer and simply opens nothing elsewhere.
template <class Window>
Window* IslandWindow() {
    return OnIsland() ? UIGameController::Instance()->GetWindow<Window>() : nullptr;
}

Norvanes::Analytics::BackOfficeWrapper* BackOffice() {
    auto* analytics = Core::HasInstance() ? Core::Instance()->AnalyticsController() : nullptr;
    return analytics ? analytics->BackOffice() : nullptr;
}

// Nothing while logged out; a cached list at once; otherwise the reply replaces the cache and is delivered,
// none when it holds no list.
void FetchFriends(const char* query, FacebookActions::FriendList& cache, const char* what,
                  std::function<void(const FacebookActions::FriendList*)> deliver) {
    if (!FacebookActions::IsFacebookLoggedIn()) return;
    // An empty cache counts as no cache: a user whose list came back with no friends is asked for
    // again on the next call.
    if (!cache.empty()) {
        deliver(&cache);
        return;
    }
    // The cache is captured by reference and the reply comes later, so the list passed in has to
    // outlive the request. Both callers pass lists from the static state.
    Sdk().GraphGet(query, [&cache, what, deliver = std::move(deliver)](const Platform::SocialResult& result) {
        // Cleared before the reply is judged, so a failed request leaves an empty cache and the
        // next call asks again instead of serving an old list.
        cache.clear();
        const auto parsed = result.error.empty() && !result.cancelled
                                ? FacebookActions::ParseFriends(result.text)
                                : std::nullopt;
        if (parsed)
            cache = *parsed;
        else
            Engine::Debug::LogError(std::string("FacebookActions >> no list of ") + what + ": " +
                                    result.error);
        Engine::Debug::Log("[x] FacebookActions >> " + std::string(what) + ": " +
                           std::to_string(cache.size()));
        // Null means the reply held no list, while a pointer to an empty list means there are no
        // friends. The pointer leads to the shared cache, so a receiver that keeps the data longer
        // has to copy it.
        deliver(parsed ? &cache : nullptr);
    });
}

// A routine, because the share has to wait over several frames for the SDK to hold a token.
Engine::Routine SharePost() {
    co_await Engine::EndOfFrame();
    // No result callback is given, so FacebookOnLogin and its reward don't run for this login; the
    // routine watches the token instead.
    Sdk().LogInWithPublishPermissions({"publish_pages"}, nullptr);
    co_await Engine::WaitUntil([] { return FacebookActions::IsFacebookLoggedIn(); });
    Sdk().ShareLink(ConstantsNetwork::GetBaseURL() + FacebookActions::kSharedPicturePath, "", "",
                    [](const Platform::SocialResult& result) {
                        Engine::Debug::LogError("FacebookActions >> share: " +
                                                (result.cancelled       ? std::string("cancelled")
                                                 : result.error.empty() ? result.text
                                                                        : result.error));
                    });
}

}  // namespace

void FacebookActions::InitFbSdk() {
    if (Sdk().IsInitialized()) return;
    // What needs a started SDK waits for the callback; code right after this call can't count on
    // it.
    Sdk().Init(FacebookOnInit);
}

void FacebookActions::FacebookOnInit() {
    S().isInit = Sdk().IsInitialized();
    S().isLoggedIn = IsFacebookLoggedIn();
    if (!S().isInit) {
        Engine::Debug::LogError("Problem starting Facebook API");
        return;
    }
    Sdk().ActivateApp();
    Engine::Debug::Log(std::string("fb is logged in:") + BoolText(S().isLoggedIn));
    // A user the SDK still remembers gets the event alone. The reward, the server update and the
    // friends request belong to FacebookOnLogin.
    if (S().isLoggedIn) OnFbLogin().Raise(true);
}

bool FacebookActions::IsFacebookLoggedIn() {
    return CurrentAccessToken().has_value();
}

std::optional<Platform::SocialAccessToken> FacebookActions::CurrentAccessToken() {
    return Sdk().CurrentAccessToken();
}

bool FacebookActions::UserIgnoredFBLogin() {
    return S().userIgnoredFBLogin;
}

// Control passes through two callbacks, first the probe's answer and then the SDK's result. A path
// that ends before the SDK's screen opens leaves a queued action in place, so it runs after a
// later login.
void FacebookActions::LoginToFbWithInternetChecking(FbLoginRewardedType rewardType) {
    S().rewardedType = rewardType;
    if (IsFacebookLoggedIn()) return;
    NetworkUtilities* network = Core::HasInstance() ? Core::Instance()->NetworkUtilities() : nullptr;
    if (!network) {
        Engine::Debug::LogError("FacebookActions >> no connectivity probe; no login started");
        return;
    }
    // The backdrop stays behind the SDK's login screen until the login's result closes it.
    if (auto* backdrop = IslandWindow<UIFacebookBackGround>()) backdrop->OpenWindow();
    const auto probed = [](bool connected) {
        if (!connected) {
            Engine::Debug::Log("FacebookActions >> no internet; no login started");
            // Looked up again rather than captured, because the player may have left the island
            // while the probe ran.
            if (auto* backdrop = IslandWindow<UIFacebookBackGround>()) backdrop->CloseWindow();
            if (auto* lost = IslandWindow<UIConnectionLostPopup>()) {
                lost->type = EnternetChekingType::FB;
                lost->OpenWindow();
            }
            return;
        }
        Sdk().LogInWithReadPermissions(kReadPermissions, FacebookOnLogin);
    };
    network->CheckInternetConnection(probed);
}

// Success is judged by the token the SDK holds now, not by the result's error text, which only
// goes to the log.
void FacebookActions::FacebookOnLogin(const Platform::SocialResult& result) {
    State& s = S();
    s.isLoggedIn = IsFacebookLoggedIn();
    Engine::Debug::Log(std::string("fb on login:") + BoolText(s.isLoggedIn));
    s.userIgnoredFBLogin = !s.isLoggedIn;
    if (!s.isLoggedIn) {
        // Otherwise an action the player gave up on would run after some unrelated later login.
        s.internalFbLoginCallBack = nullptr;
        Engine::Debug::Log("Problem logging in to facebook" +
                           (result.error.empty() ? "" : ": " + result.error));
        OnFbLogin().RaiseAndClear(false);
        return;
    }
    // The service's amount is used when the service exists and DEFAULT_REWARD, 200 coins,
    // otherwise. Whether the coins are paid at all is decided in GrantFirstLoginReward.
    auto* reward = Core::HasInstance() ? Core::Instance()->Service<ISocialLoginReward>() : nullptr;
    const int coins = reward ? reward->Coins() : DEFAULT_REWARD;
    FbConnectAnalytics();
    Engine::Debug::Log("Facebook login ok");
    if (GameServer* game = Game()) {
        // Goes before StartUpdater, which checks the server at once: the account should pick up
        // the changed credentials first.
        game->UpdateAccountData();
        game->StartUpdater();
    }
    GrantFirstLoginReward(coins);
    if (OnIsland())
        if (UILocationFacebookButton* button = UIGameController::Instance()->FacebookButton.Get())
            button->CheckActive();
    // A cached list is delivered inside this call, before the login event; a requested one arrives
    // later with the Graph reply.
    FacebookGetFriendsList();
    OnFbLogin().RaiseAndClear(true);
    // Game() is asked again inside the delayed call, since the server object may have gone during
    // that second.
    if (Core::HasInstance())
        Core::WaitSeconds(1, [] {
            if (GameServer* game = Game()) game->CheckServer();
        });
    // Comes after RaiseAndClear, so a listener that the action adds to OnFbLogin isn't dropped
    // with the old ones.
    RunQueuedAction();
}

// Works once per saved progress. On the island the coins are offered through the reward service,
// elsewhere they are added directly under "facebook_reward".
void FacebookActions::GrantFirstLoginReward(int coins) {
    ProgressData* progress = Progress();
    if (!progress || progress->EverLoginToFacebook) return;
    // The flag and the reward are saved together: the SDK keeps the login, so no later result brings the
    // reward again.
    progress->EverLoginToFacebook = true;
    // Core::Instance() needs no test from here on: Progress() returns a pointer only when the core
    // exists.
    auto* reward = Core::Instance()->Service<ISocialLoginReward>();
    if (OnIsland() && reward) {
        progress->isFBRewardWaiting = true;
        // Saved before the offer, so the progress already records a waiting reward if the game
        // stops before the player answers.
        SaveAll();
        // Must precede Offer, or it would also close a window that Offer opens.
        UIGameController::Instance()->CloseAllOpenedWindow();
        reward->Offer(coins);
        return;
    }
    if (GameController* game = Core::Instance()->GameController())
        game->AddCurrency(coins, SoftCurrencyType::Coins, "facebook_reward", false);
    else
        SaveAll();
}

void FacebookActions::FacebookLogout() {
    if (!S().isInit) return;
    // The SDK's logout comes first, so that UpdateAccountData at the end compares the credentials
    // as they are without this login.
    Sdk().LogOut();
    S().isLoggedIn = false;
    FbDisconnectAnalytics();
    OnFbLogout().Raise();
    if (GameServer* game = Game()) game->UpdateAccountData();
}

void FacebookActions::ClearInternalFbCallBack() {
    S().internalFbLoginCallBack = nullptr;
}

void FacebookActions::TryOpenInviteFriends() {
    RunLoggedIn(OpenFbInviteFriends);
}

void FacebookActions::TryOpenSendLives() {
    RunLoggedIn([] { OnOpenSendLives().Raise(); });
}

void FacebookActions::TryOpenAskLives() {
    RunLoggedIn([] { OnOpenAskLives().Raise(); });
}

// For example, a player who never logged in asks for lives on the island: the action is stored and
// the more-friends popup opens. When a login from there succeeds, FacebookOnLogin runs the stored
// action and OnOpenAskLives is raised.
void FacebookActions::RunLoggedIn(std::function<void()> action) {
    if (IsFacebookLoggedIn()) {
        action();
        return;
    }
    // Stored before either path begins, so it is in place however soon the login's result comes.
    S().internalFbLoginCallBack = std::move(action);
    const ProgressData* progress = Progress();
    if (progress && progress->EverLoginToFacebook)
        LoginToFbWithInternetChecking(FbLoginRewardedType::None);
    else if (auto* popup = IslandWindow<UIMoreFriendsPopup>())
        popup->OpenWindow();
}

void FacebookActions::OpenFbInviteFriends() {
    if (Core::HasInstance()) Core::Instance()->StartRoutine(SharePost(), "FacebookActions.SharePost");
}

// The first popup may come at the minimum level and later ones keep a distance. With a minimum of
// 10, a distance of 5 and the last popup at level 10, levels 11 to 14 show nothing and level 15
// shows it again.
void FacebookActions::CheckForInviteFriendsByLevelCompleted() {
    ProgressData* progress = Progress();
    GameController* game = Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
    if (!progress || !game) return;
    const GameSettings& settings = game->GameSettings();
    const int limit = settings.max_display_attempts_invite_friends;
    // A limit of 0 switches the limit off.
    if (limit != 0 && progress->InviteFriendsAttemtsCount >= limit) return;
    const int level = progress->BubblesLevel;
    const int minimum = settings.inviteFriendsMinLevel;
    if (level != minimum && !(level > minimum && level >= progress->LastLevelWithInviteFriends +
                                                              settings.levels_between_invite_friends))
        return;
    // The level and the attempt are recorded before the window is looked up, so an attempt counts
    // even when IslandWindow gives null.
    progress->LastLevelWithInviteFriends = level;
    ++progress->InviteFriendsAttemtsCount;
    SaveAll();
    if (auto* popup = IslandWindow<UIInvitePopup>()) popup->OpenWindow();
}

// Only decides and changes nothing, so it can be asked repeatedly; TryOpenFacebookReminder does
// the counting.
bool FacebookActions::CheckForFacebookReminder() {
    const ProgressData* progress = Progress();
    GameController* game = Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
    if (!progress || !game || IsFacebookLoggedIn()) return false;
    const GameSettings& settings = game->GameSettings();
    const int level = progress->BubblesLevel;
    if (level < settings.facebook_reminder_min_level) return false;
    const int limit = settings.max_display_attempts_facebook_reminder;
    if (limit != 0 && progress->FacebookReminderAttemtsCount >= limit) return false;
    // The minimum level itself qualifies without regard to the last reminder. With a minimum of 8,
    // a distance of 10 and the last reminder at 8, the next levels that qualify start at 18.
    return level == settings.facebook_reminder_min_level ||
           level >= progress->LastLevelWithFacebookReminder + settings.levels_between_facebook_reminder;
}

void FacebookActions::TryOpenFacebookReminder() {
    if (!CheckForFacebookReminder()) return;
    // Not null here, because CheckForFacebookReminder returns true only when there is progress.
    ProgressData* progress = Progress();
    progress->LastLevelWithFacebookReminder = progress->BubblesLevel;
    ++progress->FacebookReminderAttemtsCount;
    SaveAll();
    Engine::Debug::LogError("POPUP_FB_LOGIN add window!!!");
}

void FacebookActions::CallFbReminderCb() {
    OnCallFbReminder().Raise();
}

void FacebookActions::FacebookGetFriendsList() {
    FetchFriends(kFriendsQuery, S().friends, "friends",
                 [](const FriendList* friends) { DeliverFriends(friends); });
}

void FacebookActions::DeliverFriends(const FriendList* friends) {
    // Enabling the checker also checks the server at once, so this happens for each delivery,
    // cached or new, and even when there is no list.
    if (GameServer* game = Game()) game->EnableAutoChecker(ConstantsNetwork::AUTO_CHECKER_DEFAULT_INTERVAL);
    OnFacebookFriendsReady().RaiseAndClear(friends);
}

// Without "data" the invitable cache is still delivered, empty.
void FacebookActions::FacebookGetInvitableFriends() {
    FetchFriends(kInvitableQuery, S().invitableFriends, "invitable friends", [](const FriendList*) {
        OnFacebookInvitableFriendsReady().RaiseAndClear(&S().invitableFriends);
    });
}

// Searches the friends cache only, not the invitable one, and returns a copy that stays usable
// when a later reply replaces the cache.
std::optional<FacebookActions::FriendInfo> FacebookActions::GetUserDataById(const std::string& id) {
    for (const FriendInfo& info : S().friends)
        if (info.Id == id) return info;
    return std::nullopt;
}

// The caller is answered once, with the state found now; a login started because of a refusal
// doesn't call it a second time.
void FacebookActions::CheckPermissions(std::function<void(bool)> callBack) {
    S().checkPermissionCallBack = std::move(callBack);
    Sdk().GraphGet(kPermissionsQuery, [](const Platform::SocialResult& result) {
        // A failed or cancelled request counts as not granted and so leads to the login screen
        // too.
        const bool granted =
            result.error.empty() && !result.cancelled && FriendsPermissionGranted(result.text);
        // Copied before the call, so a callback that starts another check doesn't replace the
        // function while it runs.
        if (auto callBack = S().checkPermissionCallBack) callBack(granted);
        if (granted) return;
        // This result doesn't pass through FacebookOnLogin, so it brings no reward, raises no
        // login event and leaves userIgnoredFBLogin as it was.
        Sdk().LogInWithReadPermissions(kReadPermissions, [](const Platform::SocialResult&) {
            S().isLoggedIn = IsFacebookLoggedIn();
            FacebookGetFriendsList();
            RunQueuedAction();
        });
    });
}

void FacebookActions::InviteFriends(const std::vector<std::string>& ids) {
    Platform::SocialAppRequest request{Language::Get("FacebookInviteFriends", kSheet), ids, 100, "", ""};
    // The outcome is only logged; unlike the requests for lives, it doesn't reach
    // FbRequestCallBack.
    Sdk().AppRequest(request, [](const Platform::SocialResult& result) {
        Engine::Debug::Log("FacebookActions >> invitation: " + (result.cancelled ? std::string("cancelled")
                                                                : result.error.empty() ? result.text
                                                                                       : result.error));
    });
}

void FacebookActions::FacebookAskLives(const std::vector<std::string>& ids) {
    SendLivesRequest("FacebookIncomingRequest", "Please Give Me a Live!!!", ids);
}

void FacebookActions::FacebookSendLives(const std::vector<std::string>& ids) {
    SendLivesRequest("FacebookIncomingGift", "I Send Live to YOU!!!", ids);
}

void FacebookActions::SendLivesRequest(const char* key, const char* fallback,
                                       const std::vector<std::string>& ids) {
    if (!IsFacebookLoggedIn()) return;
    std::string message = Language::Get(key, kSheet);
    // An empty text from the language sheet is replaced, so the request doesn't go out blank.
    if (message.empty()) message = fallback;
    Sdk().AppRequest({std::move(message), ids, std::nullopt, "", ""},
                     [](const Platform::SocialResult& result) {
                         // Works on a copy, so the callback may assign a new function through
                         // FbRequestCallBack while it runs.
                         if (auto callBack = S().fbRequestCallBack) callBack(!result.cancelled);
                     });
}

// Gives out the stored function itself: assign to it to listen and assign nullptr to stop. It
// stays for later requests until then.
std::function<void(bool)>& FacebookActions::FbRequestCallBack() {
    return S().fbRequestCallBack;
}

void FacebookActions::FbConnectAnalytics() {
    if (auto* backOffice = BackOffice()) backOffice->FbConnect()->Send();
}

void FacebookActions::FbDisconnectAnalytics() {
    if (auto* backOffice = BackOffice()) backOffice->FbDisconnect()->Send();
}

std::optional<FacebookActions::FriendList> FacebookActions::ParseFriends(const std::string& text) {
    std::string error;
    const auto json = Engine::ParseJson(text, &error);
    // The order of the tests matters: each one makes the next legal, from parsed text to object,
    // to key, to array.
    if (!json || !json->is_object() || !json->contains("data") || !(*json)["data"].is_array()) {
        Engine::Debug::LogError("FacebookActions >> a friends reply without a \"data\" array " + error);
        return std::nullopt;
    }
    // A missing field and one of another type both give an empty text. An "id" sent as the number
    // 12 therefore reads as empty, and the entry is skipped below.
    const auto textOf = [](const Engine::Json& object, const char* key) {
        return object.is_object() && object.contains(key) && object[key].is_string()
                   ? object[key].get<std::string>()
                   : std::string();
    };
    FriendList friends;
    for (const Engine::Json& entry : (*json)["data"]) {
        FriendInfo info{textOf(entry, "id"), textOf(entry, "name"), {}, false};
        if (info.Id.empty()) {
            Engine::Debug::LogError("FacebookActions >> a friend without a text \"id\" is skipped");
            continue;
        }
        // The entry is known to be an object here, since an id was found in it. The picture sits
        // one level deeper, under "picture" and then "data"; a friend without it is kept, with an
        // empty address and no silhouette.
        if (entry.contains("picture") && entry["picture"].is_object() && entry["picture"].contains("data")) {
            const Engine::Json& picture = entry["picture"]["data"];
            info.PictureUrl = textOf(picture, "url");
            info.PictureIsSilhouette = picture.is_object() && picture.contains("is_silhouette") &&
                                       picture["is_silhouette"].is_boolean() &&
                                       picture["is_silhouette"].get<bool>();
        }
        friends.push_back(std::move(info));
    }
    return friends;
}

// The first "user_friends" entry decides and later ones aren't read. A list with "email" granted
// and "user_friends" declined gives false, as does an unreadable reply or one without the entry.
bool FacebookActions::FriendsPermissionGranted(const std::string& text) {
    const auto json = Engine::ParseJson(text);
    if (!json || !json->is_object() || !json->contains("data") || !(*json)["data"].is_array()) return false;
    for (const Engine::Json& entry : (*json)["data"]) {
        if (!entry.is_object() || !entry.contains("permission") || entry["permission"] != "user_friends")
            continue;
        return entry.contains("status") && entry["status"] == "granted";
    }
    return false;
}

// The events live in the shared state, so listeners can be added before the SDK has started; an
// engine reset drops them.
Engine::Event<bool>& FacebookActions::OnFbLogin() {
    return S().onFbLogin;
}
Engine::Event<>& FacebookActions::OnFbLogout() {
    return S().onFbLogout;
}
Engine::Event<>& FacebookActions::OnCallFbReminder() {
    return S().onCallFbReminder;
}
Engine::Event<>& FacebookActions::OnOpenSendLives() {
    return S().onOpenSendLives;
}
Engine::Event<>& FacebookActions::OnOpenAskLives() {
    return S().onOpenAskLives;
}
Engine::Event<const FacebookActions::FriendList*>& FacebookActions::OnFacebookFriendsReady() {
    return S().onFriendsReady;
}
Engine::Event<const FacebookActions::FriendList*>& FacebookActions::OnFacebookInvitableFriendsReady() {
    return S().onInvitableFriendsReady;
}
