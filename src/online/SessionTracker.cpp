/*
 * Collects gameplay, currency and purchase events into packs keyed by session id and delivers them
 * to the game server in batches. The AddEvent overloads append to a pack, TrackOfflineEvents sends
 * the packs, and OnSent either drops the delivered events or puts them back in the queue.
 * SaveSession and Restore carry undelivered events from one run to the next through PlayerPrefs.
 * Events gathered before authorization sit under the unauthorized session id until a real session
 * exists to take them over.
 */
#include "online/SessionTracker.h"

#include <algorithm>
#include <exception>

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "core/settings/GeneralSettings.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "online/GameServer.h"
#include "store/IAPProduct.h"
#include "store/IapController.h"

namespace {

using Type = GameServerOfflineEventType;
using Status = GameServerOfflineEventStatus;

constexpr const char* kLogPrefix = "[x] SessionTracker >> ";

std::int64_t Now() {
    return Engine::DeviceClock::UnixMilliseconds();
}

double Price(float price) {
    return Engine::Text::WidenFloat(price);
}

}  // namespace

// storage may be null: events are then made without progress and the level counts as 0. gameServer
// is used unchecked, so it must be valid.
SessionTracker::SessionTracker(::GameServer* gameServer, ::StorageController* storage)
    : _gameServer(gameServer), _storage(storage) {
    Restore();
}

void SessionTracker::Restore() {
    const std::string text = Engine::PlayerPrefs::GetString(kHistoryKey);
    if (text.empty()) {
        Engine::Debug::Log("No sessions data stored yet");
        return;
    }
    // Removed before parsing, so text that cannot be parsed is not met again at the next start.
    // Until the next SaveSession the restored events are held in memory alone.
    Engine::PlayerPrefs::DeleteKey(kHistoryKey);
    try {
        SessionsDTO sessions = SessionsDTO::Parse(text);
        // Built apart from _packs and moved in at the end, so an exception halfway leaves _packs
        // as it was.
        std::map<std::string, GameServerOfflineEventsPack> packs;
        for (GameServerOfflineEventsPack& pack : sessions.Packs) {
            // Two stored packs of one session keep their events in the stored order.
            GameServerOfflineEventsPack& into =
                packs.try_emplace(pack.SessionId(), pack.SessionId()).first->second;
            into.List().insert(into.List().end(), pack.List().begin(), pack.List().end());
        }
        // The break event is the Disconnect that SaveSession wrote for the moment of saving. It
        // goes in after the stored events, closing the session in which the earlier run stopped.
        if (!sessions.BreakSid.empty()) {
            GameServerOfflineEventsPack& pack =
                packs.try_emplace(sessions.BreakSid, sessions.BreakSid).first->second;
            if (sessions.BreakEvent) pack.List().push_back(*sessions.BreakEvent);
        }
        _packs = std::move(packs);
    } catch (const std::exception& e) {
        if (BuiltInSettings::GetGeneralSettings().DebugMode())
            Engine::Debug::LogError(std::string("READ SESSIONS FROM PREFS EXCEPTION ") + e.what());
        return;
    }
    std::size_t events = 0;
    for (const auto& [sessionId, pack] : _packs) events += pack.List().size();
    Engine::Debug::Log(std::string(kLogPrefix) + "history restored: " + std::to_string(_packs.size()) +
                       " sessions, " + std::to_string(events) + " events");
}

void SessionTracker::SaveSession() {
    try {
        SessionsDTO sessions;
        // Packs without events are left out; one can arise when a stored break session id comes
        // without its event.
        for (const auto& [sessionId, pack] : _packs)
            if (!pack.IsEmpty()) sessions.Packs.push_back(pack);
        // The closing Disconnect is kept beside the packs, not added to _packs. Each save
        // therefore overwrites the one before, and saving several times in a run does not pile up
        // Disconnects.
        sessions.BreakSid = _gameServer->GetCurrentSessionId();
        sessions.BreakEvent = GameServerOfflineEvent::Make(_storage ? _storage->Progress() : nullptr,
                                                           Type::Disconnect, _gameServer->IsOnline(), Now());
        Engine::PlayerPrefs::SetString(kHistoryKey, sessions.ToString());
        Engine::PlayerPrefs::Save();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("WRITE SESSIONS TO PREFS EXCEPTION ") + e.what());
    }
}

