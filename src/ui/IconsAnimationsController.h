#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/SlotIcon.h"

namespace Norvanes::InterfaceAnimations {

// The island HUD's two endless attention cycles: the main one over the top, left and right icons, the bottom
// one over the bottom icons, one icon after another in scaled time. Reward popups stop them while they are
// open.
class IconsAnimationsController : public Engine::Component {
public:
    // Starts both cycles unless they run.
    void StartAnimationsCicle();
    // Stops both cycles; icon animations already playing run to their end.
    void StopAnimationsCycle();
    // The left and right icon columns shown and taking touches, or hidden and not.
    void ShowCenterIcons();
    void HideCenterIcons();

    bool IsCycling() const { return _isCycling; }

    std::vector<Engine::Ref<SlotIcon>> _iconsTop;
    std::vector<Engine::Ref<SlotIcon>> _iconsLeft;
    std::vector<Engine::Ref<SlotIcon>> _iconsRight;
    std::vector<Engine::Ref<SlotIcon>> _iconsBottom;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroupLeft;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroupRight;

private:
    static constexpr float kCycleDelay = 3;

    Engine::Routine MainCycle(float delay);
    Engine::Routine BottomCycle(float delay);
    Engine::Routine PlayEach(const std::vector<Engine::Ref<SlotIcon>>& icons);
    void SetCenterIcons(bool shown);

    Engine::RoutineHandle _mainCycle;
    Engine::RoutineHandle _bottomCycle;
    bool _isCycling = false;
};

}  // namespace Norvanes::InterfaceAnimations
