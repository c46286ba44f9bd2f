/*
 * Strikes the occupied cells around an activated bubble one after another, with the result of each
 * strike chosen by the kind of the cell's top layer. Activate takes the cell from Begin, walks the
 * ring and then lets Completes decide whether the caller's callback runs. For a ring cell, covers
 * on its neighbours may go first, so the strike works on the layers as they stand at that moment.
 * The light ring mostly sets layers off or hands them to shared strike rules, while the bomb also
 * opens covers, blows orcs away and pops colour chains.
 */
#include "bubble/mechanics/RingBlast.h"

#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/Strikes.h"

namespace Bubble::Mechanics::Logic {

using Base::MechanicPtr;
using namespace Strikes;

namespace {

// The neighbours of the cell lose their fog tops, and their ice tops when iceToo is set.
void StripCovers(const FieldItem& cell, bool iceToo) {
    // One pass makes at most one Destroy call per neighbour, so a cover lying under another cover
    // is not asked for in the same call.
    for (const FieldItemPtr& neighbour : Around(cell))
        if (TopIs(*neighbour, MechType::FogBubble) || (iceToo && TopIs(*neighbour, MechType::Ice)))
            neighbour->CurrentMech()->Destroy();
}

bool FliesOff(const Mechanic& layer) {
    return layer.MechanicId() == MechType::Turtles || layer.MechanicId() == MechType::CapturedSpirits;
}

// A colour layer that a bomb pops: its cell is marked, the fog around it and its cover go; turtles and
// captured spirits fly off, anything else pops, or vanishes with its cell when it had no match.
void Pop(const MechanicPtr& layer, bool alone) {
    // Held as a shared pointer, so the cell outlives the removals below even if the field lets go
    // of it.
    const FieldItemPtr cell = layer->ItemPtr();
    if (!cell) return;
    // Marked before the first Destroy, so that code reached from the destruction already finds the
    // cell marked.
    cell->waitForDestroy = true;
    StripCovers(*cell, false);
    // With fog over a colour bubble the popped layer is not the top, so the fog is destroyed here;
    // when the layer is itself the top, there is no cover to take.
    if (cell->Mechanics().size() > 1 && cell->CurrentMech() != layer.get()) cell->CurrentMech()->Destroy();
    // Tested before alone, so a single turtle still flies off instead of vanishing with its cell.
    if (FliesOff(*layer))
        layer->Activate();
    else if (alone)
        RemoveCell(*cell);
    else
        layer->Destroy();
}

}  // namespace

void RingBlast::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    Instantiate();
}

// When Begin yields no cell the ring is skipped but Completes is still asked: the bomb then runs
// OnComplete, the light ring does not.
void RingBlast::Activate(std::function<void()> OnComplete) {
    const FieldItemPtr own = Begin(mech());
    if (own) BlastRing(*own);
    if (OnComplete && Completes(own.get())) OnComplete();
}

void RingBlast::BlastRing(const FieldItem& own) {
    // The ring is asked for once, before the first strike. Strikes and stripping can empty a cell
    // that comes later, hence the test for a remaining layer at the top of the loop.
    for (const FieldItemPtr& cell : Around(own)) {
        if (!cell->CurrentMech()) continue;
        // Ring cells can neighbour each other, so a later one may lose its fog or ice here and
        // then be struck by what lay under it. The layer is asked for again afterwards for the
        // same reason. Cells with isCanBlow cleared still have their surroundings stripped, as
        // that flag guards the strike alone.
        if (StripsAround(*cell)) StripCovers(*cell, true);
        // A cell soaped this turn is safe from blasts until the turn ends.
        if (cell->CurrentMech() && cell->isCanBlow) Strike(*cell);
    }
}

// Asked before the strike, so the cover the ring cell has at that moment counts, even if the
// strike then removes it.
bool LightRing::StripsAround(const FieldItem& ringCell) const {
    return !TopIs(ringCell, MechType::Ice) && !TopIs(ringCell, MechType::FogBubble);
}

bool LightRing::Completes(const FieldItem* own) const {
    // Not when it was the cover of its own cell and has gone already.
    return own && TopIs(*own, MechType::LightMagicalBubble);
}

