#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/JsonFwd.h"
#include "platform/Store.h"
#include "store/IAPProduct.h"
#include "store/MobileStorePaymentSystem.h"

enum class FBPaymentStatus {
    NotConsumed = 0,
    ConsumedOnClient = 1,
    WaitingForServer = 2,
    ConsumedOnServer = 3
};

struct FBPayment {
    explicit FBPayment(std::string id) : Id(std::move(id)) {}
    std::string Id;
    FBPaymentStatus Status = FBPaymentStatus::NotConsumed;
};

// Sells through the social network's canvas payment dialog; the grants come only with the game server's
// report of completed payments in its state-check replies. A payment is granted once: its id joins the
// save's granted purchases in the grant's save, and a payment listed there is skipped. Nothing in the game
// makes it.
class FBPaymentSystem : public IPaymentSystem {
public:
    static constexpr int kPaymentMethodId = 1;
    // Seconds from the dialog's answer to the state check that reports the payment.
    static constexpr float kCheckDelay = 2;
    // More of one product in one payment is taken for a broken report and not granted.
    static constexpr int kMaxQuantity = 100;

    ~FBPaymentSystem() override;

    // With the servers the core lends.
    void InitializePaymentSystem(IapController& iapController, StorageController* storageController) override;
    // Reports the start at once (there is no store to start), takes the server's payment reports and checks
    // the state; the server then checks every 20 s.
    void InitializePaymentSystem(IapController& iapController, IPurchaseValidator* gameServer,
                                 IPaymentsReport* server, StorageController* storageController);
    bool IsInitialized() const override { return _iapController != nullptr; }
    // Opens the payment dialog of an FBProduct's page; any other product starts nothing. Its answer asks
    // for a state check 2 s later and, unless cancelled or failed, shows the thanks popup.
    void BuyProduct(const IAPProduct& product) override;
    bool IsRestorePurchasesRequired() const override { return false; }
    void RestorePurchases() override {}
    int GetPaymentMethodId() const override { return kPaymentMethodId; }
    void ValidateNext() override {}
    std::unique_ptr<IAPProduct> CreateProductByStoreData(const Engine::Json& entry) const override;
    std::unique_ptr<IAPProduct> CreateProductBySpecialOffer(
        std::unique_ptr<IAPMobileProduct> offer) const override;

    // A completed payment of a report: its id (may be empty), whether it is a test, and its items' product
    // keys with their counts.
    struct CompletedPayment {
        std::string id;
        bool testing = false;
        std::vector<std::pair<std::string, int>> items;
    };
    // The completed payments of a state check's "payments" array, in order; members of the wrong kind read
    // as empty. Nothing for anything but an array.
    static std::vector<CompletedPayment> ReadPayments(const Engine::Json& payments);
    // Grants the completed payments of a state check's "payments" array, in one save; none or an empty one
    // changes nothing.
    void CheckPaymentsOnServer(const Engine::Json& payments);
    // The product key in a product page's address: the url without ".html", "fb/" and the base address.
    static std::string GetProductIdFromUrl(const std::string& url);
    // Grants the product at its US-dollar price; unless testing, the social network's purchase events.
    void OnProductPurchased(IAPProduct& product, const std::string& paymentId, bool testing);

    // The completed payments of the latest report.
    std::vector<std::string> PaymentIds;

private:
    IapController* _iapController = nullptr;
    IPurchaseValidator* _gameServer = nullptr;
    IPaymentsReport* _server = nullptr;
    StorageController* _storageController = nullptr;
    std::map<std::string, FBPayment> _payments;
    Engine::Subscription _reports = 0;
    // Dialog answers that come after the payment system is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// One product record of the older direct purchase.
struct StoreProductData {
    std::string ProductKey;
    std::string GpKey;
    std::string IosKey;
    Platform::ProductType ProductType = Platform::ProductType::Consumable;
    std::vector<ProductReward> RewardsList;
    // US dollars.
    float Price = 0;
};

// A product of FbPayments: the record and, once the store knows it, the store's product.
class ProductItem {
public:
    explicit ProductItem(StoreProductData data) : _localProductData(std::move(data)) {}
    // The store product's local price as decimal text, and its currency code; empty while unbound.
    std::string GetPrice() const;
    std::string GetCurrency() const;

    std::optional<Platform::StoreProduct> _mobileProductData;
    StoreProductData _localProductData;
};

// The older direct purchase of one product through the canvas payment dialog.
class FbPayments {
public:
    // Opens the dialog of the product's page; a completed answer asks the server for a state check, whose
    // report of the payment grants it.
    static void BuyProduct(const ProductItem& item);
};
