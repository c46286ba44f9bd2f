#pragma once

#include <functional>
#include <string>

// The connectivity probe that windows run before actions that need the network.
class NetworkUtilities {
public:
    static constexpr double kProbeTimeLimit = 5.0;  // seconds of game time

    // Requests the probe page from a routine on Core and calls back once: true when it answered without an
    // error within the time limit.
    void CheckInternetConnection(std::function<void(bool)> callback);

    // The mobile home page of the social network.
    std::string probeUrl = "https://m.facebook.com/";
};
