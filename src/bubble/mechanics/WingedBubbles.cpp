/*
 * Moves a winged bubble to another free place, or pops it. Relocate asks MoveByPriority, which
 * turns the drawn priority key into an order of strategies and gathers places beside the cells
 * that Accepts lets through. AttachToRandom then starts the flight and a routine on the field that
 * folds the wings and ends the cell's relocation state.
 */
#include "bubble/mechanics/WingedBubbles.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/Log.h"

namespace Bubble::Mechanics::Logic {

std::shared_ptr<IMechanic> WingedBubbles::FromData(const Engine::Json& data) {
    const Engine::JsonNode node(data);
    return std::make_shared<WingedBubbles>(node["color"].AsInt(), node["group"].AsInt());
}

void WingedBubbles::SetColor() {
    // A negative group keeps the colour it has. The colour must be settled before the graphics,
    // since GetPrefabName puts it in the name: colour 3 gives a name ending in "_3".
    if (group >= 0) color = GeneratedColor(mech());
    Instantiate();
    Engine::Transform* wings =
        graphics && graphics->transform().childCount() > 0 ? graphics->transform().GetChild(0) : nullptr;
    // Looked up again after each Instantiate, so that it belongs to the current picture. It stays
    // null when the picture has no child, and the users of anim check for that.
    anim = wings ? wings->gameObject().GetComponent<Engine::Animation>() : nullptr;
}

void WingedBubbles::SetColor(int value) {
    Engine::Debug::LogError("[x] WingedBubbles >> SetColor(" + std::to_string(value) +
                            "): a winged bubble takes its colour only from its cell");
}

std::string WingedBubbles::GetPrefabName() const {
    return MechanicBase::GetPrefabName() + "_" + std::to_string(color);
}

bool WingedBubbles::CompareData(MechType t, IMechanic* activator) {
    // Under an orc the second layer has to exist and be colourable; otherwise the match is refused
    // before the colours are compared.
    if (t == MechType::OrcBubble) {
        const Mechanic* second = SecondLayer(activator);
        if (!second || !second->LogicAs<Base::IColorizable>()) return false;
    }
    return MatchesColor(color, t, activator);
}

void WingedBubbles::Relocate() {
    FieldController* field = FieldController::Instance();
    Mechanic* wrapper = mech();
    const FieldItem* cell = wrapper ? wrapper->Item() : nullptr;
    if (!field || !cell || cell->Mechanics().size() > 1) return;
    const Base::MechanicPtr held = wrapper->shared_from_this();  // popping ends the layer
    // The tests run left to right, so free places are gathered only when other bubbles remain and
    // the cell is not already relocating. If any part fails, control falls through to the pop
    // below.
    if (field->BubblesCount() > 1 && !cell->isRelocete && MoveByPriority(field->GetItemsEmptyPositions()))
        return;
    held->Activate();
    ++FieldController::DestroyBubblesCount;
}

bool WingedBubbles::MoveByPriority(const EmptyPositions& map) {
    using enum Strategy;
    // Each row is a fallback order. With "single", cells with much free space are tried first,
    // then any accepted cell, then blockers, then cells of the same colour.
    static constexpr std::array<PriorityOrder<Strategy, 4>, 4> kOrders{{
        {"sameColor", {SameColor, Single, Group, Blocker}},
        {"single", {Single, Group, Blocker, SameColor}},
        {"group", {Group, Single, Blocker, SameColor}},
        {"blocker", {Blocker, Group, Single, SameColor}},
    }};
    // "random", any other key and a draw that hit none: any free place next to a bubble that is not isolated.
    static constexpr std::array<Strategy, 1> kRandom{Group};
    const std::vector<ItemPosition> candidates =
        FirstCandidates(kOrders, Priority(), kRandom, [&](Strategy strategy) {
            return CandidatesOf(
                map, [&](const FieldItem& cell, std::size_t free) { return Accepts(strategy, cell, free); });
        });
    // False sends Relocate on to popping the bubble, so nothing may have been started before this
    // point.
    if (candidates.empty()) return false;
    AttachToRandom(candidates);
    return true;
}

bool WingedBubbles::Accepts(Strategy strategy, const FieldItem& cell, std::size_t free) const {
    const FieldController* field = FieldController::Instance();
    if (free == 0 || !field || (cell.line > 0 && !field->HasNeighbours(cell))) return false;
    const Mechanic* top = cell.CurrentMech();
    switch (strategy) {
        case Strategy::SameColor: {
            const auto* colorizable = top ? top->LogicAs<Base::IColorizable>() : nullptr;
            return colorizable && colorizable->Color() == color;
        }
        case Strategy::Single:
            // A cell with 4 free places around it passes and one with 3 does not.
            return free >= 4;
        case Strategy::Group:
            return true;
        case Strategy::Blocker:
            return top && top->LogicAs<Base::IBlocker>();
    }
    return false;
}

void WingedBubbles::AttachToRandom(const std::vector<ItemPosition>& candidates) {
    FieldController* field = FieldController::Instance();
    const Mechanic* wrapper = mech();
    const FieldItemPtr cell = wrapper ? wrapper->ItemPtr() : nullptr;
    if (!field || !cell) return;
    if (anim) anim->Play("WingsFly");
    FieldController::RequestSound("Winged");
    FlyToRandom(*field, cell, candidates);
    // The field runs the routine, which gets the animation and the cell as references and does not
    // touch this object, so it can finish after the bubble is gone.
    field->StartRoutine(WaitForRelocate(anim, cell));
}

Engine::Routine WingedBubbles::WaitForRelocate(Engine::Ref<Engine::Animation> anim, FieldItemRef cell) {
    co_await Engine::WaitForSeconds(kRelocateSeconds);
    if (anim) anim->Play("WingsFromFly");
    // While the flag is set, Relocate for a bubble in this cell pops it instead of moving it
    // again. The cell may be gone after the wait, hence the check.
    if (FieldItem* item = cell.Get()) item->isRelocete = false;
}

}  // namespace Bubble::Mechanics::Logic
