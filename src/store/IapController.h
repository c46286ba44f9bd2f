#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/IPurchaseFront.h"
#include "engine/Event.h"
#include "store/IAPProduct.h"
#include "store/MobileStorePaymentSystem.h"

class StorageController;

// The single entry point for buying store products: the catalogue (the product file's bank products and the
// special offers' products), the payment system, and the grant of a validated purchase.
class IapController : public IPurchaseFront {
public:
    // What the offers give the store: granting a product's rewards, refreshing the offer of the default
    // location (after the store started and after each purchase) and what follows a purchase's success
    // actions.
    struct Hooks {
        std::function<void(const std::vector<ProductReward>&)> grantRewards;
        std::function<void()> refreshOffers;
        std::function<void()> afterSuccessActions;
    };

    // Sells through the payment system (the store's when none is given) the products of the product file
    // (ResourceManager::GetProductData), which it makes.
    explicit IapController(::StorageController* storageController,
                           std::unique_ptr<IPaymentSystem> paymentSystem = nullptr);

    // The servers, once the online module has them.
    void SetServers(IPurchaseValidator* gameServer, IPurchaseLog* server) {
        gameServer_ = gameServer;
        server_ = server;
    }
    IPurchaseValidator* GameServer() const { return gameServer_; }
    Hooks hooks;

    // The purchase source reported with the next purchase.
    std::string CurrentSourceTypeID = "default";

    std::optional<float> PriceUSD(const std::string& key) const override;
    std::string SourceTypeId() const override { return CurrentSourceTypeID; }

    // Adds the special offers' products (a key already in the catalogue keeps its product), then starts the
    // payment system.
    void InitializePaymentSystem(std::vector<std::unique_ptr<IAPMobileProduct>> offerProducts);
    // True when the store is up; otherwise starts it (the offers added before stay) and answers whether it
    // is up now.
    bool TryInitializePaymentSystem();
    bool IsInitialized() const { return PaymentSystem->IsInitialized(); }
    // Buys the product; null starts nothing.
    void BuyProductID(const IAPProduct* product);
    void OnPaymentSystemInitialized();
    // Grants a validated purchase: its rewards, the history item and the purchase's id reach the file in one
    // save; the server's purchase log hears of it.
    void OnProductPurchased(IAPProduct* product, const MetaData& metaData, const std::string& purchaseId);
    const std::vector<IAPProduct*>& GetAvaliableProducts() const {
        return ProductsStorage->GetBankProducts();
    }
    void RestorePurchases() { PaymentSystem->RestorePurchases(); }
    // Closes the island's bank and shows the thank-you popup, which closes 20 s later on real time.
    void ShowThankForPurchaseWindow();

    // Raised with the product key once a granted purchase is confirmed to the store.
    Engine::Event<const std::string&> OnPurchaseConfirmed;

    const std::unique_ptr<IAPProductsStorage> ProductsStorage = std::make_unique<IAPProductsStorage>();
    const std::unique_ptr<IPaymentSystem> PaymentSystem;

private:
    ::StorageController* storageController_;
    IPurchaseValidator* gameServer_ = nullptr;
    IPurchaseLog* server_ = nullptr;
};
