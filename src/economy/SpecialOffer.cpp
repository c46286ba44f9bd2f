/*
 * Reads special offers from JSON, decides whether they can be shown at a location, and carries out
 * their purchase. CreateSpecialOfferByJSON picks a class by currency type and calls its
 * InitByJSON, which runs the base version first; unusable entries throw std::invalid_argument.
 * IsAvailableOnLocation works the same way, with each subclass adding conditions to the base
 * checks. Store offers hand a catalogue product to the IapController, while coin offers spend and
 * grant on the spot. The purchase history, product catalogue and player level are reached through
 * Core, so it has to exist before these checks.
 */
#include "economy/SpecialOffer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "analytics/LevelAnalytics.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/helpers/StringExtensions.h"
#include "core/model/IAPHistory.h"
#include "core/player_data/StorageController.h"
#include "core/settings/ConstantsNetwork.h"
#include "core/utils/DateTimeUtils.h"
#include "economy/OfferSegment.h"
#include "economy/SpecialOffersController.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "store/IAPProduct.h"
#include "store/IapController.h"
#include "store/UIPackBankPopup.h"
#include "ui/UIGameController.h"

namespace {

// Parse lowers its input before comparing, so a name with a capital letter here would not match.
// The array size has to grow with each added row.
constexpr std::array<std::pair<std::string_view, SpecialOfferLocation>, 10> kLocations = {{
    {"none", SpecialOfferLocation::None},
    {"default", SpecialOfferLocation::Default},
    {"game", SpecialOfferLocation::Game},
    {"bank", SpecialOfferLocation::Bank},
    {"nolives", SpecialOfferLocation::NoLives},
    {"bankboosters", SpecialOfferLocation::BankBoosters},
    {"bankpack", SpecialOfferLocation::BankPack},
    {"soonetime", SpecialOfferLocation::SOOneTime},
    {"defaultornolives", SpecialOfferLocation::DefaultOrNoLives},
    {"bankpackornolives", SpecialOfferLocation::BankPackOrNoLives},
}};

IAPHistory& History() {
    return *Core::Instance()->StorageController()->IAPHistory();
}

IapController& Iap() {
    return *Core::Instance()->IapController();
}

// Null when the catalogue has no product for the key, which PriceText and
// IsStoreProductInitialized test for.
const IAPProduct* CatalogueProduct(const std::string& key) {
    return Iap().ProductsStorage->GetItemByProductKey(key);
}

bool IsStoreProductInitialized(const std::string& key) {
    const IAPProduct* product = CatalogueProduct(key);
    return product && product->IsProductInitialized();
}

bool IsStoreProductPurchased(const std::string& key) {
    return History().IsProductPurchased(CatalogueProduct(key));
}

// The number has to fill the whole trimmed text: " 7 " gives 7, while "7a", empty text and a value
// too large for int give nothing.
std::optional<int> ParseWhole(std::string_view text) {
    const std::string trimmed = Engine::Text::Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || trimmed.empty())
        return std::nullopt;
    return value;
}

// A whole number, also as text; absent reads 0, anything else throws naming the key.
int RequiredWholeOrZero(const Engine::JsonNode& entry, const char* key) {
    const Engine::JsonNode node = entry[key];
    if (!node.Exists()) return 0;
    const std::optional<int> value = node.ToInt();
    if (!value) throw std::invalid_argument(std::string("\"") + key + "\" is not a whole number");
    return *value;
}

// Milliseconds since 1970 as text or number, in whole seconds; anything else reads 0.
int ReadSeconds(const Engine::JsonNode& node) {
    // The division is done in 64 bits because present-day milliseconds do not fit an int:
    // 1700000000000 becomes 1700000000, which does.
    const std::int64_t seconds = node.AsLong() / 1000;
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    // Clamping keeps a far-off date at the nearest int limit, where a plain cast could turn it
    // into an unrelated or negative time.
    return static_cast<int>(seconds > kMax ? kMax : seconds < kMin ? kMin : seconds);
}

RewardsList ReadRewards(const Engine::JsonNode& entry) {
    const Engine::JsonNode rewards = entry["rewards"];
    if (!rewards.Exists()) return {};
    // RewardsList parses text, so the node is written back to JSON first. A present node that is
    // no valid reward array throws from that constructor, unlike an absent one, which gives an
    // empty list.
    return RewardsList(Engine::DumpJson(*rewards.Raw()));
}

