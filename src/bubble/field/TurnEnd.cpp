/*
 * Carries the field from the last pop to the next shot: loose cells fall, flyers land, the goal is
 * told, the root scrolls and the phase opens again. Start leads through AfterWave and
 * AfterFallCheck to the GoalProgress event, each step being a callback or routine set going by the
 * one before it. The steps share state on the FieldController: the turn phase, isCSActivated,
 * which adds a line to the scroll target, and isFieldUpdated, which a running Scroll keeps clear
 * and which ends the wait for a skip when set.
 */
#include "bubble/field/TurnEnd.h"

#include <cmath>

#include "bubble/field/FieldController.h"
#include "bubble/field/LevelScene.h"
#include "engine/Heap.h"
#include "engine/Input.h"

namespace {

// Height units per second of a turn's scroll.
constexpr float kScrollSpeed = 5;
// The initial scroll takes 0.875 s per ten lines; its skip 0.5 s.
constexpr float kInitialLinesPerSecond = 10;
constexpr float kSkipSeconds = 0.5f;
// Waits after the last flyer has landed and before the field is ready again.
constexpr float kFlyersGrace = 0.1f;
constexpr float kReadyWait = 0.1f;
// Where the field rests when all its lines are in view, and the height of the view's lines.
constexpr float kRestHeight = 15.5f;
constexpr float kLowRest = 15;
constexpr float kViewLinesHeight = LevelScene::kLineHeight * FieldController::visibleLinesCount;

// Asks for the current state and not for a change, so a press that began before the skip wait
// counts too.
bool PointerHeld() {
    return Engine::Input::GetMouseButton(0) || Engine::Input::touchCount() > 0;
}

}  // namespace

void TurnEnd::Start() {
    field_.StartRoutine(AfterWave());
}

Engine::Routine TurnEnd::AfterWave() {
    field_._turn.Enter(TurnState::Phase::Falling);
    co_await Engine::EndOfFrame();
    // A pop wave started meanwhile ends the turn itself (a bandit beaten as the shot lands).
    if (field_._waveFlag) co_return;
    field_.FreeItemsFall(field_.ForAttempt([this] { AfterFallCheck(); }));
}

void TurnEnd::AfterFallCheck() {
    FieldController& field = field_;
    field.RemoveAllNullItems();
    const bool kite = field.GoalKind() == Bubble::Target::TargetType::Kite;
    // On a kite level the new line has to wait until the flyers have landed; AfterKiteFlyers adds
    // it then.
    if (!kite) field.TryCreateNewFieldLine(field.LinesCount());
    // Stopping the earlier wait keeps one flyers' wait at a time; two would run the second fall
    // check and raise GoalProgress twice.
    if (field.waitForCS.IsRunning()) field.StopRoutine(field.waitForCS);
    if (kite) {
        field.waitForCS = field.StartRoutine(WaitForFlyers([this] { AfterKiteFlyers(); }));
    } else {
        field.waitForCS = field.StartRoutine(WaitForFlyers([this] {
            field_.FreeItemsFall(field_.ForAttempt([this] { field_.Events.GoalProgress.Raise(); }));
        }));
    }
    FieldController::DestroyBubblesCount = 0;
}

// The callback is taken by value because the coroutine outlives the call that starts it. It must
// not be empty. A count already at 0 still costs the grace wait.
Engine::Routine TurnEnd::WaitForFlyers(std::function<void()> onComplete) {
    while (field_.ActivatedCS > 0) co_await Engine::EndOfFrame();
    co_await Engine::WaitForSeconds(kFlyersGrace);
    onComplete();
}

void TurnEnd::AfterKiteFlyers() {
    field_.TryCreateNewFieldLine(field_.LinesCount());
    field_.UpdateConnections();
    ScrollAfterLanding([this] { field_.Events.GoalProgress.Raise(); });
}

void TurnEnd::ScrollAfterLanding(std::function<void()> onComplete) {
    field_._turn.Enter(TurnState::Phase::Scrolling);
    ScrollTo(ScrollTarget(field_.isCSActivated), [this, onComplete = std::move(onComplete)] {
        // The callback runs before isCSActivated is cleared, so it still sees whether this scroll
        // counted the extra line.
        if (onComplete) onComplete();
        field_.isCSActivated = false;
    });
}

// When more lines are counted than the view holds, each one beyond it adds a line height to 15.5:
// two beyond rest at 15.5 plus two line heights. With fewer, the line heights cancel out to 15.5,
// which is returned as 15, unless withCS leaves one line height over.
float TurnEnd::ScrollTarget(bool withCS) const {
    const int lines = field_.LinesCount();
    const int counted = withCS ? lines + 1 : lines;
    const float height =
        LevelScene::kLineHeight * static_cast<float>(counted) + kRestHeight -
        (counted > FieldController::visibleLinesCount ? kViewLinesHeight
                                                      : LevelScene::kLineHeight * static_cast<float>(lines));
    return height <= kRestHeight ? kLowRest : height;
}

