#pragma once

#include <string>

#include "store/MobileStorePaymentSystem.h"

class GameServer;
class Server;
class StorageController;

// The product catalogue and purchase front; no store is present yet.
class IapController {
public:
    IapController(::GameServer* gameServer, ::Server* server, ::StorageController* storageController)
        : gameServer_(gameServer), server_(server), storageController_(storageController) {}

    // The purchase source reported with purchases.
    std::string CurrentSourceTypeID = "none";

    MobileStorePaymentSystem* PaymentSystem() { return &paymentSystem_; }

private:
    ::GameServer* gameServer_;
    ::Server* server_;
    ::StorageController* storageController_;
    MobileStorePaymentSystem paymentSystem_;
};
