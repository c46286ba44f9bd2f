/*
 * Runs one tutorial at a time, step by step, over the island or level scene. StartTutorial loads
 * the list, marks it started and shows the first step through DoStep. A tap, a target or a timer
 * leads to NextStep, which clears the old step with CompleteStep and shows the following one.
 * After the last step CompleteTutorial records the result and StopTutorial clears the state and
 * calls the end callback. IsActive, _currentTutorial and _currentStep are shared by all of these
 * and have to change together.
 */
#include "tutorial/FUEManager.h"

#include <algorithm>

#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/interfaces/IIslandScene.h"
#include "core/interfaces/ILevelScene.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace FUE::Core {

namespace {

template <class T>
T* SceneService() {
    const ::Core* core = ::Core::Instance();
    return core ? core->Service<T>() : nullptr;
}

bool ActiveSceneIs(const char* name) {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->name() == name;
}

}  // namespace

// A key still on the started list while nothing runs belongs to a tutorial that was cut off. Keys
// waiting for a delayed save are finished, so they are passed over. Call it only while no tutorial
// is active, or the running one would be reported as skipped.
void FUEManager::CheckSkippedTutorials() {
    if (!_dataController) return;
    const std::vector<std::string> started = _dataController->GetStartedTutorials();
    const std::vector<std::string> waiting =
        _dataController->GetStoredTutorials().value_or(std::vector<std::string>{});
    for (const std::string& key : started) {
        if (std::find(waiting.begin(), waiting.end(), key) != waiting.end()) continue;
        if (_fueAnalytics) _fueAnalytics->FUEWasSkipped(key);
        _dataController->RemoveStartedTutorial(key);
    }
}

bool FUEManager::StartTutorial(const std::string& key, std::function<void()> onEnd) {
    if (!IsActive) CheckSkippedTutorials();
    std::optional<TutorialData> data;
    if (!key.empty() && _dataController && !_dataController->IsCompleted(key))
        data = _dataController->LoadFromJSON(key);
    // With nothing to show, the caller's callback still runs, so code waiting for the end goes on.
    // A tutorial already running is left untouched.
    if (!data || data->stepsData.empty()) {
        if (data) Engine::Debug::LogError("[FUE] The step list of " + key + " has no step");
        if (onEnd) onEnd();
        ReleaseCamera();
        return true;
    }
    if (IsActive) StopTutorial();
    _dataController->SaveAsStarted(key);
    _currentTutorial = std::move(data);
    _currentStep = 0;
    CloseAllUIWindows();
    IsActive = true;
    // The camera is taken only if nobody else froze it; frozeCamera_ records that, so
    // ReleaseCamera does not lift another owner's freeze.
    if (IIslandScene* island = SceneService<IIslandScene>(); island && !island->IsCameraFrozen()) {
        island->SetCameraFrozen(true);
        frozeCamera_ = true;
    }
    // Set only after the old tutorial was stopped above, because StopTutorial takes and clears
    // this field.
    _tutorialEndedCallback = std::move(onEnd);
    DoStep(_currentTutorial->stepsData.front());
    if (_fueAnalytics) _fueAnalytics->FUEWasStarted(key);
    Engine::Debug::Log("[FUE] Tutorial with key: " + key + " started");
    return true;
}

