#pragma once

#include <vector>

#include "bubble/mechanics/PlainKinds.h"

namespace Bubble::Mechanics::Logic {

// A cover that a popped chain next to it removes: it destroys its own layer, adds nothing to the chain.
template <KindName Name, class... Roles>
class NeighborCover : public ShownKind<Name, Base::IActivatableByNeighbor, Roles...> {
public:
    void OnNeighborActivated(Mechanic* /*activator*/,
                             std::vector<Base::MechanicPtr>& /*chainLayers*/) override {
        if (Mechanic* own = this->mech()) own->Destroy();
    }
    void OnBoosterBlast(BlastContext& blast) override { blast.StrikeCover(); }
};

// Locks nothing: chains compare with the layer under it. A neighbouring pop or the landing shot's touch
// removes it.
using FogBubble = NeighborCover<"FogBubble", Base::IActivatableByTouch, Base::IBlocker>;
// Locks the layer under it (the cell's lock rule) until a neighbouring pop removes it.
using Ice = NeighborCover<"Ice", Base::IBlocker>;
// Matches nothing; the landing shot's touch breaks it.
using RandomBlocker = ShownKind<"RandomBlocker", Base::IActivatableByTouch, Base::IBlocker>;
// Matches nothing and nothing but area effects and falls remove it.
using StoneBubble = ShownKind<"StoneBubble", Base::IBlocker>;
// Stays when touched; the landing shot that touches it pops instead.
using SpinyBubble = ShownKind<"SpinyBubble", Base::IActivatableByTouch, Base::IBlocker>;

}  // namespace Bubble::Mechanics::Logic
