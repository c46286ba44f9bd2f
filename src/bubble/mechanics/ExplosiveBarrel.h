#pragma once

#include <string_view>
#include <vector>

#include "bubble/field/ItemPosition.h"
#include "bubble/mechanics/MechanicBase.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class FieldController;
class FieldItem;

namespace Bubble::Mechanics::Logic {

// A two-layer obstacle: each touch of a landing shot peels a layer. When the last one goes, or a blast
// reaches it, it turns into a bomb in its own cell and throws three shots at random cells in view, each of
// which turns its target into a bomb as well. The bombs wait to be set off, unless a booster threw them.
class ExplosiveBarrel final : public MechanicBase, public Base::IActivatableByTouch, public Base::ICrushable {
public:
    static constexpr int kLayers = 2;
    static constexpr int kShots = 3;
    // A shot's target turns into a bomb just before its arrow arrives.
    static constexpr double kHitSeconds = 0.34;
    static constexpr float kFlightSeconds = 0.35f;

    std::string_view ClassName() const override { return "ExplosiveBarrel"; }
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
    // The addresses of the cells, in order and without repeats, without the barrel's own cell once it is
    // marked for destruction; with ignoreBlockers also without marked cells and cells topped by a blocker.
    std::vector<ItemPosition> SearchPositions(const std::vector<FieldItem*>& allItems,
                                              bool ignoreBlockers) const;

    int movesCount = kLayers;

private:
    // Throws the three shots from the barrel's place: at three of the addresses when there are more than two,
    // otherwise at any cells in view.
    static void AttachToRandom(std::vector<ItemPosition> positions, bool isBooster, Engine::Vector3 from);
    static void Throw(FieldController& field, Engine::Vector3 from, ItemPosition to, bool isBooster);
    // The arrow of one shot, on the field: it flies to the target and is returned to the pool.
    static Engine::Routine DoFly(FieldController* field, Engine::Vector3 startPos, Engine::Vector3 toPos);
    // The hit of one shot, on the field: the target's top layer becomes a bomb.
    static Engine::Routine WaitFoFly(FieldController* field, ItemPosition pos, bool isBooster);
};

}  // namespace Bubble::Mechanics::Logic
