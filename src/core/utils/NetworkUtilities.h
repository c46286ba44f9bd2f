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

    // The page asked for; empty for the game server's time, so that a game that reaches its server is
    // online whatever else the network reaches.
    std::string probeUrl;
};
