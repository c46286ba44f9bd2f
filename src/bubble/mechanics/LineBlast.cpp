/*
 * Strikes the cells of a horizontal or vertical run when a line blast is activated. Activate
 * fetches the run from the field, StrikeLine holds its cells and strikes them in order, and
 * StrikeInLine chooses the effect by the kind of the top layer. The shared strike rules come
 * first; the switch sees only what they leave, and orcs get their own handling by what lies
 * beneath them.
 */
#include "bubble/mechanics/LineBlast.h"

#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/Strikes.h"

namespace Bubble::Mechanics::Logic {

using Base::MechanicPtr;
using namespace Strikes;

namespace {

constexpr LineStrike kHorizontal{.queuesInWave = true, .freesLineBlasts = true};
constexpr LineStrike kVertical{.removesUnknown = true, .freesLineBlasts = true};

void StrikeOrc(FieldItem& cell, const LineStrike& rule) {
    // The callback returns true when it has dealt with the layer under the orc, false when it
    // leaves the cell to the shared orc rule.
    Strikes::StrikeOrc(cell, [&rule](const MechanicPtr& orc, const MechanicPtr& under) {
        using enum MechType;
        switch (under->MechanicId()) {
            case Turtles:
            case WingedBubbles:
                return FreeFromOrc(orc, under);
            case VerticalLineBlast:
            case HorizontalLineBlast:
                if (!rule.freesLineBlasts) return false;
                [[fallthrough]];
            case LightMagicalBubble:
                if (!OrcOpen(orc)) return false;
                under->Activate();  // the bubble strips the orc as it goes off
                return true;
            case GroupOfSpirits:
                if (!OrcOpen(orc)) return false;
                // A group already activated is not started again, yet still counts as dealt with.
                if (!under->IsActivated) ActivateGroupOfSpirits(under);
                return true;
            default:
                return false;
        }
    });
}

void StrikeInLine(FieldItem& cell, const LineStrike& rule) {
    Mechanic* current = cell.CurrentMech();
    // A cell soaped this turn is safe from blasts until the turn ends.
    if (!current || !cell.isCanBlow) return;
    // Holds the layer, because the strike may take it off its cell while it is still in use here.
    const MechanicPtr top = current->shared_from_this();
    if (StrikeShared(cell, top) || StrikeSoftly(cell, top)) return;
    using enum MechType;
    switch (top->MechanicId()) {
        case RegularBubbles:
        case Turtles:
        case CapturedSpirits:
        case HorizontalLineBlast:
        case VerticalLineBlast:
        case LightMagicalBubble:
        case MagicSpears:  // a spear stops turning as it goes off
        case PlusMoves:
        case MagicAxes:
        case DuplicateBubble:
        case WingedBubbles:
        case SoapBubble:
        case JellyfishBubble:
            if (rule.queuesInWave)
                ChainOrActivate(top);
            else
                top->Activate();
            return;
        case BombBubble:
        case VortexBubble:
            // Bombs and vortexes take this way under both rules, whatever queuesInWave says.
            ChainOrActivate(top);
            return;
        case OrcBubble:
            StrikeOrc(cell, rule);
            return;
        default:
            top->Destroy();
            // Only the vertical rule goes this far; the horizontal one takes just the layer.
            if (rule.removesUnknown) RemoveCell(cell);
            return;
    }
}

}  // namespace

void StrikeLine(const std::vector<FieldItem*>& run, const LineStrike& rule) {
    std::vector<FieldItemPtr> held;  // a snapshot: cells removed meanwhile stay in it, empty
    for (FieldItem* cell : run)
        if (cell) held.push_back(cell->shared_from_this());
    for (const FieldItemPtr& cell : held) StrikeInLine(*cell, rule);
}

void LineBlast::Activate(std::function<void()> OnComplete) {
    const FieldItemPtr own = Begin(mech());
    if (FieldController* field = FieldController::Instance(); own && field) {
        if (run_ == Run::Horizontal)
            StrikeLine(field->GetItemsHorizontalLine(*own), kHorizontal);
        else
            StrikeLine(field->GetItemsVerticalLine(*own), kVertical);
    }
    // Runs even when there was no cell or field and nothing was struck.
    if (OnComplete) OnComplete();
}

}  // namespace Bubble::Mechanics::Logic
