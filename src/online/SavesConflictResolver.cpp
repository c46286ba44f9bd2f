/*
 * Decides which save survives when the device and the server may differ, and carries the decision
 * out. The public methods wrap their arguments in a case with a rule set; ResolveSaveConflict
 * loads the server's save, OnServerSave picks an outcome or asks the player, and Settle applies it
 * by the kind of case. The resolve status is shared by all cases: it is set before the load and
 * returns to Resolved when a case ends. A case is kept alive by the closure waiting for the reply,
 * then by _cc while the player chooses.
 */
#include "online/SavesConflictResolver.h"

#include <string>
#include <utility>

#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/interfaces/ISavesConflictPrompt.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/interfaces/SavesContainer.h"
#include "core/model/SoftCurrencyType.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "online/FacebookActions.h"
#include "online/GameServer.h"

namespace {

constexpr float kApplySeconds = 2;

// Having no active scene counts as being outside the entry scene.
bool InEntry() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->name() == SceneNames::kEntry;
}

// Looked up at each use and null without a Core or a registered prompt, so callers have to check
// it.
ISavesConflictPrompt* Prompt() {
    return Core::HasInstance() ? Core::Instance()->SavesConflictPrompt() : nullptr;
}

int CoinsOf(SaveUserData& save) {
    return save.Block<ProgressData>().GetCurrency(SoftCurrencyType::Coins);
}

int LevelOf(SaveUserData& save) {
    return save.Block<ProgressData>().BubblesLevel;
}

}  // namespace

bool BaseResolverBehaviour::IsAutoMergeRequired() const {
    return !IsMismatchBehaviour() && !FacebookActions::IsFacebookLoggedIn();
}

// The resolver owns both rule sets and lends them to the cases as raw pointers, so a case must not
// use its behaviour once the resolver is gone.
SavesConflictResolver::SavesConflictResolver(GameServer* gameServer, StorageController* storage)
    : _onLoginResolver(std::make_unique<OnStartResolverBehaviour>()),
      _onMismatchResolver(std::make_unique<OnMismatchResolverBehaviour>()),
      _gameServer(gameServer),
      _storage(storage) {}

SavesConflictResolver::~SavesConflictResolver() = default;

void SavesConflictResolver::ResolveSaveConflictOnStart(ConflictCase::Account account,
                                                       ConflictCase::Callback callback) {
    auto conflictCase =
        std::make_shared<ConflictCase>(std::move(account), std::move(callback), _onLoginResolver.get());
    conflictCase->IsInitialConflictCase = true;
    ResolveSaveConflict(std::move(conflictCase));
}

void SavesConflictResolver::ResolveSaveConflictOnMismatch(ConflictCase::Account account,
                                                          ConflictCase::Callback callback) {
    Engine::Debug::LogError("!ResolveSaveConflictOnMismatch");
    ResolveSaveConflict(
        std::make_shared<ConflictCase>(std::move(account), std::move(callback), _onMismatchResolver.get()));
}

// The save that gets loaded and compared is that of conflictAccount, through GetSyncAccount.
// userAccount stays the case's own account.
void SavesConflictResolver::ResolveAccountConflictOnStart(ConflictCase::Account userAccount,
                                                          ConflictCase::Account conflictAccount,
                                                          const std::string& reason,
                                                          ConflictCase::Callback callback) {
    Engine::Debug::LogError("!ResolveAccountConflictOnStart");
    ResolveSaveConflict(std::make_shared<AccountsConflictCase>(std::move(userAccount), std::move(callback),
                                                               _onLoginResolver.get(),
                                                               std::move(conflictAccount), reason));
}

void SavesConflictResolver::ResolveSaveConflict(std::shared_ptr<ConflictCase> conflictCase) {
    // In the entry scene a second resolution is dropped while one is running, and its callback is
    // not called. Outside that scene a new case starts regardless and takes over the shared
    // status.
    if (InEntry() && _currentResolveStatus != ResolveStatus::Resolved) {
        Engine::Debug::Log("[x] ResolveSaveConflict >> 1");
        return;
    }
    _currentResolveStatus = conflictCase->behaviour->GetResolvingStatus();
    const ConflictCase::Account account = conflictCase->GetSyncAccount();
    // The closure shares ownership of the case, which has no other owner until the reply arrives.
    _gameServer->LoadSave(
        *account, [this, conflictCase](const SaveResponce& reply) { OnServerSave(conflictCase, reply); });
}

