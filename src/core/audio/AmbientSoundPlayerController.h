#pragma once

#include <memory>
#include <string>

#include "core/audio/AudioContainer.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

// One of the two ambience players: its source and the mixer snapshot that makes that source the audible one.
struct AmbientSoundPlayer {
    Engine::Ref<Engine::AudioSource> source;
    Engine::AudioMixerSnapshot* snaphot = nullptr;
};

// The island's ambience: while the island is the active scene and sound was on when it became active, plays
// random clips of "AmbientAudioContainer" one after another, cross-fading between two players through their
// mixer snapshots. Any other active scene stops it. Enabled only while it runs.
class AmbientSoundPlayerController : public Engine::Component {
public:
    static inline const std::string AMBIENT_AUDIO_CONTAINER = "AmbientAudioContainer";

    AmbientSoundPlayer player1;
    AmbientSoundPlayer player2;
    std::shared_ptr<AudioContainer> ambientSounds;  // loaded from bundle "audio" when unset
    float transitionDuration = 0;                   // seconds of the cross-fade

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnActiveSceneChanged(const std::string& sceneName);
    void StartAmbient();
    void TrySwitch();
    void StopAmbient();

    std::string _activeSceneName;
    float _nextSwapTime = 0;
    AmbientSoundPlayer* _primaryPlayer = nullptr;
    AmbientSoundPlayer* _waitingPlayer = nullptr;
    Engine::Subscription sceneChanged_ = 0;
};
