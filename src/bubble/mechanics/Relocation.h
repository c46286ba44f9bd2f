#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/field/ItemPosition.h"
#include "bubble/mechanics/MechType.h"

class FieldController;
class FieldItem;

// What the kinds that choose cells by the level's priorities share: the priority draw, the searches of those
// that strike cells (spirits, axes), and the candidate places of the relocating kinds and the flight there.
namespace Bubble::Mechanics::Logic {

// The field's occupied cells in view with their free neighbour positions, in the field's order.
using EmptyPositions = std::vector<std::pair<FieldItem*, FreePlaces>>;

// The manager's weighted draw over the level's priorities for the class, anew on every call; "random"
// without a manager.
std::string DrawPriority(std::string_view logicClass);

// The own kind of a thrower that strikes cells by the level's priority: its priority key and its kind.
struct OwnKind {
    std::string_view key;
    Base::MechType kind;
};

// The positions (Projectiles::SearchPositions) of the candidates that the first search in the key's order
// accepts; empty when none does. The searches: random takes every candidate, target the cells the level goal
// wants struck, blocker the cells topped by a blocker, own the cells topped by the thrower's kind other than
// its own cell. "target" and "blocker" lead with their search, the own key with own, and any other key with
// random; no search takes a cell marked for destruction.
std::vector<ItemPosition> SearchByPriority(const std::vector<FieldItem*>& candidates, std::string_view key,
                                           OwnKind thrower, const FieldItem* own);

// A priority key of a relocating kind and the strategies it tries, in order.
template <class Strategy, std::size_t N>
using PriorityOrder = std::pair<std::string_view, std::array<Strategy, N>>;

// The candidates of the first strategy that finds any, in the key's order (`fallback` for a key with no
// order); empty when none does.
template <class Strategy, std::size_t N, std::size_t Keys, class Find>
std::vector<ItemPosition> FirstCandidates(const std::array<PriorityOrder<Strategy, N>, Keys>& orders,
                                          std::string_view key,
                                          std::type_identity_t<std::span<const Strategy>> fallback,
                                          Find&& candidates) {
    const auto order =
        std::find_if(orders.begin(), orders.end(), [key](const auto& entry) { return entry.first == key; });
    for (const Strategy strategy :
         order != orders.end() ? std::span<const Strategy>(order->second) : fallback)
        if (std::vector<ItemPosition> found = candidates(strategy); !found.empty()) return found;
    return {};
}

// Every free position of each cell the filter accepts (given the cell and its count of free positions),
// once per accepting cell: a position next to several accepted cells is drawn more often.
std::vector<ItemPosition> CandidatesOf(const EmptyPositions& map,
                                       const std::function<bool(const FieldItem&, std::size_t)>& accepts);

// Marks the cell relocating and moves it at once to a candidate drawn uniformly; its picture follows on the
// curved relocation path. The candidates are not empty.
void FlyToRandom(FieldController& field, const FieldItemPtr& cell,
                 const std::vector<ItemPosition>& candidates);

}  // namespace Bubble::Mechanics::Logic
