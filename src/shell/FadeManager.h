/*
 * Keeps the state of a single fade, so a new Fade() call replaces the running one.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

// Fades a full-screen image from transparent white to a colour (showing) or back (hiding).
class FadeManager : public Engine::Component {
public:
    static FadeManager* Instance() { return _instance.Get(); }

    void Fade(bool showing, float duration);
    void Fade(bool showing, float duration, Engine::Color color);

    Engine::Ref<Engine::UI::Image> FadeImage;

protected:
    // The component that awoke last becomes the instance.
    void Awake() override { _instance = this; }
    void Update() override;

private:
    static inline Engine::Ref<FadeManager> _instance;
    bool _isInTransition = false;
    // Blend position: 0 is transparent white, 1 is _color. The last step may overshoot either end.
    float _transition = 0;
    bool _isShowing = false;
    float _duration = 0;
    // Kept between fades: the overload without a colour reuses the last one given.
    Engine::Color _color = Engine::Color::black();
};