void SavesConflictResolver::OnServerSave(const std::shared_ptr<ConflictCase>& conflictCase,
                                         const SaveResponce& reply) {
    // Taken at the reply rather than at the request, so progress made during the load takes part
    // in the comparison.
    conflictCase->localState = _storage->LocalSaves();
    conflictCase->serverSave = reply;
    SaveUserData& local = *conflictCase->localState;
    // An error reply brings no save to compare. As its status is not Ok, settling also leaves the
    // account's SaveDate as it was.
    if (reply.Status() == GameServerResponseStatus::GameError) {
        Engine::Debug::Log("[x] ResolveSaveConflict >> 3");
        Settle(conflictCase, ResolveResult::KeepLocalSaves);
        return;
    }
    if (reply.data && reply.data->unreadableState) {
        // Likely a newer build's progress: never overwritten from here. The account stays unsynchronised, so
        // uploads wait for a save check that finds a state this build reads.
        Engine::Debug::LogWarning(
            "[x] ResolveSaveConflict >> the server's save does not read in this build: it is kept, and so is "
            "the local save; nothing is uploaded");
        // The case is ended by hand because Settle would go on to upload the local save or link
        // the account. SaveDate is left alone for the same reason.
        _currentResolveStatus = ResolveStatus::Resolved;
        if (conflictCase->callback) conflictCase->callback(ResolveResult::KeepLocalSaves);
        return;
    }
    // The server holds no save. A plain case then uploads the local one, while an account case
    // still has to choose between taking the other account and linking it.
    if (!reply.data || !reply.data->state) {
        Engine::Debug::Log("[x] ResolveSaveConflict >> 4");
        Settle(conflictCase, ResolveResult::KeepLocalSaves);
        return;
    }
    // A fresh local save has no progress to lose, so the player is not asked. This test must come
    // after the one for a missing state, because applying GetServerSaves dereferences it.
    if (local.Fresh()) {
        Engine::Debug::Log("[x] ResolveSaveConflict >> 5");
        Settle(conflictCase, ResolveResult::GetServerSaves);
        return;
    }
    SaveUserData& server = conflictCase->serverSave.data->state.value();
    const int localCoins = CoinsOf(local), serverCoins = CoinsOf(server);
    const int localLevel = LevelOf(local), serverLevel = LevelOf(server);
    // Equal numbers end with the local save under either rule set; this branch gets there without
    // the comparison logs below.
    if (conflictCase->behaviour->GetAutoMergeBehaviour() == AutoMergeBehaviour::KeepLocalSaves &&
        localCoins == serverCoins && localLevel == serverLevel) {
        Engine::Debug::Log("[x] ResolveSaveConflict >> 7");
        Settle(conflictCase, ResolveResult::KeepLocalSaves);
        return;
    }
    Engine::Debug::Log("[x] ResolveSaveConflict >> Other Cases");
    Engine::Debug::LogError("LOCAL: " + local.Summary());
    Engine::Debug::LogError("server: " + server.Summary());
    Engine::Debug::Log("[x] localSaves.Coins = " + std::to_string(localCoins) +
                       " | serverSaves.Coins = " + std::to_string(serverCoins));
    Engine::Debug::Log("[x] localSaves.BubblesLevel = " + std::to_string(localLevel) +
                       " | serverSaves.BubblesLevel = " + std::to_string(serverLevel));
    // The player is asked as soon as the server leads in either number. Local 500 coins at level
    // 12 against the server's 300 at level 14 opens the popup; local 500 at level 14 against 300
    // at level 14 keeps the local save unasked.
    if (localCoins < serverCoins || localLevel < serverLevel) {
        Engine::Debug::Log("[x] ResolveSaveConflict >> Other Cases >> Show Popup !");
        ShowResolvePopup(conflictCase);
    } else {
        Engine::Debug::Log("[x] ResolveSaveConflict >> Other Cases >> KeepLocalSaves !");
        Settle(conflictCase, ResolveResult::KeepLocalSaves);
    }
}

void SavesConflictResolver::ShowResolvePopup(std::shared_ptr<ConflictCase> conflictCase) {
    Engine::Debug::LogError("ShowResolvePopup");
    // The prompt's answer carries just the result, so OnChoice finds the case here.
    _cc = std::move(conflictCase);
    SaveUserData& local = *_cc->localState;
    SaveUserData& server = _cc->serverSave.data->state.value();
    const SavesContainer localSaves{LevelOf(local), CoinsOf(local)};
    const SavesContainer serverSaves{LevelOf(server), CoinsOf(server)};
    ISavesConflictPrompt* prompt = Prompt();
    // Nothing to ask with: the player's progress on the device stays.
    if (!prompt || !prompt->Ask(localSaves, serverSaves, [this](ResolveResult result) { OnChoice(result); }))
        Settle(_cc, ResolveResult::KeepLocalSaves);
}

