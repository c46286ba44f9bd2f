/*
 * Runs one legacy tutorial at a time, step by step, and records which are done. StartFUE loads the
 * data and Begin stores it and schedules the first step. RunStep sets a step up, its end condition
 * leads to CompleteStep, ClearStep undoes the setup, and the next step is scheduled, until
 * CompleteFUE records the key and StopFUE cleans up. The instance, the listeners and the
 * completions not yet saved are shared by all canvases. Those completions wait until
 * SaveAllCompletedTutotrials writes them or ReportUnfinished reports them as skipped.
 */
#include "tutorial/legacy/FUEManager.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/content/ResourceManager.h"
#include "core/interfaces/IIslandScene.h"
#include "core/interfaces/ILevelScene.h"
#include "core/player_data/StorageController.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "tutorial/TutorialStorage.h"
#include "tutorial/legacy/CoreFUELevelsList.h"
#include "tutorial/legacy/FUEBGController.h"
#include "tutorial/legacy/FUEGameMenuController.h"
#include "tutorial/legacy/FUEParams.h"
#include "tutorial/legacy/FUEPointerController.h"
#include "tutorial/legacy/FUEPopupController.h"
#include "tutorial/legacy/FUETargetController.h"
#include "tutorial/legacy/FUEUtils.h"
#include "tutorial/legacy/TutorialFolder.h"

