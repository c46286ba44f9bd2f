/*
 * Rules for what a blast does to a struck cell, chosen by the kind of its top layer. StrikeShared
 * and StrikeSoftly act and return true for the kinds they know, and return false so that the
 * caller can apply another rule. The stack has its top layer at index 0 and the next at index 1. A
 * rule that needs the lower layer takes a shared pointer to it before destroying anything, since
 * that changes the stack.
 */
#include "bubble/mechanics/Strikes.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/MechanicManager.h"

namespace Bubble::Mechanics::Logic::Strikes {

namespace {

// Expects fog at the front of a non-empty stack. Fog alone is simply destroyed; over another
// layer, the kind of that layer decides.
void StrikeFog(FieldItem& cell) {
    const MechanicPtr fog = cell.Mechanics().front();
    if (cell.Mechanics().size() == 1) {
        fog->Destroy();
        return;
    }
    const MechanicPtr under = cell.Mechanics()[1];
    using enum Base::MechType;
    switch (under->MechanicId()) {
        case Turtles:
            under->Activate();
            fog->Destroy();
            return;
        case LightMagicalBubble:
        case HorizontalLineBlast:
        case VerticalLineBlast:
        case BombBubble:
        case VortexBubble:
            under->Activate();  // the bubble strips the fog as it goes off
            return;
        case FlowerBubble:
            // A flower that is already activated leaves both itself and the fog as they are.
            if (under->IsActivated) return;
            under->Activate();
            fog->Destroy();
            return;
        default:
            // Layers of other kinds are not activated; they vanish with the cell.
            fog->Destroy();
            RemoveCell(cell);
            return;
    }
}

}  // namespace

void QueueNormalizer(FieldItem& cell) {
    FieldController* field = FieldController::Instance();
    if (!field) return;
    const FieldItemPtr held = cell.shared_from_this();
    if (std::find(field->normBubbles.begin(), field->normBubbles.end(), held) == field->normBubbles.end())
        field->normBubbles.push_back(held);
}

// The counter rises even when there is no blasting layer or cell. At most one covering layer is
// destroyed, and none if the blast is itself on top.
FieldItemPtr Begin(Mechanic* blast) {
    ++FieldController::DestroyBubblesCount;
    FieldItemPtr own = blast ? blast->ItemPtr() : nullptr;
    if (own && own->Mechanics().size() > 1 && own->CurrentMech() != blast)
        own->Mechanics().front()->Destroy();
    return own;
}

bool TopIs(const FieldItem& cell, Base::MechType kind) {
    const Mechanic* top = cell.CurrentMech();
    return top && top->MechanicId() == kind;
}

// Without a field the list is empty, so callers can loop over it unconditionally.
std::vector<FieldItemPtr> Around(const FieldItem& cell) {
    std::vector<FieldItemPtr> around;
    if (const FieldController* field = FieldController::Instance())
        field->ForEachNeighbour(
            cell, [&](FieldItem* neighbour) { around.push_back(neighbour->shared_from_this()); });
    return around;
}

void ChainOrActivate(const MechanicPtr& layer) {
    FieldController* field = FieldController::Instance();
    if (field && field->waveFlag() && field->MM) {
        layer->waveDepth = 1;
        field->MM->touchChainMech.push_back(layer);
        return;
    }
    layer->Activate();
}

void RemoveCell(FieldItem& cell) {
    cell.DestroyImmidiate(false);
}

void StrikeOrc(FieldItem& cell, const UnderOrc& under) {
    const MechanicPtr orc = cell.Mechanics().front();
    if (cell.Mechanics().size() > 1) {
        const MechanicPtr below = cell.Mechanics()[1];  // held while the stack changes
        // True ends the strike here, so the callback must then have dealt with the orc too, as
        // FreeFromOrc does. On false the orc and the whole cell go.
        if (under(orc, below)) return;
    }
    orc->Destroy();
    RemoveCell(cell);
}

bool FreeFromOrc(const MechanicPtr& orc, const MechanicPtr& under) {
    under->Activate();
    orc->Destroy();
    return true;
}

bool OrcOpen(const MechanicPtr& orc) {
    const auto* logic = orc->LogicAs<MechanicBase>();
    return logic && logic->IsOpen();
}

void Unhook(const Mechanic& layer) {
    if (auto* logic = layer.LogicAs<MechanicBase>()) logic->UnhookFieldMove();
}

void ActivateGroupOfSpirits(const MechanicPtr& layer) {
    FieldController* field = FieldController::Instance();
    // The colour has to be set before the activation. Without a field or colourable logic the
    // group goes off in the colour it has.
    if (auto* group = layer->LogicAs<Base::IColorizable>(); group && field)
        group->Color(field->GetMosteOnFieldColor());
    layer->Activate();
}

// True means that the kind has a row here, even if the layer's logic lacks the needed interface
// and nothing happened.
bool StrikeShared(FieldItem& cell, const MechanicPtr& top) {
    using enum Base::MechType;
    switch (top->MechanicId()) {
        case GroupOfSpirits:
            ActivateGroupOfSpirits(top);
            return true;
        case Normalizer:
            QueueNormalizer(cell);
            return true;
        case ExplosiveBarrel:
            if (auto* barrel = top->LogicAs<MechanicBase>()) barrel->ChangeMechanic();
            return true;
        case BlowballBubble:
            // Unhooking has to come first: the blowball's Activate hooks its check again, and that
            // hook later lifts the protection from the soaped cells.
            Unhook(*top);
            top->Activate();
            return true;
        case SnakeBubble:
            Unhook(*top);
            top->Destroy();
            return true;
        case GiftBubble:
        case BanditBubbles:
            top->Activate();
            return true;
        case VineBubble:
            if (auto* vine = top->LogicAs<Base::ICrushable>()) vine->TryCrush(-1);
            return true;
        case StoneBubble:
        case DoubleBubble:
        case RandomBlocker:
        case SpinyBubble:
        case Leaves:
        case KattleBubble:
            top->Destroy();
            return true;
        default:
            return false;
    }
}

bool StrikeSoftly(FieldItem& cell, const MechanicPtr& top) {
    using enum Base::MechType;
    switch (top->MechanicId()) {
        case FogBubble:
            StrikeFog(cell);
            return true;
        case Ice: {
            // Read before the ice is destroyed, as that may change the stack. Ice alone takes its
            // cell with it; with two layers the cell stays and loses just the ice.
            const bool only = cell.Mechanics().size() == 1;
            top->Destroy();
            if (only) RemoveCell(cell);
            return true;
        }
        case FlowerBubble:
            Unhook(*top);
            top->Activate();
            return true;
        case SproutBubble: {
            // The sprout leaves its flower as it is destroyed; the layer it covered goes off.
            const MechanicPtr under = cell.Mechanics().size() > 1 ? cell.Mechanics()[1] : nullptr;
            top->Destroy();
            if (under) under->Activate();
            return true;
        }
        default:
            return false;
    }
}

}  // namespace Bubble::Mechanics::Logic::Strikes
