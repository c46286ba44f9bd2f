#include <algorithm>
#include <cmath>

#include "bubble/field/FieldController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/mechanics/MechanicManager.h"
#include "engine/Heap.h"
#include "engine/Input.h"
#include "engine/Log.h"

// The end of a turn after the pop wave, the field's scrolling and the initial scroll of a level start.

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

bool PointerHeld() {
    return Engine::Input::GetMouseButton(0) || Engine::Input::touchCount() > 0;
}

}  // namespace

std::function<void()> FieldController::ForAttempt(std::function<void()> callback) const {
    return [field = Engine::Ref<FieldController>(const_cast<FieldController*>(this)), made = _attempt,
            callback = std::move(callback)] {
        if (field && field->_attempt == made && callback) callback();
    };
}

bool FieldController::ShotFlying() const {
    return shotInFlight && shotInFlight->transform().parent() != &transform();
}

bool FieldController::AwaitsShot(int line, int row) const {
    return shotLanding == ItemPosition{line, row} && ShotFlying();
}

void FieldController::EndAttempt() {
    ++_attempt;
    StopAllRoutines();
    if (gun) gun->StopHandAnimations();
    Engine::Tweens::Kill(gameObject());
    for (const auto& slots : _itemsDict)
        for (const auto& item : slots)
            if (item && item->TR()) Engine::Tweens::Kill(*item->TR());
    // Falling cells may have left the grid with the trimmed lines; their falls are stopped with the routines.
    const std::vector<FieldItemPtr> falling = std::move(freeItems);
    freeItems.clear();
    for (const auto& item : falling) {
        if (!item) continue;
        if (item->TR()) Engine::Tweens::Kill(*item->TR());
        if (!item->IsDestroyed()) item->DestroyImmidiate(true);
    }
    // A landed shot is a cell of the grid; one still flying is not.
    if (ShotFlying()) Engine::Destroy(*shotInFlight);
    shotInFlight = nullptr;
    isTurnRunning = false;
    moveTween = {};
    waitForCS = {};
    ActivatedCS = 0;
    isCSActivated = false;
    _waveFlag = false;
    isShowAnim = false;
    chain.clear();
    if (MM) MM->touchChainMech.clear();
    normBubbles.clear();
    isBoosterActive = false;
}

TurnState::Phase FieldController::TurnPhase() const {
    const TurnState::Phase now = _turn.Now();
    return now == TurnState::Phase::Ready && gun && gun->isAIMing ? TurnState::Phase::Aiming : now;
}

void FieldController::Hold(std::string_view reason) {
    if (_turn.Hold(reason))
        Engine::Debug::Log("[x] FieldController >> the turn is held by \"" + std::string(reason) + "\" (" +
                           ToString(TurnPhase()) + ")");
}

void FieldController::Release(std::string_view reason) {
    if (!_turn.Release(reason)) return;
    const std::string rest = _turn.Holders().empty() ? "" : "; still held by " + _turn.Holders();
    Engine::Debug::Log("[x] FieldController >> \"" + std::string(reason) + "\" releases the turn (" +
                       ToString(TurnPhase()) + ")" + rest);
}

void FieldController::OpenPlay() {
    _turn.Enter(TurnState::Phase::Ready);
}

void FieldController::EffectRuns() {
    _turn.Enter(TurnState::Phase::Popping);
}

void FieldController::EndPlay() {
    _turn.Enter(TurnState::Phase::Ended);
}

void FieldController::UpdateField() {
    DropCadr();
}

void FieldController::DropCadr() {
    StartRoutine(DropCadrRoutine());
}

Engine::Routine FieldController::DropCadrRoutine() {
    _turn.Enter(TurnState::Phase::Falling);
    co_await Engine::EndOfFrame();
    // A pop wave started meanwhile ends the turn itself (a bandit beaten as the shot lands).
    if (_waveFlag) co_return;
    FreeItemsFall(ForAttempt([this] { AfterFallCheck(); }));
}

void FieldController::AfterFallCheck() {
    RemoveAllNullItems();
    const bool kite = GoalKind() == Bubble::Target::TargetType::Kite;
    if (!kite) TryCreateNewFieldLine(LinesCount());
    if (waitForCS.IsRunning()) StopRoutine(waitForCS);
    if (kite) {
        waitForCS = StartRoutine(WaitForCS([this] { WaitForUpdateTarget(); }));
    } else {
        waitForCS = StartRoutine(
            WaitForCS([this] { FreeItemsFall(ForAttempt([this] { Events.GoalProgress.Raise(); })); }));
    }
    DestroyBubblesCount = 0;
}

Engine::Routine FieldController::WaitForCS(std::function<void()> onComplete) {
    while (ActivatedCS > 0) co_await Engine::EndOfFrame();
    co_await Engine::WaitForSeconds(kFlyersGrace);
    onComplete();
}

