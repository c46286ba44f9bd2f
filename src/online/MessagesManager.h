#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/RequestsManager.h"

class Server;
class GameServer;

// The friends' requests and gifts the game server lists ("gifts.list"), answered through "gifts.send" and
// "gifts.accept". A taken gift's sender is kept in the save until a listing no longer shows them; meanwhile
// their listed gifts are taken again, never shown.
class MessagesManager {
public:
    static constexpr const char* INCOMING = "gifts.list";
    static constexpr const char* SEND_GIFT = "gifts.send";
    static constexpr const char* ACCEPT_GIFT = "gifts.accept";
    static constexpr const char* kFriendsPack = "FacebookGifts";

    MessagesManager(::Server* server, ::GameServer* gameServer) : _server(server), _gameServer(gameServer) {}

    // Keeps nothing itself: the requests read the token through the account's credentials.
    void Init() {}

    // Lists both kinds when logged in; OnRequestsReady follows once both replies came without error, or
    // with the error flag once, at the first reply that failed or did not read.
    void StartMessagesReceiver();
    // After the social dialog reported true: "gifts.send" with "requests", then callBack.
    void AskLives(const std::vector<std::string>& ids, std::function<void()> callBack);
    // After the social dialog: true sends "gifts.send" and runs callBack, false runs callBackClose.
    void SendLives(const std::vector<std::string>& ids, bool byRequest, std::function<void()> callBack,
                   std::function<void()> callBackClose);
    // Takes the friends' gifts: the grant and the kept senders reach the save in one write, then
    // "gifts.accept" is sent, so that neither a kill nor a failed answer grants twice or loses the grant.
    void AcceptGift(const std::vector<std::string>& ids, const std::function<void()>& grant = {});
    // Closes the friends' requests: "gifts.accept" with "requests".
    void CloseRequest(const std::vector<std::string>& ids);

    std::size_t IncomingCount() const { return _allIncomingRequests.size(); }
    const std::vector<RequestInfo>& IncomingRequests() const { return _allIncomingRequests; }

    // The sender ids of a listing reply in the order of their first appearance, each once; entries without a
    // text "user" are skipped and logged. None when the reply has no "data" array.
    static std::optional<std::vector<std::string>> ParseListing(const std::string& reply);

    std::function<void(bool, const std::vector<RequestInfo>&)> OnRequestsReady;
    // The number of waiting messages changed; the game server's poll raises it too.
    std::function<void(int)> UpdateMessagesCount;

private:
    void OnListing(bool requests, const std::string& reply, const std::string& error, int listing);
    void Post(const char* op, const std::vector<std::string>& ids, const char* member, bool requests);
    void RemoveFirst(RequestInfo::RequestType type, const std::vector<std::string>& ids);
    static RequestsManager* Requests();

    ::Server* _server;
    ::GameServer* _gameServer;
    std::vector<RequestInfo> _allIncomingRequests;
    int _responsesCount = 0;
    // Tells the replies of an older listing from the current one's.
    int _listing = 0;
};
