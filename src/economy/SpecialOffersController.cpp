/*
 * Turns the server's offer reply into owned segments and offers, then picks from them what to
 * open, sell or place in the bank. The constructor sends the request; the reply is parsed, the
 * timed list built, the one-second routine started and last the products go to the payment system.
 * The id map, the timed list and the bank list hold plain pointers into offers_, valid only while
 * offers_ keeps the offer. Anything shown on screen goes through the offer's SpecialOfferSO, found
 * only while "uibundle" is loaded. Windows report their state back, and that flag holds back the
 * next automatic popup.
 */
#include "economy/SpecialOffersController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/model/IAPHistory.h"
#include "core/player_data/StorageController.h"
#include "economy/SpecialOfferSO.h"
#include "economy/UIBaseSpecialOfferPopup.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "online/Server.h"
#include "store/IAPProduct.h"
#include "store/IapController.h"
#include "ui/kvrGL.h"

namespace {

// The pack bank's location.
constexpr SpecialOfferLocation kBankLocation = SpecialOfferLocation::BankPack;

// Follows the whole chain unchecked, so Core, its storage controller and the history must exist
// before a call.
IAPHistory& History() {
    return *Core::Instance()->StorageController()->IAPHistory();
}

bool IsStoreOffer(const SpecialOffer& offer) {
    return dynamic_cast<const StoreSpecialOffer*>(&offer) != nullptr;
}

// The store mini packs of a group offer, in slot order.
void AddMiniPacks(const SpecialOffer& offer, std::vector<ISpecialOfferProduct*>& products) {
    // The cast gives null for an offer that is no group, so callers can pass any offer and nothing
    // is added for the plain ones.
    const auto* group = dynamic_cast<const CombinedSpecialOffer*>(&offer);
    if (!group) return;
    // Packs of another kind are passed over, so a group may yield fewer products than it has
    // slots.
    for (const auto& pack : group->miniPacks)
        if (auto* product = dynamic_cast<StoreSpecialOfferMiniPack*>(pack.get())) products.push_back(product);
}

// The loop has no exit of its own and holds a plain pointer to the controller, so the controller's
// destructor has to stop it. It waits first: the first check comes a second after the start.
Engine::Routine EverySecond(SpecialOffersController* offers) {
    while (true) {
        co_await Engine::WaitForSeconds(1);
        offers->UpdateTimedOffers();
    }
}

}  // namespace

// With a null server no request is sent, and IsLoaded() stays false until a reply is handed in by
// other means.
SpecialOffersController::SpecialOffersController(::Server* server) {
    SpecialOfferSO::RegisterTypes();
    if (server)
        server->GetSpecialOffers(
            [this](bool success, const std::string& resp) { OnGotSpecialOffers(success, resp); });
}

SpecialOffersController::~SpecialOffersController() {
    // Core may be gone before the controller is; the handle is empty when no reply started the
    // routine.
    if (timer_ && Core::HasInstance()) Core::Instance()->StopRoutine(timer_);
}

void SpecialOffersController::OnGotSpecialOffers(bool success, const std::string& resp) {
    kvrGL::DBGaddString(std::string("OnGotSpecialOffers: ") + (success ? "True" : "False"));
    if (success) {
        // A bad entry is logged here and goes no further, so the offers read before it stay in
        // use: if the third of five is bad, the first two remain.
        try {
            AddOffersByJson(resp);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("[ERROR] SpecialOffersController >> ") + e.what());
        }
        Engine::Debug::Log("[x] SpecialOffersController >> offers.list read: " +
                           std::to_string(_segments.size()) + " segments, " + std::to_string(offers_.size()) +
                           " offers, " + std::to_string(_timedOffersArray.size()) + " timed");
        // loaded_ is also true after a bad reply, because it is set before parsing. Testing timer_
        // keeps a second reply from starting a second routine, which would run the expiry check
        // twice a second.
        if (loaded_ && !timer_ && Core::HasInstance())
            timer_ = Core::Instance()->StartRoutine(EverySecond(this));
    }
    // Runs after a failed request too: the payment system is then set up with the products of
    // whatever offers are held, possibly none.
    InitializePaymentSystem();
}

