/*
 * Sends the game's HTTP requests and handles their replies, from the start-up downloads to the
 * repeated server check. Requests end up in SendRoutine, a coroutine run by Core that polls once a
 * frame and then calls back with a text and an error. The RequestWithAuth overloads rebuild the
 * shared _cashedHeaders on each call. EnterGame fetches the bundle list, falls back to the stored
 * one and offers a retry when neither can be used. Update counts down to the next CheckServer, and
 * the reply to that check starts the countdown again.
 */
#include "online/Server.h"

#include <limits>
#include <utility>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/interfaces/IStartScreen.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/ConstantsNetwork.h"
#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"
#include "online/GameServer.h"
#include "online/RequestsManager.h"
#include "online/UIUpdatePopup.h"
#include "online/UserAccountController.h"
#include "ui/UILostConnectionPopup.h"
#include "ui/UIMainController.h"
#include "ui/kvrGL.h"

namespace {

// Unscaled seconds a retry of the first load shows itself at least, so that a retry failing at once is seen
// to run.
constexpr double kRetryShownSeconds = 1;
// A time or versions reply is a few dozen bytes.
constexpr std::size_t kSmallReplyLimit = 4096;

// Does nothing when no start screen is registered, so callers need not check for one.
void ShowConnecting(bool connecting) {
    if (IStartScreen* screen = Core::Instance()->Service<IStartScreen>()) screen->ShowConnecting(connecting);
}

std::string Url(const std::string& path) {
    return ConstantsNetwork::GetBaseURL() + ConstantsNetwork::NEW_API_REQUEST + path;
}

}  // namespace

void Server::Init(::UserAccountController* userAccountController) {
    _accController = userAccountController;
}

// The two requests run side by side. onCompete depends on the bundle list alone: the version check
// may open an update popup, but its continuation is empty and the loading does not wait for it. A
// retry of the first load comes through here too and so repeats the version check.
void Server::EnterGame(std::function<void(bool)> onCompete) {
    DownloadBundleList(std::move(onCompete));
    CheckVersion([] {});
}

void Server::Get(const std::string& path, ReplyCallback callBack, std::size_t maxReplySize) {
    Send(Engine::WebRequest::Get(Url(path)), std::move(callBack), maxReplySize);
}

void Server::Post(const std::string& path, const std::string& data, Headers headers, ReplyCallback callBack) {
    // An empty body goes out as "{}", so that the content still matches the JSON content type set
    // below.
    const auto request = Engine::WebRequest::Post(Url(path), data.empty() ? "{}" : data);
    // Set last, so it replaces an entry of the same name from the caller.
    headers["Content-Type"] = "application/json";
    for (auto& [name, value] : headers) request->SetRequestHeader(name, std::move(value));
    Send(request, std::move(callBack));
}

void Server::Post(const std::string& path, const Engine::Json& data, Headers headers,
                  ReplyCallback callBack) {
    // A null value becomes an empty string, which the string overload sends as "{}".
    Post(path, data.is_null() ? std::string() : Engine::DumpJson(data), std::move(headers),
         std::move(callBack));
}

// With a body the request is a POST; the overload without one sends a GET.
void Server::Request(const std::string& path, const Engine::Json& data, ReplyCallback callBack) {
    Post(path, data, Headers(), std::move(callBack));
}

void Server::Request(const std::string& path, ReplyCallback callBack) {
    Get(path, std::move(callBack));
}

void Server::RequestWithAuth(const std::string& path, const Engine::Json& data, ReplyCallback callBack) {
    RequestWithAuth(path, data.is_null() ? std::string() : Engine::DumpJson(data), std::move(callBack));
}

void Server::RequestWithAuth(const std::string& path, const std::string& data, ReplyCallback callBack) {
    // Cleared on each call, so that the token of an earlier account is not sent again.
    _cashedHeaders.clear();
    // Before Init has supplied a controller the request still goes out, but without an
    // Authorization header.
    if (_accController)
        _cashedHeaders["Authorization"] =
            _accController->GetServerAuthType() + " " + _accController->GetActualUserToken();
    Post(path, data, _cashedHeaders, std::move(callBack));
}

