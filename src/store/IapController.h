#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/IPurchaseFront.h"
#include "store/IAPProduct.h"
#include "store/MobileStorePaymentSystem.h"

class GameServer;
class Server;
class StorageController;

// The product catalogue, the store's payment system and the purchase front.
class IapController : public IPurchaseFront {
public:
    IapController(::GameServer* gameServer, ::Server* server, ::StorageController* storageController)
        : gameServer_(gameServer), server_(server), storageController_(storageController) {}

    // The purchase source reported with purchases.
    std::string CurrentSourceTypeID = "none";

    std::optional<float> PriceUSD(const std::string& key) const override;
    std::string SourceTypeId() const override { return CurrentSourceTypeID; }

    // Adds the offer products to the catalogue and asks the store for the catalogue's details; once they
    // came the payment system is initialised and onInitialized runs.
    void InitializePaymentSystem(std::vector<IAPProduct> offerProducts, std::function<void()> onInitialized);
    bool IsInitialized() const { return initialized_; }
    // Asks the store to sell the catalogue's product of the key; an unknown key is logged and ignored.
    void BuyProductID(const std::string& productKey);

    MobileStorePaymentSystem* PaymentSystem() { return &paymentSystem_; }
    IAPProductsStorage* ProductsStorage() { return &productsStorage_; }

private:
    ::GameServer* gameServer_;
    ::Server* server_;
    ::StorageController* storageController_;
    IAPProductsStorage productsStorage_;
    MobileStorePaymentSystem paymentSystem_{&productsStorage_};
    bool initialized_ = false;
    // Store answers that come after the controller is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
