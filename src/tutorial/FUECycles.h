#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/FUEDataController.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/TutorialData.h"

namespace FUE {

// A light hint that blocks nothing: the pointers of a step list, one step after another, each for its wait
// time. A step without a wait stays until the hint is stopped or replaced. Nothing is saved.
class FUECycles : public Engine::Component {
public:
    // Nothing for an empty key, without a data controller or without a step list; a running hint stops
    // first.
    void StartTutorial(const std::string& key);
    void StopTutorial();
    // Hiding stops the pointers; showing points at the current step again with a fresh wait. Only while a
    // hint runs.
    void Hide(bool hide);

    bool IsActive() const { return _active; }
    bool IsHidden() const { return _isHidden; }
    int CurrentStep() const { return _currentStep; }

    Engine::Ref<Core::FUEDataController> _dataController;
    Engine::Ref<Core::TargetController> _targetController;

private:
    void ShowStep(const Core::TutorialData::StepData& step);
    void CompleteStep();
    Engine::Routine WaitStep(float seconds);
    void StopWait();
    void StopPointing();

    bool _active = false;
    bool _isHidden = false;
    std::optional<Core::TutorialData> _currentTutorial;
    Engine::RoutineHandle _waitRoutine;
    int _currentStep = 0;
};

}  // namespace FUE
