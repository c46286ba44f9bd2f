#pragma once

#include <string>
#include <vector>

// An entry of the lives inbox.
struct RequestInfo {
    std::string Id;
    std::string Name;
};

// The lives inbox of in-game requests and gifts; starts with an empty list.
class RequestsManager {
public:
    // The entries the inbox shows.
    std::vector<RequestInfo> requests;
};
