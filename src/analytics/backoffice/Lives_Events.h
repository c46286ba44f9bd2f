#pragma once

namespace Norvanes::Analytics::BackOfficeAnalytics {

// The last played level's kind and id, the coin and rune balances, the hearts, the friends selected and the
// friends in the list (0 without a list).
struct AskLivesContainer {
    int TypeId = 0;
    int LevelId = 0;
    int Currency1 = 0;
    int Currency2 = 0;
    int IsDepositorClient = 0;
    int LivesBalance = 0;
    int Selected = 0;
    int Friends = 0;
};

struct SendLivesContainer {
    int TypeId = 0;
    int LevelId = 0;
    int Currency1 = 0;
    int Currency2 = 0;
    int IsDepositorClient = 0;
    int Selected = 0;
    int Friends = 0;
};

// Lives asked of friends ("AskLives").
class AskLives_Event {
public:
    static constexpr const char* EVENT_NAME = "AskLives";
    void Send(const AskLivesContainer& container);
};

// Lives sent to friends ("SendLives").
class SendLives_Event {
public:
    static constexpr const char* EVENT_NAME = "SendLives";
    void Send(const SendLivesContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
