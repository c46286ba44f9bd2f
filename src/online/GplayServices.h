#pragma once

#include <functional>

// The games-services platform. There is none on this platform: nobody signs in, so a connection attempt
// calls nothing back.
class GplayServices {
public:
    GplayServices() = delete;

    static bool Connected() { return false; }
    static void InitAndConnect(bool /*isManually*/, std::function<void()> /*callback*/) {}
};