void SessionTracker::OnAppPause() {
    _pauseTime = Now();
}

void SessionTracker::OnAppResume() {
    const std::int64_t now = Now();
    // Times are in Unix milliseconds, and the pause must be strictly longer than the limit. With a
    // limit of 5000, a pause at 100000 and a resume at 105000 record nothing, while a resume at
    // 105001 records the pair.
    if (_pauseTime <= 0 || _pauseTime + Constants::SESSION_DISCONNECT_TIME >= now) return;
    const std::string sessionId = _gameServer->GetCurrentSessionId();
    // The Disconnect is dated back to the start of the pause, so the gap between the two events is
    // the time spent away.
    AddEvent(sessionId, Type::Disconnect, _gameServer->IsOnline(), _pauseTime);
    AddEvent(sessionId, Type::Connect, _gameServer->IsOnline(), now);
}

GameServerOfflineEventsPack& SessionTracker::PackOf(const std::string& sessionId) {
    // Creates the pack on first use, with the same id as map key and as the pack's own session id.
    return _packs.try_emplace(sessionId, sessionId).first->second;
}

void SessionTracker::AddEvent(const std::string& sessionId, Type type, bool online, std::int64_t time,
                              Engine::Json rest) {
    PackOf(sessionId).List().push_back(GameServerOfflineEvent::Make(_storage ? _storage->Progress() : nullptr,
                                                                    type, online, time, std::move(rest)));
}

void SessionTracker::AddEvent(Type type, Engine::Json rest) {
    AddEvent(_gameServer->GetCurrentSessionId(), type, _gameServer->IsOnline(), 0, std::move(rest));
}

void SessionTracker::AddProductMovementEvent(int productId, const std::string& productName,
                                             const std::string& sourceTypeId, int amount, int priceCoins) {
    std::string keyName = productName;
    // Blanks leave the key but stay in product_name: "Extra Moves" at level 12 gives the key_id
    // "ExtraMoves_12".
    std::erase(keyName, ' ');
    const int level = _storage ? _storage->Progress()->BubblesLevel : 0;
    Engine::Json rest = Engine::Json::object();
    rest["movement_source_type_id"] = sourceTypeId;
    rest["package_id"] = 1;
    rest["product_action_id"] = 3;
    rest["product_count"] = amount;
    rest["product_id"] = productId;
    rest["product_name"] = productName;
    rest["key_id"] = keyName + "_" + std::to_string(level);
    rest["quest_order_id"] = 1;
    // The payment fields appear just for a positive price; Record passes 0, so its events have
    // none.
    if (priceCoins > 0) {
        rest["payment_amount_1"] = priceCoins;
        rest["payment_product_id_1"] = 1;
        rest["payment_product_name_1"] = "Gold";
    }
    AddEvent(Type::ProductMovements, std::move(rest));
}

void SessionTracker::Record(const CurrencyChange& change) {
    const bool coins = change.type == SoftCurrencyType::Coins;
    // Any type other than Coins is reported as product 2, "Runes".
    AddProductMovementEvent(coins ? 1 : 2, coins ? "Gold" : "Runes", change.source, change.amount, 0);
}

void SessionTracker::AddIAPEvent(Type type, const IAPProduct& product, const PurchaseMetadata& metadata,
                                 int txnStatus) {
    ::IapController* iap = Core::HasInstance() ? Core::Instance()->IapController() : nullptr;
    // The product an offer stands in for, found by its previous key. It stays null for ordinary
    // products or without a Core, and the sums below then count it as 0.
    const IAPProduct* replaced = iap && product.IsOfferProduct
                                     ? iap->ProductsStorage->GetItemByProductKey(product.PreviousKey)
                                     : nullptr;
    Engine::Json rest = Engine::Json::object();
    rest["deposit_amount"] = Price(metadata.LocalizedPrice);
    rest["deposit_currency"] = metadata.IsoCurrencyCode;
    rest["internal_transaction_id"] = metadata.InternalTransactionId;
    // txnStatus is used for this event type alone and ignored for the others.
    if (type == Type::TransactionResult) {
        rest["external_transaction_id"] = metadata.ExternalTransactionId;
        rest["transaction_status_id"] = txnStatus;
    }
    rest["offer_id"] = product.Key;
    rest["receive_amount_1"] = product.GetTotalCoinsValue();
    // An offer of 1500 coins replacing a product of 1000 reports a bonus of 500; with no replaced
    // product the bonus is the full 1500.
    if (product.IsOfferProduct)
        rest["bonus_amount_1"] =
            product.GetTotalCoinsValue() - (replaced ? replaced->GetTotalCoinsValue() : 0);
    if (type == Type::SendTransaction) {
        rest["transaction_source_id"] = 0;
        if (product.IsOfferProduct)
            rest["original_offer_amount"] = Price(replaced ? replaced->GetPrice() : 0);
        rest["payment_method_id"] =
            iap ? iap->PaymentSystem->GetPaymentMethodId() : GoogleSStorePaymentSystem::kPaymentMethodId;
    }
    AddEvent(type, std::move(rest));
}

