#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bubble/field/ItemPosition.h"
#include "bubble/mechanics/MechanicBase.h"

class FieldItem;

namespace Bubble::Mechanics::Logic {

// A special bubble that, set off, throws three axes at cells in view chosen by the level's axe priority;
// each axe wrecks the cell it lands on.
class MagicAxes final : public MechanicBase, public Base::IActivatableByTouch {
public:
    static constexpr int kAxes = 3;

    std::string_view ClassName() const override { return "MagicAxes"; }
    void OnBoosterBlast(BlastContext& blast) override { blast.SetOff(); }
    void OnCoverStruck(BlastContext& blast) override { blast.FreeFromCover(); }
    void OnGiftOpened(BlastContext& blast) override { blast.layer->Activate(); }
    void Init(Mechanic& wrapper) override;
    // Throws the axes when a search finds targets, then the layer goes with the default destruction.
    void Activate(std::function<void()> OnComplete) override;

    // The manager's draw over the level's axe priorities, anew on every read.
    std::string Priority() const;
    // The positions of the cells in view the axes may be thrown at, by the first search in the order of one
    // drawn priority that finds any; empty when none does. Cells topped by bandit bubbles or extra moves
    // are never chosen.
    std::vector<ItemPosition> SearchTargets() const;
};

// What a landing axe does to the cell it reaches.
void StrikeByAxe(FieldItem& cell);

}  // namespace Bubble::Mechanics::Logic
