/*
 * Starts and stops the ambience on scene changes and, while enabled, checks each frame whether the
 * next clip is due. Two players take turns through a pair of pointers, and one timestamp decides
 * when they swap.
 */
#include "core/audio/AmbientSoundPlayerController.h"

#include <utility>

#include "core/SceneNames.h"
#include "core/audio/AudioManager.h"
#include "engine/Application.h"
#include "engine/Scene.h"

void AmbientSoundPlayerController::Awake() {
    _primaryPlayer = &player1;
    _waitingPlayer = &player2;
    SetEnabled(false);  // runs only from an island start while sound is on
    // The subscription works while the component is disabled, which lets a scene change start it
    // again.
    sceneChanged_ = Engine::SceneManager::activeSceneChanged().Subscribe(
        [this](const std::string& sceneName) { OnActiveSceneChanged(sceneName); });
}

void AmbientSoundPlayerController::OnDestroy() {
    Engine::SceneManager::activeSceneChanged().Unsubscribe(sceneChanged_);
    sceneChanged_ = 0;
}

void AmbientSoundPlayerController::Update() {
    TrySwitch();
}

void AmbientSoundPlayerController::OnActiveSceneChanged(const std::string& sceneName) {
    _activeSceneName = sceneName;
    if (sceneName == SceneNames::kIsland)
        StartAmbient();
    else
        StopAmbient();
}

void AmbientSoundPlayerController::StartAmbient() {
    if (!AudioManager::Instance()->IsSoundOn()) return;
    // Starts the first clip at once instead of waiting for the next Update.
    TrySwitch();
    SetEnabled(true);
}

void AmbientSoundPlayerController::TrySwitch() {
    if (_activeSceneName != SceneNames::kIsland || Engine::Time::time() < _nextSwapTime) return;
    if (!ambientSounds) ambientSounds = AudioManager::Instance()->GetAudioContainer(AMBIENT_AUDIO_CONTAINER);
    const std::shared_ptr<const Engine::AudioClip> clip =
        ambientSounds ? ambientSounds->GetRandomClip() : nullptr;
    // The swap time is left as it was, so the next Update tries again.
    if (!clip) return;
    // The new clip goes to the player that was waiting, leaving the previous source untouched
    // during the fade.
    std::swap(_primaryPlayer, _waitingPlayer);
    // A 30 second clip started at time 100 puts the next swap at 130.
    _nextSwapTime = static_cast<float>(Engine::Time::time()) + clip->length();
    if (Engine::AudioSource* source = _primaryPlayer->source.Get()) {
        source->SetClip(clip);
        source->Play();
    }
    if (_primaryPlayer->snaphot) _primaryPlayer->snaphot->TransitionTo(transitionDuration);
}

void AmbientSoundPlayerController::StopAmbient() {
    for (const AmbientSoundPlayer* player : {&player1, &player2})
        if (player->source) player->source->Stop();
    // Without this, a quick return to the island would stay silent until the old clip's end time.
    _nextSwapTime = 0;
    SetEnabled(false);
}