// Authorises with the given account instead of the controller. The flag chooses between the
// account's Facebook and session authorization, and there is no fallback from one to the other.
void Server::RequestWithAuth(const std::string& path, const std::string& data,
                             const IGameServerCredentials* authAccount, bool useFBAuthIsExists,
                             ReplyCallback callBack) {
    _cashedHeaders.clear();
    if (authAccount) {
        std::string authorization = authAccount->GetAuthorizationString(
            useFBAuthIsExists ? GameServerAuthType::Facebook : GameServerAuthType::Session);
        // An account without that kind of authorization gives an empty string; the header is then
        // left out rather than sent empty.
        if (!authorization.empty()) _cashedHeaders["Authorization"] = std::move(authorization);
    }
    Post(path, data, _cashedHeaders, std::move(callBack));
}

// The continuation runs when there is no update, when the reply cannot be read, or once the soft
// update popup calls back. It does not run when the request fails or a hard update is due, so
// nothing that must happen in those cases may depend on it.
void Server::CheckVersion(std::function<void()> continuation) {
    Get(
        ConstantsNetwork::VERSIONS,
        [continuation = std::move(continuation)](const std::string& reply, const std::string& error) {
            if (!error.empty()) {
                Engine::Debug::Log("[x] Server >> CheckVersion(): no reply: " + error);
                return;
            }
            std::string why;
            const std::optional<VersionNumbers> numbers = ParseVersions(reply, &why);
            if (!numbers) {
                Engine::Debug::LogError("[ERROR] Server >> CheckVersion(): unreadable reply: " + why);
                if (continuation) continuation();
                return;
            }
            const int build = BuiltInSettings::GetGeneralSettings().GetBuildNumber();
            // A number of 0 or less switches its comparison off. With latest 120 and least 100,
            // build 95 gets the hard update, build 110 the soft one and build 120 none.
            const bool hard = build > 0 && numbers->least > 0 && build < numbers->least;
            const bool soft = !hard && build > 0 && numbers->latest > 0 && build < numbers->latest;
            Engine::Debug::Log("[x] Server >> CheckVersion(): build " + std::to_string(build) + ", latest " +
                               std::to_string(numbers->latest) + ", least " + std::to_string(numbers->least) +
                               (hard   ? ": hard update"
                                : soft ? ": soft update"
                                       : ": no update"));
            if (hard) {
                // No callback is passed: a build below the least version has no way on from this
                // popup through the continuation.
                UIUpdatePopup::Show(UIUpdatePopup::UpdateType::HardUpdate, nullptr);
            } else if (soft) {
                UIUpdatePopup::Show(UIUpdatePopup::UpdateType::SoftUpdate,
                                    [continuation](PopupCallbackParameters) {
                                        if (continuation) continuation();
                                    });
            } else if (continuation) {
                continuation();
            }
        },
        kSmallReplyLimit);
}

// Both numbers must be present and whole, or the parse fails as a whole and `error`, if given,
// says why. The member names derive from the bundle type: for a type "abc" they would be "abc" for
// the latest build and "abcLeast" for the least one.
std::optional<Server::VersionNumbers> Server::ParseVersions(const std::string& reply, std::string* error) {
    const auto fail = [error](const std::string& why) -> std::optional<VersionNumbers> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::string parseError;
    const std::optional<Engine::Json> json = Engine::ParseJson(reply, &parseError);
    if (!json || !json->is_object()) return fail("not a JSON object");
    const auto data = json->find("data");
    if (data == json->end() || !data->is_object()) return fail("no \"data\" object");
    const std::string platform = ConstantsNetwork::GetBundleType();
    VersionNumbers numbers;
    // The pairs point into `numbers`, so both fields are filled by the same checks.
    for (const auto& [name, number] :
         {std::pair{platform, &numbers.latest}, std::pair{platform + "Least", &numbers.least}}) {
        const auto member = data->find(name);
        if (member == data->end()) return fail("no \"" + name + "\"");
        const std::optional<int> value = Engine::JsonNode(*member).ToInt();
        if (!value) return fail("\"" + name + "\" is not a whole number");
        *number = *value;
    }
    return numbers;
}

void Server::GetSpecialOffers(std::function<void(bool, const std::string&)> callback) {
    kvrGL::DBGaddString("S.GetSpecialOffers");
    const AssetBundlesLoader* bundles = Core::Instance()->AssetBundlesLoader();
    Engine::Json body = Engine::Json::object();
    body["platform"] = ConstantsNetwork::GetPlatformType();
    body["gameversion"] = BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt();
    // A list without the bundle gives no version of it.
    body["version"] = bundles && bundles->IsServerContainsBundle("uibundle")
                          ? bundles->GetServerBundleParams("uibundle").version
                          : 0;
    Request(ConstantsNetwork::SPECIAL_OFFERS, body,
            [callback = std::move(callback)](const std::string& reply, const std::string&) {
                // The error is not needed here: SendRoutine passes an empty text on failure, so an
                // empty reply covers both a failed request and an empty answer.
                if (callback) callback(!reply.empty(), reply);
            });
}

