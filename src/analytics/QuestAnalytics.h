#pragma once

#include <string>

namespace Norvanes::Analytics {

// A step of the player's reported as the quest event of both sinks, at the player's bubble level; the
// back-office one also carries the current level's version and date, and the A/B group while an A/B level
// plays.
struct QuestStep {
    std::string type;
    std::string id;
    std::string action;
    int currencyType = 0;
    int curPass = 0;
};

void SendQuestEvent(const QuestStep& step);
// The quest-available events of a story quest ("quest" ids only).
void EventQuestAnalytics_Available(const std::string& questId);

}  // namespace Norvanes::Analytics
