#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/player_data/IGameServerSaves.h"
#include "engine/JsonFwd.h"
#include "online/BaseServerResponce.h"
#include "online/GameServerAccount.h"
#include "online/SavesConflictResolver.h"
#include "online/SessionTracker.h"

class GameServerAPI;
class StorageController;
class SaveUserData;

// The game-server client: the login with its account and save checks, the save upload and download, and the
// event and social requests. The requests go through the transport component; without one a login completes
// at once and nothing is sent.
class GameServer : public IGameServerSaves {
public:
    GameServer(::GameServerAPI* api, ::StorageController* storageController);

    // Logs in and settles account and save conflicts (asking the player when needed); calls the completion
    // exactly once, also when the login fails or there is no network.
    void TryLogin(std::function<void()> onComplete);
    // Asks the server for changes of the account's state; there is no state polling yet.
    void CheckServer() {}
    // Uploads the save for the current account. Without a session nothing is sent; while the account has no
    // save date, or the login check still runs, the login check runs instead; while a mismatch is being
    // resolved, its check runs and the save is uploaded too.
    void UploadSave(const SaveUserData& save) override;
    // Sends the save for the account.
    void UploadSavePublic(const GameServerAccount& account, const SaveUserData& save);
    // "state.load" for the account; copies the reply's debug and test flags into the build settings.
    void LoadSave(const GameServerAccount& account, std::function<void(const SaveResponce&)> callback);
    // Makes the account current and stores its id and token; forgets the conflict account.
    void ChangeAccount(std::shared_ptr<GameServerAccount> account);
    // Forgets the conflict account and links the external service to the current account; a successful link
    // uploads the local save.
    void LinkService(const GameServerAccount& conflictAccount, const std::string& reason);

    // "track" with the object as body, Session authorization, no reply handling.
    void TrackEvent(const Engine::Json& event);
    // "track" with {"reason", "level": the player's bubble level}; only while the account has a session.
    void TrackEvent(int reason);
    // "notifications.enqueue" with {"template": key} and, when timeInSeconds is above 0, "timeout".
    void ScheduleFBNotification(const std::string& key, int timeInSeconds);
    // A social request: Session authorization while the account has a session, else Facebook while logged in
    // to the social network, else nothing is sent. The reply is logged as "ON_FB_RESPONSE_" + path.
    void SendFBRequest(const std::string& path, const Engine::Json& body, GameServerResponseDataType dataType,
                       std::function<void(const GameServerResponse<>&)> callback);
    // Logs the reply's outcome under the name while the transport's debug log is on.
    static void DebugResponse(const std::string& name, const GameServerResponse<>& reply);

    // The player's id at the game server.
    std::string GetActualId() const { return account_->GameId; }
    const std::shared_ptr<GameServerAccount>& Account() const { return account_; }
    // The other account the last login reported; none once settled.
    const std::shared_ptr<GameServerAccount>& ConflictAccount() const { return conflictAccount_; }
    ::SavesConflictResolver& SavesConflictResolver() { return *resolver_; }
    // The A/B group ids of the last successful login; empty without one.
    const std::vector<std::string>& ABTestGroupIds() const { return abTestGroupIds_; }
    // The per-session offline event tracker.
    ::SessionTracker* SessionTracker() { return &sessionTracker_; }
    // Its SaveSession.
    void SaveSession() override { sessionTracker_.SaveSession(); }

private:
    // The "link.login" body: the account's token and the device's description.
    std::string LoginBody() const;
    void OnFirstLogin(const LoginResponse& reply, const std::function<void()>& onComplete);
    void OnUploadSave(const SaveResponce& reply);

    ::GameServerAPI* api_;
    ::StorageController* storageController_;
    std::shared_ptr<GameServerAccount> account_ = std::make_shared<GameServerAccount>();
    std::shared_ptr<GameServerAccount> conflictAccount_;
    std::unique_ptr<::SavesConflictResolver> resolver_;
    std::vector<std::string> abTestGroupIds_;
    ::SessionTracker sessionTracker_;
};