// callBack gets no value both when the request fails and when the reply cannot be read. The second
// case is also logged, cut to 200 characters.
void Server::GetTime(std::function<void(std::optional<int>)> callBack) {
    Get(
        ConstantsNetwork::GET_TIME,
        [callBack = std::move(callBack)](const std::string& reply, const std::string& error) {
            std::optional<int> time;
            if (error.empty()) {
                time = ParseTime(reply);
                if (!time)
                    Engine::Debug::LogError("[ERROR] Server >> GetTime(): unreadable reply: " +
                                            reply.substr(0, 200));
            }
            if (callBack) callBack(time);
        },
        kSmallReplyLimit);
}

std::optional<int> Server::ParseTime(const std::string& reply) {
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(reply, &error);
    if (!json || !json->is_object()) return std::nullopt;
    const auto data = json->find("data");
    if (data == json->end() || !data->is_number()) return std::nullopt;
    // The server counts in milliseconds: 1700000000000 becomes 1700000000 seconds.
    const double seconds = data->get<double>() / 1000.0;
    // The negated comparison rejects NaN as well as values below one second. The upper bound keeps
    // the cast to int defined, so 2147483648 seconds is refused instead of overflowing.
    if (!(seconds >= 1) || seconds > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(seconds);
}

void Server::SaveMoney(const std::string& id, const std::string& money, const std::string& code,
                       const std::string& usd) {
    const GameServer* gameServer = Core::Instance()->GameServer();
    const GameServerAccount* account = gameServer ? gameServer->GetAccount().get() : nullptr;
    // A payment is recorded under the account's session. Without one it is logged and dropped, not
    // queued for later.
    if (!account || !account->IsAuthorized(GameServerAuthType::Session)) {
        Engine::Debug::Log("[x] Server >> SaveMoney(): no session, the purchase of " + id +
                           " is not recorded");
        return;
    }
    Engine::Json body = Engine::Json::object();
    body["action"] = "payment";
    body["data"] = Engine::Json::object();
    body["data"]["productId"] = id;
    body["data"]["localizedPrice"] = money;
    body["data"]["currencyCode"] = code;
    body["data"]["inUsd"] = usd;
    // The flag false selects the session authorization tested above. With a null callback the
    // outcome of the request is ignored.
    RequestWithAuth("log", Engine::DumpJson(body), account, false, nullptr);
}

void Server::GetEvents(std::function<void(bool, const std::string&)> callback, std::optional<int> match3Level,
                       std::optional<int> dailyLogins) {
    Engine::Json body = Engine::Json::object();
    // A missing value leaves its member out of the body, which the server can tell from a 0.
    if (match3Level) body["m3"] = *match3Level;
    if (dailyLogins) body["daily"] = *dailyLogins;
    Request(ConstantsNetwork::EVENTS, body,
            [callback = std::move(callback)](const std::string& reply, const std::string&) {
                if (callback) callback(!reply.empty(), reply);
            });
}

void Server::CheckServer() {
    RequestWithAuth(
        ConstantsNetwork::CHECK, std::string(),
        [this, alive = Engine::Ref<Server>(this)](const std::string& reply, const std::string& error) {
            if (alive) OnCheckServerReply(reply, error);
        });
}

void Server::OnCheckServerReply(const std::string& reply, const std::string& error) {
    // The countdown is started again before the reply is looked at, so a failed or unreadable
    // reply still leads to another check.
    _receiverIsStarted = true;
    _receiverTimer = CHECK_UPDATE_TIME;
    if (!error.empty()) {
        Engine::Debug::Log("check error:" + error);
        return;
    }
    if (!reply.empty()) {
        // A fresh record: a reply without "data" keeps no counts of an earlier one.
        _checkRespone = ServerReplies::Read<CheckResponce>(reply);
        if (_checkRespone.Status() == GameServerResponseStatus::Ok) {
            ReportPayments(reply);
            const int count =
                _checkRespone.data ? _checkRespone.data->requests + _checkRespone.data->gifts : 0;
            // In-game entries are added to the server's count: 2 requests and 1 gift with 4
            // entries on the device report 7. When the server counts none, nothing is reported,
            // even if the device has entries.
            if (count > 0 && UpdateMessangesCount) {
                const ::RequestsManager* requests = Core::Instance()->RequestsManager();
                UpdateMessangesCount(count + (requests ? static_cast<int>(requests->requests.size()) : 0));
            }
            return;
        }
    }
    // Reached with an empty reply or a status other than Ok. A failed request and an Ok reply have
    // returned earlier and do not raise the event.
    OnCheckServer.Raise(nullptr);
}

// Listeners get the payments as raw JSON, so the reply text is parsed once more here instead of
// using _checkRespone. Anything but an array raises nothing.
void Server::ReportPayments(const std::string& reply) {
    const auto read = Engine::ParseJson(reply);
    if (!read) return;
    const Engine::JsonNode payments = Engine::JsonNode(*read)["data"]["payments"];
    if (payments.IsArray()) OnPayments.Raise(*payments.Raw());
}

// Has to be called each frame. The countdown runs between a reply and the next check, so the first
// check has to be started by a direct or delayed call.
void Server::Update() {
    if (!_receiverIsStarted) return;
    _receiverTimer -= Engine::Time::deltaTime();
    if (_receiverTimer > 0) return;
    // Stopped until the reply arrives, so that the timer does not start a second check while a
    // slow one is still under way.
    _receiverIsStarted = false;
    CheckServer();
}

void Server::DelayedCheckServer(float seconds) {
    Core::Instance()->StartRoutine(DelayedCheckRoutine(seconds));
}

Engine::Routine Server::DelayedCheckRoutine(float seconds) {
    // Taken before the wait, because the routine is run by Core and this object may be destroyed
    // while it waits.
    const Engine::Ref<Server> alive(this);
    co_await Engine::WaitForSeconds(seconds);
    if (alive) CheckServer();
}

void Server::SheduleFbNotification(const std::string& key, int timeInSeconds) {
    Engine::Json body = Engine::Json::object();
    body["template"] = key;
    // A time of 0 or less leaves the timeout out of the request altogether.
    if (timeInSeconds > 0) body["timeout"] = timeInSeconds;
    RequestWithAuth(
        ConstantsNetwork::FB_NOTIFICATIONS, body, [](const std::string& reply, const std::string&) {
            if (BuiltInSettings::GetGeneralSettings().DebugMode())
                Engine::Debug::Log("[x] Server >> SheduleFbNotification(): " + reply.substr(0, 200));
        });
}

// Expects finished JSON text: the string overload sends it as it is, without encoding it again.
// The authorization is that of the controller.
void Server::PostSave(const std::string& body, ReplyCallback callback) {
    RequestWithAuth(ConstantsNetwork::UPLOAD_SAVES, body, std::move(callback));
}

void Server::ShowLostConnectionPopup(std::function<void()> onReconnect) {
    // Null, logged by the window manager, without the popup's template.
    auto* popup = UIMainController::Instance()->GetWindow<UILostConnectionPopup>();
    // onReconnect is then not called, so a caller that waits for it stays where it is.
    if (!popup) return;
    popup->OpenPopupFirstLoad([onReconnect = std::move(onReconnect)](PopupCallbackParameters) {
        if (onReconnect) onReconnect();
    });
}

// Needs a live Core. The request and the callback move into the routine and live until it ends, so
// the caller need not keep either.
void Server::Send(std::shared_ptr<Engine::WebRequest> request, ReplyCallback callBack,
                  std::size_t maxReplySize) {
    Core::Instance()->StartRoutine(SendRoutine(std::move(request), std::move(callBack), maxReplySize));
}

Engine::Routine Server::SendRoutine(std::shared_ptr<Engine::WebRequest> request, ReplyCallback callBack,
                                    std::size_t maxReplySize) {
    // Tokens and saves travel through here, so a Production build refuses to send them over an
    // unencrypted connection.
    if (BuiltInSettings::GetGeneralSettings().IsProductionBuild() &&
        !request->Url().starts_with("https://")) {
        Engine::Debug::LogError("[ERROR] Server >> not sent: the Production server address must use https");
        // Waiting one frame makes the refusal arrive after the caller has returned, just as the
        // outcome of a real request would.
        co_await Engine::NextFrame();
        if (callBack) callBack({}, "insecure server address");
        co_return;
    }
    request->SetMaxReplySize(maxReplySize);
    request->SetTimeout(kRequestTimeout);
    request->Send();
    while (!request->IsDone()) co_await Engine::NextFrame();
    // A failed request passes an empty text whatever was received, which callers that look at the
    // text alone, such as GetEvents, rely on.
    if (callBack) callBack(request->Succeeded() ? request->Text() : std::string(), request->Error());
}

void Server::DownloadBundleList(std::function<void(bool)> onCompete) {
    // Emptied before each attempt, because OnDownloadBundleList takes an empty list for a failed
    // download. A list left from an earlier attempt would otherwise pass for a new one.
    _bundleList.clear();
    const std::string path = std::string(ConstantsNetwork::BUNDLES_LOAD) + "/" +
                             ConstantsNetwork::GetBundleType() + "/" +
                             std::to_string(BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt());
    Get(path, [this, onCompete = std::move(onCompete)](const std::string& reply, const std::string& error) {
        if (error.empty() && !reply.empty()) {
            const Engine::ByteView bytes = Engine::AsBytes(reply);
            _bundleList.assign(bytes.begin(), bytes.end());
            Engine::Debug::Log("[x] Server >> bundle list received: " + std::to_string(reply.size()) +
                               " bytes");
        }
        OnDownloadBundleList(onCompete);
    });
}

void Server::OnDownloadBundleList(std::function<void(bool)> onCompete) {
    Core* core = Core::Instance();
    StorageController* storage = core->StorageController();
    // A list that the storage does not accept counts as not downloaded. The stored list is then
    // read instead, just as after a failed request.
    const bool downloaded = !_bundleList.empty() && storage->UseBundleList(_bundleList);
    if (downloaded || storage->ReadBundlesJson()) {
        ShowConnecting(false);
        // Has to be set before the loading starts. Cached versions are preferred with the stored
        // list, not with a new one, which may name newer versions.
        core->AssetBundlesLoader()->UseCachedVersionsFirst(!downloaded);
        // The initial loader retries failed bundles itself and never reports a failure.
        core->AssetBundlesLoader()->LoadInitialBundles(
            [this, downloaded, onCompete = std::move(onCompete)](bool loaded) {
                // Stored once the bundles it names for the start are cached, so that a later start, offline
                // too, finds them.
                if (downloaded) {
                    // Until this point the new list is in use but not stored. If a bundle was
                    // started from another version than the listed one, the list stored earlier
                    // stays in place.
                    if (Core::Instance()->AssetBundlesLoader()->InitialBundlesAtListedVersions())
                        Core::Instance()->StorageController()->ProcessBundleList(_bundleList);
                    else
                        Engine::Debug::LogWarning(
                            "The new bundle list is not stored: the start runs on cached versions of some "
                            "of its bundles");
                }
                if (onCompete) onCompete(loaded);
            },
            {});
        return;
    }
    // With neither a new nor a stored list the game cannot start. onCompete is handed to the retry
    // instead of being called with false.
    core->StartRoutine(OfferFirstLoadRetry(std::move(onCompete)));
}

// Each failed attempt comes back here through EnterGame and OnDownloadBundleList, so the player
// can retry as often as needed. onCompete travels along and is called once an attempt gets as far
// as loading the bundles.
Engine::Routine Server::OfferFirstLoadRetry(std::function<void(bool)> onCompete) {
    // A retry pressed at 10.0 s that fails at 10.2 s keeps the connecting display for another 0.8
    // s. The wait is in real time to match the unscaled clock, so the game's time scale does not
    // affect it.
    if (const double left = _retryShownUntil - Engine::Time::unscaledTime(); left > 0)
        co_await Engine::WaitForSecondsRealtime(left);
    ShowConnecting(false);
    // Null, logged by the window manager, without the popup's template.
    auto* popup = UIMainController::Instance()->GetWindow<UILostConnectionPopup>();
    if (!popup) co_return;
    popup->OpenPopupFirstLoad([this, onCompete = std::move(onCompete)] {
        // Set before EnterGame, so the shortest display time counts from the player's press and
        // not from the failure.
        _retryShownUntil = Engine::Time::unscaledTime() + kRetryShownSeconds;
        ShowConnecting(true);
        EnterGame(onCompete);
    });
}
