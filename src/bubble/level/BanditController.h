#pragma once

#include <map>
#include <memory>
#include <vector>

#include "bubble/field/BanditData.h"
#include "bubble/level/Bandit.h"
#include "engine/Event.h"

class FieldController;
namespace Bubble::Mechanics::Base {
class Mechanic;
}

// The level's bandits, made anew at every level start or retry; the Bandit goal counts banditsOnField.
class BanditController {
public:
    // The bandits take the colour of a shot that hits them (the field's BanditHit) while they live.
    explicit BanditController(FieldController& field);
    ~BanditController();
    BanditController(const BanditController&) = delete;
    BanditController& operator=(const BanditController&) = delete;

    // Adds the cell to the bandit of its id, making that bandit first when it is new.
    void SortBanditsPart(const BanditData& data);
    // Places every bandit once the grid is built, in the order in which their first cells were read. A
    // bandit of fewer than four cells has no centre: it is logged and left out.
    void InitBandits();
    // Every bandit holds its cells and what hangs on them through the fall check.
    void UpdateBandits();
    // After a move: every bandit seen in the lowest lines takes another of the level's colours (none is left
    // with a single colour).
    void UpdateColorAfterStep();
    // A shot of another colour touched the layer: its bandit takes the colour.
    void UpdateColor(const Bubble::Mechanics::Base::Mechanic& bubble, int color);
    // The bandit leaves the field; the turn ends, and the others cheer while some are left.
    void OnBanditDestroyed(Bandit* bandit);

    FieldController* _FC;
    std::map<int, std::shared_ptr<Bandit>> bandits;
    std::vector<std::shared_ptr<Bandit>> banditsOnField;

private:
    Engine::Subscription hit_ = 0;
};
