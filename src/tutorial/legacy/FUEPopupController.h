#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace FUE_OLD {

// The legacy tutorial's text popup: a box that scales open and closed around a localised label.
class FUEPopup : public Engine::Component {
public:
    virtual void Open(const std::string& textKey);
    virtual void Close();

    Engine::Ref<Engine::UI::Text> _contentText;
    Engine::Ref<Engine::GameObject> _popupRect;
    float _fadeDuration = 0.3f;
    Engine::Vector3 _closedSize{0, 0, 1};
    Engine::Vector3 _openSize{1, 1, 1};
    bool Busy = false;

private:
    // Scales the box open or closed; a closed popup is hidden once there.
    void Animate(bool open);

    Engine::Tween _scale;
};

}  // namespace FUE_OLD

namespace FUE {

// The popup with an animated illustration per tutorial key and a play button that ends the step.
class VisualFUEPopup : public FUE_OLD::FUEPopup {
public:
    using FUE_OLD::FUEPopup::Open;
    void Open(const std::string& textKey, const std::string& tutorialKey, bool other);
    void Close() override;
    // The play button's action.
    void ClickOnPlay();

    // One object per animated tutorial, named by its key, with an animator whose trigger is that key.
    std::vector<Engine::Ref<Engine::GameObject>> _tutorials;
    Engine::Ref<Engine::GameObject> _playBtn;
    float _timerBeforePlayBtn = 2;

private:
    Engine::Routine ShowPlayButton(float delay);
};

// Shows one of the two popups at a height of the screen and hides the one shown last.
class FUEPopupController : public Engine::Component {
public:
    // The popup's pivot sits at bottomMargin of the screen's height.
    void ShowTextPopup(const std::string& textKey, float bottomMargin);
    void ShowVisualPopup(const std::string& textKey, const std::string& tutorialKey, float bottomMargin,
                         bool other);
    void HidePopup();
    bool Busy() const;

    Engine::Ref<FUE_OLD::FUEPopup> _textPopup;
    Engine::Ref<VisualFUEPopup> _visualPopup;
    bool Active = false;

private:
    // Makes the popup the active one with its pivot at that height; false without it.
    bool Show(FUE_OLD::FUEPopup* popup, float bottomMargin);

    Engine::Ref<FUE_OLD::FUEPopup> _activePopup;
};

}  // namespace FUE
