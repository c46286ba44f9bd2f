#pragma once

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The social network connected after a login ("FbConnect"), at the last played level.
class FbConnect_Event {
public:
    static constexpr const char* EVENT_NAME = "FbConnect";
    void Send();
};

// The social network disconnected on logout ("FbDisconnect"), at the last played level.
class FbDisconnect_Event {
public:
    static constexpr const char* EVENT_NAME = "FbDisconnect";
    void Send();
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
