#include "online/GameServer.h"

#include <utility>

#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/GeneralSettings.h"
#include "engine/Log.h"
#include "online/GameServerAPI.h"

namespace {

// The upload reply's code when the server's save has moved on.
constexpr int kSaveMismatchCode = 100;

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

void GameServer::TryLogin(std::function<void()> onComplete) {
    if (!api_) {
        if (onComplete) onComplete();
        return;
    }
    api_->Login(*account_, [this, onComplete = std::move(onComplete)](const LoginResponce& reply) {
        OnFirstLogin(reply, onComplete);
    });
}

void GameServer::OnFirstLogin(const LoginResponce& reply, const std::function<void()>& onComplete) {
    const auto proceed = [onComplete](ResolveResult) {
        if (onComplete) onComplete();
    };
    const bool linked = reply.Status == BaseServerResponce::ServerStatus::Ok && reply.data &&
                        !reply.data->token.empty() && !reply.data->session.empty();
    if (!linked) {
        Engine::Debug::Log("[x] GameServer >> OnFirstLogin() >> no login");
        proceed(ResolveResult::KeepLocalSaves);
        return;
    }
    auto reported = std::make_shared<GameServerAccount>(
        GameServerAccount{reply.data->id, reply.data->token, reply.data->session, std::nullopt});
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
    api_->SaveState(account, save, [this](const SaveResponce& reply) { OnUploadSave(reply); });
}

void GameServer::OnUploadSave(const SaveResponce& reply) {
    if (reply.Status == BaseServerResponce::ServerStatus::Ok) {
        const std::string date = reply.data && reply.data->date ? *reply.data->date : std::string();
        account_->SaveDate = date;
        if (storageController_) storageController_->SetLastSaveDate(date);
    } else if (reply.Status == BaseServerResponce::ServerStatus::GameError &&
               reply.code == kSaveMismatchCode) {
        resolver_->ResolveSaveConflictOnMismatch(account_, [](ResolveResult) {});
    }
}

void GameServer::LoadSave(const GameServerAccount& account,
                          std::function<void(const SaveResponce&)> callback) {
    if (!api_) {
        callback(SaveResponce{});
        return;
    }
    api_->LoadState(account, [callback = std::move(callback)](const SaveResponce& reply) {
        if (reply.data) {
            GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
            settings.serverDebugMode = reply.data->debug;
            settings.serverTestMode = reply.data->qa;
        }
        callback(reply);
    });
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
    api_->LinkService(*account_, reason, [this](const BaseServerResponce& reply) {
        if (reply.Status == BaseServerResponce::ServerStatus::Ok && storageController_)
            UploadSavePublic(*account_, *storageController_->LocalSaves());
    });
}