void SpecialOffersController::InitializePaymentSystem() {
    std::vector<std::unique_ptr<IAPMobileProduct>> products;
    // The offers keep ownership of what is listed here; the payment system receives separate
    // records built from them, moved over in one go.
    for (const ISpecialOfferProduct* offer : GetSpecialOffersProducts()) {
        auto product = std::make_unique<IAPMobileProduct>();
        product->Key = offer->GetProductKey();
        product->HistoryKey = offer->GetHistoryKey();
        product->PriceUSD = offer->GetUSDPrice();
        product->OfferVersion = offer->GetOfferVersion();
        product->PreviousKey = offer->GetPreviousProductKey();
        product->GPKey = offer->GetMobileStoreKey();
        product->SetAsOfferProduct(true);
        // Of a reward just the type and the amount are carried over.
        for (const auto& reward : offer->GetRewardList().Rewards)
            product->RewardsList.push_back({reward->RewardType, reward->GetAmount()});
        products.push_back(std::move(product));
    }
    Core::Instance()->IapController()->InitializePaymentSystem(std::move(products));
}

void SpecialOffersController::AddOffersByJson(const std::string& jsonString) {
    // The lists that point into offers_ are emptied before offers_ destroys the objects.
    _segments.clear();
    _specialOffers.clear();
    _timedOffersArray.clear();
    offers_.clear();
    loaded_ = true;
    // The timed list holds what was read, also when a bad entry stops the reading.
    struct BuildTimedList {
        SpecialOffersController* self;
        // A destructor runs on a normal return and on a throw alike, so no exit from this method
        // can skip the rebuild.
        ~BuildTimedList() { self->CreateTimedOffersList(); }
    } buildTimedList{this};

    const std::optional<Engine::Json> reply = Engine::ParseJson(jsonString);
    // The old data is already cleared here, so a reply that is no JSON leaves the controller
    // loaded but without offers.
    if (!reply) throw std::invalid_argument("offers.list is no JSON");
    const Engine::JsonNode data = Engine::JsonNode(*reply)["data"];
    std::size_t index = 0;
    for (const Engine::JsonNode& entry : data["segments"].Elements()) {
        // Prefix for error texts, counted from 0: a first entry with id "vip" gives: segment 0
        // "vip":
        const std::string where =
            "segment " + std::to_string(index++) + " \"" + entry["id"].AsString() + "\": ";
        try {
            std::unique_ptr<OfferSegment> segment = OfferSegment::CreateSegmentByJSON(entry);
            if (_segments.contains(segment->Id)) throw std::invalid_argument("\"id\" repeats an earlier one");
            // Copied first, because the emplace below moves the segment away.
            const std::string id = segment->Id;
            _segments.emplace(id, std::move(segment));
        } catch (const std::invalid_argument& e) {
            // Adds the entry's position to the message. Other exception types pass through without
            // it.
            throw std::invalid_argument(where + e.what());
        }
    }
    // Segments have to be read before the offers, since offers look theirs up by id while being
    // created; an unknown id gives null.
    const SpecialOffer::SegmentLookup segments = [this](const std::string& id) { return GetSegmentById(id); };
    index = 0;
    for (const Engine::JsonNode& entry : data["list"].Elements()) {
        const std::string where =
            "offer " + std::to_string(index++) + " \"" + entry["id"].AsString() + "\": ";
        try {
            std::unique_ptr<SpecialOffer> offer = SpecialOffer::CreateSpecialOfferByJSON(entry, segments);
            if (_specialOffers.contains(offer->Id))
                throw std::invalid_argument("\"id\" repeats an earlier one");
            // The plain pointer is stored before the move in the next line, after which
            // offer.get() would be null.
            _specialOffers.emplace(offer->Id, offer.get());
            offers_.push_back(std::move(offer));
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(where + e.what());
        }
    }
}