void FieldController::WaitForUpdateTarget() {
    TryCreateNewFieldLine(LinesCount());
    UpdateConnections();
    MoveAfterApplyNewItem([this] { Events.GoalProgress.Raise(); });
}

void FieldController::MoveAfterApplyNewItem(std::function<void()> onComplete) {
    _turn.Enter(TurnState::Phase::Scrolling);
    ScrollTo(ScrollTarget(isCSActivated), [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        isCSActivated = false;
    });
}

float FieldController::ScrollTarget(bool withCS) const {
    const int lines = LinesCount();
    const int counted = withCS ? lines + 1 : lines;
    const float height = LevelScene::kLineHeight * static_cast<float>(counted) + kRestHeight -
                         (counted > visibleLinesCount ? kViewLinesHeight
                                                      : LevelScene::kLineHeight * static_cast<float>(lines));
    return height <= kRestHeight ? kLowRest : height;
}

Engine::Tween FieldController::ScrollTo(float target, std::function<void()> onComplete) {
    const float seconds = std::abs(target - transform().position().y) / kScrollSpeed;
    return Engine::Tweens::MoveY(transform(), target, seconds).OnComplete(ForAttempt(std::move(onComplete)));
}

void FieldController::MoveField() {
    MoveFieldMethod([this] { MoveComplete(); });
}

void FieldController::MoveFieldMethod(std::function<void()> onComplete) {
    // The end of a turn scrolls; a field at rest stays ready while it moves.
    if (!_turn.Settled()) _turn.Enter(TurnState::Phase::Scrolling);
    if (!isFieldUpdated) {
        if (onComplete) onComplete();
        isFieldUpdated = true;
        return;
    }
    isFieldUpdated = false;
    ScrollTo(ScrollTarget(isCSActivated), [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        isFieldUpdated = true;
        isCSActivated = false;
    });
}

void FieldController::MoveComplete() {
    isTurnRunning = false;
    Events.TurnEnded.Raise();
    if (gun) GetUpdatedColors(gun->avaliableColors);
    DestroyBubblesCount = 0;
    if (gun && !gun->isBeBooster) gun->UpdateCurrentUISprite(true);
    if (_parts) _parts->ChangeBanditColours();
    if (gun) {
        const auto lastMove = [this] {
            if (gun->StepsCount() != 0) return;
            if (gun->shotBubble) gun->shotBubble->SetActive(false);
            gun->ResetHandRotation();
        };
        if (gun->VisibleElements.empty()) {
            lastMove();
        } else if (gun->BoosterInHand()) {
            DestroyBubblesCount = 0;
            gun->isBeBooster = false;
        } else {
            if (gun->isBeBooster) {
                gun->isSpecialBooster = false;
                gun->isBeBooster = false;
                gun->UpdateCurrentUISprite(true);
            }
            lastMove();
        }
    }
    // The out-of-moves flow, the charging totem and the reached goal keep the field from play past the wait.
    StartRoutine(WaitWorSecond());
    OnFieldMoveComplete.Raise();
}

Engine::Routine FieldController::WaitWorSecond() {
    co_await Engine::WaitForSeconds(kReadyWait);
    _turn.Enter(TurnState::Phase::Ready);
}

void FieldController::InitialMove(std::function<void()> onComplete) {
    const float target = ScrollTarget(false);
    isFieldUpdated = false;
    StartRoutine(WaitForSkip(onComplete, target));
    InitialMoveMethod([onComplete] {
        if (onComplete) onComplete();
    });
}

void FieldController::InitialMoveMethod(std::function<void()> onComplete) {
    auto finish = [this, onComplete = std::move(onComplete)] {
        SettleHeap();
        OpenPlay();
        onComplete();
        isFieldUpdated = true;
    };
    if (isFieldUpdated) {
        finish();
        return;
    }
    const float seconds = LevelScene::kLineHeight * static_cast<float>(LinesCount()) / kInitialLinesPerSecond;
    moveTween =
        Engine::Tweens::MoveY(transform(), ScrollTarget(false), seconds).OnComplete(ForAttempt(finish));
}

void FieldController::SettleHeap() {
    // The level before is freed and this one made by now: the allocator merges the freed blocks here rather
    // than in the first shot's frame.
    Engine::Heap::Settle();
}

Engine::Routine FieldController::WaitForSkip(std::function<void()> onComplete, float target) {
    while (!isFieldUpdated) {
        co_await Engine::NextFrame();
        if (isFieldUpdated || isClicked || !PointerHeld()) continue;
        isClicked = true;
        moveTween.Kill();
        isFieldUpdated = true;
        moveTween = Engine::Tweens::MoveY(transform(), target, kSkipSeconds)
                        .OnComplete(ForAttempt([this, onComplete = std::move(onComplete)] {
                            SettleHeap();
                            if (onComplete) onComplete();
                            isFieldUpdated = true;
                            OpenPlay();
                        }));
    }
}