// The speed is constant, so the time follows the distance: 2.5 units take 0.5 s and 10 units take
// 2 s.
Engine::Tween TurnEnd::ScrollTo(float target, std::function<void()> onComplete) {
    Engine::Transform& root = field_.transform();
    const float seconds = std::abs(target - root.position().y) / kScrollSpeed;
    return Engine::Tweens::MoveY(root, target, seconds).OnComplete(field_.ForAttempt(std::move(onComplete)));
}

void TurnEnd::Scroll(std::function<void()> onComplete) {
    // The end of a turn scrolls; a field at rest stays ready while it moves.
    if (!field_._turn.Settled()) field_._turn.Enter(TurnState::Phase::Scrolling);
    // With the flag clear nothing is tweened: onComplete runs at once and the flag is set, so the
    // next call scrolls.
    if (!field_.isFieldUpdated) {
        if (onComplete) onComplete();
        field_.isFieldUpdated = true;
        return;
    }
    field_.isFieldUpdated = false;
    ScrollTo(ScrollTarget(field_.isCSActivated), [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        field_.isFieldUpdated = true;
        field_.isCSActivated = false;
    });
}

void TurnEnd::Complete() {
    FieldController& field = field_;
    field.isTurnRunning = false;
    field.Events.TurnEnded.Raise();
    GunController* gun = field.gun.Get();
    if (gun) field.GetUpdatedColors(gun->avaliableColors);
    FieldController::DestroyBubblesCount = 0;
    if (gun && !gun->isBeBooster) gun->UpdateCurrentUISprite(true);
    if (field._parts) field._parts->ChangeBanditColours();
    if (gun) {
        const auto lastMove = [gun] {
            if (gun->StepsCount() != 0) return;
            if (gun->shotBubble) gun->shotBubble->SetActive(false);
            gun->ResetHandRotation();
        };
        if (gun->VisibleElements.empty()) {
            lastMove();
        } else if (gun->BoosterInHand()) {
            FieldController::DestroyBubblesCount = 0;
            gun->isBeBooster = false;
        } else {
            // The refresh above was passed over while isBeBooster was set, so it is made here once
            // the flags are cleared.
            if (gun->isBeBooster) {
                gun->isSpecialBooster = false;
                gun->isBeBooster = false;
                gun->UpdateCurrentUISprite(true);
            }
            lastMove();
        }
    }
    // The out-of-moves flow, the charging totem and the reached goal keep the field from play past the wait.
    field.StartRoutine(OpenAfterWait());
    field.OnFieldMoveComplete.Raise();
}

Engine::Routine TurnEnd::OpenAfterWait() {
    co_await Engine::WaitForSeconds(kReadyWait);
    // Has no effect once the phase is Ended, which Enter does not leave before a Reset.
    field_._turn.Enter(TurnState::Phase::Ready);
}

void TurnEnd::InitialScroll(std::function<void()> onComplete) {
    const float target = ScrollTarget(false);
    // Cleared before both calls below: WaitForSkip loops only while it is clear, and
    // InitialScrollTween finishes at once, without a tween, when it is set.
    field_.isFieldUpdated = false;
    field_.StartRoutine(WaitForSkip(onComplete, target));
    InitialScrollTween([onComplete] {
        if (onComplete) onComplete();
    });
}

void TurnEnd::InitialScrollTween(std::function<void()> onComplete) {
    auto finish = [this, onComplete = std::move(onComplete)] {
        SettleHeap();
        field_.OpenPlay();
        onComplete();
        field_.isFieldUpdated = true;
    };
    if (field_.isFieldUpdated) {
        finish();
        return;
    }
    const float seconds =
        LevelScene::kLineHeight * static_cast<float>(field_.LinesCount()) / kInitialLinesPerSecond;
    field_.moveTween = Engine::Tweens::MoveY(field_.transform(), ScrollTarget(false), seconds)
                           .OnComplete(field_.ForAttempt(finish));
}

void TurnEnd::SettleHeap() {
    // The level before is freed and this one made by now: the allocator merges the freed blocks here rather
    // than in the first shot's frame.
    Engine::Heap::Settle();
}

Engine::Routine TurnEnd::WaitForSkip(std::function<void()> onComplete, float target) {
    FieldController& field = field_;
    while (!field.isFieldUpdated) {
        co_await Engine::NextFrame();
        if (field.isFieldUpdated || field.isClicked || !PointerHeld()) continue;
        field.isClicked = true;
        field.moveTween.Kill();
        // Setting the flag here ends the loop, so the skip happens once and onComplete is moved
        // from only once.
        field.isFieldUpdated = true;
        field.moveTween = Engine::Tweens::MoveY(field.transform(), target, kSkipSeconds)
                              .OnComplete(field.ForAttempt([this, onComplete = std::move(onComplete)] {
                                  SettleHeap();
                                  if (onComplete) onComplete();
                                  field_.isFieldUpdated = true;
                                  field_.OpenPlay();
                              }));
    }
}
