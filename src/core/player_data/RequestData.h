#pragma once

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

        ENGINE_JSON_FIELDS(id, name, pictureURL, requestType, index, pack)
    };

    // Takes the inbox's list of requests to save.
    void Update() override;
    // Hands the list to the inbox.
    void Apply() override;

    std::vector<SRequest> requests;

    ENGINE_JSON_FIELDS(requests)
};