// Starts from an empty list, so repeated calls add no duplicates; the order is that of offers_.
void SpecialOffersController::CreateTimedOffersList() {
    _timedOffersArray.clear();
    for (const auto& offer : offers_)
        if (offer->IsTimedOffer()) _timedOffersArray.push_back(offer.get());
}

SpecialOffer* SpecialOffersController::GetByKey(const std::string& key) const {
    const auto found = _specialOffers.find(key);
    if (found != _specialOffers.end()) return found->second;
    Engine::Debug::LogError("[ERROR] SpecialOffersController >> no loaded offer \"" + key + "\"");
    return nullptr;
}

// Unlike GetByKey it logs nothing, so it suits ids that may well be absent.
bool SpecialOffersController::HasByKey(const std::string& key) const {
    return _specialOffers.contains(key);
}

// The result belongs to _segments and ends with the next AddOffersByJson.
const OfferSegment* SpecialOffersController::GetSegmentById(const std::string& id) const {
    const auto found = _segments.find(id);
    return found != _segments.end() ? found->second.get() : nullptr;
}

// Null when the offer names no asset, there is no bundle loader or the bundle is not loaded yet.
// Nothing is cached here, so a later call can succeed where an earlier one gave null; callers must
// test the result.
std::shared_ptr<SpecialOfferSO> SpecialOffersController::GetSpecialOfferSO(const SpecialOffer& offer) const {
    if (offer.AssetName.empty()) return nullptr;
    AssetBundlesLoader* bundles = Core::Instance()->AssetBundlesLoader();
    if (!bundles || !bundles->IsAssetBundleLoaded("uibundle")) return nullptr;
    return bundles->GetBundleAssetByName<SpecialOfferSO>("uibundle", offer.AssetName, true);
}

StoreSpecialOffer* SpecialOffersController::GetOneTimeSpecialOffer() const {
    for (const auto& offer : offers_)
        if (offer->so_one_time) return dynamic_cast<StoreSpecialOffer*>(offer.get());
    return nullptr;
}

bool SpecialOffersController::IsSpecialOfferForOneTime(const SpecialOffer& offer) {
    return IsStoreOffer(offer) && offer.so_one_time;
}

// The first match in list order wins, whatever its priority. The check already demands a store
// offer, so the cast cannot fail.
StoreSpecialOffer* SpecialOffersController::GetBankSpecialOffer(const std::string& originalProductKey) const {
    for (const auto& offer : offers_)
        if (IsSpecialOfferForBankPopup(*offer, originalProductKey))
            return dynamic_cast<StoreSpecialOffer*>(offer.get());
    return nullptr;
}

// True for a store offer that names the given product as its previous one and is available in the
// Bank location now.
bool SpecialOffersController::IsSpecialOfferForBankPopup(const SpecialOffer& offer,
                                                         const std::string& originalProductKey) {
    const auto* store = dynamic_cast<const StoreSpecialOffer*>(&offer);
    return store && store->PreviousProductKey == originalProductKey &&
           offer.IsAvailableOnLocation(SpecialOfferLocation::Bank);
}

// Keeps ties, in list order: priorities 5, 9, 9, 2 give both offers with 9. Priorities are
// compared among the available offers alone.
std::vector<SpecialOffer*> SpecialOffersController::GetOffersWithHighestPriority(
    SpecialOfferLocation location) const {
    std::vector<SpecialOffer*> available;
    for (const auto& offer : offers_)
        if (offer->IsAvailableOnLocation(location)) available.push_back(offer.get());
    // On an empty list max_element returns the end, which must not be dereferenced.
    if (available.empty()) return available;
    const int highest = (*std::max_element(available.begin(), available.end(),
                                           [](const SpecialOffer* a, const SpecialOffer* b) {
                                               return a->Priority < b->Priority;
                                           }))
                            ->Priority;
    std::erase_if(available, [highest](const SpecialOffer* offer) { return offer->Priority != highest; });
    return available;
}

