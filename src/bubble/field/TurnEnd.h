#pragma once

#include <functional>

#include "engine/Routine.h"
#include "engine/tween/Tween.h"

class FieldController;

// The end of a turn after the pop wave (the fall checks, the flyers' wait, the goal's update), the field's
// scrolling and the initial scroll of a level start. Its routines and tweens run on the field, so that they
// end with the field's attempt.
class TurnEnd {
public:
    explicit TurnEnd(FieldController& field) : field_(field) {}

    // One frame later the fall check, then the flyers wait, the second fall check, the goal's update and the
    // scroll.
    void Start();
    // The kite's line services and the scroll once the flyers have landed, on a kite level.
    void AfterKiteFlyers();
    void ScrollAfterLanding(std::function<void()> onComplete);
    // Scrolls (unless the field's isFieldUpdated is clear), then onComplete.
    void Scroll(std::function<void()> onComplete);
    // The rest of the move once the field has moved: the gun's colours and hand, the bandits' colours, the
    // per-move subscribers and, a moment later, the turn opening again.
    void Complete();
    // The initial scroll of a level start, skipped by a touch.
    void InitialScroll(std::function<void()> onComplete);
    // The field root's height after the scroll of this turn.
    float ScrollTarget(bool withCS) const;

private:
    Engine::Routine AfterWave();
    void AfterFallCheck();
    Engine::Routine WaitForFlyers(std::function<void()> onComplete);
    Engine::Routine OpenAfterWait();
    // Tweens the root's height to the target at the scroll speed.
    Engine::Tween ScrollTo(float target, std::function<void()> onComplete);
    void InitialScrollTween(std::function<void()> onComplete);
    Engine::Routine WaitForSkip(std::function<void()> onComplete, float target);
    // At the end of the level's first scroll.
    static void SettleHeap();

    FieldController& field_;
};
