#pragma once

#include <utility>
#include <vector>

#include "bubble/field/FieldItem.h"
#include "bubble/field/ItemPosition.h"
#include "bubble/mechanics/ChainMap.h"

// List helpers of the chain search and the kinds.
namespace FieldExtentions {

using MechanicPtr = Bubble::Mechanics::Base::MechanicPtr;
using Bubble::ChainMap;

// Adds the cell with a copy of the layers; the cell, or null when the map already holds it.
FieldItemPtr AddToNeighbors(ChainMap& chain, const FieldItemPtr& item,
                            const std::vector<MechanicPtr>& layers);
// Appends the cell unless it is null or already listed.
void AddToNeighborsList(std::vector<FieldItemPtr>& list, const FieldItemPtr& item);
// Every layer of the cells, cell by cell, each stack in order.
std::vector<MechanicPtr> GetAllMechanicsList(const std::vector<FieldItemPtr>& items);
void Add(std::vector<ItemPosition>& list, int line, int row);

}  // namespace FieldExtentions
