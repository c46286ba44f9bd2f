#pragma once

#include <functional>
#include <limits>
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
#include "online/UserAccountData.h"
#include "store/MobileStorePaymentSystem.h"

class GameServerAPI;
class StorageController;
class SaveUserData;

// The game-server client: the account and its login with the account and save checks, the save upload queue
// and download, the state poll, and the event and social requests. The requests go through the transport
// component; without one a login completes at once and nothing is sent.
class GameServer : public IGameServerSaves, public IPurchaseValidator {
public:
    // No poll due.
    static constexpr float kNoCheck = std::numeric_limits<float>::max();
    // After a failed load the account's next save check waits this long, doubling up to the limit.
    static constexpr double kSaveCheckPause = 20;
    static constexpr double kSaveCheckPauseLimit = 300;

    GameServer(::GameServerAPI* api, ::StorageController* storageController);

    // Logs in unless a login is in flight or done; the callback runs once the login, and the save or account
    // check it starts, has ended (at once when nothing is sent), also when the login fails.
    void TryLogin(std::function<void()> onComplete);
    // Logs in again when the player's outside identities changed since the last login.
    void UpdateAccountData();
    // Links the service named by reason to the current account with the player's credential for it; a
    // successful link uploads the local save. Without a credential the account is left NotLinked.
    void LinkService(const GameServerAccount& conflictAccount, const std::string& reason);
    // Makes the account current and stores its id and token; forgets the conflict account.
    void ChangeAccount(std::shared_ptr<GameServerAccount> account);

    // Uploads the save for the current account.
    void UploadSave(const SaveUserData& save) override;
    // Uploads the save for the account: at most one upload per account is in flight, the newest waits.
    void UploadSavePublic(const std::shared_ptr<GameServerAccount>& account, const SaveUserData& save);
    // "state.load" for the account; copies the reply's debug and test flags into the build settings and
    // passes the reply on, whatever its status.
    void LoadSave(const GameServerAccount& account, std::function<void(const SaveResponce&)> callback);

    // One state poll now; nothing is sent without a session.
    void CheckServer();
    // Hands the transport's updater component this client, switches it on and polls every 20 s.
    void StartUpdater();
    void EnableAutoChecker(int interval);
    void DisableAutoChecker();
    void DelayedCheck(float seconds);
    bool IsAutoCheckerEnabled() const { return AutoCheckerInterval > 0; }
    void CheckInbox() {}
    void CheckInboxMessages() {}

    // "track.offline" with the pack's events, under the pack's own session; nothing is sent for a pack
    // without one. The callback gets the reply's status; then, when the reply hands over a new session for
    // the current one, it becomes the account's session and takes the current session's events.
    void TrackOfflineEvent(const GameServerOfflineEventsPack& pack,
                           std::function<void(GameServerResponseStatus)> callback);
    // "track.deposit" with the purchase under the account's session: an Ok reply with data is Success
    // (SuccessTest for a test purchase), Ok without data Failed, any other Error.
    void ValidatePurchase(const DepositDTO& deposit, std::function<void(ValidationResult)> callback) override;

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
    std::string GetActualId() const { return _currentAccount->Id; }
    const std::shared_ptr<GameServerAccount>& GetAccount() const { return _currentAccount; }
    // The current account's session, else "UNAUTH".
    std::string GetCurrentSessionId() const;
    // A login reply was Ok in this run.
    bool IsOnline() const { return _isOnline; }
    // The other account the last login reported; none once settled.
    const std::shared_ptr<GameServerAccount>& ConflictAccount() const { return _conflictAccount; }
    ::SavesConflictResolver& SavesConflictResolver() { return *_conflictResolver; }
    // The A/B group ids of the last successful login; empty without one.
    const std::vector<std::string>& ABTestGroupIds() const { return _ABTestGroupIds; }
    ::SessionTracker* SessionTracker() { return &_sessionTracker; }
    // Its SaveSession.
    void SaveSession() override { _sessionTracker.SaveSession(); }

    // Seconds between polls; 0 = no poll.
    int AutoCheckerInterval = 0;
    // Engine time of the next poll.
    float NextCheckTime = kNoCheck;

private:
    void Login(std::function<void()> onComplete);
    // The "link.login" body: the identities, the account's token and the device's description.
    std::string LoginBody() const;
    void OnFirstLogin(const LoginResponse& reply, const std::function<void()>& onComplete);
    // The back-office app-open once per run, the user id to the analytics and cross-promotion services.
    void HandOverLogin(const LoginResponse& reply);
    // The current account's id and token as the stored game id and game token.
    void StoreAccount();
    // After a failed load the pause grows, after an Ok one it ends.
    void PauseSaveCheck(GameServerAccount& account, bool failed);
    // The login save check, unless a failed load of the account pauses it.
    void StartSaveCheck(const std::shared_ptr<GameServerAccount>& account);
    void SendSave(const std::shared_ptr<GameServerAccount>& account);
    void OnUploadSave(const SaveResponce& reply, const std::shared_ptr<GameServerAccount>& account);
    void OnCheckServer(const GameServerResponse<CheckData>& reply);

    ::GameServerAPI* _API;
    ::StorageController* _storage;
    std::vector<std::string> _ABTestGroupIds;
    UserAccountData _accountData;
    std::shared_ptr<GameServerAccount> _currentAccount;
    std::shared_ptr<GameServerAccount> _conflictAccount;
    std::unique_ptr<::SavesConflictResolver> _conflictResolver;
    // Held while this client lives, for the handlers it leaves with the transport.
    std::shared_ptr<int> _alive = std::make_shared<int>();
    ::SessionTracker _sessionTracker{this, _storage};
    bool _isOnline = false;
};
