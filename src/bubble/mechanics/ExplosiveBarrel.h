#pragma once

#include <string_view>
#include <vector>

#include "bubble/mechanics/MechanicBase.h"

namespace Bubble::Mechanics::Logic {

// A two-layer obstacle: each touch of a landing shot peels a layer. When the last one goes, or a blast
// reaches it, it turns into a bomb in its own cell and throws three shots at random cells in view, each of
// which turns its target into a bomb as well. The bombs wait to be set off, unless a booster threw them.
class ExplosiveBarrel final : public MechanicBase, public Base::IActivatableByTouch, public Base::ICrushable {
public:
    static constexpr int kLayers = 2;
    static constexpr int kShots = 3;

    std::string_view ClassName() const override { return "ExplosiveBarrel"; }
    void OnBoosterBlast(BlastContext& blast) override { ActivateFromBooster(!blast.fromTotem); }
    // Every barrel starts with both layers, whatever its level data says.
    void Init(Mechanic& wrapper) override;

    int MovesCount() const { return movesCount; }
    // Stores the layers left: none left explodes the barrel, otherwise it shows the look for the count.
    void MovesCount(int value);
    // The touch of a landing shot: one layer less.
    void TryCrush(int shotColor) override;
    // The explosion without a booster.
    void ChangeMechanic() override;
    // The explosion caused by a level booster: with isBooster set the barrel's bomb and the bombs its shots
    // make go off at once.
    void ActivateFromBooster(bool isBooster);

    int movesCount = kLayers;
    // The template's children: the two-layer look, then the one-layer look.
    std::vector<Engine::Ref<Engine::GameObject>> barrelLayers;

private:
    void CacheComponents() override;
    // Shows the look for the layers left.
    void SetGraphicByLayer(int layer);
};

}  // namespace Bubble::Mechanics::Logic
