/*
 * Collects cells, layers and positions into lists; the two neighbour helpers scan the list first
 * so that a cell enters it once, while the layer and position helpers keep duplicates.
 */
#include "bubble/field/FieldExtentions.h"

#include <algorithm>

namespace FieldExtentions {

FieldItemPtr AddToNeighbors(ChainMap& chain, const FieldItemPtr& item,
                            const std::vector<MechanicPtr>& layers) {
    // Cells are compared by pointer; for one already in the map the first entry's layers stay and
    // the new ones are dropped.
    if (std::any_of(chain.begin(), chain.end(), [&](const auto& entry) { return entry.first == item; }))
        return nullptr;
    chain.push_back({item, layers});
    return item;
}

void AddToNeighborsList(std::vector<FieldItemPtr>& list, const FieldItemPtr& item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

std::vector<MechanicPtr> GetAllMechanicsList(const std::vector<FieldItemPtr>& items) {
    std::vector<MechanicPtr> all;
    for (const FieldItemPtr& item : items)
        if (item) all.insert(all.end(), item->Mechanics().begin(), item->Mechanics().end());
    return all;
}

void Add(std::vector<ItemPosition>& list, int line, int row) {
    list.push_back(ItemPosition::Create(line, row));
}

}  // namespace FieldExtentions
