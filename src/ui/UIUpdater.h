#pragma once

#include <functional>

#include "engine/Component.h"

// A repeating timer: calls its action every `delay` seconds of scaled time while enabled. The first call
// comes one period after StartUpdater (never at once); a period of 0 calls it every frame.
class UIUpdater : public Engine::Component {
public:
    // Stores the action and the period and enables the component.
    void StartUpdater(std::function<void()> updateAction, float delay);
    // Forgets the action and disables the component.
    void StopUpdater();

protected:
    void Update() override;

private:
    std::function<void()> _updateAction;
    float _startDelay = 0;
    float _delay = 0;
};