void FUEManager::DoStep(const TutorialData::StepData& step) {
    // The action is handed to other components and may fire late, so it checks its reference to
    // the manager before calling it.
    const Action next = [self = Engine::Ref<FUEManager>(this)] {
        if (self) self->NextStep();
    };
    if (_fueAnalytics) _fueAnalytics->FUEStepWasStarted(Key(), _currentStep);
    if (step.hideHUD && !step.ignoreHUD) HideHUD(true);
    if (step.hideWorld && _bgController) _bgController->ShowBG();
    if (_bgController) {
        // The first match wins: a tap anywhere advances, otherwise input is blocked outright,
        // otherwise only the centre is opened.
        if (step.clickAnywhere)
            _bgController->BlockInput(next);
        else if (step.blockInput)
            _bgController->BlockInput({});
        else if (step.allowCenterInput)
            _bgController->AllowCenterInput(true);
    }
    if (step.waitTime > 0) {
        // A timed step blocks input unless a tap may also advance it; then whichever comes first,
        // tap or timer, moves on.
        if (!step.clickAnywhere && _bgController) _bgController->BlockInput({});
        _nextStepRoutine = StartRoutine(AdvanceAfter(step.waitTime));
    }
    if (_popupController)
        _popupController->ShowPopup(step.popupKey, step.marginFromBottom, step.showConfirmBtn);
    PauseGameInBubbleScene(true);
    if (!step.targetKeys.empty() && _targetController) {
        _targetController->ShowTargets(step.targetKeys, step.targetsToClick, step.targetPulse, next);
        std::vector<std::string> pointed;
        // Flags pair with keys by index: for keys A, B, C with only the last two flagged, the
        // pointer goes to B and C while all three are shown as targets.
        for (std::size_t i = 0; i < step.targetKeys.size(); ++i)
            if (FlagAt(step.targetsToPoint, i)) pointed.push_back(step.targetKeys[i]);
        _targetController->PointOnTargets(pointed, step.pointerType, step.pointerScale, step.pointerAction,
                                          step.pointerYOffset, step.pointerAngle);
    }
    if (!step.cameraTargetKey.empty() && _targetController) {
        _targetController->CameraOnTarget(step.cameraTargetKey);
        if (!step.cameraPointerType.empty())
            _targetController->PointOnTargets({step.cameraTargetKey}, step.cameraPointerType,
                                              step.pointerScale, step.pointerAction, step.pointerYOffset,
                                              step.pointerAngle);
    }
    if (!step.menuCommand.empty()) {
        if (_gameMenuManager) _gameMenuManager->DoCommand(step.menuCommand);
        // Drops the waitTime timer started above, which would otherwise advance a second time. A
        // step with a wait of 3 seconds and a command therefore moves on after 1 second.
        StopAllRoutines();
        _nextStepRoutine = StartRoutine(AdvanceAfter(1.0f));
    }
    if (step.closeAllUI) CloseAllUIWindows();
}

Engine::Routine FUEManager::AdvanceAfter(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    NextStep();
}

void FUEManager::NextStep() {
    if (!IsActive || !_currentTutorial) return;
    const std::vector<TutorialData::StepData>& steps = _currentTutorial->stepsData;
    const std::size_t at = static_cast<std::size_t>(_currentStep);
    // With three steps, index 2 gives 3 >= 3 and ends the tutorial; index 1 still has a step to go
    // to.
    if (at + 1 >= steps.size()) {
        CompleteTutorial();
        return;
    }
    CompleteStep(steps[at], &steps[at + 1]);
    ++_currentStep;
    DoStep(steps[at + 1]);
}

// The next step is passed in so that whatever both steps use stays up without flicker: the
// background if both hide the world, the hidden HUD, and the popup if the next one has a key. A
// null next means the tutorial is ending and background and popup are taken down in any case.
void FUEManager::CompleteStep(const TutorialData::StepData& step, const TutorialData::StepData* next) {
    if (_fueAnalytics) _fueAnalytics->FUEStepCompleted(Key(), _currentStep);
    if (_bgController && (!next || (step.hideWorld && !next->hideWorld))) _bgController->HideBG();
    PauseGameInBubbleScene(false);
    if (!step.ignoreHUD && (!next || !next->hideHUD)) HideHUD(false);
    if (_bgController) {
        _bgController->AllowCenterInput(false);
        _bgController->UnlockInput();
    }
    if (step.waitTime > 0 && _nextStepRoutine.IsRunning()) StopRoutine(_nextStepRoutine);
    if (_popupController && (!next || next->popupKey.empty())) _popupController->HidePopup();
    if (_targetController) {
        _targetController->HideTargets();
        _targetController->ReleaseCamera();
    }
}

