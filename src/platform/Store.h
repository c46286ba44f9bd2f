#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The store framework's product kinds.
enum class ProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A product the game registers with the store: its id and its id in each store ("GooglePlay",
// "AppleAppStore").
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeSpecificIds;

    // The id in the store; the product id when the store has none of its own.
    std::string StoreSpecificId(const std::string& store) const;
};

// A store product as the store knows it. Reported with a purchase it carries that purchase's receipt
// ({"Store", "TransactionID", "Payload"}) and transaction id.
struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = false;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string receipt;
    std::string transactionID;
};

enum class InitializationFailureReason : std::int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1 };
enum class PurchaseFailureReason : std::int32_t {
    PurchasingUnavailable = 0,
    ProductUnavailable = 1,
    UserCancelled = 2,
    Unknown = 3
};
enum class PurchaseProcessingResult : std::int32_t { Complete = 0, Pending = 1 };

std::string ToString(InitializationFailureReason reason);
std::string ToString(PurchaseFailureReason reason);

// What the store calls back, on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // Pending keeps the purchase open until ConfirmPendingPurchase.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

// The store purchasing framework: an asynchronous start over the game's products, purchases reported to the
// listener and kept open until confirmed. Every purchase still open is reported again after each start.
class IStorePurchasing {
public:
    virtual ~IStorePurchasing() = default;
    // Starts the store; the listener hears OnInitialized or OnInitializeFailed later.
    virtual void Initialize(std::vector<ProductDefinition> products, IStoreListener* listener) = 0;
    // Adds products to a started store; onDone runs later, once Products() lists them.
    virtual void FetchAdditionalProducts(std::vector<ProductDefinition> products,
                                         std::function<void()> onDone) = 0;
    // Forgets the listener; nothing more reaches it.
    virtual void RemoveListener(IStoreListener* listener) = 0;
    // The products of the last successful start.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    // The product of that id; null when the store has none.
    const StoreProduct* WithID(const std::string& id) const;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Closes the open purchase of that transaction.
    virtual void ConfirmPendingPurchase(const StoreProduct& purchase) = 0;
};

// Desktop stand-in of Google Play. It lists the products of the built-in resource "DesktopStore" (a JSON
// object: store id → {"price", "currency"}; others are unavailable) and `listing`, starts and answers a
// purchase a frame later, and signs each purchase (Engine::StoreReceipt) with StoreKey(). Open purchases live
// in the data folder's "store_pending.json" until confirmed.
class DesktopStore : public IStorePurchasing {
public:
    static constexpr const char* kPendingFile = "store_pending.json";

    DesktopStore();

    // Store id → price and currency, read from "DesktopStore"; tests add to it.
    std::map<std::string, std::pair<double, std::string>> listing;
    // Scripts: the next start fails, the next purchase is cancelled, purchases are test ones (no order id).
    bool failNextStart = false;
    bool cancelNextPurchase = false;
    bool testPurchases = false;
    // The store ids of the purchases asked for.
    std::vector<std::string> purchases;

    void Initialize(std::vector<ProductDefinition> products, IStoreListener* listener) override;
    void FetchAdditionalProducts(std::vector<ProductDefinition> products,
                                 std::function<void()> onDone) override;
    void RemoveListener(IStoreListener* listener) override;
    const std::vector<StoreProduct>& Products() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StoreProduct& purchase) override;
    // The purchases still open, as they are reported.
    std::vector<StoreProduct> OpenPurchases() const;
    // Runs what was asked before this frame.
    void OnFrame();

private:
    struct Open {
        std::string productId;
        std::string transactionID;
        std::string receipt;
    };
    std::vector<Open> ReadOpen() const;
    void WriteOpen(const std::vector<Open>& open) const;
    StoreProduct Reported(const Open& open) const;
    StoreProduct Listed(const ProductDefinition& definition) const;

    IStoreListener* listener_ = nullptr;
    std::vector<StoreProduct> products_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace Platform
