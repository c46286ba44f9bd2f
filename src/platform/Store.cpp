/*
 * Plays an app store locally: products are priced from a listing, purchases get a made-up receipt,
 * and answers reach the listener from OnFrame. A purchase is written to a file before the listener
 * hears of it and leaves the file only through ConfirmPendingPurchase. Purchases still in the file
 * are offered again after the next successful Initialize, so an interrupted or postponed delivery
 * is not lost. Queued answers run in call order, so a purchase requested right after Initialize
 * finds the products in place.
 */
#include "platform/Store.h"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StoreReceipt.h"
#include "platform/Platform.h"

namespace Platform {

namespace {

constexpr const char* kGooglePlay = "GooglePlay";

std::filesystem::path PendingPath() {
    return Engine::Application::PersistentDataPath() / DesktopStore::kPendingFile;
}

// Writes two digits for each byte, high half first: 0xa7 becomes "a7", so 8 bytes give 16
// characters.
std::string RandomHex(int bytes) {
    static std::random_device device;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        const unsigned value = device() & 0xff;
        text += kDigits[value >> 4];
        text += kDigits[value & 0xf];
    }
    return text;
}

// A product the store does not know.
StoreProduct Unlisted(const std::string& id) {
    StoreProduct product;
    product.definition.id = id;
    return product;
}

}  // namespace

// An empty store id counts as missing, and the product's general id is used instead.
std::string ProductDefinition::StoreSpecificId(const std::string& store) const {
    const auto found = storeSpecificIds.find(store);
    return found != storeSpecificIds.end() && !found->second.empty() ? found->second : id;
}

std::string ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
    }
    // Reached only by a value outside the named ones, which is shown as its number.
    return std::to_string(static_cast<int>(reason));
}

std::string ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return std::to_string(static_cast<int>(reason));
}

// Returns the first match, as a pointer into the product list; it must not be kept across a change
// to that list.
const StoreProduct* IStorePurchasing::WithID(const std::string& id) const {
    for (const StoreProduct& product : Products())
        if (product.definition.id == id) return &product;
    return nullptr;
}

DesktopStore::DesktopStore() {
    const auto asset = Engine::Resources::Load<Engine::TextAsset>("DesktopStore");
    // Without the asset nothing is added to the listing, and a product without a listing entry
    // gets no price here.
    if (!asset) return;
    std::string error;
    const auto json = Engine::ParseJson(asset->Text(), &error);
    if (!json || !json->is_object()) {
        Engine::Debug::LogError("[ERROR] DesktopStore >> DesktopStore is no JSON object: " + error);
        return;
    }
    for (const auto& [id, entry] : json->items()) {
        const Engine::JsonNode node(entry);
        const Engine::Json* price = node["price"].Raw();
        // A faulty entry is logged and skipped, and the rest of the listing still loads.
        if (!price || !price->is_number() || !node["currency"].IsString()) {
            Engine::Debug::LogError("[ERROR] DesktopStore >> " + id +
                                    " needs a \"price\" and a \"currency\"");
            continue;
        }
        listing[id] = {price->get<double>(), node["currency"].AsString()};
    }
}

