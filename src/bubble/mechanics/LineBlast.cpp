#include "bubble/mechanics/LineBlast.h"

#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/Strikes.h"

namespace Bubble::Mechanics::Logic {

using Base::MechanicPtr;
using namespace Strikes;

void LineBlast::Activate(std::function<void()> OnComplete) {
    const FieldItemPtr own = Begin(mech());
    FieldController* field = FieldController::Instance();
    std::vector<FieldItemPtr> run;  // a snapshot: cells removed meanwhile stay in it, empty
    if (own && field) {
        const std::vector<FieldItem*> cells =
            run_ == Run::Horizontal ? field->GetItemsHorizontalLine(*own) : field->GetItemsVerticalLine(*own);
        for (FieldItem* cell : cells)
            if (cell) run.push_back(cell->shared_from_this());
    }
    for (const FieldItemPtr& cell : run) Strike(*cell);
    if (OnComplete) OnComplete();
}

void LineBlast::Strike(FieldItem& cell) const {
    Mechanic* current = cell.CurrentMech();
    // A cell soaped this turn is safe from blasts until the turn ends.
    if (!current || !cell.isCanBlow) return;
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
        case MagicSpears:
        case PlusMoves:
        case MagicAxes:
        case DuplicateBubble:
        case WingedBubbles:
        case SoapBubble:
        case JellyfishBubble:
            if (run_ == Run::Horizontal)
                ChainOrActivate(top);
            else
                top->Activate();
            return;
        case BombBubble:
        case VortexBubble:
            ChainOrActivate(top);
            return;
        case OrcBubble:
            StrikeOrc(cell);
            return;
        default:
            top->Destroy();
            if (run_ == Run::Vertical) RemoveCell(cell);
            return;
    }
}

void LineBlast::StrikeOrc(FieldItem& cell) const {
    const MechanicPtr orc = cell.Mechanics().front();
    if (cell.Mechanics().size() == 1) {
        orc->Destroy();
        RemoveCell(cell);
        return;
    }
    const MechanicPtr under = cell.Mechanics()[1];
    const auto* orcLogic = orc->LogicAs<MechanicBase>();
    const bool open = orcLogic && orcLogic->IsOpen();
    using enum MechType;
    switch (under->MechanicId()) {
        case Turtles:
        case WingedBubbles:
            under->Activate();
            orc->Destroy();
            return;
        case LightMagicalBubble:
        case VerticalLineBlast:
        case HorizontalLineBlast:
            if (!open) break;
            under->Activate();  // the bubble strips the orc as it goes off
            return;
        case GroupOfSpirits:
            if (!open) break;
            if (!under->IsActivated) ActivateGroupOfSpirits(under);
            return;
        default:
            break;
    }
    orc->Destroy();
    RemoveCell(cell);  // the layer under the orc vanishes without acting
}

}  // namespace Bubble::Mechanics::Logic
