/*
 * Clears fall marks around a vortex and spreads its pop to adjacent ones. UpdateVortex works
 * through the field, while Activate first leaves the controller's list, then destroys a cover,
 * then reaches the neighbours, and runs the inherited activation last.
 */
#include "bubble/mechanics/VortexBubble.h"

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/Strikes.h"
#include "bubble/mechanics/VortexController.h"

namespace Bubble::Mechanics::Logic {

namespace {

bool IsVortex(const Base::MechanicPtr& layer) {
    return layer && layer->LogicAs<VortexBubble>();
}

// The vortex layer of a neighbouring cell: its only layer, or the second one under a cover.
Base::MechanicPtr VortexOf(const FieldItem& cell) {
    const auto& layers = cell.Mechanics();
    // Only index 0 of a single layer or index 1 of a stack is looked at, so a vortex deeper in the
    // stack is not found.
    if (layers.size() == 1) return IsVortex(layers[0]) ? layers[0] : nullptr;
    if (layers.size() > 1) return IsVortex(layers[1]) ? layers[1] : nullptr;
    return nullptr;
}

}  // namespace

void VortexBubble::Init(Mechanic& wrapper) {
    ShownKind::Init(wrapper);
    // The cell may already carry a fall mark when the vortex is bound to it, so the check runs at
    // once.
    UpdateVortex();
}

bool VortexBubble::IsLive() const {
    const Mechanic* wrapper = mech();
    // The wrapper must still point back to this logic; a wrapper that now holds another logic does
    // not count.
    return wrapper && wrapper->Logic() == this;
}

void VortexBubble::UpdateVortex() {
    const Mechanic* wrapper = mech();
    FieldItem* cell = wrapper ? wrapper->Item() : nullptr;
    FieldController* field = FieldController::Instance();
    if (cell && field && cell->waitForDestroy) field->HoldConnected(*cell);
}

void VortexBubble::Activate(std::function<void()> OnComplete) {
    FieldController* field = FieldController::Instance();
    if (field && field->VortexController) field->VortexController->Remove(*this);
    ++FieldController::DestroyBubblesCount;
    const Mechanic* wrapper = mech();
    const FieldItemPtr cell = wrapper ? wrapper->ItemPtr() : nullptr;
    // With several layers and another one current, that one is the cover and goes before the
    // vortex itself.
    if (cell && cell->Mechanics().size() > 1 && cell->CurrentMech() != wrapper)
        cell->CurrentMech()->Destroy();
    if (cell && field) {
        // A neighbouring vortex set off at once may take a later neighbour with it: that one is skipped.
        for (const FieldItemPtr& neighbour : Strikes::Around(*cell)) {
            if (neighbour->IsDestroyed()) continue;
            const Base::MechanicPtr vortex = VortexOf(*neighbour);
            if (!vortex || vortex->IsActivated) continue;
            // During a wave the neighbour is queued in the manager's chain list at depth 1 instead
            // of popping inside this call. Outside a wave the neighbour's current layer is
            // activated, which may be its cover and not the vortex.
            if (field->waveFlag() && field->MM) {
                vortex->waveDepth = 1;
                field->MM->touchChainMech.push_back(vortex);
            } else if (Mechanic* top = neighbour->CurrentMech()) {
                top->Activate();
            }
        }
    }
    MechanicBase::Activate(std::move(OnComplete));
}

}  // namespace Bubble::Mechanics::Logic
