#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/ChestRewardFlight.h"

// What the event chests' windows share: their flyers' templates, the grant of one reward with its reports,
// and their back-office special event.

// The flyers' templates, registered unless they are.
ChestRewardFlight::Flyers EventChestFlyers();

// Where a chest's grant is reported from: the trigger (also the coins' item), the product movement's action
// and its trigger source.
struct EventChestSource {
    const char* trigger;
    const char* action;
    const char* triggerSource;
};
// Grants one reward without saving (coins, boosters, or minutes of endless hearts added to a running bonus)
// and reports it; false, logged, for a type outside the five.
bool GrantEventChestReward(const std::string& type, int amount, const EventChestSource& source);

// A reward as the special event's slots count it.
struct EventChestSlot {
    std::string type;
    int amount = 0;
};
// The back-office special event of an event chest or the tower, in the island's current chapter, with the
// slots of `rewards` (the first coins, endless hearts and hearts, each booster's sum); the level is the
// analytics level of the level kind unless given.
void SendEventChestSpecial(const std::string& taskId, const std::string& actionId, int typeId,
                           int levelsTillNextReward, const std::vector<EventChestSlot>& rewards,
                           std::optional<int> levelId = std::nullopt);
