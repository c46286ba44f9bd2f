#pragma once

#include "engine/Component.h"

namespace Engine::UI {

// A shine that sweeps once across the graphic on its object: its location runs from 0 to 1 over the
// duration of a play, in scaled time.
class ShineEffect : public Component {
public:
    // Starts a sweep from the beginning.
    void Play(float duration);
    bool IsPlaying() const { return playing_; }
    float location() const { return location_; }
    int plays() const { return plays_; }

protected:
    void Update() override;

private:
    float duration_ = 0;
    float location_ = 0;
    bool playing_ = false;
    int plays_ = 0;
};

}  // namespace Engine::UI