// The predicate is applied after the cut to the highest priority. With a rejected offer of
// priority 9 and an acceptable one of priority 5 the result is null, not the second offer.
SpecialOffer* SpecialOffersController::GetOfferWithHighestPriority(
    SpecialOfferLocation location, const std::function<bool(const SpecialOffer&)>& predicate) const {
    std::vector<SpecialOffer*> offers = GetOffersWithHighestPriority(location);
    if (predicate) std::erase_if(offers, [&](const SpecialOffer* offer) { return !predicate(*offer); });
    if (offers.empty()) return nullptr;
    // Offers sharing the top priority are drawn at random, so two calls may return different ones.
    return offers[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(offers.size())))];
}

// False when the settings are missing or the popup refuses; no view is recorded then, so the offer
// still counts as unseen.
bool SpecialOffersController::ShowSpecialOffer(SpecialOffer& offer) {
    const std::shared_ptr<SpecialOfferSO> settings = GetSpecialOfferSO(offer);
    if (!settings || !settings->ShowPopup(offer)) return false;
    // A GameSpecialOffer with price 0 gets no view entry here, so this call does not make the
    // viewed filter of TryShowRandomSpecialOfferOnLocation exclude it.
    const auto* coins = dynamic_cast<const GameSpecialOffer*>(&offer);
    if (!(coins && coins->Price == 0)) History().AddOfferView(offer);
    return true;
}

// Takes the first available offer in list order, ignoring priority, and tries no other if that one
// does not open.
bool SpecialOffersController::ShowSpecialOffer(SpecialOfferLocation location) {
    for (const auto& offer : offers_)
        if (offer->IsAvailableOnLocation(location)) return ShowSpecialOffer(*offer);
    return false;
}

void SpecialOffersController::ShowRandomSpecialOffer(SpecialOfferLocation location) {
    if (SpecialOffer* offer = GetOfferWithHighestPriority(location)) ShowSpecialOffer(*offer);
}

bool SpecialOffersController::IsOnIsland() const {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->name() == SceneNames::kIsland;
}

// The automatic popup: it needs loaded offers, the island scene and no offer window reported open.
bool SpecialOffersController::TryShowRandomSpecialOfferOnLocation() {
    if (!loaded_ || !IsOnIsland() || _isOfferShownOnDefaultLocation) return false;
    const IAPHistory& history = History();
    // Drops offers already in the view history, so one whose view was recorded does not open by
    // itself again.
    SpecialOffer* offer = GetOfferWithHighestPriority(
        SpecialOfferLocations::With(kBankLocation, SpecialOfferLocation::Game),
        [&history](const SpecialOffer& o) { return o.IsTimedOffer() && !history.IsOfferViewed(o); });
    return offer && ShowSpecialOffer(*offer);
}

// Unlike the popup, the badge ignores both the view history and an open offer window. It makes its
// own random draw, so on a tie it may announce another offer than the popup shows.
bool SpecialOffersController::ShowSpecialOfferNotificationOnLocation() {
    if (!loaded_ || !IsOnIsland()) return false;
    SpecialOffer* offer =
        GetOfferWithHighestPriority(SpecialOfferLocations::With(kBankLocation, SpecialOfferLocation::Game),
                                    [](const SpecialOffer& o) { return o.IsTimedOffer(); });
    if (!offer) return false;
    const std::shared_ptr<SpecialOfferSO> settings = GetSpecialOfferSO(*offer);
    if (!settings || settings->saleNotificationName.empty()) return false;
    settings->ShowNotificationItem(*offer);
    return true;
}