void FUEManager::CompleteTutorial() {
    if (!_currentTutorial) return;
    const std::string key = _currentTutorial->key;
    if (_currentTutorial->delayedSave) {
        // Neither the completion nor its analytics go out now; both wait for
        // SaveAllCompletedTutorials.
        _dataController->StoreCompletedTutorial(key);
    } else {
        Engine::Debug::Log("[FUE] Complete tutorial with key: " + key);
        _dataController->SaveAsComplete(key);
        if (_fueAnalytics) {
            _fueAnalytics->FUEWasEnded(key);
            // Asked after the save above so that this tutorial counts as well.
            if (_dataController->IsAllTutorialsCompleted()) _fueAnalytics->LastFUEWasCompleted(key);
        }
    }
    // The result has to be recorded first: the end callback may start another tutorial, whose
    // check for skipped ones would otherwise find this key still open.
    StopTutorial();
    if (ActiveSceneIs(SceneNames::kLevel))
        if (ILevelScene* level = SceneService<ILevelScene>()) level->AddBoosterToTutorial();
}

// Stopping records no completion. Called on its own, as when another tutorial replaces this one,
// it leaves the key on the started list, and a later CheckSkippedTutorials reports it as skipped.
void FUEManager::StopTutorial() {
    if (!IsActive) return;
    if (_currentTutorial) {
        const std::size_t at = static_cast<std::size_t>(_currentStep);
        if (at < _currentTutorial->stepsData.size()) CompleteStep(_currentTutorial->stepsData[at], nullptr);
        _currentTutorial.reset();
    }
    IsActive = false;
    // State is cleared and the callback moved out before the call, so a tutorial started inside it
    // is not overwritten on return.
    std::function<void()> callback = std::move(_tutorialEndedCallback);
    _tutorialEndedCallback = nullptr;
    if (callback) callback();
    // Comes after the callback: if that started a new tutorial, IsActive is true again and the
    // camera stays frozen throughout.
    ReleaseCamera();
}

void FUEManager::SkipTutorial() {
    // A skip by this route counts as a completion and is recorded like one.
    if (IsActive) CompleteTutorial();
}

void FUEManager::SaveAllCompletedTutorials() {
    if (!_dataController) return;
    const std::optional<std::vector<std::string>> stored = _dataController->GetStoredTutorials();
    if (!stored) return;
    for (const std::string& key : *stored) {
        // Without analytics only the reports are left out; the save below still runs.
        if (!_fueAnalytics) break;
        _fueAnalytics->FUEWasEnded(key);
        if (_dataController->IsAllTutorialsCompleted()) _fueAnalytics->LastFUEWasCompleted(key);
    }
    _dataController->SaveAllStoredTutorials();
}

void FUEManager::HideHUD(bool hide) {
    IIslandScene* island = SceneService<IIslandScene>();
    // The island's HUD is used only while that scene is active and has its windows; in other cases
    // the call goes to the level's top panel, if there is a level.
    if (island && island->HasWindows() && ActiveSceneIs(SceneNames::kIsland)) {
        if (hide)
            island->HideHUD();
        else
            island->ShowHUD();
        return;
    }
    if (ILevelScene* level = SceneService<ILevelScene>()) level->ShowTopPanel(!hide);
}

void FUEManager::PauseGameInBubbleScene(bool pause) {
    if (!ActiveSceneIs(SceneNames::kLevel)) return;
    if (ILevelScene* level = SceneService<ILevelScene>()) level->PauseForTutorial(pause, false);
}

void FUEManager::CloseAllUIWindows() {
    if (IIslandScene* island = SceneService<IIslandScene>(); island && island->HasWindows())
        island->CloseAllOpenedWindow();
    for (const WindowToClose& window : _windowsToClose)
        if (window.isCompletelyOpen && window.close && window.isCompletelyOpen()) window.close();
}

void FUEManager::ReleaseCamera() {
    if (!frozeCamera_ || IsActive) return;
    IIslandScene* island = SceneService<IIslandScene>();
    // An open window keeps the camera frozen. The flag stays set, so a later call can still
    // release it.
    if (island && island->IsWindowOpen()) return;
    frozeCamera_ = false;
    if (island) island->SetCameraFrozen(false);
}

}  // namespace FUE::Core
