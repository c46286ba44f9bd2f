#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// A progress bar over a slider, with an optional percentage label.
class UIProgressBar : public Engine::Component {
public:
    // The maximum becomes maxValue; the old and new values are clamped to 0..maxValue and the bar shows the
    // new one, gliding over 0.6 s from the old one with needAnimation. isFull is not used.
    void SetData(int maxValue, int needValue, int oldValue, bool needAnimation, bool isFull);
    // The slider's value-changed handler: the label shows the normalised value as a whole percentage.
    void SetValue(Engine::UI::Slider& slider);

    Engine::Ref<Engine::UI::Slider> _slider;
    Engine::Ref<Engine::UI::Text> textElement;

private:
    Engine::UI::Slider* Slider();
};
