#pragma once

class GameServer;
class Server;
class StorageController;

// The product catalogue and purchase front; no store is present yet.
class IapController {
public:
    IapController(::GameServer* gameServer, ::Server* server, ::StorageController* storageController)
        : gameServer_(gameServer), server_(server), storageController_(storageController) {}

private:
    ::GameServer* gameServer_;
    ::Server* server_;
    ::StorageController* storageController_;
};