std::string RequiredText(const Engine::JsonNode& entry, const char* key) {
    std::string text = entry[key].AsString();
    if (text.empty()) throw std::invalid_argument(std::string("no \"") + key + "\"");
    return text;
}

}  // namespace

namespace SpecialOfferLocations {

std::optional<SpecialOfferLocation> Parse(std::string_view text) {
    const std::string lower = StringExtensions::ToLowerAscii(Engine::Text::Trim(text));
    for (const auto& [name, location] : kLocations)
        if (name == lower) return location;
    // Names are tried first, then the number of a listed location. A number that combines several
    // locations and has no row of its own gives nothing.
    if (const std::optional<int> number = ParseWhole(text)) {
        for (const auto& [name, location] : kLocations)
            if (static_cast<int>(location) == *number) return location;
    }
    return std::nullopt;
}

// Locations are bit sets, and one shared bit is enough: 6 and 2 overlap, 4 and 2 do not.
bool Overlap(SpecialOfferLocation a, SpecialOfferLocation b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

SpecialOfferLocation With(SpecialOfferLocation a, SpecialOfferLocation b) {
    return static_cast<SpecialOfferLocation>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace SpecialOfferLocations

// Fills the product fields for the running platform: the catalogue key, the store's own key and,
// under "$" plus the platform name, the price. An absent price leaves Price as it was.
void StoreOfferProduct::Read(const Engine::JsonNode& entry) {
    const Engine::JsonNode product = entry["productKey"];
    const std::string platform = ConstantsNetwork::GetPlatformType();
    ProductKey = product["key"].AsString();
    StoreKey = product[platform].AsString();
    const Engine::JsonNode price = product["$" + platform];
    if (price.Exists()) {
        // A numeric price is turned back into text so that 4.99 and "4.99" go through the same
        // parsing and checks.
        const std::string text = price.IsNumber() ? Engine::DumpJson(*price.Raw()) : price.AsString();
        const std::string trimmed = Engine::Text::Trim(text);
        float value = 0;
        const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
        // from_chars also reads "inf" and "nan", hence the finite test. Text after the number, as
        // in "4.99 USD", is refused too.
        if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size() ||
            !std::isfinite(value) || value < 0)
            throw std::invalid_argument("\"productKey\" has no price of 0 or more under \"$" + platform +
                                        "\"");
        Price = value;
    }
    PreviousProductKey = entry["previousProductKey"]["key"].AsString();
}

std::string StoreOfferProduct::PriceText(const std::string& productKey) {
    const IAPProduct* product = CatalogueProduct(productKey);
    if (!product) return {};
    return Engine::Text::Format("{0} {1}", product->GetPrice(), product->GetCurrency());
}

const IAPProduct* StoreOfferProduct::GetIAPProduct() const {
    return CatalogueProduct(ProductKey);
}

std::string SpecialOffer::GetPercentText() const {
    return Engine::Text::Format("{0}%", Percent);
}

// Reads the fields shared by the offer kinds. Subclasses call this before reading their own, and a
// throw from here abandons the offer.
void SpecialOffer::InitByJSON(const Engine::JsonNode& entry, const SegmentLookup&) {
    Id = RequiredText(entry, "id");
    CurrencyType = CurrencyTypeExtensions::GetCurrencyType(RequiredText(entry, "type"));
    RewardsList = ReadRewards(entry);
    AssetName = entry["asset"].AsString();
    const Engine::JsonNode location = entry["location"];
    // A numeric location is turned into text so that both spellings go through Parse.
    const std::optional<SpecialOfferLocation> named = SpecialOfferLocations::Parse(
        location.IsNumber() ? std::to_string(location.AsInt()) : location.AsString());
    // An unknown location gives an empty optional, which compares unequal, so the flag is then
    // false and nothing is thrown.
    so_one_time = named == SpecialOfferLocation::SOOneTime;
    LocationFlags = SpecialOfferLocation::BankPack;
    sub_location = entry["sublocation"].AsString();
    promo_banner = entry["promobanner"].AsInt();
    Percent = entry["percent"].AsInt();
    MinLevel = entry["lvl"].AsInt();
    OneTimePurchase = entry["purchase"].AsString() == "one-time";
    DaysWithoutPurchase = entry["mdwp"].AsInt();
    DaysWithoutPurchaseFromLaunch = entry["dwpfl"].AsInt();
    OfferVersion = entry["reset"].AsInt();
    WastedMoney = entry["wastedMoney"].AsFloat();
    MinWastedMoney = entry["wastedMoney"].AsInt();
    MaxWastedMoney = entry["wastedMoneyTo"].AsInt();
    PurchasedOffer = entry["purchasedOffer"].AsString();
    Priority = entry["priority"].AsInt();
    StartTime = ReadSeconds(entry["start"]);
    EndTime = ReadSeconds(entry["end"]);
    // Has to follow the reading of EndTime, just as PageContainerInit needs sub_location to be
    // set.
    RecalculateExpired();
    PageContainerInit();
}

// Negative once the end has passed. It is a remaining time only for an offer whose EndTime is
// above 0.
int SpecialOffer::GetSecondsLeft() const {
    return EndTime - DateTimeUtils::GetCurrentTime();
}

// An EndTime of 0 or less means no end. The end second itself counts as expired: with an end of
// 1000, 999 is still running and 1000 is not.
void SpecialOffer::RecalculateExpired() {
    Expired = EndTime > 0 && DateTimeUtils::GetCurrentTime() >= EndTime;
}

// Reports the change, not the state: the call that finds the offer newly expired returns true and
// later ones return false. Read Expired to learn the state.
bool SpecialOffer::CheckExpiredNow() {
    if (Expired) return false;
    RecalculateExpired();
    return Expired;
}

// Both limits are inclusive and 0 switches one off. With 10 and 50, spending of 10 or 50 passes
// while 9 and 51 fail.
bool SpecialOffer::CheckWastedMoney() const {
    const int spent = History().GetTotalMoneySpentCeil();
    if (MinWastedMoney > 0 && spent < MinWastedMoney) return false;
    return !(MaxWastedMoney > 0 && spent > MaxWastedMoney);
}

// The second limit applies only when above 0 and then also shuts out depositors. With limits 3 and
// 7, a non-depositor fails at 5 days and passes at 7; a depositor fails at any count.
bool SpecialOffer::CheckDays() const {
    const IAPHistory& history = History();
    const int days = history.GetDaysWithoutPurchase();
    if (days < DaysWithoutPurchase) return false;
    return !(DaysWithoutPurchaseFromLaunch > 0 &&
             (history.IsDepositor() || days < DaysWithoutPurchaseFromLaunch));
}

// Without a named product there is no condition; otherwise that store product has to be in the
// purchase history.
bool SpecialOffer::CheckPurchasedOffer() const {
    return PurchasedOffer.empty() || IsStoreProductPurchased(PurchasedOffer);
}

// Builds the page to container map from "page,container" entries split by semicolons.
// "1,top;2,side,x" gives 1 top and 2 side, as text after a second comma is dropped. If a page is
// repeated, its last entry wins.
void SpecialOffer::PageContainerInit() {
    PageContainers.clear();
    if (sub_location.empty()) throw std::invalid_argument("no \"sublocation\"");
    std::string_view rest = sub_location;
    while (true) {
        const std::size_t end = rest.find(';');
        // Without a further semicolon end is npos, and substr then takes all that remains, which
        // is the last entry.
        const std::string_view item = rest.substr(0, end);
        const std::size_t comma = item.find(',');
        if (comma == std::string_view::npos)
            throw std::invalid_argument("\"sublocation\" entry \"" + std::string(item) + "\" has no comma");
        const std::optional<int> page = ParseWhole(item.substr(0, comma));
        if (!page)
            throw std::invalid_argument("\"sublocation\" entry \"" + std::string(item) +
                                        "\" has no page number");
        const std::string_view container = item.substr(comma + 1);
        PageContainers[*page] = std::string(container.substr(0, container.find(',')));
        if (end == std::string_view::npos) break;
        // Steps past the semicolon. A trailing one leaves an empty entry, which the next round
        // refuses for having no comma.
        rest.remove_prefix(end + 1);
    }
}

// Every condition has to hold. Expired is the stored flag, not a fresh look at the clock, so it is
// only as current as the last RecalculateExpired or CheckExpiredNow.
bool SpecialOffer::IsAvailableOnLocation(SpecialOfferLocation location) const {
    return SpecialOfferLocations::Overlap(location, LocationFlags) &&
           Core::Instance()->GameController()->GetBubblesLevel() >= MinLevel && CheckWastedMoney() &&
           CheckDays() && CheckPurchasedOffer() && !Expired;
}

std::unique_ptr<SpecialOffer> SpecialOffer::CreateSpecialOfferByJSON(const Engine::JsonNode& entry,
                                                                     const SegmentLookup& segments) {
    std::unique_ptr<SpecialOffer> offer;
    switch (CurrencyTypeExtensions::GetCurrencyType(RequiredText(entry, "type"))) {
        case ::CurrencyType::GameMoney:
            offer = std::make_unique<GameSpecialOffer>();
            break;
        case ::CurrencyType::Group:
            offer = std::make_unique<CombinedSpecialOffer>();
            break;
        case ::CurrencyType::RealMoney:
            // A store offer with at least one segment id gets the class that also checks segments;
            // an empty or absent list gives the plain one.
            if (entry["segments"].Count() > 0)
                offer = std::make_unique<AdvancedStoreSpecialOffer>();
            else
                offer = std::make_unique<StoreSpecialOffer>();
            break;
    }
    // The call is virtual, so the chosen class reads its own fields as well. If it throws, the
    // unique_ptr releases the offer.
    offer->InitByJSON(entry, segments);
    return offer;
}

void StoreSpecialOffer::InitByJSON(const Engine::JsonNode& entry, const SegmentLookup& segments) {
    SpecialOffer::InitByJSON(entry, segments);
    Read(entry);
}

// Only passes the product to the store controller; RewardsList is not granted here.
void StoreSpecialOffer::Use() {
    Iap().BuyProductID(CatalogueProduct(ProductKey));
}

// Beyond the base checks, the store and this product have to be initialized. A purchase hides only
// one-time offers, so others can be bought again.
bool StoreSpecialOffer::IsAvailableOnLocation(SpecialOfferLocation location) const {
    return SpecialOffer::IsAvailableOnLocation(location) && Iap().IsInitialized() &&
           IsStoreProductInitialized(ProductKey) && !(OneTimePurchase && IsStoreProductPurchased(ProductKey));
}

// Ids that the lookup does not know are skipped. The stored pointers are not owned, so the
// segments have to outlive the offer.
void AdvancedStoreSpecialOffer::InitByJSON(const Engine::JsonNode& entry, const SegmentLookup& segments) {
    StoreSpecialOffer::InitByJSON(entry, segments);
    _segments.clear();
    for (const Engine::JsonNode& id : entry["segments"].Elements())
        if (const OfferSegment* segment = segments ? segments(id.AsString()) : nullptr)
            _segments.push_back(segment);
}

// One active segment is enough. If no id was resolved the list is empty and the offer stays
// unavailable.
bool AdvancedStoreSpecialOffer::IsAvailableOnLocation(SpecialOfferLocation location) const {
    if (!StoreSpecialOffer::IsAvailableOnLocation(location)) return false;
    const IAPHistory& history = History();
    for (const OfferSegment* segment : _segments)
        if (segment->IsActive(history)) return true;
    return false;
}

void GameSpecialOffer::InitByJSON(const Engine::JsonNode& entry, const SegmentLookup& segments) {
    SpecialOffer::InitByJSON(entry, segments);
    PreviousPrice = RequiredWholeOrZero(entry, "previousPrice");
    Price = RequiredWholeOrZero(entry, "price");
}

// An offer recorded as viewed in the history is no longer available, whatever the base checks say.
bool GameSpecialOffer::IsAvailableOnLocation(SpecialOfferLocation location) const {
    return SpecialOffer::IsAvailableOnLocation(location) && !History().IsOfferViewed(*this);
}

// Tries to pay with coins. On success the rewards are granted and saved; otherwise, if there is a
// UI, the bank window opens with a callback that brings the player back to this offer.
void GameSpecialOffer::Use() {
    Core* core = Core::Instance();
    bool spent = false;
    {
        // The inner block bounds the deferral: spending, grants and SaveAll happen inside it, so
        // the price and the rewards are saved together. It ends before logging and analytics,
        // which is why spent is declared outside.
        StorageController::DeferredSave oneWrite(*core->StorageController());
        spent = core->GameController()->TrySpendCoins(Price, "special_offer");
        if (spent) {
            RewardsList.ReceiveAllRewards();
            // Needed because an unlimited lives grant does not save itself.
            core->StorageController()->SaveAll();
        }
    }
    if (spent)
        Engine::Debug::Log("[x] GameSpecialOffer >> " + Id + " bought for " + std::to_string(Price) +
                           " coins");
    if (auto* analytics = core->Service<Norvanes::Analytics::LevelAnalytics>(); spent && analytics)
        analytics->SpecialOfferBought(*core->GameController(), Id, Price);
    if (spent || !UIGameController::HasInstance()) return;
    UIPackBankPopup* bank = UIGameController::Instance()->GetWindow<UIPackBankPopup>();
    if (!bank) return;
    // Captures a copy of the id, not this, so the callback does not depend on the offer still
    // being alive. It looks the offer up again and does nothing if the controller no longer has
    // it.
    bank->OpenWindow([id = Id] {
        SpecialOffersController* offers = Core::Instance()->SpecialOffers();
        if (offers->HasByKey(id)) offers->ShowSpecialOffer(*offers->GetByKey(id));
    });
}

std::string SpecialOfferMiniPack::GetPercentText() const {
    return Engine::Text::Format("{0}%", Percent);
}

// The version comes from the enclosing offer, not from the pack's entry. A "percent" that is
// present but not a whole number throws.
void SpecialOfferMiniPack::InitByJSON(const Engine::JsonNode& entry, int offerVersion) {
    CurrencyType = CurrencyTypeExtensions::GetCurrencyType(entry["type"].AsString());
    RewardsList = ReadRewards(entry);
    Percent = RequiredWholeOrZero(entry, "percent");
    OfferVersion = offerVersion;
}

std::unique_ptr<SpecialOfferMiniPack> SpecialOfferMiniPack::CreateSpecialOfferByJSON(
    const Engine::JsonNode& entry, int offerVersion) {
    // Packs are sold for real money only; any other type gives null, not an error.
    if (CurrencyTypeExtensions::GetCurrencyType(entry["type"].AsString()) != ::CurrencyType::RealMoney)
        return nullptr;
    auto pack = std::make_unique<StoreSpecialOfferMiniPack>();
    pack->InitByJSON(entry, offerVersion);
    return pack;
}

void StoreSpecialOfferMiniPack::InitByJSON(const Engine::JsonNode& entry, int offerVersion) {
    SpecialOfferMiniPack::InitByJSON(entry, offerVersion);
    Read(entry);
}

bool StoreSpecialOfferMiniPack::IsInitialized() const {
    return IsStoreProductInitialized(ProductKey);
}

bool StoreSpecialOfferMiniPack::IsSoldOut() const {
    return IsStoreProductPurchased(ProductKey);
}

void StoreSpecialOfferMiniPack::Use() {
    Iap().BuyProductID(CatalogueProduct(ProductKey));
}

// Looks up the product named by "previousProductKey"; null when the catalogue does not have it.
const IAPProduct* StoreSpecialOfferMiniPack::GetPreviousIAPProduct() const {
    return CatalogueProduct(PreviousProductKey);
}

void CombinedSpecialOffer::InitByJSON(const Engine::JsonNode& entry, const SegmentLookup& segments) {
    // Has to come first, because it reads the OfferVersion handed to each pack below.
    SpecialOffer::InitByJSON(entry, segments);
    miniPacks.clear();
    // A null pack is stored too, so positions in miniPacks match those in "group". Code that walks
    // the list has to test for null.
    for (const Engine::JsonNode& pack : entry["group"].Elements())
        miniPacks.push_back(SpecialOfferMiniPack::CreateSpecialOfferByJSON(pack, OfferVersion));
}

// Needs at least one real pack left to buy. With three packs, two sold out still leaves the offer
// available, three do not, and a list of nulls alone does not either.
bool CombinedSpecialOffer::IsAvailableOnLocation(SpecialOfferLocation location) const {
    if (!SpecialOffer::IsAvailableOnLocation(location) || !Iap().IsInitialized()) return false;
    bool any = false;
    bool allSoldOut = true;
    for (const auto& pack : miniPacks) {
        if (!pack) continue;
        // One pack whose product is not ready hides the whole group, so it is not shown in part.
        if (!pack->IsInitialized()) return false;
        any = true;
        allSoldOut = allSoldOut && pack->IsSoldOut();
    }
    return any && !allSoldOut;
}
