/*
 * Keeps the inbox as two lists side by side, the plain records that go into the save and the
 * entries on show, and converts between them. Adding and removing change both lists and then
 * report the new total through OnAddRequest. FillRequests builds the entries from the records and
 * reports nothing.
 */
#include "online/RequestsManager.h"

#include <algorithm>

#include "core/Core.h"
#include "online/MessagesManager.h"

RequestData::SRequest RequestsManager::Record(const RequestInfo& entry) {
    // An entry without a sender is stored under the placeholder one, so it comes back from Entry
    // with Sender set.
    RequestData::SRequest record{kNoSenderId, kNoSenderName, kNoSenderPicture, static_cast<int>(entry.Type),
                                 entry.Index, entry.Pack};
    if (entry.Sender) {
        record.id = entry.Sender->Id;
        record.name = entry.Sender->Name;
        record.pictureURL = entry.Sender->PictureUrl;
    }
    return record;
}

RequestInfo RequestsManager::Entry(const RequestData::SRequest& record) {
    RequestInfo entry;
    entry.Sender = FacebookActions::FriendInfo{record.id, record.name, record.pictureURL, false};
    // A stored type other than 1 reads as a request; an unknown number does not fail.
    entry.Type = record.requestType == 1 ? RequestInfo::RequestType::Gift : RequestInfo::RequestType::Request;
    entry.Index = record.index;
    entry.Pack = record.pack;
    return entry;
}

void RequestsManager::AddRequest(const RequestInfo* entry) {
    if (!entry) return;
    requestsToSave.push_back(Record(*entry));
    // Built from the record rather than copied, so the shown entry equals one loaded from the save
    // and carries no OnItemClick.
    requests.push_back(Entry(requestsToSave.back()));
    RaiseCount();
}

void RequestsManager::RemoveRequest(const RequestInfo& entry) {
    const RequestData::SRequest record = Record(entry);
    if (const auto stored = std::find(requestsToSave.begin(), requestsToSave.end(), record);
        stored != requestsToSave.end())
        requestsToSave.erase(stored);
    // `entry` may itself be an element of `requests`, so it must not be used after the erase.
    // Among equal entries the first one goes.
    if (const auto shown =
            std::find_if(requests.begin(), requests.end(),
                         [&](const RequestInfo& e) { return &e == &entry || Record(e) == record; });
        shown != requests.end())
        requests.erase(shown);
    RaiseCount();
}

void RequestsManager::FillRequests() {
    // Appends without clearing, which relies on the single call per run.
    for (const RequestData::SRequest& record : requestsToSave) requests.push_back(Entry(record));
    isFilled = true;
}

void RequestsManager::RaiseCount() const {
    if (!OnAddRequest) return;
    // With 3 entries here and 2 incoming messages while logged in, the listener gets 5.
    int count = static_cast<int>(requests.size());
    const MessagesManager* messages = Core::HasInstance() ? Core::Instance()->MessagesManager() : nullptr;
    if (messages && FacebookActions::IsFacebookLoggedIn())
        count += static_cast<int>(messages->IncomingCount());
    OnAddRequest(count);
}
