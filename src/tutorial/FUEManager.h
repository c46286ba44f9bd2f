#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/FUEDataController.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/TutorialData.h"

namespace FUE::Core {

// Runs one guided tutorial at a time: each step of its list dims the world, shows a popup, highlights and
// points, moves the island camera, blocks or lets touches through, presses menu buttons, and ends in one
// of its ways; then the next step runs. It acts only through the tutorial canvas's components.
class FUEManager : public Engine::Component {
public:
    // A window the tutorial closes when it starts or a step asks for it; set with the canvas.
    struct WindowToClose {
        std::function<bool()> isCompletelyOpen;
        std::function<void()> close;
    };

    // Starts the tutorial, or calls `onEnd` at once when there is nothing to run (no key, no data, already
    // completed, no step list or no step). A running tutorial is stopped first. True: `onEnd` runs once.
    virtual bool StartTutorial(const std::string& key, std::function<void()> onEnd);
    // Ends the running tutorial without completing it; its end callback runs.
    void StopTutorial();
    // Completes the running tutorial as if its last step had ended.
    void SkipTutorial();
    // Ends the current step and runs the next, or completes the tutorial after the last.
    void NextStep();
    // Commits the tutorials completed with a delayed save.
    void SaveAllCompletedTutorials();

    Engine::Ref<FUEDataController> _dataController;
    Engine::Ref<BGController> _bgController;
    Engine::Ref<GameMenuManager> _gameMenuManager;
    Engine::Ref<PopupController> _popupController;
    Engine::Ref<TargetController> _targetController;
    Engine::Ref<FUEAnalytics> _fueAnalytics;
    std::vector<WindowToClose> _windowsToClose;

    // A guided tutorial runs.
    bool IsActive = false;
    // The running tutorial's key (empty while idle) and its step.
    std::string Key() const { return _currentTutorial ? _currentTutorial->key : std::string(); }
    int CurrentStep() const { return _currentStep; }

protected:
    void OnEnable() override { CheckSkippedTutorials(); }

private:
    // Started tutorials of earlier runs never completed are reported skipped and forgotten; those waiting
    // for a delayed save are left alone.
    void CheckSkippedTutorials();
    void DoStep(const TutorialData::StepData& step);
    void CompleteStep(const TutorialData::StepData& step, const TutorialData::StepData* next);
    void CompleteTutorial();
    void HideHUD(bool hide);
    void PauseGameInBubbleScene(bool pause);
    void CloseAllUIWindows();
    // The island camera the tutorial froze thaws once no tutorial runs and no island window is open.
    void ReleaseCamera();
    Engine::Routine AdvanceAfter(float seconds);

    std::optional<TutorialData> _currentTutorial;
    int _currentStep = 0;
    Engine::RoutineHandle _nextStepRoutine;
    std::function<void()> _tutorialEndedCallback;
    bool frozeCamera_ = false;
};

}  // namespace FUE::Core
