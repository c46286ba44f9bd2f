#pragma once

#include "analytics/LevelAnalytics.h"
#include "engine/Event.h"

class GameController;

// Hands the facade's level moments (an attempt's end, a won level's reward, a booster pack bought) to the
// level reports, with what the running level knows of itself.
class LevelReports {
public:
    // Both must outlive this.
    LevelReports(GameController& game, Norvanes::Analytics::LevelAnalytics& analytics);
    ~LevelReports();
    LevelReports(const LevelReports&) = delete;
    LevelReports& operator=(const LevelReports&) = delete;

    // The level in play as the reports take it: from its field (none without one) and its session.
    static Norvanes::Analytics::LevelInPlay InPlay();
    // The level reports; none without a Core or an analytics module.
    static Norvanes::Analytics::LevelAnalytics* Analytics();

private:
    GameController& game_;
    Engine::Subscription ended_;
    Engine::Subscription rewardPaid_;
    Engine::Subscription boostersBought_;
};
