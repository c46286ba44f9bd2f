#pragma once

#include <memory>
#include <vector>

#include "bubble/mechanics/PerMoveKind.h"

namespace Bubble::Mechanics::Logic {

// The orc: opens and closes after every field move that leaves its cell in view. A closed orc is locked and
// locks the layer under it; an open one locks nothing and, alone in its cell, goes with a neighbouring pop.
class OrcBubble : public PerMoveKind, public Base::IActivatableByNeighbor, public Base::IBlocker {
public:
    explicit OrcBubble(bool open = false) : open(open) {}
    // From level data {"open"}; a missing key reads as closed.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "OrcBubble"; }
    void OnBoosterBlast(BlastContext& blast) override { blast.StrikeCover(); }
    void OnLightMagic() override { UnhookFieldMove(); }
    // Shows its look, hooks the field's moves and sets the start state with the locks of the whole field.
    void Init(Mechanic& wrapper) override;
    bool IsOpen() const override { return open; }
    // An open orc alone in its cell goes; otherwise nothing.
    void OnNeighborActivated(Mechanic* activator, std::vector<Base::MechanicPtr>& chainLayers) override;

    // After a field move: an orc in view turns.
    void ChangeSprite();
    // Sets the state: the look, the orc's own lock and the locks of its cell.
    void Open(bool value);

    bool open;
    // The template's first and second child.
    Engine::Ref<Engine::GameObject> openedOrc;
    Engine::Ref<Engine::GameObject> closedOrc;

private:
    void CacheComponents() override;
    // The look and the orc's own lock for the state.
    void ShowState();
};

}  // namespace Bubble::Mechanics::Logic