void LightRing::Strike(FieldItem& cell) {
    // The shared pointer keeps the layer alive while it is destroyed or its cell is removed.
    const MechanicPtr top = cell.CurrentMech()->shared_from_this();
    // The shared rules come first, and a true from either ends the strike; the switch sees what
    // both declined.
    if (StrikeShared(cell, top) || StrikeSoftly(cell, top)) return;
    using enum MechType;
    switch (top->MechanicId()) {
        case RegularBubbles:
        case Turtles:
        case CapturedSpirits:
        case WingedBubbles:
        case JellyfishBubble:
        case HorizontalLineBlast:
        case VerticalLineBlast:
        case LightMagicalBubble:
        case MagicSpears:
        case PlusMoves:
        case MagicAxes:
        case DuplicateBubble:
        case SoapBubble:
        case VortexBubble:
        case BombBubble:
            ChainOrActivate(top);
            return;
        case OrcBubble:
            StrikeOrc(cell);
            return;
        // A kind not listed above goes together with its whole cell, so a new kind that should go
        // off instead needs its own case.
        default:
            top->Destroy();
            RemoveCell(cell);
            return;
    }
}

void LightRing::StrikeOrc(FieldItem& cell) const {
    Strikes::StrikeOrc(cell, [](const MechanicPtr& orc, const MechanicPtr& under) {
        using enum MechType;
        // The branches written out here return true once they have acted and false when they
        // changed nothing.
        switch (under->MechanicId()) {
            case Turtles:
            case WingedBubbles:
                return FreeFromOrc(orc, under);
            case LightMagicalBubble:
                if (!OrcOpen(orc)) return false;
                under->Activate();  // the bubble strips the orc as it goes off
                return true;
            // Unlike the light bubble above, this branch does not ask OrcOpen, and the orc goes
            // before the soap bubble is set off.
            case SoapBubble:
                if (FieldController* field = FieldController::Instance()) field->RequestPopWave();
                orc->Destroy();
                under->Activate();
                return true;
            default:
                return false;
        }
    });
}

// Even a ring cell under ice or fog has its surroundings stripped, so the bomb reaches covers that
// the light ring leaves.
bool BombBubble::StripsAround(const FieldItem& /*ringCell*/) const {
    return true;
}

bool BombBubble::Completes(const FieldItem* /*own*/) const {
    return true;
}

void BombBubble::Strike(FieldItem& cell) {
    MechanicPtr top = cell.CurrentMech()->shared_from_this();
    using enum MechType;
    // An open orc over a colour bubble is destroyed, top becomes the colour bubble and the switch
    // ends in StrikeColour. A closed orc stays on top and reaches its own case below.
    if (top->MechanicId() == OrcBubble) {
        const auto* orc = top->LogicAs<MechanicBase>();
        if (orc && orc->IsOpen()) {
            // Blown away first; what lay under it is struck by its own kind.
            top->Destroy();
            if (!cell.CurrentMech()) return;
            top = cell.CurrentMech()->shared_from_this();
        }
    }
    // Runs after the orc step so that it judges the uncovered layer. StrikeSoftly is not consulted
    // here, unlike in the light ring.
    if (StrikeShared(cell, top)) return;
    switch (top->MechanicId()) {
        case RegularBubbles:
        case Turtles:
        case CapturedSpirits:
        case WingedBubbles:
        case JellyfishBubble:
            StrikeColour(cell);
            return;
        case PlusMoves:
            Unhook(*top);
            top->Activate();
            return;
        case HorizontalLineBlast:
        case VerticalLineBlast:
        case LightMagicalBubble:
        case MagicSpears:
        case MagicAxes:
        case DuplicateBubble:
        case SoapBubble:
        case VortexBubble:
            top->Activate();
            return;
        case BombBubble:
        case FlowerBubble:
            ChainOrActivate(top);
            return;
        case OrcBubble:
            StrikeClosedOrc(cell);
            return;
        case FogBubble:
            StrikeFog(cell);
            return;
        case Ice:
            StrikeCover(cell, true);
            return;
        case SproutBubble:
            StrikeCover(cell, false);  // the sprout leaves its flower as it is destroyed
            return;
        default:
            top->Destroy();
            RemoveCell(cell);
            return;
    }
}

