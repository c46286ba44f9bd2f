/*
 * Lists the friends' requests and gifts with two server calls, merges the replies into one list
 * and answers the entries. StartMessagesReceiver gives the listing a number, and OnListing uses it
 * to ignore replies that belong to an older one. Senders whose gifts were taken live in
 * acceptedSenders of the RequestsManager: AcceptGift adds them and a later gift listing prunes
 * them. Answers leave through Post, and the dialogs of AskLives and SendLives report back through
 * the one callback slot of FacebookActions.
 */
#include "online/MessagesManager.h"

#include <algorithm>

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "online/GameServer.h"
#include "online/GameServerAccount.h"
#include "online/Server.h"

namespace {

Engine::Json Ids(const std::vector<std::string>& ids) {
    Engine::Json list = Engine::Json::array();
    for (const std::string& id : ids) list.push_back(id);
    return list;
}

}  // namespace

// Null while there is no Core; callers then work without the kept senders.
RequestsManager* MessagesManager::Requests() {
    return Core::HasInstance() ? Core::Instance()->RequestsManager() : nullptr;
}

std::optional<std::vector<std::string>> MessagesManager::ParseListing(const std::string& reply) {
    std::string error;
    const auto json = Engine::ParseJson(reply, &error);
    if (!json || !json->is_object() || !json->contains("data") || !(*json)["data"].is_array()) {
        Engine::Debug::LogError("[ERROR] MessagesManager >> a listing without a \"data\" array is skipped " +
                                error);
        return std::nullopt;
    }
    std::vector<std::string> senders;
    for (const Engine::Json& entry : (*json)["data"]) {
        // One bad entry costs just itself, whereas a bad envelope above rejects the whole reply
        // and with it the listing.
        if (!entry.is_object() || !entry.contains("user") || !entry["user"].is_string()) {
            Engine::Debug::LogError(
                "[ERROR] MessagesManager >> a listed entry without a text \"user\" is skipped");
            continue;
        }
        const std::string user = entry["user"].get<std::string>();
        // Users a, b, a give a, b: the linear search keeps the server's order, which a sorted set
        // would lose.
        if (std::find(senders.begin(), senders.end(), user) == senders.end()) senders.push_back(user);
    }
    return senders;
}

void MessagesManager::StartMessagesReceiver() {
    // The reset and the new number come before the login check, so a call while logged out still
    // empties the list and makes replies in flight stale. OnRequestsReady is not raised in that
    // case.
    _allIncomingRequests.clear();
    _responsesCount = 0;
    const int listing = ++_listing;
    if (!FacebookActions::IsFacebookLoggedIn() || !_server) return;
    const auto* account = _gameServer ? _gameServer->GetAccount().get() : nullptr;
    _server->RequestWithAuth(INCOMING, R"({"requests":true})", account, true,
                             [this, listing](const std::string& reply, const std::string& error) {
                                 OnListing(true, reply, error, listing);
                             });
    _server->RequestWithAuth(INCOMING, "{}", account, true,
                             [this, listing](const std::string& reply, const std::string& error) {
                                 OnListing(false, reply, error, listing);
                             });
}

void MessagesManager::OnListing(bool requests, const std::string& reply, const std::string& error,
                                int listing) {
    // A late reply of an older listing must neither add entries to the cleared list nor raise the
    // new listing's reply count.
    if (listing != _listing) return;
    if (!error.empty())
        Engine::Debug::LogError("[ERROR] MessagesManager >> " + std::string(INCOMING) + " failed: " + error);
    const auto senders = error.empty() ? ParseListing(reply) : std::nullopt;
    if (!senders) {
        // The listing failed: what its other reply listed goes, that reply is dropped and the error is
        // reported once.
        ++_listing;
        _allIncomingRequests.clear();
        if (FacebookActions::IsFacebookLoggedIn() && OnRequestsReady) OnRequestsReady(true, {});
        return;
    }
    const auto type = requests ? RequestInfo::RequestType::Request : RequestInfo::RequestType::Gift;
    RequestsManager* store = Requests();
    std::vector<std::string> answer;
    for (const std::string& id : *senders) {
        // Applies to gifts alone: a request from a friend whose gift was taken is still shown.
        const bool taken = !requests && store &&
                           std::find(store->acceptedSenders.begin(), store->acceptedSenders.end(), id) !=
                               store->acceptedSenders.end();
        // No sender stands for two cases: the gift was already taken, or FacebookActions has no
        // data for the id, so there is nobody to show. Both go to the answer list instead of the
        // screen.
        const auto sender = taken ? std::nullopt : FacebookActions::GetUserDataById(id);
        if (!sender) {
            answer.push_back(id);
            continue;
        }
        RequestInfo entry;
        entry.Sender = sender;
        entry.Type = type;
        entry.Pack = kFriendsPack;
        _allIncomingRequests.push_back(std::move(entry));
    }
    if (!requests && store) {
        // Senders no longer listed: their taken gifts are gone from the server.
        const auto before = store->acceptedSenders.size();
        // With a and b kept and a listing that shows b, a is dropped, so the next gift from a is
        // shown again. Ids still listed must stay, or their gifts could be granted a second time.
        std::erase_if(store->acceptedSenders, [&](const std::string& id) {
            return std::find(senders->begin(), senders->end(), id) == senders->end();
        });
        // With a non-empty answer, AcceptGift below saves anyway, so the pruned list is saved here
        // just when there is nothing to answer.
        if (store->acceptedSenders.size() != before && answer.empty())
            if (StorageController* storage = Core::Instance()->StorageController()) storage->SaveAll();
    }
    // Answers the entries that are not shown. AcceptGift gets no grant here, so repeating the
    // answer for a taken gift gives the player nothing more.
    if (!answer.empty()) {
        if (requests)
            CloseRequest(answer);
        else
            AcceptGift(answer);
    }
    ++_responsesCount;
    // The replies may come in either order; the second one completes the listing. After a failure
    // the number has moved on, so the other reply cannot bring the count to 2.
    if (_responsesCount == 2 && FacebookActions::IsFacebookLoggedIn() && OnRequestsReady)
        OnRequestsReady(false, _allIncomingRequests);
}

