#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/FUEManager.h"
#include "tutorial/TutorialComponents.h"

namespace FUE {

// Stand-ins of the overlay's parts until it draws steps: each logs what it is asked and keeps what ends the
// running step through it, so that a touch (the runner's, a test's) can take that end.
class BGControllerStandIn : public Core::BGController {
public:
    void ShowBG() override;
    void HideBG() override;
    void BlockInput(Core::Action clickAction) override;
    void UnlockInput() override;
    void AllowCenterInput(bool allow) override;

    // The blocker takes a touch that advances the step.
    bool TakesTouch() const { return static_cast<bool>(_clickOnBlockerAction); }
    // A touch on the blocker.
    void ClickOnBlocker();

private:
    Core::Action _clickOnBlockerAction;
};

class PopupControllerStandIn : public Core::PopupController {
public:
    void ShowPopup(const std::string& popupKey, float marginFromBottom, bool confirmBtn) override;
    void HidePopup() override;

    // The open popup shows its confirm button.
    bool HasConfirm() const { return open_ && confirmBtn_; }
    // A press on the confirm button advances the step.
    void Confirm();

    Engine::Ref<Core::FUEManager> _manager;

private:
    bool open_ = false;
    bool confirmBtn_ = false;
};

class TargetControllerStandIn : public Core::TargetController {
public:
    void ShowTargets(const std::vector<std::string>& targetKeys, const std::vector<bool>& clickOnTargets,
                     const std::vector<bool>& pulseTargets, Core::Action clickOnTargetAction) override;
    void PointOnTargets(const std::vector<std::string>& targetsKeys, const std::string& pointerType,
                        float pointerScale, const std::string& pointerAction, float pointerYOffset,
                        float pointerAngle) override;
    void StopPointing() override;
    void CameraOnTarget(const std::string& targetKey) override;
    void ReleaseCamera() override;
    void HideTargets() override;

    // The path of the first highlight whose click advances the step; none when no such highlight is shown.
    std::optional<std::string> ClickableTarget() const;
    // A click on that highlight: the element's own click runs, then the step advances.
    void ClickOnTarget();

    Engine::Ref<UI::TargetFinder> _targetFinder;
    // Raised a frame after a step's clickable target was not found: that click cannot come.
    Engine::Event<> _stopTutorialEvent;

private:
    struct Highlight {
        std::string key;
        Engine::Ref<Engine::GameObject> target;
        bool click = false;
    };
    Engine::Routine RaiseStop();

    std::vector<Highlight> _activeTargetsList;
    Core::Action clickAction_;
};

class GameMenuManagerStandIn : public Core::GameMenuManager {
public:
    void DoCommand(const std::string& command) override;
    void CloseAll() override;
};

class FUEAnalyticsStandIn : public Core::FUEAnalytics {
public:
    void FUEWasStarted(const std::string& key) override;
    void FUEWasEnded(const std::string& key) override;
    void LastFUEWasCompleted(const std::string& key) override;
    void FUEWasSkipped(const std::string& key) override;
    void FUEStepWasStarted(const std::string& key, int stepNumber) override;
    void FUEStepCompleted(const std::string& key, int stepNumber) override;
};

// The tutorial canvas of the island and level scenes: a root object carrying the step engine with its
// bookkeeping, the loader of the shipped step lists, the saver, the illustrations' loader and the overlay's
// stand-ins.
class TutorialCanvas {
public:
    TutorialCanvas() = delete;

    static constexpr const char* kName = "FUECanvas";
    // Built-in resource folders of the island's tutorials, the levels' and the cycle hints'.
    static constexpr const char* kMetaFolder = "Tutorials/Meta";
    static constexpr const char* kCoreFolder = "Tutorials/Core";
    static constexpr const char* kCycleFolder = "Tutorials/Cycle";

    static Engine::GameObject& Build();
};

// Ends each step of the running tutorial as a player would once it has shown a moment, through the step's
// own ends: the popup's confirm, else the first clickable target, else a touch anywhere. A step without any
// of them ends by its wait or its menu command. Logs "[x] norvanes >> KEY step N: END".
class TutorialAutoplay {
public:
    static constexpr double kReadSeconds = 0.5;

    // One look after a frame.
    void Step();

private:
    std::string key_;
    int step_ = -1;
    double shownAt_ = 0;
};

}  // namespace FUE
