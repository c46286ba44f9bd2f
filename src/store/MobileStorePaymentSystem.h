#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/JsonFwd.h"
#include "platform/Store.h"
#include "store/DepositDTO.h"
#include "store/IAPProduct.h"

class IapController;
class StorageController;

// Where the payment system sends its purchases to be validated (the game server).
class IPurchaseValidator {
public:
    virtual ~IPurchaseValidator() = default;
    virtual void ValidatePurchase(const DepositDTO& deposit,
                                  std::function<void(ValidationResult)> callback) = 0;
};

// Where a granted purchase is reported (the server's purchase log); the reply is not read.
class IPurchaseLog {
public:
    virtual ~IPurchaseLog() = default;
    virtual void SaveMoney(const std::string& id, const std::string& money, const std::string& code,
                           const std::string& usd) = 0;
};

// The game server's state check (the second client's), through which the social network's payments are
// reported.
class IPaymentsReport {
public:
    virtual ~IPaymentsReport() = default;
    virtual void CheckServer() = 0;
    virtual void DelayedCheckServer(float seconds) = 0;
    // Raised with the "payments" array of each Ok state-check reply that has one.
    virtual Engine::Event<const Engine::Json&>& PaymentsReported() = 0;
};

// What a validated purchase hands to the purchase front. The two internal ids stay empty.
struct MetaData {
    std::string localizedPrice;
    std::string currencyCode;
    std::string externalTxnId;
    std::string internalTxnId;
    std::string trasactionID;
};

// One purchase waiting for validation. PurchaseId is the purchase's order id, else its transaction id.
struct IAPPendingItem {
    Platform::StoreProduct Product;
    std::string Payload;
    DepositDTO DepositData;
    std::string PurchaseId;
};

// A back end that sells the catalogue's products.
class IPaymentSystem {
public:
    virtual ~IPaymentSystem() = default;
    virtual void InitializePaymentSystem(IapController& iapController,
                                         StorageController* storageController) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void BuyProduct(const IAPProduct& product) = 0;
    virtual bool IsRestorePurchasesRequired() const = 0;
    virtual void RestorePurchases() = 0;
    virtual int GetPaymentMethodId() const = 0;
    // Validates the head of the queue when no validation runs.
    virtual void ValidateNext() = 0;
    // The catalogue's product of a product-file entry (none for one that does not read), and of a special
    // offer's product: store products, unless the back end sells its own kind.
    virtual std::unique_ptr<IAPProduct> CreateProductByStoreData(const Engine::Json& entry) const;
    virtual std::unique_ptr<IAPProduct> CreateProductBySpecialOffer(
        std::unique_ptr<IAPMobileProduct> offer) const {
        return offer;
    }
};

// The store's payment system: a purchase the store reports stays open there while the game server validates
// its receipt, one purchase at a time; a validated one is granted (once: its id goes into the same save as
// its rewards), then confirmed to the store. A purchase the save lists as granted is only confirmed.
class MobileStorePaymentSystem : public IPaymentSystem, public Platform::IStoreListener {
public:
    // The payload a receipt carries and the purchase's order id (empty for a test purchase).
    struct ReceiptPayload {
        std::string payload;
        std::string orderId;
    };

    MobileStorePaymentSystem();
    ~MobileStorePaymentSystem() override;

    void InitializePaymentSystem(IapController& iapController, StorageController* storageController) override;
    bool IsInitialized() const override { return _initialized; }
    void BuyProduct(const IAPProduct& product) override;
    bool IsRestorePurchasesRequired() const override { return false; }
    void RestorePurchases() override;
    void ValidateNext() override;

    void OnInitialized() override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason) override;
    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::StoreProduct& purchase) override;
    void OnPurchaseFailed(const Platform::StoreProduct& product,
                          Platform::PurchaseFailureReason reason) override;

    // None when the receipt cannot be read (logged).
    virtual std::optional<ReceiptPayload> GetPayload(const std::string& receipt) const = 0;
    virtual std::string GetPlatformName() const = 0;

    std::size_t PendingCount() const { return _pendingItems.size(); }
    bool IsValidatingNow() const { return _isValidatingNow; }

private:
    void ValidatePendingItem(IAPPendingItem item);
    void OnValidated(IAPPendingItem item, ValidationResult result);
    void ConfirmPurchase(const IAPPendingItem& item, bool test);
    void ConfirmPurchaseSuccessActions(const IAPProduct& product, const MetaData& metaData,
                                       const std::string& receipt);
    DepositDTO CreateDepositDTO(const Platform::StoreProduct& product, const std::string& payload) const;

    IapController* _iapController = nullptr;
    StorageController* _storageController = nullptr;
    bool _initialized = false;
    bool _isPurchasesRestored = false;
    bool _isValidatingNow = false;
    std::deque<IAPPendingItem> _pendingItems;
    std::vector<std::string> _receivedPayloads;
    // Replies that come after the payment system is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The parts of a Google Play receipt: {"Store", "TransactionID", "Payload"}, the payload {"json",
// "signature"} and the order id of that JSON. A missing member reads as none.
struct GoogleReceipt {
    std::optional<std::string> Payload;
    std::optional<std::string> JSON;
    std::optional<std::string> Signature;
    std::optional<std::string> TransactionId;
    std::optional<std::string> OrderId;

    // Throws std::invalid_argument when the receipt, or a payload or JSON text it holds, is no JSON object;
    // the message quotes none of them.
    explicit GoogleReceipt(std::string_view receipt);
    bool IsTestPurchase() const { return !OrderId || OrderId->empty(); }
};

// The payment system of every platform: Google Play's receipts.
class GoogleSStorePaymentSystem : public MobileStorePaymentSystem {
public:
    static constexpr int kPaymentMethodId = 9;

    std::optional<ReceiptPayload> GetPayload(const std::string& receipt) const override;
    std::string GetPlatformName() const override { return "android"; }
    int GetPaymentMethodId() const override { return kPaymentMethodId; }
};

// The parts of an App Store receipt: {"Store", "TransactionID", "Payload"}. A missing member reads as none;
// only the store's name is logged.
struct AppStoreReceipt {
    std::optional<std::string> Payload;
    std::optional<std::string> TransactionId;

    // Throws std::invalid_argument when the receipt is no JSON object; the message quotes none of it.
    explicit AppStoreReceipt(std::string_view receipt);
};

// The App Store flavour of the store's payment system; nothing in the game makes it.
class AppStorePaymentSystem : public MobileStorePaymentSystem {
public:
    static constexpr int kPaymentMethodId = 10;

    // The receipt's payload, with its transaction id as the purchase's order id.
    std::optional<ReceiptPayload> GetPayload(const std::string& receipt) const override;
    std::string GetPlatformName() const override { return "ios"; }
    int GetPaymentMethodId() const override { return kPaymentMethodId; }
};
