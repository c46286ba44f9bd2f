#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace FUE {

// The legacy tutorial's dimmed world: a full-screen image faded between two opacities. While shown it takes
// the touches that would reach what lies under it.
class FUEBGController : public Engine::Component {
public:
    void ShowBG();
    void HideBG();
    bool Shown() const { return _bgIsActive; }

    Engine::Ref<Engine::UI::Image> _bgImage;
    float _fadeDuration = 0.3f;
    float _minAlphaValue = 0;
    float _maxAlphaValue = 0.75f;

private:
    // The first use: the image hidden and letting touches through.
    void Initialize();
    void Switch(bool show);

    Engine::Tween _fade;
    bool _bgIsActive = false;
    bool _initialized = false;
};

}  // namespace FUE
