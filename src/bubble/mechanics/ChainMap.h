#pragma once

#include <utility>
#include <vector>

#include "bubble/mechanics/IMechanic.h"

class FieldItem;

namespace Bubble {

// The matched layers of each cell of a chain, in the order the search reached the cells.
using ChainMap = std::vector<std::pair<FieldItem*, std::vector<Mechanics::Base::MechanicPtr>>>;

}  // namespace Bubble
