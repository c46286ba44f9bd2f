#pragma once

#include "bubble/level/CallRecord.h"

// The level's totem, charged by destroyed bubbles. What the field hands it is recorded until the level run
// charges it.
class TotemLogic {
public:
    // The bubbles destroyed in the turn, handed over as the pop wave ends.
    void SetSlider(int count) { sliders.Record(count); }
    // The charge starts again from nothing (a fired totem booster).
    void ResetSlider() { ++resets; }

    CallRecord<int> sliders;
    int resets = 0;
    // The next booster comes with bought extra moves.
    bool isFormAdditionalSteps = false;
};
