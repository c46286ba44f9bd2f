#include "tutorial/TutorialCanvas.h"

#include <memory>

#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "tutorial/FUEDataController.h"
#include "tutorial/FUESystem.h"
#include "tutorial/TargetFinderByPath.h"
#include "tutorial/TutorialStorage.h"

namespace FUE {

namespace {

void Log(const std::string& line) {
    Engine::Debug::Log("[x] FUECanvas >> " + line);
}

std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
    return text;
}

std::string Number(float value) {
    std::string text = std::to_string(value);
    return text.substr(0, text.find('.') + 3);
}

TutorialLoaderImpl::Texts Texts(const char* folder) {
    const auto texts = Engine::Resources::LoadAll<Engine::TextAsset>(folder);
    return {texts.begin(), texts.end()};
}

// The element's own click: its button's, else the first button's among its children.
void Click(Engine::GameObject& target) {
    auto* button = target.GetComponent<Engine::UI::Button>();
    if (!button) button = target.GetComponentInChildren<Engine::UI::Button>();
    if (button) button->onClick().Raise();
}

}  // namespace

void BGControllerStandIn::ShowBG() {
    Log("ShowBG");
}

void BGControllerStandIn::HideBG() {
    Log("HideBG");
}

void BGControllerStandIn::BlockInput(Core::Action clickAction) {
    Log(clickAction ? "BlockInput: a touch advances" : "BlockInput");
    _clickOnBlockerAction = std::move(clickAction);
}

void BGControllerStandIn::UnlockInput() {
    _clickOnBlockerAction = nullptr;
}

void BGControllerStandIn::AllowCenterInput(bool allow) {
    if (allow) Log("AllowCenterInput");
}

void BGControllerStandIn::ClickOnBlocker() {
    const Core::Action action = _clickOnBlockerAction;
    if (action) action();
}

void PopupControllerStandIn::ShowPopup(const std::string& popupKey, float marginFromBottom, bool confirmBtn) {
    if (popupKey.empty()) return;
    Log("ShowPopup " + popupKey + " at " + Number(marginFromBottom) + (confirmBtn ? ", with confirm" : ""));
    open_ = true;
    confirmBtn_ = confirmBtn;
}

void PopupControllerStandIn::HidePopup() {
    if (open_) Log("HidePopup");
    open_ = confirmBtn_ = false;
}

void PopupControllerStandIn::Confirm() {
    if (HasConfirm() && _manager) _manager->NextStep();
}

void TargetControllerStandIn::ShowTargets(const std::vector<std::string>& targetKeys,
                                          const std::vector<bool>& clickOnTargets, const std::vector<bool>&,
                                          Core::Action clickOnTargetAction) {
    if (targetKeys.empty()) return;
    Log("ShowTargets " + Joined(targetKeys));
    _activeTargetsList.clear();
    const std::vector<Engine::GameObject*> targets =
        _targetFinder ? _targetFinder->GetTargets(targetKeys) : std::vector<Engine::GameObject*>();
    bool missingClick = false;
    for (std::size_t i = 0; i < targetKeys.size(); ++i) {
        if (targetKeys[i].empty()) continue;
        Engine::GameObject* target = i < targets.size() ? targets[i] : nullptr;
        const bool click = Core::FlagAt(clickOnTargets, i);
        if (!target) {
            Engine::Debug::LogError("FUE Target not found. Target key: " + targetKeys[i]);
            missingClick = missingClick || click;
            continue;
        }
        _activeTargetsList.push_back({targetKeys[i], target, click});
    }
    clickAction_ = std::move(clickOnTargetAction);
    if (missingClick) {
        Engine::Debug::LogError("[FUE] Stop Tutorial!");
        StartRoutine(RaiseStop());
    }
}

Engine::Routine TargetControllerStandIn::RaiseStop() {
    co_await Engine::NextFrame();
    _stopTutorialEvent.Raise();
}

void TargetControllerStandIn::PointOnTargets(const std::vector<std::string>& targetsKeys,
                                             const std::string& pointerType, float, const std::string&, float,
                                             float) {
    if (targetsKeys.empty() || pointerType.empty()) return;
    Log("PointOnTargets " + Joined(targetsKeys) + " with " + pointerType);
}

void TargetControllerStandIn::StopPointing() {}

void TargetControllerStandIn::CameraOnTarget(const std::string& targetKey) {
    Log("CameraOnTarget " + targetKey);
}

void TargetControllerStandIn::ReleaseCamera() {}

void TargetControllerStandIn::HideTargets() {
    _activeTargetsList.clear();
    clickAction_ = nullptr;
}

std::optional<std::string> TargetControllerStandIn::ClickableTarget() const {
    for (const Highlight& highlight : _activeTargetsList)
        if (highlight.click && highlight.target) return highlight.key;
    return std::nullopt;
}

