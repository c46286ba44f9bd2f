/*
 * Keeps the turn's phase, its holds and the number of the current level attempt, and passes the
 * steps at the end of a turn on to _turnEnd. EndAttempt raises the attempt number before anything
 * else, so callbacks wrapped earlier by ForAttempt do nothing when they still arrive. It then
 * stops routines and tweens before it resets the state they work on.
 */
#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/MechanicManager.h"
#include "engine/Log.h"

// The turn's state and holds, the level attempt, and the end of a turn (TurnEnd).

std::function<void()> FieldController::ForAttempt(std::function<void()> callback) const {
    // The attempt number is copied at wrapping time: a callback wrapped in attempt 3 is skipped
    // once EndAttempt has made it 4. The field is tested first, so that _attempt is not read
    // through an empty reference.
    return [field = Engine::Ref<FieldController>(const_cast<FieldController*>(this)), made = _attempt,
            callback = std::move(callback)] {
        if (field && field->_attempt == made && callback) callback();
    };
}

bool FieldController::ShotFlying() const {
    // shotInFlight may stay set after the landing, so the parent decides: a shot whose object
    // hangs under the field's transform has landed.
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
    for (const auto& slots : _grid.Lines())
        for (const auto& item : slots)
            if (item && item->TR()) Engine::Tweens::Kill(*item->TR());
    // Falling cells may have left the grid with the trimmed lines; their falls are stopped with the routines.
    const std::vector<FieldItemPtr> falling = std::move(freeItems);
    freeItems.clear();
    // The falling cells are walked in a list of their own, so destroying one can't disturb the
    // loop through freeItems.
    for (const auto& item : falling) {
        if (!item) continue;
        if (item->TR()) Engine::Tweens::Kill(*item->TR());
        if (!item->IsDestroyed()) item->DestroyImmidiate(true);
    }
    // A landed shot is a cell of the grid; one still flying is not.
    if (ShotFlying()) Engine::Destroy(*shotInFlight);
    // Cleared only after the test above, which needs the pointer to tell a flying shot from a
    // landed one.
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
    // Aiming is not a stored phase: it is Ready while the gun aims, so it ends by itself when
    // isAIMing falls.
    return now == TurnState::Phase::Ready && gun && gun->isAIMing ? TurnState::Phase::Aiming : now;
}

void FieldController::Hold(std::string_view reason) {
    if (_turn.Hold(reason))
        Engine::Debug::Log("[x] FieldController >> the turn is held by \"" + std::string(reason) + "\" (" +
                           ToString(TurnPhase()) + ")");
}

void FieldController::Release(std::string_view reason) {
    // A reason that releases nothing ends here and leaves no log entry.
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
    _turnEnd.Start();
}

void FieldController::WaitForUpdateTarget() {
    _turnEnd.AfterKiteFlyers();
}

void FieldController::MoveAfterApplyNewItem(std::function<void()> onComplete) {
    _turnEnd.ScrollAfterLanding(std::move(onComplete));
}

float FieldController::ScrollTarget(bool withCS) const {
    return _turnEnd.ScrollTarget(withCS);
}

void FieldController::MoveField() {
    MoveFieldMethod([this] { MoveComplete(); });
}

void FieldController::MoveFieldMethod(std::function<void()> onComplete) {
    _turnEnd.Scroll(std::move(onComplete));
}

void FieldController::MoveComplete() {
    _turnEnd.Complete();
}

void FieldController::InitialMove(std::function<void()> onComplete) {
    _turnEnd.InitialScroll(std::move(onComplete));
}
