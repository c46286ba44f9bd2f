#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/mechanics/PerMoveKind.h"

namespace Bubble::Mechanics::Logic {

class FlowerBubble;

// A cover of one or two layers that a flower grows over a bubble: the bubble under it is locked until the
// sprout goes. Each landing shot that touches it takes one layer.
class SproutBubble : public MechanicBase,
                     public Base::IActivatableByTouch,
                     public Base::IBlocker,
                     public Base::ICrushable {
public:
    SproutBubble(int color, int layers) : color(color), layers(layers) {}
    // From level data {"color", "layers"}; a missing "layers" reads as 1, a missing "color" as 0.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "SproutBubble"; }
    // A booster takes the sprout and sets off a turtle or captured spirits under it; over anything else
    // the cell's layers go.
    void OnBoosterBlast(BlastContext& blast) override;
    void Init(Mechanic& wrapper) override;
    int Layers() const { return layers; }
    // Locks the layer and shows the look of the count; at 0 or less the sprout leaves its flower and goes.
    void SetLayers(int value);
    void TryCrush(int shotColor) override;
    void Destroy(std::function<void()> OnComplete) override;
    void Destroy(std::function<void()> OnComplete, bool fromFall) override;

    int color;
    int layers;
    // The flower that grew it, while that flower's logic lives.
    std::weak_ptr<FlowerBubble> flower;

private:
    // The one-layer look (the template's first child) or the two-layer look (its second).
    void ShowLook();
    void LeaveFlower();
};

// Grows sprouts over the bubbles around it after each move in which it is in view: on its six neighbours,
// or when none takes one, on the twelve cells two steps away. Popped, it takes its sprouts with it.
class FlowerBubble : public PerMoveKind, public Base::IActivatableByTouch {
public:
    // Rows are (row offset, line offset) from the flower's cell: the tables without _even serve a flower on
    // an odd line.
    using Pattern6 = std::array<std::pair<int, int>, 6>;
    using Pattern12 = std::array<std::pair<int, int>, 12>;
    static constexpr Pattern6 innerPat{{{0, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {1, -1}}};
    static constexpr Pattern6 innerPat_even{{{-1, 1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}}};
    static constexpr Pattern12 outerPat{{{-1, 2},
                                         {0, 2},
                                         {1, 2},
                                         {-1, 1},
                                         {2, 1},
                                         {-2, 0},
                                         {2, 0},
                                         {-1, -1},
                                         {2, -1},
                                         {-1, -2},
                                         {0, -2},
                                         {1, -2}}};
    static constexpr Pattern12 outerPat_even{{{-1, 2},
                                              {0, 2},
                                              {1, 2},
                                              {-2, 1},
                                              {1, 1},
                                              {-2, 0},
                                              {2, 0},
                                              {-2, -1},
                                              {1, -1},
                                              {-1, -2},
                                              {0, -2},
                                              {1, -2}}};
    // Draws per growth attempt on one ring.
    static constexpr int kTries = 80;

    std::string_view ClassName() const override { return "FlowerBubble"; }
    void OnBoosterArrives(BlastContext& blast) override { blast.Unhook(); }
    void OnBoosterBlast(BlastContext& blast) override { blast.layer->Activate(); }
    void Init(Mechanic& wrapper) override;
    // Takes every live sprout with it, then goes.
    void Activate(std::function<void()> OnComplete) override;

    // After a field move: a pulse, then one growth attempt when the flower is in view.
    void Grow();
    // Draws rows of the table for the flower's line parity until a cell takes a sprout (or one more layer of
    // a one-layer sprout): true with _candidate and isSecondLevel set.
    template <std::size_t N>
    bool IsCanGrowInner(const std::array<std::pair<int, int>, N>& odd,
                        const std::array<std::pair<int, int>, N>& even);

    std::vector<std::weak_ptr<SproutBubble>> sprouts;
    FieldItemRef _candidate;
    bool isSecondLevel = false;

private:
    void GrowOn(FieldItem& cell);
};

}  // namespace Bubble::Mechanics::Logic
