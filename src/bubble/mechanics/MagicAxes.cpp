/*
 * Sets off the bubble that throws axes at cells in view and decides what a landing axe does to its
 * cell. Activation counts the bubble and takes its cover off, searches for targets by one drawn
 * priority and hands the positions to the projectile launcher, with StrikeByAxe as the strike to
 * run.
 */
#include "bubble/mechanics/MagicAxes.h"

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/Projectiles.h"
#include "bubble/mechanics/Relocation.h"
#include "bubble/mechanics/Strikes.h"
#include "engine/Log.h"

namespace Bubble::Mechanics::Logic {

using Base::MechanicPtr;
using Strikes::TopIs;

void MagicAxes::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    Instantiate();
}

void MagicAxes::Activate(std::function<void()> OnComplete) {
    const FieldItemPtr own = Strikes::Begin(mech());  // counts the bubble and takes its cover off
    FieldController* field = FieldController::Instance();
    if (field && own) {
        field->isCSActivated = true;
        FieldController::RequestSound("MW");
        const std::vector<ItemPosition> positions = SearchTargets();
        if (!positions.empty()) {
            Projectiles::LaunchAmong(*field, Projectiles::WorldOf(*own), positions, kAxes, StrikeByAxe);
            Projectiles::WaitForUpdate(*field);
        }
    }
    // Runs even with no field, cell or target: Mechanic::Activate passes a callback that destroys
    // the layer, and without it the spent bubble would stay.
    if (OnComplete) OnComplete();
}

std::string MagicAxes::Priority() const {
    return DrawPriority(ClassName());
}

std::vector<ItemPosition> MagicAxes::SearchTargets() const {
    FieldController* field = FieldController::Instance();
    if (!field) return {};
    std::vector<FieldItem*> cells = field->GetVisibleRectItems();
    std::erase_if(cells, [](const FieldItem* cell) {
        return TopIs(*cell, MechType::BanditBubbles) || TopIs(*cell, MechType::PlusMoves);
    });
    // Each call draws again, so the key is read once and the logged key is the one the search
    // uses.
    const std::string key = Priority();
    Engine::Debug::Log("Priority: " + key);
    const Mechanic* wrapper = mech();
    return SearchByPriority(cells, key, {"axe", MechType::MagicAxes}, wrapper ? wrapper->Item() : nullptr);
}

void StrikeByAxe(FieldItem& cell) {
    // The top layer is read after this, so the switch judges the cell as the stripping left it.
    Projectiles::StripAround(cell, {MechType::FogBubble, MechType::SproutBubble});
    Mechanic* found = cell.CurrentMech();
    if (!found) return;
    // Holds a share of the layer, since the calls below may make the cell drop it.
    const MechanicPtr top = found->shared_from_this();
    using enum MechType;
    switch (top->MechanicId()) {
        case OrcBubble:
        case FogBubble:
        case PlusMoves:
            cell.DestroyMechanics();  // an extra-moves handler goes with its layer
            return;
        case SnakeBubble:
            Strikes::Unhook(*top);
            cell.DestroyMechanics();
            return;
        case KattleBubble:
            Strikes::Unhook(*top);
            top->Destroy();
            return;
        case VineBubble:
            if (auto* vine = top->LogicAs<Base::ICrushable>()) vine->TryCrush(-1);
            return;
        default:
            // A layer with the flag set has already gone off or is being destroyed, and is left to
            // finish by itself.
            if (!top->IsActivated) cell.DestroyMechanics();
            return;
    }
}

}  // namespace Bubble::Mechanics::Logic