void BombBubble::StrikeClosedOrc(FieldItem& cell) const {
    // The list runs from the top layer down: front is the orc and index 1 is what it covers. Both
    // are copied as shared pointers, since the list changes as layers go.
    const MechanicPtr orc = cell.Mechanics().front();
    if (cell.Mechanics().size() > 1) {
        const MechanicPtr under = cell.Mechanics()[1];
        using enum MechType;
        switch (under->MechanicId()) {
            case WingedBubbles:
                under->Activate();
                orc->Destroy();
                return;
            case BombBubble:
                under->Activate();  // the bomb strips the orc as it goes off
                return;
            case PlusMoves:
                // A layer already activated is not set off again, and the orc above it stays as
                // well.
                if (under->IsActivated) return;
                Unhook(*under);
                under->Activate();
                return;
            default:
                break;
        }
    }
    // Reached by a lone orc and by an orc over any kind not handled above; the covered layer goes
    // with the cell.
    orc->Destroy();
    RemoveCell(cell);
}

void BombBubble::StrikeFog(FieldItem& cell) const {
    const MechanicPtr fog = cell.Mechanics().front();
    // A lone fog is destroyed without RemoveCell, whereas a lone ice in StrikeCover takes its cell
    // along.
    if (cell.Mechanics().size() == 1) {
        fog->Destroy();
        return;
    }
    const MechanicPtr under = cell.Mechanics()[1];
    using enum MechType;
    switch (under->MechanicId()) {
        case Turtles:
            under->Activate();
            fog->Destroy();
            return;
        case LightMagicalBubble:
            under->Activate();  // the bubble strips the fog as it goes off
            return;
        case PlusMoves:
            Unhook(*under);
            under->Activate();
            return;
        default:
            fog->Destroy();
            RemoveCell(cell);
            return;
    }
}

void BombBubble::StrikeCover(FieldItem& cell, bool removeAlone) const {
    const MechanicPtr cover = cell.Mechanics().front();
    if (cell.Mechanics().size() == 1) {
        cover->Destroy();
        if (removeAlone) RemoveCell(cell);
        return;
    }
    const MechanicPtr under = cell.Mechanics()[1];
    if (under->MechanicId() == MechType::Turtles) {
        under->Activate();
        cover->Destroy();
        return;
    }
    // removeAlone has no say once there are two layers: a sprout over a colour bubble takes the
    // cell too, although it is called with false.
    cover->Destroy();
    RemoveCell(cell);
}

void BombBubble::StrikeColour(FieldItem& cell) const {
    FieldController* field = FieldController::Instance();
    // The cell is looked up again by its line and row, so nothing happens if the field no longer
    // lists one there.
    FieldItem* seed = field ? field->GetItemByIds(cell.line, cell.row) : nullptr;
    if (!seed || !seed->CurrentMech() || !field->MM) return;
    // The chain starts from the struck cell and its top layer; GetItemNeighbors works on the map,
    // and CalculateMechanicsChain turns it into the flat list of layers to pop.
    ChainMap chain{{seed->shared_from_this(), {seed->CurrentMech()->shared_from_this()}}};
    field->GetItemNeighbors(*seed, chain);
    std::vector<MechanicPtr> layers = field->MM->CalculateMechanicsChain(chain);
    // Vines are dropped before counting, so they neither pop nor make a match: one colour bubble
    // and one vine count as 1 and the bubble goes alone.
    std::erase_if(layers,
                  [](const MechanicPtr& layer) { return layer->MechanicId() == MechType::VineBubble; });
    // Two layers are enough here. With fewer, the struck cell's top layer is popped as alone,
    // which removes the cell unless the layer flies off.
    if (layers.size() >= 2) {
        for (const MechanicPtr& layer : layers) Pop(layer, false);
    } else {
        Pop(seed->CurrentMech()->shared_from_this(), true);
    }
}

}  // namespace Bubble::Mechanics::Logic
