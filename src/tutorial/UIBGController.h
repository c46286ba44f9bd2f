#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/TutorialComponents.h"

namespace FUE {

// The dimmed world behind a step, on its own object, and the full-screen touch blocker beside it: a frame
// around a middle piece that can let the touches in the middle of the screen through.
class UIBGController : public Core::BGController {
public:
    static constexpr double kSwitchOffSeconds = 1;

    void ShowBG() override;
    void HideBG() override;
    void BlockInput(Core::Action clickAction) override;
    void UnlockInput() override;
    void AllowCenterInput(bool allow) override;
    // A touch on the blocker.
    void ClickOnBlocker();
    // A touch on the blocker runs an action.
    bool TakesTouch() const { return static_cast<bool>(_clickOnBlockerAction); }

    Engine::Ref<UI::AnimationController> _animationController;
    Engine::Ref<Engine::GameObject> _inputBlocker;
    // The blocker's middle piece, off while touches in the middle of the screen pass through.
    Engine::Ref<Engine::GameObject> _centerInput;
    std::string _hideBGAnimationKey;
    bool Active = false;

private:
    Engine::Routine SwitchOff();

    Engine::RoutineHandle _deactivation;
    Core::Action _clickOnBlockerAction;
};

}  // namespace FUE
