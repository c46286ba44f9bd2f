#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/interfaces/ICurrencyLedger.h"
#include "online/GameServerOfflineEvent.h"

class GameServer;
class StorageController;
class IAPProduct;
struct PurchaseMetadata;

// The player's sessions as offline events, grouped by the game-server session they belong to ("UNAUTH"
// before any login of the run). The history is written to the preference "SESSIONS_HISTORY" on every save
// write and taken back at the next start; the events go with "track.offline" after each successful state
// poll, one send per pack at a time. As the economy's ledger it records each coins or runes change as a
// product movement.
class SessionTracker : public ICurrencyLedger {
public:
    static constexpr const char* kHistoryKey = "SESSIONS_HISTORY";

    // Restores the stored history and deletes it from the preferences.
    SessionTracker(::GameServer* gameServer, ::StorageController* storage);

    // Writes the history and flushes the preferences.
    void SaveSession();
    void OnReadSave() {}
    void OnAppPause();
    // After a pause longer than the disconnect time, a Disconnect at the pause and a Connect now.
    void OnAppResume();
    void OnAppDestroy() {}

    // Sends the waiting events of every session once a session is current, the ones gathered before it
    // under it.
    void TrackOfflineEvents();
    // Moves the events of the old session, in order, behind those of the new one.
    void UpdateSessionId(const std::string& oldSessionId, const std::string& newSessionId);

    void AddEvent(const std::string& sessionId, GameServerOfflineEventType type, bool online,
                  std::int64_t time, Engine::Json rest = nullptr);
    // For the current session, with the client's online flag, now.
    void AddEvent(GameServerOfflineEventType type, Engine::Json rest = nullptr);
    // A coins, runes or other product movement.
    void AddProductMovementEvent(int productId, const std::string& productName,
                                 const std::string& sourceTypeId, int amount, int priceCoins);
    // Coins ("Gold", product 1) or runes ("Runes", product 2) by the change's amount, from its source.
    void Record(const CurrencyChange& change) override;
    // A purchase's SendTransaction or TransactionResult.
    void AddIAPEvent(GameServerOfflineEventType type, const IAPProduct& product,
                     const PurchaseMetadata& metadata, int txnStatus);

    // The packs by session id.
    const std::map<std::string, GameServerOfflineEventsPack>& Packs() const { return _packs; }

private:
    void Restore();
    void SendAll(GameServerOfflineEventsPack& pack);
    void OnSent(const std::string& sessionId, GameServerResponseStatus status);
    GameServerOfflineEventsPack& PackOf(const std::string& sessionId);

    ::GameServer* _gameServer;
    ::StorageController* _storage;
    std::map<std::string, GameServerOfflineEventsPack> _packs;
    // Milliseconds since 1970 of the last pause; 0 = none yet.
    std::int64_t _pauseTime = 0;
    // Held while the tracker lives, for the replies it waits for.
    std::shared_ptr<int> _alive = std::make_shared<int>();
};
