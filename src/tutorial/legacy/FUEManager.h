#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/legacy/TutorialData.h"

namespace FUE {
class FUEBGController;
class FUEPointerController;
class FUEPopupController;
class FUETargetController;
}  // namespace FUE

namespace FUE_OLD {

// Runs one legacy tutorial at a time over the island or a level, step by step, and records the finished ones
// in the player's save. It lives on a tutorial canvas made from a built-in template on first use.
class FUEManager : public Engine::Component {
public:
    // A listener's arguments: the tutorial's key and the active scene's build index.
    using Listener = std::function<void(const std::string&, int)>;

    // The engine, made on first use; raised when the canvas template has no engine.
    static FUEManager& Instance();
    static void ListenToFUEStart(Listener listener);
    static void ListenToFUEEnd(Listener listener);
    static void ListenToFUESkipped(Listener listener);
    static void ListenToLastFUECompleted(Listener listener);
    static bool HasUnsavesTutorials();
    // Reports a tutorial that an earlier run left running.
    static void CheckSkippedTutorial();

    // The callback runs once, when the tutorial ends for any reason or at once when it does not start, and
    // always with the engine idle, so that it may start another tutorial.
    void StartFUE(const std::string& key, std::function<void()> onCompleteCallback);
    void StartCoreFUE(int levelNumber);
    void StopFUE();
    void SkipFUE();
    bool IsFUEActive() const { return _isActive; }
    void CompleteStep();
    void ClickNextStep();
    void ClickAnywhere();
    void SaveAllCompletedTutotrials();
    // By whole key, in the save or among this run's held completions.
    bool IsComplete(const std::string& key) const;
    // Every tutorial text of the folder that reads as a tutorial is complete in the save.
    bool AllTutorialsCompleted() const;
    std::optional<TutorialData> LoadTutorialWithKey(const std::string& key) const;
    // The running tutorial's key and step; empty and 0 while idle.
    std::string Key() const { return _currentTutorialData ? _currentTutorialData->key : std::string(); }
    int CurrentStepNumber() const { return _currentStepNumber; }

    Engine::Ref<FUE::FUETargetController> _targetController;
    Engine::Ref<FUE::FUEPopupController> _popupController;
    Engine::Ref<FUE::FUEPointerController> _pointerController;
    Engine::Ref<FUE::FUEBGController> _bgController;
    Engine::Ref<Engine::GameObject> _clickAnywhereBtn;
    Engine::Ref<Engine::GameObject> _inputBlocker;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    using StepData = TutorialData::StepData;

    void Begin(TutorialData data, std::function<void()> onCompleteCallback);
    // Runs the current step once the next fixed update has passed; one such wait at a time.
    void RunStepAfterDelay();
    Engine::Routine DelayedStep();
    void RunStep();
    void RunUIStep(const StepData& step);
    void RunMetaSceneStep(const StepData& step);
    void RunBubbleSceneStep(const StepData& step);
    // The step's targets, each path excluding the objects found before it.
    static std::vector<Engine::GameObject*> FindTargets(const StepData& step);
    void PointAt(const StepData& step, const std::vector<Engine::GameObject*>& targets);
    void LightUp(const StepData& step, const std::vector<Engine::GameObject*>& targets);
    Engine::Routine CompleteAfter(float seconds);
    void StopWait();
    void ClearStep(bool immediately);
    void CompleteFUE();
    void SaveAsComplete(const std::string& key);
    // The running tutorial and the held completions to the skip listener; then both forgotten, unsaved.
    void ReportUnfinished();

    std::function<void()> _onCompleteAction;
    std::optional<TutorialData> _currentTutorialData;
    int _currentStepNumber = 0;
    bool _isActive = false;
    Engine::RoutineHandle _stepRoutine;
    Engine::RoutineHandle _delayRoutine;
    // The cut-scene runner's flag while a Press step holds the runner; none while none does.
    std::optional<bool> _actionManagerRunning;
};

}  // namespace FUE_OLD
