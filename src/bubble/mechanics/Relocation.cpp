/*
 * Chooses where a projectile or a moving cell goes. For projectiles, DrawPriority supplies a key,
 * and SearchByPriority turns it into an order of four searches and returns the positions of the
 * first search that finds something. For a moving cell, CandidatesOf gathers free positions and
 * FlyToRandom moves the cell to one of them. The two paths share no state.
 */
#include "bubble/mechanics/Relocation.h"

#include <algorithm>
#include <array>
#include <optional>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/Projectiles.h"
#include "bubble/mechanics/Strikes.h"
#include "engine/Random.h"

namespace Bubble::Mechanics::Logic {

namespace {

using Base::MechType;
using Strikes::TopIs;

enum class Search { Random, Target, Blocker, Own };
using Order = std::array<Search, 4>;

// Keys other than "target", "blocker" and the thrower's own, "random" among them, put Random
// first. Random accepts every usable cell, so what stands after it is reached only when there is
// none. With "blocker", blockers are tried first, then the goal's kind, then any cell.
const Order& OrderFor(std::string_view key, std::string_view ownKey) {
    static constexpr Order kRandomFirst{Search::Random, Search::Target, Search::Blocker, Search::Own};
    static constexpr Order kTargetFirst{Search::Target, Search::Random, Search::Blocker, Search::Own};
    static constexpr Order kBlockerFirst{Search::Blocker, Search::Target, Search::Random, Search::Own};
    static constexpr Order kOwnFirst{Search::Own, Search::Random, Search::Target, Search::Blocker};
    if (key == "target") return kTargetFirst;
    if (key == "blocker") return kBlockerFirst;
    if (key == ownKey) return kOwnFirst;
    return kRandomFirst;
}

bool TopIsBlocker(const FieldItem& cell) {
    const Base::Mechanic* top = cell.CurrentMech();
    return top && top->LogicAs<Base::IBlocker>();
}

// The kind of top layer the goal wants struck; none for the goals without one.
std::optional<MechType> GoalKind() {
    const FieldController* field = FieldController::Instance();
    const auto goal = field ? field->GoalKind() : std::nullopt;
    // Without a goal, regular bubbles count as the target. For other goals the empty result makes
    // the Target search accept nothing, and the next search takes over.
    if (!goal) return MechType::RegularBubbles;
    switch (*goal) {
        case Target::TargetType::DestroyAllBubbles:
            return MechType::RegularBubbles;
        case Target::TargetType::Turtles:
            return MechType::Turtles;
        default:
            return std::nullopt;
    }
}

bool Accepts(Search search, const FieldItem& cell, OwnKind thrower, const FieldItem* own) {
    switch (search) {
        case Search::Random:
            return true;
        case Search::Target: {
            const std::optional<MechType> kind = GoalKind();
            // A top layer of the wanted kind is passed over while its logic has the blocker role.
            return kind && TopIs(cell, *kind) && !TopIsBlocker(cell);
        }
        case Search::Blocker:
            return TopIsBlocker(cell);
        case Search::Own:
            // The thrower's own cell is topped by its own kind and would otherwise be able to find
            // itself.
            return &cell != own && TopIs(cell, thrower.kind);
    }
    return false;
}

}  // namespace

std::string DrawPriority(std::string_view logicClass) {
    FieldController* field = FieldController::Instance();
    // Without a field or its manager the answer is "random", which OrderFor sends to the
    // random-first order.
    return field && field->MM ? field->MM->GetMechanicPriority(std::string(logicClass)) : "random";
}

std::vector<ItemPosition> SearchByPriority(const std::vector<FieldItem*>& candidates, std::string_view key,
                                           OwnKind thrower, const FieldItem* own) {
    for (const Search search : OrderFor(key, thrower.key)) {
        std::vector<FieldItem*> found;
        // Cells already marked for destruction are dropped before any search, so a throw is not
        // spent on them.
        for (FieldItem* cell : candidates)
            if (cell && !cell->waitForDestroy && Accepts(search, *cell, thrower, own)) found.push_back(cell);
        std::vector<ItemPosition> positions = Projectiles::SearchPositions(found, own);
        if (!positions.empty()) return positions;
    }
    return {};
}

std::vector<ItemPosition> CandidatesOf(const EmptyPositions& map,
                                       const std::function<bool(const FieldItem&, std::size_t)>& accepts) {
    std::vector<ItemPosition> candidates;
    for (const auto& [cell, free] : map)
        if (cell && accepts(*cell, free.size()))
            candidates.insert(candidates.end(), free.begin(), free.end());
    return candidates;
}

void FlyToRandom(FieldController& field, const FieldItemPtr& cell,
                 const std::vector<ItemPosition>& candidates) {
    cell->isRelocete = true;
    // The list must not be empty: the drawn index is used without a check.
    const ItemPosition place = candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
    field.ChangeFieldItemPosition(cell, place.line, place.row, true);
}

}  // namespace Bubble::Mechanics::Logic
