/*
 * Implements the spirit bubble: when activated it picks a random target among the best-ranked
 * positions and sends a spirit there, and the strike depends on the target's top layer. Activate,
 * SearchTarget and AttachToRandom lead to the launch; StrikeBySpirit is called back with the
 * target cell and picks the reaction. Bubbles of a colour go through StrikeColour, which pops a
 * whole chain or the single bubble. Orc and fog have their own strikes, and kinds without a
 * special case go to the shared rules in Strikes.
 */
#include "bubble/mechanics/CapturedSpirits.h"

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/Projectiles.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/Relocation.h"
#include "bubble/mechanics/Strikes.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Bubble::Mechanics::Logic {

namespace {

using Base::MechanicPtr;
using namespace Projectiles;
using Strikes::RemoveCell;
using Strikes::TopIs;

// The mark of a cell doomed in this move.
void Mark(FieldItem& cell) {
    cell.waitForDestroy = true;
}

// A layer of a chain the spirit struck: its cell is marked and the fog around it goes; a cover over it goes
// first; a turtle or spirit under the cover (or alone) flies off, anything else pops.
void PopChained(const MechanicPtr& layer) {
    const FieldItemPtr cell = layer->ItemPtr();
    // Popping earlier layers of the chain may already have destroyed this cell or emptied this
    // layer, so both are checked again.
    if (!cell || cell->IsDestroyed() || !layer->Logic()) return;
    Mark(*cell);
    StripAround(*cell, {MechType::FogBubble});
    if (cell->Mechanics().size() > 1) {
        // Read before the cover is destroyed, because that changes the stack and index 1 would no
        // longer mean the same layer.
        const bool fliesOff = FliesOff(*cell->Mechanics()[1]);
        const MechanicPtr cover = cell->Mechanics().front();
        cover->Destroy();
        // The chain may have matched the cover itself. It is gone by now, so the strike passes to
        // whatever is on top; if nothing is left, the work is done.
        const MechanicPtr hit = cover != layer        ? layer
                                : cell->CurrentMech() ? cell->CurrentMech()->shared_from_this()
                                                      : nullptr;
        if (!hit) return;
        if (fliesOff)
            hit->Activate();
        else
            hit->Destroy();
        return;
    }
    if (FliesOff(*layer))
        layer->Activate();
    else
        layer->Destroy();
}

// The struck bubble matched nothing: a turtle or spirit flies off (from under its cover too), anything else
// vanishes with its cell at once.
void PopAlone(FieldItem& cell) {
    Mark(cell);
    StripAround(cell, {MechType::FogBubble});
    const MechanicPtr top = cell.Mechanics().front();
    if (cell.Mechanics().size() > 1) {
        // The layer beneath is held before the top one is destroyed, so it can still be asked
        // whether it flies off.
        const MechanicPtr under = cell.Mechanics()[1];
        top->Destroy();
        if (FliesOff(*under))
            under->Activate();
        else
            RemoveCell(cell);
        return;
    }
    if (FliesOff(*top))
        top->Activate();
    else
        RemoveCell(cell);
}

void StrikeColour(FieldItem& cell) {
    FieldController* field = FieldController::Instance();
    if (!field || !field->MM) return;
    // The chain starts from the struck cell with its top layer, and the neighbours are added to it
    // before the matching layers are worked out.
    ChainMap chain{{cell.shared_from_this(), {cell.CurrentMech()->shared_from_this()}}};
    field->GetItemNeighbors(cell, chain);
    std::vector<MechanicPtr> layers = field->MM->CalculateMechanicsChain(chain);
    // Vines don't count towards the match and aren't popped by it. A result of one bubble and one
    // vine shrinks from 2 to 1 and is handled as a bubble alone.
    std::erase_if(layers,
                  [](const MechanicPtr& layer) { return layer->MechanicId() == MechType::VineBubble; });
    if (layers.size() < 2) {
        PopAlone(cell);
        return;
    }
    for (const MechanicPtr& layer : layers) PopChained(layer);
}

void StrikeOrc(FieldItem& cell) {
    // The callback returns true when it has dealt with the layer under the orc, and false when it
    // has not, as for a light magical bubble under an orc that isn't open.
    Strikes::StrikeOrc(cell, [&cell](const MechanicPtr& orc, const MechanicPtr& under) {
        using enum MechType;
        switch (under->MechanicId()) {
            case Turtles:
            case WingedBubbles:
                return Strikes::FreeFromOrc(orc, under);
            case LightMagicalBubble:
                if (!Strikes::OrcOpen(orc)) return false;
                if (!under->IsActivated) under->Activate();
                return true;
            case SoapBubble:
            case BombBubble:
                if (FieldController* field = FieldController::Instance()) field->RequestPopWave();
                orc->Destroy();
                // The top layer is looked up again after the orc is destroyed, since the stack has
                // changed and may be empty.
                if (Mechanic* top = cell.CurrentMech()) top->shared_from_this()->Activate();
                return true;
            default:
                return false;
        }
    });
}

void StrikeFog(FieldItem& cell, const MechanicPtr& fog) {
    // One ring of neighbours is cleared; fog further out stays, because the neighbours are not
    // searched in turn.
    for (const FieldItemPtr& neighbour : Strikes::Around(cell))
        if (TopIs(*neighbour, MechType::FogBubble)) neighbour->DestroyMechanics();
    fog->Destroy();
}

}  // namespace

std::shared_ptr<IMechanic> CapturedSpirits::FromData(const Engine::Json& data) {
    const Engine::JsonNode node(data);
    auto spirit = std::make_shared<CapturedSpirits>(node["color"].AsInt(), node["group"].AsInt());
    spirit->number = node["number"].AsInt();
    return spirit;
}