void TargetControllerStandIn::ClickOnTarget() {
    for (const Highlight& highlight : _activeTargetsList) {
        if (!highlight.click || !highlight.target) continue;
        // The element's click may end the tutorial and clear the highlights.
        const Core::Action action = clickAction_;
        Click(*highlight.target.Get());
        if (action) action();
        return;
    }
}

void GameMenuManagerStandIn::DoCommand(const std::string& command) {
    Log("DoCommand " + command);
}

void GameMenuManagerStandIn::CloseAll() {
    Log("CloseAll");
}

void FUEAnalyticsStandIn::FUEWasStarted(const std::string& key) {
    Log("FUEWasStarted " + key);
}

void FUEAnalyticsStandIn::FUEWasEnded(const std::string& key) {
    Log("FUEWasEnded " + key);
}

void FUEAnalyticsStandIn::LastFUEWasCompleted(const std::string& key) {
    Log("LastFUEWasCompleted " + key);
}

void FUEAnalyticsStandIn::FUEWasSkipped(const std::string& key) {
    Log("FUEWasSkipped " + key);
}

void FUEAnalyticsStandIn::FUEStepWasStarted(const std::string& key, int stepNumber) {
    Log("FUEStepWasStarted " + key + " " + std::to_string(stepNumber));
}

void FUEAnalyticsStandIn::FUEStepCompleted(const std::string& key, int stepNumber) {
    Log("FUEStepCompleted " + key + " " + std::to_string(stepNumber));
}

Engine::GameObject& TutorialCanvas::Build() {
    // Disabled while assembled: the manager's enabling reports skipped tutorials through its parts.
    Engine::GameObject* canvas = Engine::GameObject::Create(kName);
    canvas->SetActive(false);
    auto* loader = canvas->AddComponent<TutorialLoaderImpl>();
    loader->_metaTutorials = Texts(kMetaFolder);
    loader->_coreTutorials = Texts(kCoreFolder);
    loader->_cycleTutorials = Texts(kCycleFolder);
    auto* data = canvas->AddComponent<Core::FUEDataController>();
    data->_loader = loader;
    data->_saver = canvas->AddComponent<TutorialSaverImpl>();
    canvas->AddComponent<VisualTutorialLoaderImpl>();
    auto* manager = canvas->AddComponent<Core::FUEManager>();
    manager->_dataController = data;
    manager->_bgController = canvas->AddComponent<BGControllerStandIn>();
    manager->_gameMenuManager = canvas->AddComponent<GameMenuManagerStandIn>();
    auto* popup = canvas->AddComponent<PopupControllerStandIn>();
    popup->_manager = manager;
    manager->_popupController = popup;
    auto* targets = canvas->AddComponent<TargetControllerStandIn>();
    targets->_targetFinder = canvas->AddComponent<TargetFinderByPath>();
    targets->_stopTutorialEvent.Subscribe([manager = Engine::Ref<Core::FUEManager>(manager)] {
        if (manager) manager->StopTutorial();
    });
    manager->_targetController = targets;
    manager->_fueAnalytics = canvas->AddComponent<FUEAnalyticsStandIn>();
    canvas->SetActive(true);
    return *canvas;
}

void TutorialAutoplay::Step() {
    Core::FUEManager* manager = FUESystem::FUEManager();
    if (!manager || !manager->IsActive) {
        step_ = -1;
        return;
    }
    const std::string key = manager->Key();
    if (key != key_ || manager->CurrentStep() != step_) {
        key_ = key;
        step_ = manager->CurrentStep();
        shownAt_ = Engine::Time::time();
        return;
    }
    if (Engine::Time::time() - shownAt_ < kReadSeconds) return;
    auto* popup = dynamic_cast<PopupControllerStandIn*>(manager->_popupController.Get());
    auto* targets = dynamic_cast<TargetControllerStandIn*>(manager->_targetController.Get());
    auto* background = dynamic_cast<BGControllerStandIn*>(manager->_bgController.Get());
    // Logged before the end is taken: the next step, or the tutorial's end, logs after it.
    const std::string line = "[x] norvanes >> " + key_ + " step " + std::to_string(step_) + ": ";
    step_ = -1;
    if (popup && popup->HasConfirm()) {
        Engine::Debug::Log(line + "confirm");
        popup->Confirm();
    } else if (const auto target = targets ? targets->ClickableTarget() : std::nullopt) {
        Engine::Debug::Log(line + "target " + *target);
        targets->ClickOnTarget();
    } else if (background && background->TakesTouch()) {
        Engine::Debug::Log(line + "touch");
        background->ClickOnBlocker();
    } else {
        step_ = manager->CurrentStep();
    }
}

}  // namespace FUE