// The badge is worked out whether or not a popup opened; neither result is used.
void SpecialOffersController::UpdateSpecialOfferNotificationOnDefaultLocation() {
    TryShowRandomSpecialOfferOnLocation();
    ShowSpecialOfferNotificationOnLocation();
}

void SpecialOffersController::ReportSpecialOfferWindowStateChange(bool isOpen) {
    // Stored before the update below, which reads it: with the old value still true, the next
    // popup would be refused. Closing one offer can therefore open the next unseen one at once.
    _isOfferShownOnDefaultLocation = isOpen;
    if (!isOpen) UpdateSpecialOfferNotificationOnDefaultLocation();
}

void SpecialOffersController::InitBankOffers(SpecialOfferLocation location) {
    // Leaves bankOffersBuilt_ false as well, so UpdateBankOffers does nothing until a call made
    // after loading.
    if (!loaded_) return;
    _bankOffers.clear();
    bankOffersBuilt_ = true;
    std::vector<SpecialOffer*> available;
    for (const auto& offer : offers_)
        if (offer->IsAvailableOnLocation(location)) available.push_back(offer.get());
    // Highest priority first, equal ones in list order: A with 5, B with 9 and C with 5 become B,
    // A, C.
    std::stable_sort(available.begin(), available.end(),
                     [](const SpecialOffer* a, const SpecialOffer* b) { return a->Priority > b->Priority; });
    for (SpecialOffer* offer : available) {
        const std::shared_ptr<SpecialOfferSO> settings = GetSpecialOfferSO(*offer);
        // An offer that the bank did not take is left out, so UpdateBankOffers goes over accepted
        // ones only.
        if (!settings || !settings->AddToBank(*offer)) continue;
        _bankOffers.push_back(offer);
    }
}

void SpecialOffersController::UpdateBankOffers() {
    if (!bankOffersBuilt_) return;
    for (SpecialOffer* offer : _bankOffers) {
        const std::shared_ptr<SpecialOfferSO> settings = GetSpecialOfferSO(*offer);
        if (!settings) continue;
        // The popup may be null, for which there is nothing to refresh.
        if (UIBaseSpecialOfferPopup* pack = settings->GetSpecialOfferPopup(*offer)) pack->UpdateElements();
    }
}

// Covers every loaded offer, available or not, as the payment setup uses it. The pointers stay
// owned by the offers.
std::vector<ISpecialOfferProduct*> SpecialOffersController::GetSpecialOffersProducts() const {
    std::vector<ISpecialOfferProduct*> products;
    for (const auto& offer : offers_) {
        if (auto* store = dynamic_cast<StoreSpecialOffer*>(offer.get())) products.push_back(store);
        AddMiniPacks(*offer, products);
    }
    return products;
}

std::vector<ISpecialOfferProduct*> SpecialOffersController::GetProductsByLocation(
    SpecialOfferLocation location) const {
    std::vector<ISpecialOfferProduct*> products;
    for (const auto& offer : offers_) {
        if (!offer->IsAvailableOnLocation(location)) continue;
        auto* store = dynamic_cast<StoreSpecialOffer*>(offer.get());
        // A store offer counts when its flags equal the location exactly: one flagged for this
        // location and another is left out. Mini packs need just their group to be available.
        if (store && store->LocationFlags == location) products.push_back(store);
        AddMiniPacks(*offer, products);
    }
    return products;
}

void SpecialOffersController::UpdateTimedOffers() {
    // The handler runs inside this loop, so nothing it calls may rebuild _timedOffersArray.
    for (SpecialOffer* offer : _timedOffersArray)
        if (offer->CheckExpiredNow()) OnTimedOfferExpired(*offer);
}

// An expiry repeats the choice of popup and badge, so another timed offer can take over.
void SpecialOffersController::OnTimedOfferExpired(const SpecialOffer& offer) {
    UpdateSpecialOfferNotificationOnDefaultLocation();
    Engine::Debug::Log("OFFER EXPIRED " + offer.Id);
}
