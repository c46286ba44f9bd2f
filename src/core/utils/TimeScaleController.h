#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Slider.h"

// Debug slider for the engine's time scale.
class TimeScaleController : public Engine::Component {
public:
    // Sets the time scale to the value, clamped to 1..1000.
    void SetTimeScale(float value);
    // Time scale and slider back to 1.
    void SetDefaultTimeScale();

    Engine::Ref<Engine::UI::Slider> timeScaleSlider;

protected:
    void OnEnable() override;
    // Removes every listener of the slider.
    void OnDisable() override;
};
