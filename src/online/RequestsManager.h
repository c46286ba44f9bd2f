#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/player_data/RequestData.h"
#include "online/FacebookActions.h"

// One entry of the lives inbox: a friend's request or gift, or an in-game gift of a pack.
struct RequestInfo {
    enum class RequestType { Request = 0, Gift = 1 };

    // None for an in-game entry not stored yet.
    std::optional<FacebookActions::FriendInfo> Sender;
    RequestType Type = RequestType::Request;
    int Index = 0;
    std::string Pack;
    std::function<void()> OnItemClick;
};

// The in-game requests and gifts kept in the save's requestData block; it is the block's store while it
// lives.
class RequestsManager : public RequestData::Store {
public:
    static constexpr const char* kNoSenderId = "0";
    static constexpr const char* kNoSenderName = "ingameGift";
    static constexpr const char* kNoSenderPicture = "ingameGiftImage";

    RequestsManager() { RequestData::SetStore(this); }
    ~RequestsManager() override { RequestData::SetStore(nullptr); }
    RequestsManager(const RequestsManager&) = delete;
    RequestsManager& operator=(const RequestsManager&) = delete;

    // Stores the entry; none is ignored.
    void AddRequest(const RequestInfo* entry);
    // Removes the entry and the first record equal to it.
    void RemoveRequest(const RequestInfo& entry);
    // Builds `requests` from the records, once a run.
    void FillRequests() override;

    // The entries the inbox shows.
    std::vector<RequestInfo> requests;
    // Raised after every change with the entries' count, and the friends' messages while logged in.
    std::function<void(int)> OnAddRequest;

private:
    static RequestData::SRequest Record(const RequestInfo& entry);
    static RequestInfo Entry(const RequestData::SRequest& record);
    void RaiseCount() const;
};
