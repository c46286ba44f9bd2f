#pragma once

#include <map>
#include <memory>
#include <vector>

#include "bubble/level/BanditData.h"
#include "bubble/level/CallRecord.h"

class FieldController;
namespace Bubble::Mechanics::Logic {
class BanditBubbles;
}

// One bandit (boss) of a bandit level: its parts in the order of the file.
class Bandit {
public:
    explicit Bandit(int id) : id(id) {}

    int id;
    std::vector<BanditData> parts;
};

// The level's bandits, made anew at every level start or retry.
class BanditController {
public:
    explicit BanditController(FieldController& field) : FC(&field) {}

    // Adds the part to the bandit of its id, making that bandit first when it is new.
    void SortBanditsPart(const BanditData& part);

    // Every bandit holds its cells and the marked cells hanging on them through the fall check.
    void UpdateBandits();

    // The bandit owning the bubble takes the colour: every bubble of it, the given one included.
    static void UpdateColor(Bubble::Mechanics::Logic::BanditBubbles& bubble, int color);
    // The bandits' colours after a move; recorded until the level run recolours them.
    void UpdateColorAfterStep() { calls.Record("UpdateColorAfterStep"); }

    FieldController* FC;
    std::map<int, std::shared_ptr<Bandit>> bandits;
    std::vector<std::shared_ptr<Bandit>> banditsOnField;
    CallRecord<> calls;
};
