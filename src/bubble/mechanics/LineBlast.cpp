#include "bubble/mechanics/LineBlast.h"

#include <algorithm>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/MechanicManager.h"

namespace Bubble::Mechanics::Logic {

namespace {

using Base::MechanicPtr;

// Queued on the running pop wave one step behind its front; without a wave the layer goes off at once.
void ChainOrActivate(const MechanicPtr& layer) {
    FieldController* field = FieldController::Instance();
    if (field && field->waveFlag && field->MM) {
        layer->waveDepth = 1;
        field->MM->touchChainMech.push_back(layer);
        return;
    }
    layer->Activate();
}

// The cell and its layers vanish at once, without effects.
void RemoveCell(FieldItem& cell) {
    cell.DestroyImmidiate(false);
}

void Unhook(const Mechanic& layer) {
    if (auto* logic = layer.LogicAs<MechanicBase>()) logic->UnhookFieldMove();
}

// A group of spirits takes the field's most frequent colour before it goes off.
void ActivateGroupOfSpirits(const MechanicPtr& layer) {
    FieldController* field = FieldController::Instance();
    if (auto* group = layer->LogicAs<Base::IColorizable>(); group && field)
        group->Color(field->GetMosteOnFieldColor());
    layer->Activate();
}

}  // namespace

void LineBlast::Activate(std::function<void()> OnComplete) {
    ++FieldController::DestroyBubblesCount;
    FieldController* field = FieldController::Instance();
    Mechanic* wrapper = mech();
    const FieldItemPtr own = wrapper ? wrapper->ItemPtr() : nullptr;
    if (own && own->Mechanics().size() > 1 && own->CurrentMech() != wrapper)
        own->Mechanics().front()->Destroy();  // the cover lying over the blast
    std::vector<FieldItemPtr> run;            // a snapshot: cells removed meanwhile stay in it, empty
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
        case GroupOfSpirits:
            ActivateGroupOfSpirits(top);
            return;
        case Normalizer: {
            FieldController* field = FieldController::Instance();
            if (!field) return;
            const FieldItemPtr held = cell.shared_from_this();
            if (std::find(field->normBubbles.begin(), field->normBubbles.end(), held) ==
                field->normBubbles.end())
                field->normBubbles.push_back(held);
            return;
        }
        case OrcBubble:
            StrikeOrc(cell);
            return;
        case FogBubble:
            StrikeFog(cell);
            return;
        case Ice: {
            const bool only = cell.Mechanics().size() == 1;
            top->Destroy();
            if (only) RemoveCell(cell);
            return;
        }
        case ExplosiveBarrel:
            if (auto* barrel = top->LogicAs<MechanicBase>()) barrel->ChangeMechanic();
            return;
        case FlowerBubble:
        case BlowballBubble:
            Unhook(*top);
            top->Activate();
            return;
        case SnakeBubble:
            Unhook(*top);
            top->Destroy();
            return;
        case GiftBubble:
        case BanditBubbles:
            top->Activate();
            return;
        case VineBubble:
            if (auto* vine = top->LogicAs<Base::ICrushable>()) vine->TryCrush(-1);
            return;
        case SproutBubble: {
            // The sprout leaves its flower as it is destroyed; the layer it covered goes off.
            const MechanicPtr under = cell.Mechanics().size() > 1 ? cell.Mechanics()[1] : nullptr;
            top->Destroy();
            if (under) under->Activate();
            return;
        }
        case StoneBubble:
        case DoubleBubble:
        case RandomBlocker:
        case SpinyBubble:
        case Leaves:
        case KattleBubble:
            top->Destroy();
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

void LineBlast::StrikeFog(FieldItem& cell) const {
    const MechanicPtr fog = cell.Mechanics().front();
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
        case HorizontalLineBlast:
        case VerticalLineBlast:
        case BombBubble:
        case VortexBubble:
            under->Activate();  // the bubble strips the fog as it goes off
            return;
        case FlowerBubble:
            if (under->IsActivated) return;
            under->Activate();
            fog->Destroy();
            return;
        default:
            fog->Destroy();
            RemoveCell(cell);
            return;
    }
}

}  // namespace Bubble::Mechanics::Logic
