#pragma once

class Server;
class GameServer;

// The friends' requests and gifts listed by the game server; nothing is listed yet.
class MessagesManager {
public:
    MessagesManager(::Server* server, ::GameServer* gameServer) : server_(server), gameServer_(gameServer) {}

    // Takes the social-network access token when logged in, else waits for the login.
    void Init() {}

private:
    ::Server* server_;
    ::GameServer* gameServer_;
};
