#pragma once

#include <vector>

#include "bubble/mechanics/PlainKinds.h"

class FieldItem;

namespace Bubble::Mechanics::Logic {

// The vortex: everything connected to its cell through occupied cells stays when the field looks for
// unsupported cells. It matches nothing, pops when touched or struck, and pops the vortexes next to it.
class VortexBubble : public ShownKind<"VortexBubble", Base::IActivatableByTouch, Base::IBlocker> {
public:
    void Init(Mechanic& wrapper) override;
    void OnBoosterBlast(BlastContext& blast) override {
        blast.StartWave();
        blast.layer->Activate();
    }
    void OnGiftOpened(BlastContext& blast) override { blast.layer->Activate(); }
    void Activate(std::function<void()> OnComplete) override;

    // When its cell is marked to fall: clears the mark of that cell and of every cell connected to it.
    void UpdateVortex();
    // Its layer is bound to it and not ended.
    bool IsLive() const;
};

}  // namespace Bubble::Mechanics::Logic
