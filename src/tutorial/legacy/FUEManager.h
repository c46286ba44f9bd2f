#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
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

    void StartFUE(const std::string& key, std::function<void()> onCompleteCallback);
    void StartCoreFUE(int levelNumber);
    void StopFUE();
    void SkipFUE();
    bool IsFUEActive() const { return _isActive; }
    void CompleteStep();
    void ClickNextStep();
    void ClickAnywhere();
    void SaveAllCompletedTutotrials();
    bool IsComplete(const std::string& key) const;
    bool AllTutorialsCompleted() const;
    std::optional<TutorialData> LoadTutorialWithKey(const std::string& key) const;

    Engine::Ref<FUE::FUETargetController> _targetController;
    Engine::Ref<FUE::FUEPopupController> _popupController;
    Engine::Ref<FUE::FUEPointerController> _pointerController;
    Engine::Ref<FUE::FUEBGController> _bgController;
    Engine::Ref<Engine::GameObject> _clickAnywhereBtn;
    Engine::Ref<Engine::GameObject> _inputBlocker;

private:
    bool _isActive = false;
};

}  // namespace FUE_OLD