// The listener is set at once, while the products are replaced only when the queued answer runs.
// Until then lookups see the earlier list.
void DesktopStore::Initialize(std::vector<ProductDefinition> products, IStoreListener* listener) {
    listener_ = listener;
    pending_.push_back([this, products = std::move(products)] {
        // The exchange clears the switch as it is read, so only one start fails; the product list
        // is left untouched in that case.
        if (std::exchange(failNextStart, false)) {
            if (listener_) listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        products_.clear();
        for (const ProductDefinition& definition : products) products_.push_back(Listed(definition));
        if (!listener_) return;
        listener_->OnInitialized();
        // Offers the purchases left open earlier, after OnInitialized so that the listener is
        // ready for them. The loop walks a copy, so confirming one may rewrite the file meanwhile.
        // The listener is checked each time because a callback may have removed it.
        for (const StoreProduct& open : OpenPurchases())
            if (listener_ && listener_->ProcessPurchase(open) == PurchaseProcessingResult::Complete)
                ConfirmPendingPurchase(open);
    });
}

void DesktopStore::FetchAdditionalProducts(std::vector<ProductDefinition> products,
                                           std::function<void()> onDone) {
    pending_.push_back([this, products = std::move(products), onDone = std::move(onDone)] {
        for (const ProductDefinition& definition : products)
            if (!WithID(definition.id)) products_.push_back(Listed(definition));
        if (onDone) onDone();
    });
}

StoreProduct DesktopStore::Listed(const ProductDefinition& definition) const {
    StoreProduct product;
    product.definition = definition;
    // The listing is keyed by the Google Play id, not the general one. A product not found there
    // keeps its default price and availability.
    if (const auto listed = listing.find(definition.StoreSpecificId(kGooglePlay)); listed != listing.end()) {
        product.availableToPurchase = true;
        product.localizedPrice = listed->second.first;
        product.isoCurrencyCode = listed->second.second;
    }
    return product;
}

void DesktopStore::RemoveListener(IStoreListener* listener) {
    // Only the current listener is cleared, so an old one signing off late does not cut off its
    // successor.
    if (listener_ == listener) listener_ = nullptr;
}

void DesktopStore::InitiatePurchase(const std::string& productId) {
    const StoreProduct* product = WithID(productId);
    // Recorded when requested, so purchases that later fail or are cancelled are in the list too.
    purchases.push_back(product ? product->definition.StoreSpecificId(kGooglePlay) : productId);
    pending_.push_back([this, productId] {
        // Looked up again because a queued start or fetch may have changed the products since the
        // request.
        const StoreProduct* product = WithID(productId);
        if (!product || !product->availableToPurchase) {
            if (listener_)
                listener_->OnPurchaseFailed(product ? *product : Unlisted(productId),
                                            PurchaseFailureReason::ProductUnavailable);
            return;
        }
        // Checked after availability, so a request for an unavailable product does not use up the
        // scripted cancel.
        if (std::exchange(cancelNextPurchase, false)) {
            if (listener_) listener_->OnPurchaseFailed(*product, PurchaseFailureReason::UserCancelled);
            return;
        }
        // For test purchases the first field stays empty; otherwise it is "GPA." and 16 random hex
        // digits.
        const Engine::StoreReceipt signed_{testPurchases ? std::string() : "GPA." + RandomHex(8),
                                           product->definition.StoreSpecificId(kGooglePlay),
                                           Engine::DeviceClock::UnixMilliseconds()};
        const std::string transaction = "tx." + RandomHex(12);
        Engine::Json receipt = Engine::Json::object();
        receipt["Store"] = kGooglePlay;
        receipt["TransactionID"] = transaction;
        receipt["Payload"] = signed_.Payload(StoreKey());
        Open open{productId, transaction, Engine::DumpJson(receipt)};
        std::vector<Open> all = ReadOpen();
        all.push_back(open);
        // Written before the listener is told: if the run ends during delivery, or the listener
        // does not answer Complete, the purchase is still in the file for the next start.
        WriteOpen(all);
        const StoreProduct reported = Reported(open);
        if (listener_ && listener_->ProcessPurchase(reported) == PurchaseProcessingResult::Complete)
            ConfirmPendingPurchase(reported);
    });
}

void DesktopStore::ConfirmPendingPurchase(const StoreProduct& purchase) {
    std::vector<Open> all = ReadOpen();
    // Matches the transaction rather than the product, so two open purchases of one product are
    // closed separately. The file is written only if something was removed, so confirming twice
    // changes nothing.
    if (std::erase_if(all, [&](const Open& open) { return open.transactionID == purchase.transactionID; }))
        WriteOpen(all);
}

std::vector<StoreProduct> DesktopStore::OpenPurchases() const {
    std::vector<StoreProduct> open;
    for (const Open& entry : ReadOpen()) open.push_back(Reported(entry));
    return open;
}

void DesktopStore::OnFrame() {
    // Requests made by the listener during these answers go into the new queue and are answered on
    // the next frame.
    auto answers = std::exchange(pending_, {});
    for (auto& answer : answers) answer();
}

std::vector<DesktopStore::Open> DesktopStore::ReadOpen() const {
    // No file simply means no open purchases and is not logged, unlike a file that cannot be read
    // or parsed.
    if (!Engine::Files::Exists(PendingPath())) return {};
    std::string error;
    const auto text = Engine::Files::ReadText(PendingPath(), &error);
    const auto json = text ? Engine::ParseJson(*text, &error) : std::nullopt;
    std::vector<Open> open;
    if (!json || !json->is_array()) {
        Engine::Debug::LogError(std::string("[ERROR] DesktopStore >> ") + kPendingFile +
                                " is unreadable: " + error);
        return open;
    }
    for (const Engine::Json& entry : *json) {
        const Engine::JsonNode node(entry);
        // An entry lacking any of the three texts is left out, as it could not be reported or
        // confirmed.
        if (node["productId"].IsString() && node["transactionID"].IsString() && node["receipt"].IsString())
            open.push_back(
                {node["productId"].AsString(), node["transactionID"].AsString(), node["receipt"].AsString()});
    }
    return open;
}

// Replaces the whole list; with nothing open the file holds an empty array. A failed write is
// logged and the caller carries on.
void DesktopStore::WriteOpen(const std::vector<Open>& open) const {
    Engine::Json json = Engine::Json::array();
    for (const Open& entry : open)
        json.push_back({{"productId", entry.productId},
                        {"transactionID", entry.transactionID},
                        {"receipt", entry.receipt}});
    std::string error;
    if (!Engine::Files::DurableReplace(PendingPath(), Engine::AsBytes(Engine::DumpJson(json)), &error))
        Engine::Debug::LogError(std::string("[ERROR] DesktopStore >> ") + kPendingFile +
                                " was not written: " + error);
}

// The file holds only the product id, transaction and receipt; price and the rest come from the
// current product list. A purchase whose product is no longer known is still reported, with just
// its id, so that it can be confirmed.
StoreProduct DesktopStore::Reported(const Open& open) const {
    const StoreProduct* known = WithID(open.productId);
    StoreProduct reported = known ? *known : Unlisted(open.productId);
    reported.receipt = open.receipt;
    reported.transactionID = open.transactionID;
    return reported;
}

}  // namespace Platform
