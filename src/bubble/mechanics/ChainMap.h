#pragma once

#include <utility>
#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/mechanics/IMechanic.h"

namespace Bubble {

// The matched layers of each cell of a chain, in the order the search reached the cells. The map holds its
// cells, so a cell that pops while the chain is waved can still be read.
using ChainMap = std::vector<std::pair<FieldItemPtr, std::vector<Mechanics::Base::MechanicPtr>>>;

}  // namespace Bubble
