#pragma once

#include <memory>
#include <vector>

#include "bubble/mechanics/MechanicBase.h"

namespace Bubble::Mechanics::Logic {

// A colourless bubble that copies the colour of a chain of regular bubbles or turtles popping next to it:
// it turns into a regular bubble of that colour and carries the chain on from its cell.
class DuplicateBubble : public MechanicBase, public Base::IActivatableByNeighbor, public Base::IBlocker {
public:
    explicit DuplicateBubble(int color) : color(color) {}
    // From level data {"color"}; the colour is read but cleared by Init.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "DuplicateBubble"; }
    void Init(Mechanic& wrapper) override;
    int ActivatorColor() const override { return color; }
    bool CompareData(MechType t, IMechanic* activator) override;
    void OnNeighborActivated(Mechanic* activator, std::vector<Base::MechanicPtr>& chainLayers) override;

    int color;
};

}  // namespace Bubble::Mechanics::Logic