void CapturedSpirits::SetColor() {
    if (group >= 0) color = GeneratedColor(mech());
    Instantiate();
}

void CapturedSpirits::SetColor(int value) {
    // A negative group keeps its colour whatever is passed. Otherwise value 3 sets colour 3, and 0
    // asks for a generated colour.
    if (group >= 0) color = value != 0 ? value : GeneratedColor(nullptr);
    Instantiate();
}

Base::MechanicPtr CapturedSpirits::DefaultMechanic() {
    const Mechanic* wrapper = mech();
    if (!wrapper) return nullptr;
    // The plain bubble takes over colour and group, so it matches as the spirit bubble did.
    return Mechanic::Create(wrapper->ItemPtr(), std::make_shared<RegularBubbles>(color, group));
}

std::string CapturedSpirits::GetPrefabName() const {
    // The colour is part of the name: colour 3 adds "_3" to the base name.
    return MechanicBase::GetPrefabName() + "_" + std::to_string(color);
}

bool CapturedSpirits::CompareData(MechType t, IMechanic* activator) {
    // A copying bubble never takes a spirit bubble into its chain.
    if (t == MechType::DuplicateBubble) return MechanicBase::CompareData(t, activator);
    return MatchesColor(color, t, activator);
}

std::string CapturedSpirits::Priority() const {
    return DrawPriority(ClassName());
}

void CapturedSpirits::Activate(std::function<void()> OnComplete) {
    ++FieldController::DestroyBubblesCount;
    if (FieldController* field = FieldController::Instance()) field->isCSActivated = true;
    const std::vector<ItemPosition> positions = SearchTarget();
    if (!positions.empty()) AttachToRandom(positions);
    // Called as soon as the spirit is launched, not when it lands, so the flight must not depend
    // on this layer still being there.
    if (OnComplete) OnComplete();  // the layer goes with the default destruction
}

std::vector<ItemPosition> CapturedSpirits::SearchTarget() const {
    FieldController* field = FieldController::Instance();
    if (!field) return {};
    std::vector<FieldItem*> cells = field->GetVisibleRectItems();
    // Bandit cells are dropped before the ranking, so a spirit never chooses one as its target.
    std::erase_if(cells, [](const FieldItem* cell) { return TopIs(*cell, MechType::BanditBubbles); });
    Engine::Debug::Log("Priority: " + Priority());
    const Mechanic* wrapper = mech();
    return SearchByPriority(cells, Priority(), {"spirit", MechType::CapturedSpirits},
                            wrapper ? wrapper->Item() : nullptr);
}

void CapturedSpirits::AttachToRandom(const std::vector<ItemPosition>& positions) {
    FieldController* field = FieldController::Instance();
    const Mechanic* wrapper = mech();
    const FieldItem* cell = wrapper ? wrapper->Item() : nullptr;
    if (!field || !cell) return;
    // The list must not be empty, or there would be no valid index; Activate checks this before
    // calling.
    const ItemPosition to = positions[Engine::Random::Range(0, static_cast<int>(positions.size()))];
    if (fly.IsRunning()) field->StopRoutine(fly);
    if (waitFoFly.IsRunning()) field->StopRoutine(waitFoFly);
    // The colour is copied into the callback because the strike comes later, when this layer may
    // already be destroyed.
    const Flight flight = Launch(
        *field, WorldOf(*cell), to,
        [spiritColor = color](FieldItem& target) { StrikeBySpirit(target, spiritColor); }, Arrow::Spirit);
    fly = flight.fly;
    waitFoFly = flight.strike;
    WaitForUpdate(*field);
}

void StrikeBySpirit(FieldItem& cell, int spiritColor) {
    StripAround(cell, {MechType::SproutBubble});  // a sprout leaves its flower as it is destroyed
    // Stripping the sprout can leave the cell without a layer, and then there is nothing more to
    // strike.
    if (!cell.CurrentMech()) return;
    const MechanicPtr top = cell.CurrentMech()->shared_from_this();
    using enum MechType;
    switch (top->MechanicId()) {
        case RegularBubbles:
        case Turtles:
        case CapturedSpirits:
        case JellyfishBubble:
            StrikeColour(cell);
            return;
        case HorizontalLineBlast:
        case VerticalLineBlast:
        case LightMagicalBubble:
        case BombBubble:
        case MagicSpears:
        case MagicAxes:
        case Normalizer:
        case SoapBubble:
            Mark(cell);
            top->Activate();
            return;
        case PlusMoves:
            // The per-move handler is stopped before the layer goes off, so it can't act on a cell
            // that is already doomed.
            Strikes::Unhook(*top);
            Mark(cell);
            top->Activate();
            return;
        case GroupOfSpirits:
            Mark(cell);
            // The group takes the spirit's colour first, so that its own activation works with
            // that colour.
            if (auto* group = top->LogicAs<Base::IColorizable>()) group->Color(spiritColor);
            top->Activate();
            return;
        case OrcBubble:
            StrikeOrc(cell);
            return;
        case FogBubble:
            StrikeFog(cell, top);
            return;
        case VortexBubble:
            Strikes::ChainOrActivate(top);
            return;
        case StoneBubble:
        case DoubleBubble:
        case RandomBlocker:
        case SpinyBubble:
            break;  // the blasts' row for these does not apply
        default:
            // A true result means the shared rules have handled the strike. Otherwise the cell is
            // treated like the blockers above: marked, freed of surrounding fog, and emptied of
            // all its layers.
            if (Strikes::StrikeShared(cell, top)) return;
            break;
    }
    Mark(cell);
    StripAround(cell, {FogBubble});
    cell.DestroyMechanics();
}

}  // namespace Bubble::Mechanics::Logic
