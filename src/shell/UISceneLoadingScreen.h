#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "ui/UIBaseWindow.h"

// What the loading curtain says it loads.
class BaseLoadingMode {
public:
    virtual ~BaseLoadingMode() = default;
    virtual std::string GetLoadingStartAnimationText() const = 0;
    virtual std::string GetLoadingEndAnimationText() const = 0;
    virtual float GetProgressValue() const;
    // "{0} %" with the value times 100.
    virtual std::string GetProgressText() const;
};

// A mode by its two text keys of sheet "Common".
class KeyedLoadingMode : public BaseLoadingMode {
public:
    KeyedLoadingMode(std::string startKey, std::string endKey)
        : startKey_(std::move(startKey)), endKey_(std::move(endKey)) {}
    std::string GetLoadingStartAnimationText() const override;
    std::string GetLoadingEndAnimationText() const override;

private:
    std::string startKey_;
    std::string endKey_;
};

class DefaultLoadingMode : public KeyedLoadingMode {
public:
    DefaultLoadingMode() : KeyedLoadingMode("LoadingScreen.Loading...", "LoadingScreen.Loading") {}
};
class ResourcesLoadingMode : public KeyedLoadingMode {
public:
    ResourcesLoadingMode()
        : KeyedLoadingMode("LoadingScreen.ResourcesLoading...", "LoadingScreen.ResourcesLoading") {}
};
class LocationsLoadingMode : public KeyedLoadingMode {
public:
    LocationsLoadingMode()
        : KeyedLoadingMode("LoadingScreen.LocationsLoading...", "LoadingScreen.LocationsLoading") {}
};

// The loading curtain, a window of the persistent manager, never destroyed. Its ready step runs once the
// opening has finished; its closing activates the scene arrived in and, on the island, runs the
// back-on-the-island checks.
class UISceneLoadingScreen : public UIBaseWindow {
public:
    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;

    enum class LoadingMode { Default = 0, Resources = 1, Locations = 2 };

    UISceneLoadingScreen();

    void Init() override;
    // Stores the ready step (replacing one not yet run) and opens.
    void ShowLoadingScreen(std::function<void()> readyCallback);
    void OpenWindow() override;
    void CloseWindow() override;
    // State Open, then the stored ready step once.
    void OnReadyToLoad();
    void ChangeLoadingMode(LoadingMode mode);
    void SwitchSate(int state) { SwitchState(state != 0 ? WindowState::Closed : WindowState::Open); }
    void KillLoadingTween() {}
    void DestroyWindow();

    // Plays the loading sound.
    Engine::Ref<Engine::AudioSource> audioSource;
    std::shared_ptr<const Engine::AudioClip> loadingClip;

private:
    void AnimateLoadingText();
    void PlayLoadingAudio();
    void ChangeCanvasMatch(bool matchHeight);
    void RunBackOnIslandChecks();
    Engine::Routine OpenWindowDelay();
    Engine::Routine DelayedStep(double seconds, std::function<void()> step);

    LoadingMode _currentLoadingMode = LoadingMode::Default;
    std::function<void()> _OnReadyToLoad;
    std::map<LoadingMode, std::unique_ptr<BaseLoadingMode>> _loadingModes;
    Engine::RoutineHandle _openDelay;
};
