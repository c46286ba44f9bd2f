#pragma once

#include <string>

#include "engine/JsonRecord.h"
#include "online/BaseServerResponce.h"

// The data of the "track.deposit" reply: the server's transaction id, and whether it was a test purchase.
struct ValidationData {
    std::string id;
    bool test = false;
    ENGINE_JSON_FIELDS(id, test)
};
using ValidationResponse = GameServerResponse<ValidationData>;
