#pragma once

#include <string>

#include "core/interfaces/IPurchaseFront.h"
#include "store/IAPProduct.h"
#include "store/MobileStorePaymentSystem.h"

class GameServer;
class Server;
class StorageController;

// The product catalogue and purchase front; no store is present yet.
class IapController : public IPurchaseFront {
public:
    IapController(::GameServer* gameServer, ::Server* server, ::StorageController* storageController)
        : gameServer_(gameServer), server_(server), storageController_(storageController) {}

    // The purchase source reported with purchases.
    std::string CurrentSourceTypeID = "none";

    std::optional<float> PriceUSD(const std::string& key) const override;
    std::string SourceTypeId() const override { return CurrentSourceTypeID; }

    MobileStorePaymentSystem* PaymentSystem() { return &paymentSystem_; }
    IAPProductsStorage* ProductsStorage() { return &productsStorage_; }

private:
    ::GameServer* gameServer_;
    ::Server* server_;
    ::StorageController* storageController_;
    IAPProductsStorage productsStorage_;
    MobileStorePaymentSystem paymentSystem_{&productsStorage_};
};
