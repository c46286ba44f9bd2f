/*
 * Releases spirits at the bubbles in view that match the group's colour, and decides what each
 * spirit does on arrival. Activate tests the visible cells with IsTarget and launches one spirit
 * per match, handing StrikeByGroupSpirit over as the action for the cell reached. The group's
 * colour has to be set before Activate, since IsTarget compares against it; OnCoverStruck shows
 * that order.
 */
#include "bubble/mechanics/GroupOfSpirits.h"

#include <optional>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/Projectiles.h"
#include "bubble/mechanics/Strikes.h"

namespace Bubble::Mechanics::Logic {

namespace {

using Base::MechanicPtr;
using namespace Projectiles;

// The layer's colour for the group: a colourable layer's colour, a two-colour bubble's activator colour.
std::optional<int> ColourOf(const Mechanic& layer) {
    // The colour role is asked first; a layer with neither a colour nor two colours gives no
    // value, which equals no group colour, not even -1.
    if (const auto* colourable = layer.LogicAs<Base::IColorizable>()) return colourable->Color();
    if (layer.MechanicId() == MechType::DoubleBubble)
        if (const auto* logic = layer.LogicAs<MechanicBase>()) return logic->ActivatorColor();
    return std::nullopt;
}

void StrikeOrc(FieldItem& cell) {
    // The callback answers by the kind under the orc: true means the hit was dealt with here,
    // false leaves it to Strikes::StrikeOrc.
    Strikes::StrikeOrc(cell, [](const MechanicPtr& orc, const MechanicPtr& under) {
        switch (under->MechanicId()) {
            case MechType::WingedBubbles:
                return Strikes::FreeFromOrc(orc, under);
            case MechType::DoubleBubble:
                under->Activate();  // the orc stays
                return true;
            default:
                return false;
        }
    });
}

}  // namespace

std::shared_ptr<IMechanic> GroupOfSpirits::FromData(const Engine::Json& data) {
    auto group = std::make_shared<GroupOfSpirits>();
    const Engine::JsonNode node(data);
    // A "color" that is absent or not a number leaves the default -1.
    if (node["color"].IsNumber()) group->color = node["color"].AsInt();
    return group;
}

void GroupOfSpirits::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    // The look is made here because this kind's SetColor does nothing and could not make it later.
    Instantiate();
}

bool GroupOfSpirits::IsTarget(const FieldItem& cell) const {
    const Mechanic* top = cell.CurrentMech();
    if (!top) return false;
    using enum MechType;
    // An orc over another layer is judged by the layer just beneath it, and only while open. For a
    // group of colour 3, an open orc over a bubble of colour 3 is a target, a closed one is not.
    // An orc alone in its cell falls through to the switch.
    if (cell.Mechanics().size() >= 2 && top->MechanicId() == OrcBubble) {
        const auto* orc = top->LogicAs<MechanicBase>();
        return orc && orc->IsOpen() && ColourOf(*cell.Mechanics()[1]) == color;
    }
    switch (top->MechanicId()) {
        case BanditBubbles:
        // Groups have the colour role too, so without this case a group could target itself or
        // another group of its colour.
        case GroupOfSpirits:
            return false;
        case DoubleBubble: {
            // On top, either of the two colours will do; under an orc, ColourOf looks at the
            // activator colour alone.
            const auto* twoColour = top->LogicAs<Logic::DoubleBubble>();
            return twoColour && (twoColour->color1 == color || twoColour->color2 == color);
        }
        default: {
            const auto* colourable = top->LogicAs<Base::IColorizable>();
            return colourable && colourable->Color() == color;
        }
    }
}

void GroupOfSpirits::OnCoverStruck(BlastContext& blast) {
    // The colour has to be taken first, because Activate picks its targets by it.
    blast.TakeFieldColour();
    blast.layer->Activate();
}

void GroupOfSpirits::Activate(std::function<void()> OnComplete) {
    const FieldItemPtr own = Strikes::Begin(mech());
    FieldController* field = FieldController::Instance();
    if (field && own) {
        const Engine::Vector3 from = WorldOf(*own);
        bool launched = false;
        for (const FieldItem* cell : field->GetVisibleRectItems()) {
            if (!IsTarget(*cell)) continue;
            // The spirit gets the cell's address rather than a pointer to the cell.
            Launch(*field, from, cell->Address(), StrikeByGroupSpirit, Arrow::Spirit);
            launched = true;
        }
        // Waits just when a spirit has left; with no match the release goes straight on to
        // OnComplete.
        if (launched) WaitForUpdate(*field);
    }
    if (OnComplete) OnComplete();
}

void StrikeByGroupSpirit(FieldItem& cell) {
    StripAround(cell, {MechType::Ice, MechType::FogBubble});
    // Stripping ice and fog may have emptied the cell, so the top layer is read only after it.
    if (!cell.CurrentMech()) return;
    // Holds the layer alive through the calls below, which may take it out of the cell.
    const MechanicPtr top = cell.CurrentMech()->shared_from_this();
    using enum MechType;
    switch (top->MechanicId()) {
        case RegularBubbles:
        case Turtles:
        case CapturedSpirits:
        case WingedBubbles:
        case DoubleBubble:
        case JellyfishBubble:
        case VortexBubble:
            top->Activate();
            return;
        case GroupOfSpirits:
            return;
        case OrcBubble:
            StrikeOrc(cell);
            return;
        case VineBubble:
            // A spirit counts as a shot without a colour, which TryCrush takes as -1.
            if (auto* vine = top->LogicAs<Base::ICrushable>()) vine->TryCrush(-1);
            return;
        default:
            // Kinds not named above have no effect of their own here: the layer is destroyed and
            // the cell removed.
            top->Destroy();
            Strikes::RemoveCell(cell);
            return;
    }
}

}  // namespace Bubble::Mechanics::Logic
