#pragma once

#include <memory>
#include <vector>

#include "bubble/mechanics/MechanicBase.h"

namespace Bubble::Mechanics::Logic {

// A blocker of one or two layers: a landing shot's touch and a chain popping next to it each take one, both
// in the same move if they meet.
class VineBubble : public MechanicBase,
                   public Base::IActivatableByNeighbor,
                   public Base::IActivatableByTouch,
                   public Base::IBlocker,
                   public Base::ICrushable {
public:
    explicit VineBubble(int layers) : layers(layers) {}
    // From level data {"layers"}; a missing "layers" reads as 1.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "VineBubble"; }
    void Init(Mechanic& wrapper) override;
    int Layers() const { return layers; }
    // At 1 the outer layer comes off with its sound and effect; at 0 or less the vine goes.
    void SetLayers(int value);
    void TryCrush(int shotColor) override;
    void OnNeighborActivated(Mechanic* activator, std::vector<Base::MechanicPtr>& chainLayers) override;

    int layers;

private:
    // The outer layer's look: the template's second child.
    Engine::GameObject* OuterLayer() const;
};

}  // namespace Bubble::Mechanics::Logic
