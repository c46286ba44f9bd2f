#pragma once

#include <functional>

class Server;
class GameServer;

// The friends' requests and gifts listed by the game server; nothing is listed yet.
class MessagesManager {
public:
    MessagesManager(::Server* server, ::GameServer* gameServer) : server_(server), gameServer_(gameServer) {}

    // Takes the social-network access token when logged in, else waits for the login.
    void Init() {}

    // The number of waiting messages changed; the game server's poll raises it too.
    std::function<void(int)> UpdateMessagesCount;

private:
    ::Server* server_;
    ::GameServer* gameServer_;
};
