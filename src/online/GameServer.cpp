/*
 * Keeps the player's account logged in to the game server and sends what depends on it: saves,
 * periodic checks, purchases and events. A login posts the known credentials, and OnFirstLogin
 * compares the returned token with the stored one to adopt the account, hand two accounts to the
 * conflict resolver or carry on with the same one. Saves go out one at a time per account, with a
 * single newer one waiting. The shared account object ties this together: its linking state gates
 * logins and uploads, its session gates the checks, and it has to be synchronized with the
 * server's save before an upload is sent.
 */
#include "online/GameServer.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "analytics/AnalyticsController.h"
#include "analytics/backoffice/BackOffice_AppOpen.h"
#include "core/Core.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "core/settings/ConstantsNetwork.h"
#include "core/settings/GeneralSettings.h"
#include "core/utils/AppUtils.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "online/FacebookActions.h"
#include "online/GameServerAPI.h"
#include "online/GameServerUpdater.h"
#include "online/MessagesManager.h"
#include "online/RequestsManager.h"
#include "online/SaveRequest.h"
#include "online/ValidationResponse.h"
#include "store/IapController.h"
#include "store/sdk/Crossvane.h"
#include "ui/kvrGL.h"

namespace {

using Status = GameServerResponseStatus;

// The current language as the lower-case name of its code ("en").
std::string LanguageName() {
    std::string name(LanguageCodes::Name(Language::CurrentLanguage()));
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // a plain char can hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The back-office app-open went out in this run: one flag for every client, cleared with the engine.
bool& IsAppOpenWasSend() {
    static bool _isAppOpenWasSend = false;
    Engine::Application::AddResetHandler("game_server_app_open", [] { _isAppOpenWasSend = false; });
    return _isAppOpenWasSend;
}

// Local deadlines such as NextCheckTime and SaveCheckNotBefore use this engine time. The device
// clock serves only for times sent to the server, and the two must not be mixed.
double Now() {
    return Engine::Time::time();
}

// For save checks whose outcome the caller doesn't wait for.
void Ignore(ResolveResult) {}

}  // namespace

GameServer::GameServer(::GameServerAPI* api, ::StorageController* storageController)
    : _API(api), _storage(storageController) {
    // Without storage both stay empty, and the first login then takes the branch for an absent
    // local token.
    const std::string id = _storage ? _storage->GameId() : std::string();
    const std::string token = _storage ? _storage->GameToken() : std::string();
    // The session starts empty because storage supplies only the id and the token, so a new run
    // has to log in before it can use session requests.
    _currentAccount = std::make_shared<GameServerAccount>(id, token, std::string());
    _conflictResolver = std::make_unique<::SavesConflictResolver>(this, _storage);
    // The transport can call this handler after the object is gone. The weak pointer to _alive
    // expires with the object and is what tells the handler so.
    if (_API)
        _API->SetSessionEndedHandler(
            [this, alive = std::weak_ptr<int>(_alive)](const IGameServerCredentials* credentials) {
                // The expiry test has to come first, since the others read members. An ended
                // session counts only for the current, linked account: one that was replaced, or
                // that is already logging in again, is left alone.
                if (alive.expired() || credentials != _currentAccount.get() ||
                    _currentAccount->LinkingState != AccountLinkingState::Linked)
                    return;
                Engine::Debug::Log("[x] GameServer >> the session has ended; the next call logs in again");
                _currentAccount->Unlink();
            });
}

// Without a session this gives a fixed constant, not an empty text. Code that needs a real session
// has to test Session itself, as TrackOfflineEvent does.
std::string GameServer::GetCurrentSessionId() const {
    return _currentAccount->Session.empty() ? std::string(Constants::UNAUTHORIZED_SESSION)
                                            : _currentAccount->Session;
}

std::string GameServer::LoginBody() const {
    Engine::Json body = Engine::Json::object();
    // A credential the player doesn't have leaves its key out of the body instead of sending it
    // empty. The same goes for the account token below.
    if (_accountData.FBToken) body["facebook"] = *_accountData.FBToken;
    if (_accountData.GooglePlayId) body["gplay"] = *_accountData.GooglePlayId;
    if (_accountData.GooglePlayToken) body["gplayToken"] = *_accountData.GooglePlayToken;
    if (_accountData.GameCenterId) body["gamecenter"] = *_accountData.GameCenterId;
    // The token of the account known on this device; OnFirstLogin compares the reply's token with
    // it.
    if (!_currentAccount->Token.empty()) body["token"] = _currentAccount->Token;
    body["device"] = AppUtils::GetDeviceId();
    body["platform"] = ConstantsNetwork::GetPlatformType();
    body["version"] = AppUtils::GetMobileOSVersion();
    body["name"] = AppUtils::GetDeviceModel();
    const std::string advertisingId = AppUtils::GetAdvertisingId();
    body["daid"] = advertisingId;
    body["locale"] = LanguageName();
    body["params"] = "AID=" + advertisingId;
    body["referrer"] = AppUtils::GetInstallReferrer();
    body["gv"] = Engine::Application::Version();
    body["time"] = Engine::DeviceClock::UnixMilliseconds();
    body["resolution"] = AppUtils::GetScreenResolutionString();
    return Engine::DumpJson(body);
}

void GameServer::TryLogin(std::function<void()> onComplete) {
    Login(std::move(onComplete));
}

// Starts only from NotLinked. While another login is running, onComplete is called at once, before
// that login has ended, so being called doesn't prove that the account is linked.
void GameServer::Login(std::function<void()> onComplete) {
    if (!_API || _currentAccount->LinkingState != AccountLinkingState::NotLinked) {
        if (onComplete) onComplete();
        return;
    }
    // Set before the request goes out, so a second Login or an UpdateAccountData in the meantime
    // sees a login under way and sends nothing.
    _currentAccount->StartLinking();
    _API->Post(GameServerPostRequest<std::string, LoginResponse>{ConstantsNetwork::LINK_LOGIN, LoginBody(),
                                                                 [this, onComplete = std::move(onComplete)](
                                                                     const LoginResponse& reply) {
                                                                     OnFirstLogin(reply, onComplete);
                                                                 }},
               nullptr, GameServerAuthType::Device);
}

void GameServer::HandOverLogin(const LoginResponse& reply) {
    // Sent with the first Ok login of the run; later logins, such as those after an ended session,
    // find the flag set.
    if (bool& sent = IsAppOpenWasSend(); !sent) {
        Norvanes::Analytics::BackOfficeAnalytics::BackOffice_AppOpen().Send();
        sent = true;
    }
    Core* core = Core::HasInstance() ? Core::Instance() : nullptr;
    Norvanes::Analytics::AnalyticsController* analytics = core ? core->AnalyticsController() : nullptr;
    if (reply.data) {
        const std::string& id = reply.data->id;
        if (analytics) analytics->SetGameUserId(id);
        CrossvaneSDK::Crossvane::AppUserId(id);
        Engine::Debug::Log("[x] ! GameUseId = " + id);
    }
    // Comes after SetGameUserId, so the id is already known to the analytics when the reply
    // carried one. It also runs for a reply without data.
    if (analytics) analytics->PostInit();
}

void GameServer::OnFirstLogin(const LoginResponse& reply, const std::function<void()>& onComplete) {
    Engine::Debug::Log("[x] GameServer >> OnFirstLogin()");
    if (reply.Status() == Status::Ok) {
        // An Ok status is enough to count as online, even if the reply lacks a token or session
        // and the login is given up below.
        _isOnline = true;
        HandOverLogin(reply);
    }
    if (reply.Status() != Status::Ok || !reply.data || reply.data->token.empty() ||
        reply.data->session.empty()) {
        Engine::Debug::Log("[x] GameServer >> OnFirstLogin() >> no login");
        // Leaves the linking state, without which Login would refuse every later attempt.
        _currentAccount->Unlink();
        if (onComplete) onComplete();
        return;
    }
    Engine::Debug::Log("[x] GameServer >> OnFirstLogin() >> Ok");
    const LoginData& data = *reply.data;
    _ABTestGroupIds = data.ab;
    // The resolver's outcome is dropped: onComplete learns that the start is settled, not how.
    const auto proceed = [onComplete](ResolveResult) {
        if (onComplete) onComplete();
    };
    // Nothing was stored on this device, so the server's account is adopted whole, and then the
    // saves are compared.
    if (_currentAccount->Token.empty()) {
        ChangeAccount(std::make_shared<GameServerAccount>(data.id, data.token, data.session));
        _conflictResolver->ResolveSaveConflictOnStart(_currentAccount, proceed);
        Engine::Debug::Log("[x] GameServer >> UploadSave() >> if local token is absent");
    } else if (_currentAccount->Token != data.token) {
        // The stored token and the reply's token differ, say "A" against "B": the credentials lead
        // to another account. Both are kept for the resolver, and the unlinked current one can't
        // have a save uploaded to it meanwhile.
        _currentAccount->Unlink();
        _conflictAccount = std::make_shared<GameServerAccount>(data.id, data.token, data.session);
        _conflictResolver->ResolveAccountConflictOnStart(_currentAccount, _conflictAccount, data.reason,
                                                         proceed);
    } else {
        // The same account as before, so only the session is new.
        _currentAccount->SetLinked(data.session);
        // A repeated login of an account whose saves were already compared needs no second
        // comparison.
        if (_currentAccount->IsSynchronized()) {
            if (onComplete) onComplete();
            return;
        }
        StoreAccount();
        _conflictResolver->ResolveSaveConflictOnStart(_currentAccount, proceed);
        Engine::Debug::Log("[x] GameServer >> UploadSave() >> if tokens identical");
    }
}

void GameServer::UpdateAccountData() {
    // A change noticed during a login isn't lost: _accountData stays as it was, so the next call
    // or upload finds the same difference.
    if (_currentAccount->LinkingState == AccountLinkingState::Linking) return;
    UserAccountData fresh;
    if (!fresh.IsChanged(_accountData)) return;
    // Stored before Login, because LoginBody reads the credentials from here.
    _accountData = std::move(fresh);
    // Needed before Login, which does nothing for an account that is still linked.
    _currentAccount->Unlink();
    Login(nullptr);
}

// Replaces the pointer, not the contents of the old object. A save reply still under way holds its
// own pointer and reports to the account it was sent for.
void GameServer::ChangeAccount(std::shared_ptr<GameServerAccount> account) {
    _currentAccount = std::move(account);
    StoreAccount();
    _conflictAccount.reset();
}

void GameServer::StoreAccount() {
    if (!_storage) return;
    _storage->SetGameId(_currentAccount->Id);
    _storage->SetGameToken(_currentAccount->Token);
}

// Attaches the service named by the reason to the current account, which ends the conflict in
// favour of that account.
void GameServer::LinkService(const GameServerAccount&, const std::string& reason) {
    _conflictAccount.reset();
    std::optional<std::string> credential;
    if (reason == "facebook")
        credential = _accountData.FBToken;
    else if (reason == "gplay")
        credential = _accountData.GooglePlayToken;
    else if (reason == "gamecenter")
        credential = _accountData.GameCenterId;
    // An unknown reason ends here as well as a missing credential. The account is unlinked, so a
    // later upload logs in again.
    if (!credential || credential->empty()) {
        _currentAccount->Unlink();
        return;
    }
    if (!_API) return;
    Engine::Json body = Engine::Json::object();
    body["service"] = reason;
    body["token"] = *credential;
    _API->Post(
        GameServerPostRequest<std::string, BaseServerResponce>{
            ConstantsNetwork::LINK_SERVICE, Engine::DumpJson(body),
            [this](const BaseServerResponce& reply) {
                // The local save goes up only once the server has accepted the link.
                if (reply.Status() == Status::Ok && _storage) UploadSave(*_storage->LocalSaves());
            }},
        _currentAccount.get(), GameServerAuthType::Bearer);
}

void GameServer::UploadSave(const SaveUserData& save) {
    UploadSavePublic(_currentAccount, save);
}

// Doubles the pause with each failure in a row, between the two constants, and a success clears
// it. Were they 10 and 60, the pauses would be 10, 20, 40, 60 and 60: the first comes from
// clamping 2 * 0 up to the lower bound.
void GameServer::PauseSaveCheck(GameServerAccount& account, bool failed) {
    if (!failed) {
        account.SaveCheckPause = 0;
        account.SaveCheckNotBefore = 0;
        return;
    }
    account.SaveCheckPause = std::clamp(2 * account.SaveCheckPause, kSaveCheckPause, kSaveCheckPauseLimit);
    account.SaveCheckNotBefore = Now() + account.SaveCheckPause;
}

// Nothing is scheduled for later when the check is put off; the next upload attempt asks again.
void GameServer::StartSaveCheck(const std::shared_ptr<GameServerAccount>& account) {
    if (Now() < account->SaveCheckNotBefore) {
        Engine::Debug::Log("[x] GameServer >> UploadSave() >> the save check waits after a failed load");
        return;
    }
    _conflictResolver->ResolveSaveConflictOnStart(account, Ignore);
}

// A save turned away by the checks below isn't kept here, so the caller has to upload again. Only
// a request that finds another one under way is put aside to wait.
void GameServer::UploadSavePublic(const std::shared_ptr<GameServerAccount>& account,
                                  const SaveUserData& save) {
    if (!_API) return;
    if (account->LinkingState != AccountLinkingState::Linked) {
        Login(nullptr);
        return;
    }
    // Credentials can change between two uploads. A save sent on the old session would belong to
    // the login with the previous ones, so a new login goes first.
    if (UserAccountData fresh; fresh.IsChanged(_accountData)) {
        _accountData = std::move(fresh);
        _currentAccount->Unlink();
        Login(nullptr);
        return;
    }
    const ResolveStatus status = _conflictResolver->CurrentResolveStatus();
    // Until the local and the server's saves have been compared, an upload could replace progress
    // the player hasn't seen on this device.
    if (!_currentAccount->IsSynchronized()) {
        Engine::Debug::Log("[x] GameServer >> UploadSave() >> if (!_currentAccount.IsSynchronized() )");
        StartSaveCheck(account);
        return;
    }
    if (status == ResolveStatus::ResolvingSaves) {
        Engine::Debug::Log(
            "[x] GameServer >> UploadSave() >> if (_conflictResolver.CurrentResolveStatus == "
            "ResolveStatus.ResolvingSaves)");
        StartSaveCheck(account);
        return;
    }
    if (status == ResolveStatus::ResolvingSavesOnMismatch)
        _conflictResolver->ResolveSaveConflictOnMismatch(account, Ignore);
    // The previous value is derived from the date of the last save the server stored, and so tells
    // it which save this one follows.
    SaveRequest request{save, LanguageName(), SaveRequest::PreviousOf(account->SaveDate)};
    // One request is under way and the waiting slot keeps only the newest. With saves A, B and C
    // in quick succession, A is sent, B waits and C replaces B, so the server gets A and then C.
    if (account->InProgressSaveRequestBody) {
        account->DelayedSaveRequestBody = std::move(request);
        return;
    }
    // Sent now, so nothing older may go out after it.
    account->DelayedSaveRequestBody.reset();
    account->InProgressSaveRequestBody = std::move(request);
    SendSave(account);
}

// The callback holds the shared pointer, which keeps the account alive until the reply even if
// ChangeAccount replaces it meanwhile. The slot for the request in progress must be filled before
// this call.
void GameServer::SendSave(const std::shared_ptr<GameServerAccount>& account) {
    _API->Post(
        GameServerPostRequest<SaveRequest, SaveResponce>{
            ConstantsNetwork::UPLOAD_SAVES, *account->InProgressSaveRequestBody,
            [this, account](const SaveResponce& reply) { OnUploadSave(reply, account); }},
        account.get(), GameServerAuthType::Session);
}

void GameServer::OnUploadSave(const SaveResponce& reply, const std::shared_ptr<GameServerAccount>& account) {
    // Emptied for a failure too, or each later save would go on waiting for a request that has
    // ended.
    account->InProgressSaveRequestBody.reset();
    const std::optional<std::string> date = reply.data ? reply.data->date : std::nullopt;
    // Ok without a date counts as not stored, because the next upload needs the date to say which
    // save it follows.
    if (reply.Status() == Status::Ok && date) {
        Engine::Debug::Log("[x] GameServer >> OnUploadSave() >> Ok, date " + *date);
        account->SaveDate = date;
        if (_storage) _storage->SetLastSaveDate(*date);
        if (account->DelayedSaveRequestBody) {
            account->InProgressSaveRequestBody = std::move(account->DelayedSaveRequestBody);
            // Moving from an optional leaves it engaged, so it has to be reset to count as empty.
            account->DelayedSaveRequestBody.reset();
            // Rebuilt because the request was queued before this reply. If it was made at date d1
            // and the reply brings d2, it must name d2, the save now on the server.
            account->InProgressSaveRequestBody->previous = SaveRequest::PreviousOf(account->SaveDate);
            SendSave(account);
        }
        return;
    }
    // The waiting request would go out over whatever the server holds by then: the local save keeps the
    // progress and the next upload sends the newest.
    account->DelayedSaveRequestBody.reset();
    Engine::Debug::LogWarning("[x] GameServer >> OnUploadSave() >> not stored: status \"" +
                              reply.RawStatus() + "\", code " + std::to_string(reply.code));
    // Only a mismatch calls for comparing the saves; after other failures the next upload simply
    // tries again.
    if (reply.Status() == Status::GameError && reply.code == GameServerResponseStatuses::MISMATCH_ERROR_CODE)
        _conflictResolver->ResolveSaveConflictOnMismatch(account, Ignore);
}

void GameServer::LoadSave(const GameServerAccount& account,
                          std::function<void(const SaveResponce&)> callback) {
    if (!_API) {
        // Answered at once with a failed reply, so the caller handles a missing transport like a
        // failed request.
        callback(BaseServerResponce::TransportFailure<SaveResponce>());
        return;
    }
    // The save check pauses for the current account when the load fails.
    const std::string id = account.Id;
    // The callback keeps a copy of the id, not the reference to the account, which may be gone
    // when the reply arrives.
    _API->Post(
        GameServerPostRequest<std::string, SaveResponce>{
            ConstantsNetwork::GET_SAVES, std::nullopt,
            [this, id, callback = std::move(callback)](const SaveResponce& reply) {
                // The two switches follow any reply that carries data, whatever its status.
                if (reply.data) {
                    GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
                    settings.serverDebugMode = reply.data->debug;
                    settings.serverTestMode = reply.data->qa;
                }
                // A state this build cannot read pauses the checks as a failed load does.
                const bool failed =
                    reply.Status() != Status::Ok || (reply.data && reply.data->unreadableState);
                // Compared by id, because the current account may have changed during the load; a
                // result for another account must not alter its pause.
                if (_currentAccount->Id == id) PauseSaveCheck(*_currentAccount, failed);
                // Called after the pause is set, so a new check started from the callback already
                // respects it.
                callback(reply);
            }},
        &account, GameServerAuthType::Session);
}

void GameServer::CheckServer() {
    // Without a session the check is only put off, and no login is started. With an interval of 30
    // at time 100, the next check is due at 130.
    if (_currentAccount->Session.empty()) {
        if (AutoCheckerInterval > 0) NextCheckTime = static_cast<float>(Now() + AutoCheckerInterval);
        return;
    }
    if (!_API) return;
    // Nothing is due while the request is under way; OnCheckServer sets the next time.
    NextCheckTime = kNoCheck;
    _API->Post(GameServerPostRequest<std::string, CheckResponce>{ConstantsNetwork::CHECK, std::nullopt,
                                                                 [this](const CheckResponce& reply) {
                                                                     OnCheckServer(reply);
                                                                 }},
               _currentAccount.get(), GameServerAuthType::Session);
}

void GameServer::OnCheckServer(const CheckResponce& reply) {
    // Set before the status is looked at, so a failed check doesn't end the periodic ones. After
    // DisableAutoChecker the interval is 0 and nothing is scheduled.
    if (AutoCheckerInterval > 0) NextCheckTime = static_cast<float>(Now() + AutoCheckerInterval);
    if (reply.Status() != Status::Ok) return;
    Core* core = Core::HasInstance() ? Core::Instance() : nullptr;
    // An Ok reply shows that the server can be reached, so a waiting purchase and the offline
    // events get their turn now.
    if (::IapController* iap = core ? core->IapController() : nullptr) iap->PaymentSystem->ValidateNext();
    Engine::Debug::Log("GameServer.ValidateNextIAP");
    _sessionTracker.TrackOfflineEvents();
    ::MessagesManager* messages = core ? core->MessagesManager() : nullptr;
    if (!reply.data || !messages || !messages->UpdateMessagesCount) return;
    // The core exists here, because the messages manager was obtained from it.
    const ::RequestsManager* requests = core->RequestsManager();
    const int inGame = requests ? static_cast<int>(requests->requests.size()) : 0;
    // The sum of both server counts and the requests held in the game: 3 requests, 2 gifts and 1
    // in the game give 6.
    messages->UpdateMessagesCount(reply.data->requests + reply.data->gifts + inGame);
}

void GameServer::StartUpdater() {
    // The updater is expected on the transport's own game object and isn't created here.
    auto* updater = _API ? _API->gameObject().GetComponent<GameServerUpdater>() : nullptr;
    if (!updater) {
        Engine::Debug::LogError(
            "[ERROR] GameServer >> StartUpdater(): no GameServerUpdater beside the transport");
        return;
    }
    // Set before enabling, so the updater doesn't start running without a server to work on.
    updater->SetTarget(this);
    updater->SetEnabled(true);
    EnableAutoChecker(ConstantsNetwork::AUTO_CHECKER_DEFAULT_INTERVAL);
}

// Also checks at once instead of waiting for the first interval to pass, so each repeated call
// asks for a check of its own.
void GameServer::EnableAutoChecker(int interval) {
    AutoCheckerInterval = interval;
    CheckServer();
}

void GameServer::DisableAutoChecker() {
    // With the interval at 0, the reply to a check still under way doesn't schedule another.
    AutoCheckerInterval = 0;
    NextCheckTime = kNoCheck;
}

// Moves only the next check. The interval stays as it is and applies again from that check's reply
// on.
void GameServer::DelayedCheck(float seconds) {
    NextCheckTime = static_cast<float>(Now() + seconds);
}

void GameServer::TrackOfflineEvent(const GameServerOfflineEventsPack& pack,
                                   std::function<void(GameServerResponseStatus)> callback) {
    // Returns without calling back, so a caller must not wait for an answer to a pack without
    // authorization.
    if (!pack.IsAuthorized(GameServerAuthType::Session)) return;
    if (!_API) {
        if (callback) callback(Status::ServerError);
        return;
    }
    const OfflineEventsPackDTO body{pack.List(), Engine::DeviceClock::UnixMilliseconds()};
    // The request carries its own copy of the credentials: the pack may be gone when the reply comes.
    auto credentials = std::make_shared<GameServerOfflineEventsPack>(pack.SessionId());
    _API->Post(
        GameServerPostRequest<OfflineEventsPackDTO, TrackOfflineEventResponse>{
            ConstantsNetwork::TRACK_OFFLINE, body,
            [this, credentials, callback = std::move(callback),
             alive = std::weak_ptr<int>(_alive)](const TrackOfflineEventResponse& reply) {
                // Once the object is gone neither its members nor the callback are touched.
                if (alive.expired()) return;
                if (callback) callback(reply.Status());
                if (reply.Status() != Status::Ok || !reply.data || reply.data->session.empty()) return;
                const std::string& old = credentials->SessionId();
                // The new session is taken only if the one that was sent is still in use, as a
                // login in between has brought a newer one. The second test is needed because
                // GetCurrentSessionId returns the constant when there is no session, and a pack
                // made under that constant would match it.
                if (old != GetCurrentSessionId() || _currentAccount->Session.empty()) return;
                _currentAccount->UpdateSessionId(reply.data->session);
                // The tracker files its events by session, so it has to follow the change together
                // with the account.
                _sessionTracker.UpdateSessionId(old, reply.data->session);
            }},
        credentials.get(), GameServerAuthType::Session);
}

void GameServer::ValidatePurchase(const DepositDTO& deposit, std::function<void(ValidationResult)> callback) {
    kvrGL::DBGaddString("GS.ValidatePurchase");
    const auto answer = [callback = std::move(callback)](const ValidationResponse& reply) {
        kvrGL::DBGaddString(std::string("GS.OnValidatePurchase response.Status: ") +
                            StatusName(reply.Status()) + " response.code: " + std::to_string(reply.code) +
                            " response.gameErrorMessage: " + reply.gameErrorMessage);
        if (!callback) return;
        // Error stands for no usable answer. Ok with data gives Success or SuccessTest, and Ok
        // without data gives Failed: the server replied but confirmed no transaction.
        ValidationResult result = ValidationResult::Error;
        if (reply.Status() == Status::Ok && reply.data) {
            Engine::Debug::Log("Received transaction id = " + reply.data->id + " " +
                               (reply.data->test ? "True" : "False"));
            result = reply.data->test ? ValidationResult::SuccessTest : ValidationResult::Success;
        } else if (reply.Status() == Status::Ok) {
            result = ValidationResult::Failed;
        }
        callback(result);
    };
    if (!_API) {
        // Goes through the same lambda as a real reply, so the log entry and the callback work
        // alike.
        answer(BaseServerResponce::TransportFailure<ValidationResponse>());
        return;
    }
    _API->Post(GameServerPostRequest<DepositDTO, ValidationResponse>{ConstantsNetwork::TRACK_DEPOSIT, deposit,
                                                                     answer},
               _currentAccount.get(), GameServerAuthType::Session);
}

// No callback is passed, so the sender doesn't learn whether the event arrived.
void GameServer::TrackEvent(const Engine::Json& event) {
    if (!_API) return;
    _API->Post(GameServerPostRequest<std::string, BaseServerResponce>{ConstantsNetwork::TRACK_EVENT,
                                                                      Engine::DumpJson(event), nullptr},
               _currentAccount.get(), GameServerAuthType::Session);
}

void GameServer::TrackEvent(int reason) {
    // Without a session the event is dropped here, not kept for later.
    if (_currentAccount->Session.empty()) return;
    Engine::Json body = Engine::Json::object();
    body["reason"] = reason;
    // Level 0 is reported when there is no storage.
    body["level"] = _storage ? _storage->Progress()->BubblesLevel : 0;
    TrackEvent(body);
}

void GameServer::ScheduleFBNotification(const std::string& key, int timeInSeconds) {
    Engine::Json body = Engine::Json::object();
    body["template"] = key;
    // A delay of 0 or less leaves "timeout" out of the body.
    if (timeInSeconds > 0) body["timeout"] = timeInSeconds;
    SendFBRequest(ConstantsNetwork::FB_NOTIFICATIONS, body, GameServerResponseDataType::Empty, nullptr);
}

void GameServer::SendFBRequest(const std::string& path, const Engine::Json& body, GameServerResponseDataType,
                               std::function<void(const GameServerResponse<>&)> callback) {
    if (!_API) return;
    // The game session is preferred. Without one a Facebook login authorizes the request, and with
    // neither nothing is sent and the callback isn't called.
    GameServerAuthType authType = GameServerAuthType::Session;
    if (_currentAccount->Session.empty()) {
        if (!FacebookActions::IsFacebookLoggedIn()) return;
        authType = GameServerAuthType::Facebook;
    }
    _API->Post(
        GameServerPostRequest<std::string, GameServerResponse<>>{
            path, Engine::DumpJson(body),
            [path, callback = std::move(callback)](const GameServerResponse<>& reply) {
                // The lambda holds copies and no pointer to this object, so the reply may come
                // after the object is gone.
                DebugResponse("ON_FB_RESPONSE_" + path, reply);
                if (callback) callback(reply);
            }},
        _currentAccount.get(), authType);
}

void GameServer::DebugResponse(const std::string& name, const GameServerResponse<>& reply) {
    if (!GameServerAPI::IsDebugLogOn()) return;
    switch (reply.Status()) {
        case Status::Ok:
            // An Ok reply may carry no data, and an empty text is logged in its place.
            Engine::Debug::LogWarning(name + " OK " + reply.data.value_or(std::string()));
            break;
        case Status::GameError:
            Engine::Debug::LogError(name + " GAME ERROR " + reply.gameErrorMessage);
            break;
        case Status::ServerError:
            Engine::Debug::LogError(name + " SERVER ERROR");
            break;
    }
}
