#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/interfaces/ISavesConflictPrompt.h"
#include "online/BaseServerResponce.h"
#include "online/GameServerAccount.h"

class GameServer;
class StorageController;

enum class AutoMergeBehaviour : std::int32_t { KeepLocalSaves = 0, GetServerSaves = 1, Disabled = 2 };
enum class ResolveStatus : std::int32_t {
    Resolved = 0,
    ResolvingSaves = 1,
    ResolvingSavesOnMismatch = 2,
    ResolvingSavesOnInternetBecameAvailable = 3,
};

// The rule set of one kind of resolution.
class BaseResolverBehaviour {
public:
    virtual ~BaseResolverBehaviour() = default;
    virtual bool IsMismatchBehaviour() const = 0;
    virtual AutoMergeBehaviour GetAutoMergeBehaviour() const = 0;
    virtual std::string GetDebugName() const = 0;
    virtual ResolveStatus GetResolvingStatus() const { return ResolveStatus::ResolvingSaves; }
    virtual std::string GetTitleTextKey() const { return "SavesResolver.Title"; }
    virtual std::string GetDescTextKey() const { return "SavesResolver.ServerDescription"; }
    // Not a mismatch and no social-network login.
    bool IsAutoMergeRequired() const;
};

// The login check.
class OnStartResolverBehaviour : public BaseResolverBehaviour {
public:
    bool IsMismatchBehaviour() const override { return false; }
    AutoMergeBehaviour GetAutoMergeBehaviour() const override { return AutoMergeBehaviour::KeepLocalSaves; }
    std::string GetDebugName() const override { return "OnStart"; }
};

// The server refused an upload: its save has moved on.
class OnMismatchResolverBehaviour : public BaseResolverBehaviour {
public:
    bool IsMismatchBehaviour() const override { return true; }
    AutoMergeBehaviour GetAutoMergeBehaviour() const override { return AutoMergeBehaviour::Disabled; }
    std::string GetDebugName() const override { return "OnMismatch"; }
    ResolveStatus GetResolvingStatus() const override { return ResolveStatus::ResolvingSavesOnMismatch; }
    std::string GetTitleTextKey() const override { return "SavesResolver.TitleMismatch"; }
    std::string GetDescTextKey() const override { return "SavesResolver.DescMismatch"; }
};

// Rule sets that nothing selects.
class OnMapResolverBehaviour : public BaseResolverBehaviour {
public:
    bool IsMismatchBehaviour() const override { return false; }
    AutoMergeBehaviour GetAutoMergeBehaviour() const override { return AutoMergeBehaviour::KeepLocalSaves; }
    std::string GetDebugName() const override { return "OnMap"; }
};
class OnConnectResolverBehaviour : public BaseResolverBehaviour {
public:
    bool IsMismatchBehaviour() const override { return true; }
    AutoMergeBehaviour GetAutoMergeBehaviour() const override { return AutoMergeBehaviour::KeepLocalSaves; }
    std::string GetDebugName() const override { return "OnInternetBecameAvailable"; }
    ResolveStatus GetResolvingStatus() const override {
        return ResolveStatus::ResolvingSavesOnInternetBecameAvailable;
    }
};

// One resolution in progress: the account whose save is compared and the caller's continuation.
class ConflictCase {
public:
    using Callback = std::function<void(ResolveResult)>;

    using Account = std::shared_ptr<GameServerAccount>;

    ConflictCase(Account account, Callback callback, const BaseResolverBehaviour* behaviour)
        : account(std::move(account)), callback(std::move(callback)), behaviour(behaviour) {}
    virtual ~ConflictCase() = default;

    // The account whose server save is loaded.
    virtual const Account& GetSyncAccount() const { return account; }

    Account account;
    Callback callback;
    // The live local save, taken when the server's reply arrives.
    SaveUserData* localState = nullptr;
    SaveResponce serverSave;
    const BaseResolverBehaviour* behaviour;
    bool IsInitialConflictCase = false;
};

// The login found another account than the device's: the other account's save is compared.
class AccountsConflictCase : public ConflictCase {
public:
    AccountsConflictCase(Account account, Callback callback, const BaseResolverBehaviour* behaviour,
                         Account conflictAccount, std::string reason)
        : ConflictCase(std::move(account), std::move(callback), behaviour),
          conflictAccount(std::move(conflictAccount)),
          reason(std::move(reason)) {}

    const Account& GetSyncAccount() const override { return conflictAccount; }

    Account conflictAccount;
    std::string reason;
};

// Settles a local save and the game server's copy that disagree: keeps the local save (and uploads it),
// takes the server's (and installs it), or asks the player through the ISavesConflictPrompt service. Owned by
// the game-server client.
class SavesConflictResolver {
public:
    SavesConflictResolver(GameServer* gameServer, StorageController* storage);
    ~SavesConflictResolver();

    ResolveStatus CurrentResolveStatus() const { return _currentResolveStatus; }

    void ResolveSaveConflictOnStart(ConflictCase::Account account, ConflictCase::Callback callback);
    void ResolveSaveConflictOnMismatch(ConflictCase::Account account, ConflictCase::Callback callback);
    void ResolveAccountConflictOnStart(ConflictCase::Account userAccount,
                                       ConflictCase::Account conflictAccount, const std::string& reason,
                                       ConflictCase::Callback callback);

private:
    void ResolveSaveConflict(std::shared_ptr<ConflictCase> conflictCase);
    void OnServerSave(const std::shared_ptr<ConflictCase>& conflictCase, const SaveResponce& reply);
    void ShowResolvePopup(std::shared_ptr<ConflictCase> conflictCase);
    // The player's choice, applied 2 s after the click.
    void OnChoice(ResolveResult result);
    void Settle(const std::shared_ptr<ConflictCase>& conflictCase, ResolveResult result);
    void OnConflictResolved(ConflictCase& conflictCase, ResolveResult result);
    void OnAccountConflictResolved(AccountsConflictCase& conflictCase, ResolveResult result);
    // The reply's date, or the current Unix seconds when it has none.
    static std::string SaveDateOf(const SaveResponce& reply);

    ResolveStatus _currentResolveStatus = ResolveStatus::Resolved;
    std::unique_ptr<BaseResolverBehaviour> _onLoginResolver;
    std::unique_ptr<BaseResolverBehaviour> _onMismatchResolver;
    GameServer* _gameServer;
    StorageController* _storage;
    // The case shown in the popup.
    std::shared_ptr<ConflictCase> _cc;
};