void MessagesManager::AskLives(const std::vector<std::string>& ids, std::function<void()> callBack) {
    FacebookActions::FacebookAskLives(ids);
    // The slot holds one callback, so a later AskLives or SendLives replaces this one. The ids are
    // copied because the dialog may answer after the caller's vector is gone. A cancelled dialog
    // ends without callBack.
    FacebookActions::FbRequestCallBack() = [this, ids, callBack = std::move(callBack)](bool sent) {
        Engine::Debug::LogError(std::string("MessagesManager >> ask lives: ") + (sent ? "True" : "False"));
        if (!sent) return;
        // Asking and giving use the same operation; the "requests" flag is what makes this one a
        // request for lives.
        Post(SEND_GIFT, ids, "to", true);
        if (callBack) callBack();
    };
}

void MessagesManager::SendLives(const std::vector<std::string>& ids, bool, std::function<void()> callBack,
                                std::function<void()> callBackClose) {
    // With no ids neither callback runs.
    if (ids.empty()) return;
    FacebookActions::FacebookSendLives(ids);
    FacebookActions::FbRequestCallBack() = [this, ids, callBack = std::move(callBack),
                                            callBackClose = std::move(callBackClose)](bool sent) {
        if (!sent) {
            if (callBackClose) callBackClose();
            return;
        }
        Post(SEND_GIFT, ids, "to", false);
        if (callBack) callBack();
    };
}

void MessagesManager::AcceptGift(const std::vector<std::string>& ids, const std::function<void()>& grant) {
    // The entries go before the count is reported, so listeners get the number that remains.
    RemoveFirst(RequestInfo::RequestType::Gift, ids);
    if (UpdateMessagesCount) {
        Engine::Debug::LogError("_allIncomingRequests.Count " + std::to_string(_allIncomingRequests.size()));
        UpdateMessagesCount(static_cast<int>(_allIncomingRequests.size()));
    }
    StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
    {
        // The inner block ends the deferral before Post, so the grant and the senders are in the
        // save ahead of the network request. If the request fails, the sender is still kept, and
        // the next listing that shows the gift accepts it again without a grant.
        std::optional<StorageController::DeferredSave> once;
        if (storage) once.emplace(*storage);
        if (grant) grant();
        // Gifts that are taken again arrive with their sender already kept, so the search prevents
        // duplicates.
        if (RequestsManager* store = Requests())
            for (const std::string& id : ids)
                if (std::find(store->acceptedSenders.begin(), store->acceptedSenders.end(), id) ==
                    store->acceptedSenders.end())
                    store->acceptedSenders.push_back(id);
        if (storage) storage->SaveAll();
    }
    Post(ACCEPT_GIFT, ids, "from", false);
}

// Nothing is kept in the save for requests: if the answer does not reach the server, a later
// listing can show the friend again.
void MessagesManager::CloseRequest(const std::vector<std::string>& ids) {
    RemoveFirst(RequestInfo::RequestType::Request, ids);
    if (UpdateMessagesCount) UpdateMessagesCount(static_cast<int>(_allIncomingRequests.size()));
    Post(ACCEPT_GIFT, ids, "from", true);
}

// Removes at most one entry for an id. The type is compared too, because the same friend can have
// both a request and a gift in the list; ids without an entry are passed over.
void MessagesManager::RemoveFirst(RequestInfo::RequestType type, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        const auto found = std::find_if(
            _allIncomingRequests.begin(), _allIncomingRequests.end(),
            [&](const RequestInfo& e) { return e.Type == type && e.Sender && e.Sender->Id == id; });
        if (found != _allIncomingRequests.end()) _allIncomingRequests.erase(found);
    }
}

void MessagesManager::Post(const char* op, const std::vector<std::string>& ids, const char* member,
                           bool requests) {
    // Without a login or server the message is dropped, not queued.
    if (!FacebookActions::IsFacebookLoggedIn() || !_server) return;
    Engine::Json body = Engine::Json::object();
    // Asking friends 1 and 2 for lives sends "to" with ["1","2"] and "requests" true. For gifts
    // the flag is left out instead of being sent as false, as in the listing calls.
    body[member] = Ids(ids);
    if (requests) body["requests"] = true;
    const auto* account = _gameServer ? _gameServer->GetAccount().get() : nullptr;
    _server->RequestWithAuth(
        op, Engine::DumpJson(body), account, true,
        [op = std::string(op), count = ids.size()](const std::string&, const std::string& error) {
            if (!error.empty())
                Engine::Debug::LogError("[ERROR] MessagesManager >> " + op + " failed: " + error);
            else
                Engine::Debug::Log("[x] MessagesManager >> " + op + ": " + std::to_string(count) +
                                   " friends");
        });
}
