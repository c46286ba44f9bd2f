#pragma once

#include <memory>
#include <vector>

#include "bubble/mechanics/MechanicBase.h"

namespace Bubble::Mechanics::Logic {

// A cell of a bandit (boss), made from a "Bandit" record of the level file; it matches nothing, reacts to
// the landing shot's touch, and takes the bandit's colour. Activating one activates the whole bandit.
class BanditBubbles : public MechanicBase, public Base::IActivatableByTouch, public Base::IColorizable {
public:
    BanditBubbles(int color, int group) : color(color), group(group) {}
    // From the bandit record {"id", "type", "color"}; a missing key reads as 0.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "BanditBubbles"; }
    void OnBoosterBlast(BlastContext& blast) override { blast.SetOff(); }
    void OnBanditBlast(BlastContext& blast) override { blast.layer->Activate(); }
    bool TakesLightMagic(bool /*turtlesGoal*/) const override { return false; }
    int Color() const override { return color; }
    void Color(int value) override { color = value; }
    int Group() const override { return group; }
    // The cell's generated colour (for a group of 0 or more), then the graphics; the bandit sets its own
    // colour when it is placed.
    void SetColor() override;
    void SetColor(int) override { SetColor(); }
    // Every layer of the bandit is activated once, then this one goes.
    void Activate(std::function<void()> OnComplete) override;

    int color;
    int group;
    // The layers of the bandit this one belongs to, itself included; empty until the bandit is placed and
    // once it has been hit.
    std::vector<std::weak_ptr<Base::Mechanic>> bubblesInBandit;
};

}  // namespace Bubble::Mechanics::Logic
