#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "tutorial/TutorialComponents.h"

namespace FUE {

// A step's text popup, on its own object. Its rect's vertical anchors glide to the step's margin from the
// bottom of the screen.
class FUEPopup : public Engine::Component {
public:
    static constexpr double kSwitchOffSeconds = 1;
    // Each frame covers this share of the rest of the way: a smooth step at 0.3.
    static constexpr float kGlide = 0.3f * 0.3f * (3 - 2 * 0.3f);

    virtual void OpenPopup(const std::string& textKey, float marginFromBottom, bool confirmBtn);
    virtual void ClosePopup();

    Engine::Ref<UI::FUELocalization> _localization;
    Engine::Ref<UI::AnimationController> _animController;
    Engine::Ref<Engine::GameObject> _confirmBtn;
    std::string _refreshAnimationKey;
    std::string _closePopupAnimationKey;
    Engine::Ref<Engine::UI::Text> _text;
    float _currentBottomMargin = 0.5f;
    float _targetBottomMargin = 0.5f;
    bool IsOpen = false;

protected:
    void OnEnable() override;

private:
    void Update() override;
    Engine::Routine SwitchOff();

    Engine::Transform* _popupRect = nullptr;
};

// The popup with an animated illustration under `_root`.
class FUEVisualPopup : public FUEPopup {
public:
    void OpenPopup(const std::string& textKey, float marginFromBottom, bool confirmBtn) override;
    void ClosePopup() override;

    Engine::Ref<UI::VisualTutorialLoader> _visualTutorialLoader;
    Engine::Ref<Engine::GameObject> _root;
};

// Shows a step's popup: the illustrated one when the key has an illustration, else the text one.
class UIPopupController : public Core::PopupController {
public:
    void ShowPopup(const std::string& popupKey, float marginFromBottom, bool confirmBtn) override;
    void HidePopup() override;
    // A popup is on screen.
    bool Active() const { return static_cast<bool>(_activePopup); }
    // The popup on screen; none while hidden.
    FUEPopup* ActivePopup() const { return _activePopup.Get(); }

    Engine::Ref<UI::VisualTutorialLoader> _visualTutorialLoader;
    Engine::Ref<FUEPopup> _textPopup;
    Engine::Ref<FUEVisualPopup> _visualPopup;

private:
    Engine::Ref<FUEPopup> _activePopup;
};

}  // namespace FUE
