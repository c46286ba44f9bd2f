#include "shell/UISceneLoadingScreen.h"

#include <cmath>
#include <utility>

#include "bubble/level/SessionAssistant.h"
#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SeaSoundManager.h"
#include "core/localization/Language.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "island/CameraController.h"
#include "shell/IslandChecks.h"
#include "shell/SceneLoader.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"

namespace {

constexpr const char* kOwner = "UISceneLoadingScreen";

void SetCameraEnabled(const Engine::Ref<Engine::Camera>& camera, bool enabled) {
    if (camera) camera->SetEnabled(enabled);
}

}  // namespace

float BaseLoadingMode::GetProgressValue() const {
    return SceneLoader::GetSceneLoadingProgressValue();
}

std::string BaseLoadingMode::GetProgressText() const {
    return std::to_string(static_cast<int>(std::lround(GetProgressValue() * 100))) + " %";
}

std::string KeyedLoadingMode::GetLoadingStartAnimationText() const {
    return Language::Get(startKey_, "Common");
}

std::string KeyedLoadingMode::GetLoadingEndAnimationText() const {
    return Language::Get(endKey_, "Common");
}

UISceneLoadingScreen::UISceneLoadingScreen() {
    _loadingModes[LoadingMode::Default] = std::make_unique<DefaultLoadingMode>();
    _loadingModes[LoadingMode::Resources] = std::make_unique<ResourcesLoadingMode>();
    _loadingModes[LoadingMode::Locations] = std::make_unique<LocationsLoadingMode>();
}

void UISceneLoadingScreen::Init() {
    UIBaseWindow::Init();
    _currentLoadingMode = LoadingMode::Default;
}

void UISceneLoadingScreen::ShowLoadingScreen(std::function<void()> readyCallback) {
    _OnReadyToLoad = std::move(readyCallback);
    OpenWindow();
}

void UISceneLoadingScreen::OpenWindow() {
    UIBaseWindow::OpenWindow([this] { OnReadyToLoad(); });
    ChangeCanvasMatch(true);
    AnimateLoadingText();
    PlayLoadingAudio();
    StopRoutine(_openDelay);
    _openDelay = StartRoutine(OpenWindowDelay());
}

void UISceneLoadingScreen::OnReadyToLoad() {
    SwitchState(WindowState::Open);
    if (auto ready = std::exchange(_OnReadyToLoad, nullptr)) ready();
}

void UISceneLoadingScreen::ChangeLoadingMode(LoadingMode mode) {
    if (mode == _currentLoadingMode) return;
    _currentLoadingMode = mode;
    if (IsWindowVisible()) AnimateLoadingText();
}

void UISceneLoadingScreen::DestroyWindow() {
    UIMainController::Instance()->DestroyWindow<UISceneLoadingScreen>();
}

void UISceneLoadingScreen::AnimateLoadingText() {
    // The caption's two texts are read; no caption is drawn between them.
    const BaseLoadingMode& mode = *_loadingModes.at(_currentLoadingMode);
    (void)mode.GetLoadingStartAnimationText();
    (void)mode.GetLoadingEndAnimationText();
}

void UISceneLoadingScreen::PlayLoadingAudio() {
    const AudioManager* audio = AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
    if (audio && audio->uiAudioSource && audio->uiAudioSource->enabled() && audioSource && loadingClip)
        audioSource->PlayOneShot(loadingClip, 2.5f);
}

void UISceneLoadingScreen::ChangeCanvasMatch(bool matchHeight) {
    if (!UIMainController::HasInstance()) return;
    if (auto* scaler = UIMainController::Instance()->gameObject().GetComponent<Engine::UI::Canvas>())
        scaler->SetMatchWidthOrHeight(matchHeight ? 1.0f : 0.0f);
}

Engine::Routine UISceneLoadingScreen::OpenWindowDelay() {
    co_await Engine::WaitForSeconds(1.05);
    const AudioManager* audio = AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
    if (audio && audio->uiAudioSource && IslandChecks::IsIslandActive() && SeaSoundManager::HasInstance() &&
        SeaSoundManager::Instance()->audioSource)
        SeaSoundManager::Instance()->audioSource->SetVolume(0);
}

void UISceneLoadingScreen::CloseWindow() {
    // A pending opening delay would silence the sea after a fast return: the closing cancels it.
    StopRoutine(_openDelay);
    SessionAssistant* level = SessionAssistant::Instance();
    if (Core::Instance()->SceneLoader()->CurrentSceneName == SceneNames::kLevel) {
        Engine::SceneManager::SetActiveScene(SceneNames::kLevel);
        if (CameraController* camera = CameraController::Instance())
            SetCameraEnabled(camera->MainCamera(), false);
        if (level) {
            SetCameraEnabled(level->UICamera, true);
            SetCameraEnabled(level->mainCamera, true);
            if (level->music) level->music->Play();
        }
        IslandChecks::CheckAudio(true);
    } else {
        Engine::SceneManager::SetActiveScene(SceneNames::kIsland);
        if (level) {
            SetCameraEnabled(level->UICamera, false);
            SetCameraEnabled(level->mainCamera, false);
        }
        IslandChecks::CheckAudio(true);
        IslandChecks::AddLevelCompletedReminders();
        if (IslandChecks::IsIslandActive()) RunBackOnIslandChecks();
    }
    UIBaseWindow::CloseWindow();
    StartRoutine(DelayedStep(1.5, [this] { ChangeCanvasMatch(false); }));
}

Engine::Routine UISceneLoadingScreen::DelayedStep(double seconds, std::function<void()> step) {
    co_await Engine::WaitForSeconds(seconds);
    step();
}

void UISceneLoadingScreen::RunBackOnIslandChecks() {
    IslandChecks::LogStep(kOwner, "back-on-the-island checks");
    IslandArrival arrival(IslandArrivalKind::BackOnIsland,
                          [this](double seconds, std::function<void()> step) {
                              StartRoutine(DelayedStep(seconds, std::move(step)));
                          });
    arrival.AddModuleChecks();
    arrival.Run(IslandChecks::Order(IslandArrivalKind::BackOnIsland));
}
