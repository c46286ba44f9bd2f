#include "bubble/mechanics/RopeController.h"

namespace Bubble::Rope {

void RopeController::SortRopePart(const RopeData& part) {
    auto& rope = _ropes[part.id];
    if (rope)
        rope->AddRopePart(part);
    else
        rope = std::make_shared<Rope>(part);
}

}  // namespace Bubble::Rope