void SessionTracker::UpdateSessionId(const std::string& oldSessionId, const std::string& newSessionId) {
    const auto old = _packs.find(oldSessionId);
    if (old == _packs.end() || oldSessionId == newSessionId) return;
    // The events are taken out before the erase destroys their pack. They move to another pack
    // instead of the pack being rekeyed, because a pack carries its own session id. Events already
    // under the new id stay in front.
    std::vector<GameServerOfflineEvent> moved = std::move(old->second.List());
    _packs.erase(old);
    std::vector<GameServerOfflineEvent>& list = PackOf(newSessionId).List();
    list.insert(list.end(), std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
}

void SessionTracker::TrackOfflineEvents() {
    const std::string current = _gameServer->GetCurrentSessionId();
    if (current == Constants::UNAUTHORIZED_SESSION) return;
    // Stored under their session before they go: a run that ends before its next save write must not resend
    // them under another one.
    if (_packs.contains(Constants::UNAUTHORIZED_SESSION)) {
        UpdateSessionId(Constants::UNAUTHORIZED_SESSION, current);
        SaveSession();
    }
    // OnSent can erase the pack being visited, so this loop relies on replies arriving after it
    // has ended.
    for (auto& [sessionId, pack] : _packs) SendAll(pack);
}

void SessionTracker::SendAll(GameServerOfflineEventsPack& pack) {
    // Tested before any mark: a pack that cannot be sent gets no reply, and its events must stay Waiting.
    if (pack.IsEmpty() || !pack.IsAuthorized(GameServerAuthType::Session)) return;
    std::vector<GameServerOfflineEvent>& list = pack.List();
    // One batch per pack is under way at a time; events added meanwhile stay Waiting for a later
    // call.
    if (std::any_of(list.begin(), list.end(), [](const auto& event) { return event.Status == Status::Sent; }))
        return;
    for (GameServerOfflineEvent& event : list) event.Status = Status::Sent;
    // The callback keeps the session id, not the pack, which may be gone by the time of the reply;
    // OnSent looks it up again. The weak pointer drops a reply that outlives the tracker.
    _gameServer->TrackOfflineEvent(pack,
                                   [this, sessionId = pack.SessionId(),
                                    alive = std::weak_ptr<int>(_alive)](GameServerResponseStatus status) {
                                       if (!alive.expired()) OnSent(sessionId, status);
                                   });
}

void SessionTracker::OnSent(const std::string& sessionId, GameServerResponseStatus status) {
    const auto found = _packs.find(sessionId);
    if (found == _packs.end()) return;
    std::vector<GameServerOfflineEvent>& list = found->second.List();
    const auto sent = [](const GameServerOfflineEvent& event) { return event.Status == Status::Sent; };
    // Counted before the statuses change, since the log line below needs the number.
    const auto count = std::count_if(list.begin(), list.end(), sent);
    // A ServerError requeues the batch for the next TrackOfflineEvents; any other status, success
    // or not, discards it. With 3 events sent and 2 added since, an error leaves 5 Waiting,
    // another status leaves the 2.
    if (status == GameServerResponseStatus::ServerError) {
        for (GameServerOfflineEvent& event : list) event.Status = Status::Waiting;
    } else {
        std::erase_if(list, sent);
        if (list.empty()) _packs.erase(found);
    }
    Engine::Debug::Log(std::string(kLogPrefix) + "track.offline: " + std::to_string(count) +
                       " events sent: " + StatusName(status));
}
