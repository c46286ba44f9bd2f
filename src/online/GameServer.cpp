#include "online/GameServer.h"

#include <cctype>
#include <utility>

#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/ConstantsNetwork.h"
#include "core/settings/GeneralSettings.h"
#include "core/utils/AppUtils.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "online/FacebookActions.h"
#include "online/GameServerAPI.h"
#include "online/SaveRequest.h"

namespace {

using Status = GameServerResponseStatus;

// The current language as the lower-case name of its code ("en").
std::string LanguageName() {
    std::string name(LanguageCodes::Name(Language::CurrentLanguage()));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

GameServer::GameServer(::GameServerAPI* api, ::StorageController* storageController)
    : api_(api),
      storageController_(storageController),
      resolver_(std::make_unique<::SavesConflictResolver>(this, storageController)) {
    if (storageController_) {
        account_->GameId = storageController_->GameId();
        account_->GameToken = storageController_->GameToken();
    }
}

std::string GameServer::LoginBody() const {
    Engine::Json body = Engine::Json::object();
    if (!account_->GameToken.empty()) body["token"] = account_->GameToken;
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
    if (!api_) {
        if (onComplete) onComplete();
        return;
    }
    api_->Post(GameServerPostRequest<std::string, LoginResponse>{ConstantsNetwork::LINK_LOGIN, LoginBody(),
                                                                 [this, onComplete = std::move(onComplete)](
                                                                     const LoginResponse& reply) {
                                                                     OnFirstLogin(reply, onComplete);
                                                                 }},
               nullptr, GameServerAuthType::Device);
}

void GameServer::OnFirstLogin(const LoginResponse& reply, const std::function<void()>& onComplete) {
    Engine::Debug::Log("[x] GameServer >> OnFirstLogin()");
    const auto proceed = [onComplete](ResolveResult) {
        if (onComplete) onComplete();
    };
    if (reply.Status() == Status::Ok && reply.data) Engine::Debug::Log("[x] ! GameUseId = " + reply.data->id);
    const bool linked = reply.Status() == Status::Ok && reply.data && !reply.data->token.empty() &&
                        !reply.data->session.empty();
    if (!linked) {
        Engine::Debug::Log("[x] GameServer >> OnFirstLogin() >> no login");
        proceed(ResolveResult::KeepLocalSaves);
        return;
    }
    Engine::Debug::Log("[x] GameServer >> OnFirstLogin() >> Ok");
    abTestGroupIds_ = reply.data->ab;
    auto reported =
        std::make_shared<GameServerAccount>(reply.data->id, reply.data->token, reply.data->session);
    if (account_->GameToken.empty()) {
        ChangeAccount(reported);
        resolver_->ResolveSaveConflictOnStart(account_, proceed);
    } else if (account_->GameToken != reported->GameToken) {
        account_->Session = reply.data->session;
        conflictAccount_ = reported;
        resolver_->ResolveAccountConflictOnStart(account_, reported, reply.data->reason, proceed);
    } else {
        account_->Session = reply.data->session;
        if (account_->SaveDate)
            proceed(ResolveResult::KeepLocalSaves);
        else
            resolver_->ResolveSaveConflictOnStart(account_, proceed);
    }
}

void GameServer::UploadSave(const SaveUserData& save) {
    if (!api_ || !account_->HasSession()) return;
    const ResolveStatus status = resolver_->CurrentResolveStatus();
    if (!account_->SaveDate || status == ResolveStatus::ResolvingSaves) {
        resolver_->ResolveSaveConflictOnStart(account_, [](ResolveResult) {});
        return;
    }
    if (status == ResolveStatus::ResolvingSavesOnMismatch)
        resolver_->ResolveSaveConflictOnMismatch(account_, [](ResolveResult) {});
    UploadSavePublic(*account_, save);
}

void GameServer::UploadSavePublic(const GameServerAccount& account, const SaveUserData& save) {
    if (!api_) return;
    SaveRequest request{save, LanguageName(), SaveRequest::PreviousOf(account.SaveDate)};
    api_->Post(
        GameServerPostRequest<SaveRequest, SaveResponce>{
            ConstantsNetwork::UPLOAD_SAVES, std::move(request),
            [this](const SaveResponce& reply) { OnUploadSave(reply); }},
        &account, GameServerAuthType::Session);
}

void GameServer::OnUploadSave(const SaveResponce& reply) {
    if (reply.Status() == Status::Ok) {
        const std::string date = reply.data && reply.data->date ? *reply.data->date : std::string();
        account_->SaveDate = date;
        if (storageController_) storageController_->SetLastSaveDate(date);
    } else if (reply.Status() == Status::GameError &&
               reply.code == GameServerResponseStatuses::MISMATCH_ERROR_CODE) {
        resolver_->ResolveSaveConflictOnMismatch(account_, [](ResolveResult) {});
    }
}

void GameServer::LoadSave(const GameServerAccount& account,
                          std::function<void(const SaveResponce&)> callback) {
    if (!api_) {
        callback(BaseServerResponce::TransportFailure<SaveResponce>());
        return;
    }
    api_->Post(
        GameServerPostRequest<std::string, SaveResponce>{
            ConstantsNetwork::GET_SAVES, std::nullopt,
            [callback = std::move(callback)](const SaveResponce& reply) {
                if (reply.data) {
                    GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
                    settings.serverDebugMode = reply.data->debug;
                    settings.serverTestMode = reply.data->qa;
                }
                callback(reply);
            }},
        &account, GameServerAuthType::Session);
}

void GameServer::ChangeAccount(std::shared_ptr<GameServerAccount> account) {
    account_ = std::move(account);
    if (storageController_) {
        storageController_->SetGameId(account_->GameId);
        storageController_->SetGameToken(account_->GameToken);
    }
    conflictAccount_.reset();
}

void GameServer::LinkService(const GameServerAccount&, const std::string& reason) {
    conflictAccount_.reset();
    if (!api_) return;
    // No outside identity is known on this platform yet (no social or games-services SDK), so the service
    // goes without its credential and the server decides.
    Engine::Json body = Engine::Json::object();
    body["service"] = reason;
    body["token"] = "";
    api_->Post(
        GameServerPostRequest<std::string, BaseServerResponce>{
            ConstantsNetwork::LINK_SERVICE, Engine::DumpJson(body),
            [this](const BaseServerResponce& reply) {
                if (reply.Status() == Status::Ok && storageController_)
                    UploadSavePublic(*account_, *storageController_->LocalSaves());
            }},
        account_.get(), GameServerAuthType::Bearer);
}

void GameServer::TrackEvent(const Engine::Json& event) {
    if (!api_) return;
    api_->Post(GameServerPostRequest<std::string, BaseServerResponce>{ConstantsNetwork::TRACK_EVENT,
                                                                      Engine::DumpJson(event), nullptr},
               account_.get(), GameServerAuthType::Session);
}

void GameServer::TrackEvent(int reason) {
    if (!account_->HasSession()) return;
    Engine::Json body = Engine::Json::object();
    body["reason"] = reason;
    body["level"] = storageController_ ? storageController_->Progress()->BubblesLevel : 0;
    TrackEvent(body);
}

void GameServer::ScheduleFBNotification(const std::string& key, int timeInSeconds) {
    Engine::Json body = Engine::Json::object();
    body["template"] = key;
    if (timeInSeconds > 0) body["timeout"] = timeInSeconds;
    SendFBRequest(ConstantsNetwork::FB_NOTIFICATIONS, body, GameServerResponseDataType::Empty, nullptr);
}

void GameServer::SendFBRequest(const std::string& path, const Engine::Json& body, GameServerResponseDataType,
                               std::function<void(const GameServerResponse<>&)> callback) {
    if (!api_) return;
    GameServerAuthType authType = GameServerAuthType::Session;
    if (!account_->HasSession()) {
        if (!FacebookActions::IsFacebookLoggedIn()) return;
        authType = GameServerAuthType::Facebook;
    }
    api_->Post(
        GameServerPostRequest<std::string, GameServerResponse<>>{
            path, Engine::DumpJson(body),
            [path, callback = std::move(callback)](const GameServerResponse<>& reply) {
                DebugResponse("ON_FB_RESPONSE_" + path, reply);
                if (callback) callback(reply);
            }},
        account_.get(), authType);
}

void GameServer::DebugResponse(const std::string& name, const GameServerResponse<>& reply) {
    if (!GameServerAPI::IsDebugLogOn()) return;
    switch (reply.Status()) {
        case Status::Ok:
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
