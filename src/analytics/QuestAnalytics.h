#pragma once

#include <optional>
#include <string>

#include "analytics/backoffice/Quest_Event.h"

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
    int currencySpent = 0;
    int curPassSpent = 0;
};

void SendQuestEvent(const QuestStep& step);
// A step of a story quest as the cut-scene quest nodes report it ("quest" ids only): in runes, passed (1)
// after the Available step, the rune price spent with the Passed step alone.
void EventQuestAnalytics(const std::string& questId, const std::string& actionId, int runePrice);
// Its Available step.
void EventQuestAnalytics_Available(const std::string& questId);
// A step of drakkar pack `packId` ("event" "Drakkar_<id>"): the back office gets the spent currency and
// passes only with the Passed step, the game analytics always.
void EventQuestAnalytics_Drakkar(int packId, const BackOfficeAnalytics::QuestDrakkarContainer& source);

// The daily coins of market `market` (from 1) taken: "event" "Market_<market>" "GetMoney" at the analytics
// level of the level kind.
void EventQuestAnalytics_Market(int market, int coins);

// The first coins reward of a siege chest: its pack's id and amount.
struct SiegeCoins {
    std::string packId;
    int amount = 0;
};
// A step of the siege's run ("event" "Bandits_<progress>") at the analytics level of the level kind; a
// chest's step carries its first coins reward.
void EventQuestAnalytics_Siege(const std::string& actionId, const std::optional<SiegeCoins>& coins);

}  // namespace Norvanes::Analytics
