/*
 * Plays a hint as a chain of timed steps: ShowStep points at the targets and starts the wait,
 * WaitStep ends in CompleteStep, and that shows the next step or stops the hint.
 */
#include "tutorial/FUECycles.h"

#include "engine/Log.h"

namespace FUE {

void FUECycles::StartTutorial(const std::string& key) {
    if (key.empty() || !_dataController) return;
    std::optional<Core::TutorialData> tutorial = _dataController->LoadFromJSON(key);
    if (!tutorial || tutorial->stepsData.empty()) return;
    // Stopping comes after the new list has loaded, so a bad key leaves the running hint alone,
    // and before the assignment below, which StopTutorial would wipe.
    if (_active) StopTutorial();
    _currentStep = 0;
    _currentTutorial = std::move(tutorial);
    ShowStep(_currentTutorial->stepsData.front());
    Engine::Debug::Log("[FUE] Cycle tutorial with key: " + key + " started");
    _active = true;
    _isHidden = false;
}

void FUECycles::StopTutorial() {
    if (_currentTutorial) {
        StopPointing();
        _currentTutorial.reset();
    }
    _active = false;
    _isHidden = false;
    StopWait();
}

void FUECycles::Hide(bool hide) {
    if (!_active || !_currentTutorial) return;
    if (hide)
        StopPointing();
    else
        ShowStep(_currentTutorial->stepsData[static_cast<std::size_t>(_currentStep)]);
    _isHidden = hide;
}

void FUECycles::ShowStep(const Core::TutorialData::StepData& step) {
    if (step.waitTime > 0) {
        StopWait();
        _waitRoutine = StartRoutine(WaitStep(step.waitTime), "cycle step");
    }
    if (!step.targetKeys.empty() && _targetController)
        _targetController->PointOnTargets(step.targetKeys, step.pointerType, step.pointerScale,
                                          step.pointerAction, step.pointerYOffset, step.pointerAngle);
}

Engine::Routine FUECycles::WaitStep(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // The handle is dropped first because CompleteStep can reach StopWait, which would otherwise
    // stop the very routine that is running.
    _waitRoutine = {};
    CompleteStep();
}

void FUECycles::CompleteStep() {
    if (!_currentTutorial) return;
    StopPointing();
    if (static_cast<std::size_t>(_currentStep) + 1 >= _currentTutorial->stepsData.size()) {
        _currentTutorial.reset();
        StopTutorial();
        return;
    }
    ++_currentStep;
    // Hiding does not stop a wait already running, so the hint can move on by one step unseen;
    // that step's own wait starts only when Hide(false) shows it.
    if (!_isHidden) ShowStep(_currentTutorial->stepsData[static_cast<std::size_t>(_currentStep)]);
}

void FUECycles::StopWait() {
    if (_waitRoutine) StopRoutine(_waitRoutine);
    _waitRoutine = {};
}

void FUECycles::StopPointing() {
    if (_targetController) _targetController->StopPointing();
}

}  // namespace FUE
