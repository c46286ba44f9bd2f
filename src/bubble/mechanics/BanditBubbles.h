#pragma once

#include <memory>
#include <vector>

#include "bubble/mechanics/MechanicBase.h"

namespace Bubble::Mechanics::Logic {

// A bubble of a bandit (boss), made from a "Bandit" record of the level file; it matches nothing and
// reacts to the landing shot's touch.
class BanditBubbles : public MechanicBase, public Base::IActivatableByTouch {
public:
    BanditBubbles(int color, int group) : color(color), group(group) {}
    // From the bandit record {"id", "type", "color"}; a missing key reads as 0.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "BanditBubbles"; }

    int color;
    int group;
    // The bubbles of the bandit this one belongs to.
    std::vector<std::weak_ptr<BanditBubbles>> bubblesInBandit;
};

}  // namespace Bubble::Mechanics::Logic