namespace FUE_OLD {

namespace {

using FUE::FUEParams;
using StepType = FUEParams::FUEStepType;
using EndCondition = FUEParams::FUEStepEndConditionType;

// What the engine keeps across its canvases, until the engine resets.
struct Shared {
    Engine::Ref<FUEManager> instance;
    // Keys of tutorials that were finished but not yet written to the progress, each held once.
    std::optional<std::vector<std::string>> completeButNotSaved;
    FUEManager::Listener onFUEStarted;
    FUEManager::Listener onFUEEnded;
    FUEManager::Listener onFUESkipped;
    FUEManager::Listener lastFUECompleted;
};

Shared& S() {
    static Shared shared;
    // The reset assigns a fresh Shared, which drops the instance, the listeners and the held keys
    // together.
    Engine::Application::AddResetHandler("legacy tutorial", [] { shared = {}; });
    return shared;
}

template <class T>
T* SceneService() {
    // Null without a core, so callers need only one test before they use the service.
    const ::Core* core = ::Core::Instance();
    return core ? core->Service<T>() : nullptr;
}

ProgressData* Progress() {
    const ::Core* core = ::Core::Instance();
    ::StorageController* storage = core ? core->StorageController() : nullptr;
    return storage ? storage->Progress() : nullptr;
}

void SaveAll() {
    if (const ::Core* core = ::Core::Instance(); core && core->StorageController())
        core->StorageController()->SaveAll();
}

std::string ActiveSceneName() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

int ActiveBuildIndex() {
    return SceneNames::BuildIndex(ActiveSceneName());
}

void CloseIslandWindows() {
    if (IIslandScene* island = SceneService<IIslandScene>(); island && island->HasWindows())
        island->CloseAllOpenedWindow();
}

void ShowLevelTopPanel(bool show) {
    ILevelScene* level = SceneService<ILevelScene>();
    // A scene without a level and a level that cannot switch its panel give the same warning.
    if (!level || !level->ShowTopPanel(show))
        Engine::Debug::LogWarning("HUD Controller problem in this scene");
}

// The key and build index of a `startedFUE` text; an index that is no decimal number reads as -1.
std::pair<std::string, int> SplitStarted(std::string_view started) {
    // Reads back what Begin writes: "intro:3" gives "intro" and 3, "intro:3x" gives "intro" and
    // -1, and "intro" alone gives -1 too.
    const std::size_t colon = started.find(':');
    if (colon == std::string_view::npos) return {std::string(started), -1};
    const std::string_view digits = started.substr(colon + 1);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The parser stops at the first character that is no digit without reporting an error: for
    // "3x" it reads 3. Only the check that it reached the end rejects such text.
    if (error != std::errc{} || end != digits.data() + digits.size()) index = -1;
    return {std::string(started.substr(0, colon)), index};
}

}  // namespace

// Builds the canvas on first use and again after it has been destroyed. Throws when no canvas with
// an engine can be made, so the result is always usable.
FUEManager& FUEManager::Instance() {
    Shared& s = S();
    if (!s.instance) {
        const bool island = ActiveSceneName() == SceneNames::kIsland;
        const std::string path =
            island ? FUEParams::META_FUE_PREFAB_RESOURCES_PATH : FUEParams::CORE_FUE_PREFAB_RESOURCES_PATH;
        Engine::GameObject* canvas = Engine::Instantiate(path);
        FUEManager* engine = canvas ? canvas->GetComponent<FUEManager>() : nullptr;
        if (!engine) {
            // A canvas without an engine is removed before the throw, so it does not stay in the
            // scene.
            if (canvas) Engine::Destroy(canvas);
            throw std::runtime_error("Failed loading FUEManager. Check prefab in Resources folder [" + path +
                                     "].");
        }
        // Only the levels' canvas is given a camera here: the level's own if it has one, otherwise
        // the main camera.
        if (!island)
            if (auto* ui = canvas->GetComponent<Engine::UI::Canvas>()) {
                ILevelScene* level = SceneService<ILevelScene>();
                Engine::Camera* camera = level ? level->MainCamera() : nullptr;
                ui->SetWorldCamera(camera ? camera : Engine::Camera::main());
            }
        // An inactive canvas has not woken its engine yet.
        if (!s.instance) s.instance = engine;
    }
    // Repeated on each call, because objects created since the last one may have come after the
    // canvas.
    s.instance->transform().SetAsLastSibling();
    if (!s.completeButNotSaved) s.completeButNotSaved.emplace();
    return *s.instance;
}

// Can run inside the instantiation in Instance, which is why Instance tests the reference again
// afterwards. A second engine destroys its own canvas and leaves the first in place.
void FUEManager::Awake() {
    Shared& s = S();
    if (!s.instance)
        s.instance = this;
    else if (s.instance.Get() != this)
        Engine::Destroy(&gameObject());
}

void FUEManager::OnDestroy() {
    // A second engine going away leaves the first one's held completions alone.
    if (S().instance.Get() != this) return;
    // Reported while this is still the instance: with the reference cleared, a listener that
    // called Instance would build a new canvas.
    ReportUnfinished();
    S().instance = nullptr;
}

void FUEManager::OnApplicationQuit() {
    if (S().instance.Get() == this) ReportUnfinished();
}

// Reports the running tutorial first and then the held completions, and empties all of that state.
// When the application quits and the canvas is destroyed afterwards, the second call therefore has
// nothing left to report.
void FUEManager::ReportUnfinished() {
    Shared& s = S();
    if (s.onFUESkipped) {
        const int index = ActiveBuildIndex();
        // The keys are collected before the first listener call, so a listener that changes the
        // held list does not disturb the loop.
        std::vector<std::string> keys;
        if (_currentTutorialData) keys.push_back(_currentTutorialData->key);
        if (s.completeButNotSaved)
            keys.insert(keys.end(), s.completeButNotSaved->begin(), s.completeButNotSaved->end());
        for (const std::string& key : keys) {
            Engine::Debug::Log("FUE Skipped " + key);
            s.onFUESkipped(key, index);
        }
    }
    StopWait();
    if (_delayRoutine.IsRunning()) StopRoutine(_delayRoutine);
    _currentTutorialData.reset();
    // The completion callback is dropped without being called, unlike in StopFUE.
    _onCompleteAction = nullptr;
    if (s.completeButNotSaved) s.completeButNotSaved->clear();
    _isActive = false;
}

// There is one listener for each event: a new one replaces the last. The same holds for the three
// functions below.
void FUEManager::ListenToFUEStart(Listener listener) {
    S().onFUEStarted = std::move(listener);
}

void FUEManager::ListenToFUEEnd(Listener listener) {
    S().onFUEEnded = std::move(listener);
}

void FUEManager::ListenToFUESkipped(Listener listener) {
    S().onFUESkipped = std::move(listener);
}

void FUEManager::ListenToLastFUECompleted(Listener listener) {
    S().lastFUECompleted = std::move(listener);
}

bool FUEManager::HasUnsavesTutorials() {
    const Shared& s = S();
    return s.completeButNotSaved && !s.completeButNotSaved->empty();
}

// Begin writes `startedFUE` and StopFUE clears it, so text found here belongs to a tutorial that
// did not reach its end. Called while a tutorial is running, this would report that one as
// skipped.
void FUEManager::CheckSkippedTutorial() {
    const Shared& s = S();
    ProgressData* progress = Progress();
    // Without a listener the text is kept, so a later call can still report it.
    if (!s.onFUESkipped || !progress || progress->startedFUE.empty()) return;
    const auto [key, index] = SplitStarted(progress->startedFUE);
    s.onFUESkipped(key, index);
    // Cleared and saved after the report, so the same tutorial is not reported again next time.
    progress->startedFUE.clear();
    SaveAll();
}

std::optional<TutorialData> FUEManager::LoadTutorialWithKey(const std::string& key) const {
    // The authors' folder comes before the built-in tutorials, so an edit plays without a rebuild.
    if (const std::optional<std::string> edited = TutorialFolder::TextOf(key))
        return TutorialData::FromJSON(*edited);
    const std::string path = std::string(FUEParams::FUE_SAVES_FOLDER) + "/" + key;
    const std::shared_ptr<Engine::TextAsset> text = ResourceManager::GetResource<Engine::TextAsset>(path);
    if (!text) {
        Engine::Debug::LogError("There is no Tutorial file with path " + path);
        return std::nullopt;
    }
    return TutorialData::FromJSON(text->Text());
}

// The completion callback runs even when nothing starts, so a caller that waits for it can go on.
// The camera is frozen while the data loads and, if nothing starts, released only if this call
// froze it.
void FUEManager::StartFUE(const std::string& key, std::function<void()> onCompleteCallback) {
    Engine::Debug::Log("StartFUE " + key);
    IIslandScene* island = SceneService<IIslandScene>();
    const bool wasFrozen = island && island->IsCameraFrozen();
    if (island) island->SetCameraFrozen(true);
    std::optional<TutorialData> data = LoadTutorialWithKey(key);
    if (!data) {
        Engine::Debug::LogError("There is no FUE with key: " + key);
    } else if (IsComplete(data->key)) {
        // Already saved or held as complete. This is no error, so nothing is logged. The test uses
        // the key inside the data, not the one that was asked for.
        data.reset();
    } else if (data->stepsData.empty()) {
        Engine::Debug::LogError("There are no steps in FUE with key: " + key);
        data.reset();
    }
    if (data) {
        Begin(std::move(*data), std::move(onCompleteCallback));
        return;
    }
    // Nothing starts: the camera is as it was.
    if (island && !wasFrozen) island->SetCameraFrozen(false);
    if (onCompleteCallback) onCompleteCallback();
}

void FUEManager::Begin(TutorialData data, std::function<void()> onCompleteCallback) {
    // A callback of a stopped tutorial may have started another one.
    while (_isActive) StopFUE();
    // Stored only after the loop, since StopFUE would otherwise take this callback for the old
    // tutorial's and run it.
    _onCompleteAction = std::move(onCompleteCallback);
    _currentTutorialData = std::move(data);
    _currentStepNumber = 0;
    _isActive = true;
    CloseIslandWindows();
    // Copied, because the listener may stop this tutorial and so reset the data.
    const std::string key = _currentTutorialData->key;
    const int index = ActiveBuildIndex();
    if (const Listener& listener = S().onFUEStarted) listener(key, index);
    if (ProgressData* progress = Progress()) {
        // Saved at once, for example as "intro:2", so that CheckSkippedTutorial can still find the
        // tutorial if the session ends in the middle of it.
        progress->startedFUE = key + ":" + std::to_string(index);
        SaveAll();
    }
    RunStepAfterDelay();
}

void FUEManager::StartCoreFUE(int levelNumber) {
    const std::shared_ptr<CoreFUELevelsList> list =
        ResourceManager::GetResource<CoreFUELevelsList>(FUEParams::CORE_FUE_LEVEL_LIST_PATH);
    if (!list) {
        Engine::Debug::LogError("FUE Level List scriptable object is missing!");
        return;
    }
    const std::optional<std::string> key = list->GetFUEKey(levelNumber);
    // A level without an entry is normal and starts nothing.
    if (key && !key->empty()) StartFUE(*key, nullptr);
}

void FUEManager::RunStepAfterDelay() {
    // At most one step is waiting to start; a newer request replaces it.
    if (_delayRoutine.IsRunning()) StopRoutine(_delayRoutine);
    _delayRoutine = StartRoutine(DelayedStep());
}

Engine::Routine FUEManager::DelayedStep() {
    // The wait puts the next step outside the call that ended the last one, such as a button's
    // click handler.
    co_await Engine::WaitForFixedUpdate();
    RunStep();
}

void FUEManager::RunStep() {
    if (!_isActive || !_currentTutorialData) return;
    // A timer left from an earlier step must not complete this one.
    StopWait();
    // The index is in range because StartFUE refuses a tutorial without steps and CompleteStep
    // moves on only while another step follows.
    const StepData& step = _currentTutorialData->stepsData[static_cast<std::size_t>(_currentStepNumber)];
    if (step.endCondition == EndCondition::ClickAnywhere && _clickAnywhereBtn)
        _clickAnywhereBtn->SetActive(true);
    if (step.endCondition == EndCondition::Wait) _stepRoutine = StartRoutine(CompleteAfter(step.waitTime));
    switch (step.stepType) {
        case StepType::UI:
            RunUIStep(step);
            break;
        case StepType::UICommand:
            FUE::FUEGameMenuController::Open(step.openMenuCommand);
            // The clicks are done by now, so the step ends whatever its end condition, and
            // ClearStep stops a timer started above. CompleteStep may also reset the data `step`
            // refers to, so `step` must not be read after it.
            CompleteStep();
            break;
        case StepType::MetaScene:
            RunMetaSceneStep(step);
            break;
        case StepType::BubbleScene:
            RunBubbleSceneStep(step);
            break;
    }
}

// Each lookup is also given the targets found so far. Paths that find nothing are left out, so the
// result can be shorter than the paths and its indexes need not match theirs.
std::vector<Engine::GameObject*> FUEManager::FindTargets(const StepData& step) {
    std::vector<Engine::GameObject*> targets;
    for (const std::string& path : step.targetPaths)
        if (Engine::GameObject* target = FUE::FUEUtils::FindTargetByPath(path, true, &targets))
            targets.push_back(target);
    return targets;
}

void FUEManager::PointAt(const StepData& step, const std::vector<Engine::GameObject*>& targets) {
    if (!_pointerController) return;
    // A step that asks for both pointers gets the arrow.
    if (step.showArrow)
        _pointerController->PointWithArrow(targets, step.pointerScale);
    else if (step.showHand)
        _pointerController->PointWithHand(targets, step.pointerScale);
}

void FUEManager::LightUp(const StepData& step, const std::vector<Engine::GameObject*>& targets) {
    if (!step.targetLightup || !_targetController) return;
    // Left empty unless the step ends with a click on its target, so for other steps a tap on the
    // lit target does not complete them.
    std::function<void()> onClick;
    if (step.endCondition == EndCondition::ClickOnTarget)
        onClick = [self = Engine::Ref<FUEManager>(this)] {
            if (self) self->CompleteStep();
        };
    _targetController->Lightup(targets, step.targetPulse, std::move(onClick));
}

void FUEManager::RunUIStep(const StepData& step) {
    if (step.hideWorld && _bgController) _bgController->ShowBG();
    if (!step.targetPaths.empty()) {
        const std::vector<Engine::GameObject*> targets = FindTargets(step);
        PointAt(step, targets);
        LightUp(step, targets);
    }
    if (!step.popupTextKey.empty() && _popupController)
        _popupController->ShowTextPopup(step.popupTextKey, step.marginFromBottom);
}

void FUEManager::RunMetaSceneStep(const StepData& step) {
    IIslandScene* island = SceneService<IIslandScene>();
    if (island) {
        island->CloseAllOpenedWindow();
        island->HideHUD();
    }
    if (!step.popupTextKey.empty() && _popupController)
        _popupController->ShowTextPopup(step.popupTextKey, step.marginFromBottom);
    // The camera, the input blocker and the press handling below are only for steps that name
    // targets.
    if (step.targetPaths.empty()) return;
    const std::vector<Engine::GameObject*> targets = FindTargets(step);
    PointAt(step, targets);
    if (step.cameraOnTarget) {
        if (island) {
            island->SetCameraFrozen(true);
            // The camera follows the first target that was found; with several targets the others
            // have no say.
            if (!targets.empty()) island->FollowWithCamera(&targets.front()->transform());
        }
        // Stays on until ClearStep, even when no target was found or there is no island.
        if (_inputBlocker) _inputBlocker->SetActive(true);
    }
    if (step.endCondition == EndCondition::Press) {
        if (island) {
            // The cut scene state is kept so that ClearStep can put it back after the press. It
            // stays empty when there is no island.
            _actionManagerRunning = island->IsCutSceneRunning();
            island->SetCutSceneRunning(false);
        }
        if (_targetController)
            _targetController->SetTargetOnPress(targets, [self = Engine::Ref<FUEManager>(this)] {
                if (self) self->CompleteStep();
            });
    }
}

void FUEManager::RunBubbleSceneStep(const StepData& step) {
    if (step.hideWorld && _bgController) _bgController->ShowBG();
    // A visual popup takes the place of the text popup, and its last argument is true only for
    // steps with the end condition Other.
    if (step.visualTutorial) {
        Engine::Debug::Log(step.popupTextKey);
        if (_popupController)
            _popupController->ShowVisualPopup(step.popupTextKey, _currentTutorialData->key,
                                              step.marginFromBottom,
                                              step.endCondition == EndCondition::Other);
    } else if (!step.popupTextKey.empty() && _popupController) {
        _popupController->ShowTextPopup(step.popupTextKey, step.marginFromBottom);
    }
    if (!step.targetPaths.empty()) {
        const std::vector<Engine::GameObject*> targets = FindTargets(step);
        PointAt(step, targets);
        LightUp(step, targets);
    }
    // A step that ends with a click on its target leaves the level running. ClearStep tests the
    // same condition, so each pause is matched by a resume; the two must be changed together.
    if (step.endCondition != EndCondition::ClickOnTarget)
        if (ILevelScene* level = SceneService<ILevelScene>()) level->PauseForTutorial(true, true);
    ShowLevelTopPanel(false);
}

Engine::Routine FUEManager::CompleteAfter(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // The handle is emptied first. Otherwise StopWait, called through CompleteStep and ClearStep,
    // would stop the very routine that is running this code.
    _stepRoutine = {};
    CompleteStep();
}

void FUEManager::StopWait() {
    if (_stepRoutine.IsRunning()) StopRoutine(_stepRoutine);
    _stepRoutine = {};
}

// Undoes RunStep, so what a step type switches on there has to be switched off here. It reads the
// current step and must therefore come before the step number or the data changes. StopFUE can
// call it while the step is scheduled but not yet set up, so each undo has to cope with nothing
// having been done. `immediately` affects only the pointers.
void FUEManager::ClearStep(bool immediately) {
    StopWait();
    if (!_currentTutorialData) return;
    const StepData& step = _currentTutorialData->stepsData[static_cast<std::size_t>(_currentStepNumber)];
    if (_pointerController) _pointerController->StopPointing(immediately);
    if (_popupController) _popupController->HidePopup();
    if (step.endCondition == EndCondition::ClickAnywhere && _clickAnywhereBtn)
        _clickAnywhereBtn->SetActive(false);
    switch (step.stepType) {
        case StepType::UI:
            if (step.hideWorld && _bgController) _bgController->HideBG();
            if (_targetController) _targetController->Lightdown(true);
            break;
        case StepType::UICommand:
            break;
        case StepType::MetaScene: {
            IIslandScene* island = SceneService<IIslandScene>();
            if (step.cameraOnTarget && island) {
                island->SetCameraFrozen(false);
                island->FollowWithCamera(nullptr);
                island->ResetCameraSpeed();
            }
            if (step.endCondition == EndCondition::Press) {
                // Empty when the step found no island or had no target paths, and then the cut
                // scene state was never changed.
                if (island && _actionManagerRunning) island->SetCutSceneRunning(*_actionManagerRunning);
                _actionManagerRunning.reset();
                if (_targetController) _targetController->ClearTargetsEvents();
            }
            // Switched off for each island step, whether or not the step had switched it on.
            if (_inputBlocker) _inputBlocker->SetActive(false);
            break;
        }
        case StepType::BubbleScene:
            if (step.hideWorld && _bgController) _bgController->HideBG();
            if (_targetController) _targetController->Lightdown(true);
            if (step.endCondition != EndCondition::ClickOnTarget)
                if (ILevelScene* level = SceneService<ILevelScene>()) level->PauseForTutorial(false, true);
            ShowLevelTopPanel(true);
            break;
    }
}

void FUEManager::CompleteStep() {
    // A click or callback that arrives after the tutorial has stopped ends here.
    if (!_isActive || !_currentTutorialData) return;
    ClearStep(false);
    // The step number counts from 0: with three steps, completing number 2 gives 2 + 1 >= 3 and
    // ends the tutorial.
    if (static_cast<std::size_t>(_currentStepNumber) + 1 >= _currentTutorialData->stepsData.size()) {
        CompleteFUE();
        return;
    }
    ++_currentStepNumber;
    RunStepAfterDelay();
}

void FUEManager::ClickNextStep() {
    CompleteStep();
}

void FUEManager::ClickAnywhere() {
    if (!_isActive || !_currentTutorialData) return;
    const StepData& step = _currentTutorialData->stepsData[static_cast<std::size_t>(_currentStepNumber)];
    // Tested again at the click, so a click that does not belong to the current step cannot skip
    // it.
    if (step.endCondition == EndCondition::ClickAnywhere) CompleteStep();
}

void FUEManager::CompleteFUE() {
    Engine::Debug::Log("FUE Complete");
    // Copied, because the listeners called by SaveAsComplete may stop the tutorial and reset the
    // data that holds the key.
    const std::string key = _currentTutorialData->key;
    if (_currentTutorialData->saveImmediately) {
        SaveAsComplete(key);
    } else {
        std::optional<std::vector<std::string>>& held = S().completeButNotSaved;
        if (!held) held.emplace();
        // A key already held is not added twice, so it is later saved or reported once.
        if (std::find(held->begin(), held->end(), key) == held->end()) held->push_back(key);
    }
    // Comes after the key is recorded: the completion callback runs in here, and if it asks about
    // this tutorial it must already find it complete.
    StopFUE();
}

// Ends the tutorial without recording it as complete; CompleteFUE does that before calling this.
void FUEManager::StopFUE() {
    if (!_isActive) return;
    // Has to come before the data is reset below, since it needs the current step to know what to
    // undo.
    ClearStep(true);
    if (_delayRoutine.IsRunning()) StopRoutine(_delayRoutine);
    // Taken out of the member so that it is called once, and so that a tutorial started from
    // within it can store its own callback.
    std::function<void()> callback = std::move(_onCompleteAction);
    _onCompleteAction = nullptr;
    _currentTutorialData.reset();
    _currentStepNumber = 0;
    CloseIslandWindows();
    if (ProgressData* progress = Progress()) progress->startedFUE.clear();
    _isActive = false;
    // An open window keeps the camera frozen.
    if (IIslandScene* island = SceneService<IIslandScene>(); island && !island->IsWindowOpen())
        island->SetCameraFrozen(false);
    // Last of all, when the engine is idle again, so the callback may start the next tutorial.
    if (callback) callback();
}

void FUEManager::SkipFUE() {
    // A skipped tutorial is recorded just like a finished one and will not start again.
    if (_isActive) CompleteFUE();
}

void FUEManager::SaveAsComplete(const std::string& key) {
    ProgressData* progress = Progress();
    // A key already in the progress ends the call, so the listeners hear of each completion once.
    if (!progress || FUE::TutorialSaverImpl::Contains(progress->fueProgress, key)) return;
    // Each key is closed by a dot: "intro." becomes "intro.shop." when "shop" is added.
    progress->fueProgress += key + ".";
    SaveAll();
    const Shared& s = S();
    const int index = ActiveBuildIndex();
    if (s.onFUEEnded) s.onFUEEnded(key, index);
    // The key has been added by now, so the last tutorial counts itself when the full set is
    // checked.
    if (s.lastFUECompleted && AllTutorialsCompleted()) s.lastFUECompleted(key, index);
}

void FUEManager::SaveAllCompletedTutotrials() {
    std::optional<std::vector<std::string>>& held = S().completeButNotSaved;
    // The keys are moved out and the list cleared before the first save, because a listener called
    // by SaveAsComplete may add to the held list or read it.
    const std::vector<std::string> keys = held ? std::move(*held) : std::vector<std::string>{};
    if (held) held->clear();
    for (const std::string& key : keys) SaveAsComplete(key);
    Engine::Debug::Log("Save all tutorials");
}

// Completions that are only held count as well, so a finished tutorial does not start again before
// it is saved.
bool FUEManager::IsComplete(const std::string& key) const {
    const ProgressData* progress = Progress();
    if (progress && FUE::TutorialSaverImpl::Contains(progress->fueProgress, key)) return true;
    const std::optional<std::vector<std::string>>& held = S().completeButNotSaved;
    return held && std::find(held->begin(), held->end(), key) != held->end();
}

// Reads and parses each built-in tutorial text on every call. Only saved completions count here,
// not the held ones.
bool FUEManager::AllTutorialsCompleted() const {
    const auto texts = Engine::Resources::LoadAll<Engine::TextAsset>(FUEParams::FUE_SAVES_FOLDER);
    if (texts.empty()) {
        Engine::Debug::LogError(std::string("There is no Tutorials file with path ") +
                                FUEParams::FUE_SAVES_FOLDER);
        return false;
    }
    const ProgressData* progress = Progress();
    const std::string completed = progress ? progress->fueProgress : std::string();
    return std::all_of(texts.begin(), texts.end(), [&](const std::shared_ptr<Engine::TextAsset>& text) {
        const std::optional<TutorialData> tutorial = TutorialData::FromJSON(text->Text());
        // A text that cannot be parsed counts as done, so it does not keep the last completion
        // from being reported.
        return !tutorial || FUE::TutorialSaverImpl::Contains(completed, tutorial->key);
    });
}

}  // namespace FUE_OLD
