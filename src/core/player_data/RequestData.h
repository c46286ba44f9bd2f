#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/player_data/BaseData.h"
#include "engine/JsonRecord.h"

// The pending inbox requests and gifts.
class RequestData : public BaseData {
public:
    struct SRequest {
        std::string id;
        std::string name;
        std::string pictureURL;
        int requestType = 0;  // Request 0, Gift 1
        int index = 0;
        std::string pack;

        bool operator==(const SRequest&) const = default;

        ENGINE_JSON_FIELDS(id, name, pictureURL, requestType, index, pack)
    };

    // The inbox's side of the block, which keeps the records between saves: the block hands them over after
    // a read (Apply) and takes them back before each write (Update). Without a store the block keeps its own.
    class Store {
    public:
        virtual ~Store() = default;
        virtual void FillRequests() = 0;

        std::vector<SRequest> requestsToSave;
        // The friends whose gifts were taken while the game server may still list them.
        std::vector<std::string> acceptedSenders;
        // FillRequests ran in this run.
        bool isFilled = false;
    };
    // The one store; null removes it.
    static void SetStore(Store* store);

    void Update() override;
    void Apply() override;

    std::vector<SRequest> requests;
    // Written only while there are such senders.
    std::optional<std::vector<std::string>> acceptedSenders;

    ENGINE_JSON_FIELDS(requests, acceptedSenders)
};
