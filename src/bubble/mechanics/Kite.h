#pragma once

#include "bubble/field/ItemPosition.h"

namespace Bubble::Mechanics::Logic {

// The kite of a kite level (no layer): its cell, whose line is the kite goal's quantity.
class Kite {
public:
    ItemPosition currPos;
};

}  // namespace Bubble::Mechanics::Logic
