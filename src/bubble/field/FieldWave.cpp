#include "bubble/field/FieldController.h"
#include "bubble/mechanics/MechanicManager.h"

// The pop wave: landing, the chain's fill and depths, the ring-by-ring pop and the reactions around it.

void FieldController::ApplyNewItem(const FieldItemPtr& item) {
    AddItemToField(item);
}

void FieldController::GetItemNeighbors(FieldItem& /*item*/, Bubble::ChainMap& /*chain*/) {}

void FieldController::SetChainWave(FieldItem& /*start*/, Bubble::ChainMap& /*chain*/, float /*depth*/) {}

void FieldController::SetItemInChainWave(FieldItem& /*item*/, Bubble::ChainMap& /*chain*/, int /*line*/,
                                         int /*row*/) {}

void FieldController::ActivateChainNeighbors(const std::vector<FieldItem*>& /*cells*/,
                                             Bubble::Mechanics::Base::Mechanic* /*activator*/,
                                             int /*waveDepth*/) {}

void FieldController::ActivateNormBubbles() {}

void FieldController::DoStress(FieldItem* /*item*/) {}

void FieldController::DoSplash() {}