void SavesConflictResolver::OnChoice(ResolveResult result) {
    Core::WaitSeconds(kApplySeconds, [this, result] {
        if (_cc) Settle(_cc, result);
    });
}

// The dynamic type of the case selects the handler: an account case may switch or link accounts,
// while a plain one stays with the account it has.
void SavesConflictResolver::Settle(const std::shared_ptr<ConflictCase>& conflictCase, ResolveResult result) {
    if (auto* accounts = dynamic_cast<AccountsConflictCase*>(conflictCase.get()))
        OnAccountConflictResolved(*accounts, result);
    else
        OnConflictResolved(*conflictCase, result);
}

// The fallback is written in decimal as well, the form that SaveRequest::PreviousOf can read.
std::string SavesConflictResolver::SaveDateOf(const SaveResponce& reply) {
    if (reply.data && reply.data->date) return *reply.data->date;
    return std::to_string(DateTimeUtils::GetCurrentTime());
}

void SavesConflictResolver::OnConflictResolved(ConflictCase& conflictCase, ResolveResult result) {
    _currentResolveStatus = ResolveStatus::Resolved;
    const SaveResponce& reply = conflictCase.serverSave;
    // Must happen before the upload, which names the date of the server state it replaces. The
    // date is taken over for either result, as the reply is now the latest known server state.
    if (reply.Status() == GameServerResponseStatus::Ok) conflictCase.account->SaveDate = SaveDateOf(reply);
    if (result == ResolveResult::KeepLocalSaves) {
        _gameServer->UploadSavePublic(conflictCase.account, *conflictCase.localState);
        if (conflictCase.callback) conflictCase.callback(ResolveResult::KeepLocalSaves);
        return;
    }
    Engine::Debug::Log(">>>>>>>>>>>>>>>>>>");
    // A state is present here, because OnServerSave settles replies without one as KeepLocalSaves.
    // It is copied, since the case keeps its reply, and the storage takes ownership of the copy.
    _storage->ForcedSave(std::make_unique<SaveUserData>(*reply.data->state));
    if (ISavesConflictPrompt* prompt = Prompt()) prompt->ShowInstalledSave();
    // In the entry scene the caller learns that the server's save won. Elsewhere the save is
    // already installed and shown through the prompt, and the caller gets KeepLocalSaves.
    if (conflictCase.callback)
        conflictCase.callback(InEntry() ? ResolveResult::GetServerSaves : ResolveResult::KeepLocalSaves);
}

void SavesConflictResolver::OnAccountConflictResolved(AccountsConflictCase& conflictCase,
                                                      ResolveResult result) {
    _currentResolveStatus = ResolveStatus::Resolved;
    const SaveResponce& reply = conflictCase.serverSave;
    // The date belongs to the other account, as it was that account's save which was loaded.
    if (reply.Status() == GameServerResponseStatus::Ok)
        conflictCase.conflictAccount->SaveDate = SaveDateOf(reply);
    if (result == ResolveResult::GetServerSaves) {
        // The account changes before the save is installed, so ForcedSave already runs under the
        // account that the save belongs to.
        _gameServer->ChangeAccount(conflictCase.conflictAccount);
        _storage->ForcedSave(std::make_unique<SaveUserData>(*reply.data->state));
        if (conflictCase.callback) conflictCase.callback(ResolveResult::GetServerSaves);
        // Outside the entry scene the game is already running on the replaced save, so the
        // locations are loaded again. In the entry scene the caller's continuation carries the
        // start on.
        if (!InEntry())
            if (ISceneLoader* loader = Core::Instance()->Service<ISceneLoader>()) loader->Load_Locations();
        return;
    }
    // An Ok status is required because an error reply does not prove that the other account is
    // empty.
    if (conflictCase.reason.empty() && reply.Status() == GameServerResponseStatus::Ok && reply.data &&
        !reply.data->state) {
        // No service asked for the other account and it holds nothing (the server forgot the stored token):
        // the device goes on as that account with its own save.
        Engine::Debug::Log(
            "[x] ResolveSaveConflict >> the server's new account for this device holds no save: "
            "it is taken and the local save goes up");
        _gameServer->ChangeAccount(conflictCase.conflictAccount);
        _gameServer->UploadSavePublic(conflictCase.conflictAccount, *conflictCase.localState);
        if (conflictCase.callback) conflictCase.callback(ResolveResult::KeepLocalSaves);
        return;
    }
    // Here the device keeps both its account and its save, and no upload is started. The other
    // account and the reason go to LinkService.
    _gameServer->LinkService(*conflictCase.conflictAccount, conflictCase.reason);
    if (conflictCase.callback) conflictCase.callback(ResolveResult::KeepLocalSaves);
}
