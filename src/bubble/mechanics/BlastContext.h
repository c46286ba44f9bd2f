#pragma once

#include <memory>
#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/mechanics/Mechanic.h"

class FieldController;
class FieldItem;

namespace Bubble::Mechanics::Logic {

class MechanicBase;

// A blast from outside a cell (a booster's, a beaten bandit's ring) as the kind of a struck layer sees it:
// the field, the struck cell, the layer asked and what the layer's rule may do to the blast.
class BlastContext {
public:
    // fromTotem: the totem's booster; gifts: where a booster keeps the gift cells it waits for (none: the
    // blast waits for no gift).
    BlastContext(FieldController& field, FieldItem& cell, bool fromTotem = false,
                 std::vector<FieldItemRef>* gifts = nullptr)
        : field(field), cell(cell), fromTotem(fromTotem), gifts_(gifts) {}

    // The layer's kind answers by its rule, with the layer and its logic held while the rule changes the
    // cell; a layer without a logic has no rule.
    void Ask(Base::MechanicPtr struck, void (MechanicBase::*rule)(BlastContext&));

    // The blast sets a pop wave off: the shot ends with that wave.
    void StartWave();
    // The cell's layers go, counted as one blasted bubble.
    void TakeCounted();
    // The layer goes off where the cell may blow, else the cell vanishes without acting; either way a wave.
    void SetOff();
    // The struck top layer is a cover: a cover over nothing goes with its cell, counted; over another layer,
    // that layer's kind answers (MechanicBase::OnCoverStruck).
    void StrikeCover();
    // Under a struck cover: the cover goes and the layer goes off.
    void FreeFromCover();
    // The cell is a gift the blast waits for (listed once).
    void AddGift();
    // The layer's per-move handler stops.
    void Unhook();
    // The layer takes the field's most frequent colour.
    void TakeFieldColour();

    FieldController& field;
    FieldItem& cell;
    const bool fromTotem;
    // The layer asked, and under a struck cover the cover over it.
    Base::Mechanic* layer = nullptr;
    Base::MechanicPtr cover;

private:
    std::vector<FieldItemRef>* gifts_;
};

}  // namespace Bubble::Mechanics::Logic
