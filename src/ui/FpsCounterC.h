#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// The frame-rate label: "FPS - " and the mean of time scale / frame time over each interval, while the
// general settings' debug mode is on; otherwise the label is switched off.
class FpsCounterC : public Engine::Component {
public:
    float accum = 0;
    float frames = 0;
    float timeleft = 0;
    Engine::Ref<Engine::UI::Text> Text;
    float updateInterval = 0.5f;
    bool isEnable = false;

protected:
    void Start() override;
    void Update() override;
};
