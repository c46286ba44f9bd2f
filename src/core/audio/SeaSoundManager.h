#pragma once

#include "core/helpers/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"

// The island's looping sea sound, on the sound source of its own object. It starts 2 s (game time) after its
// first frame when sound is on; later AudioManager::UpdateUISource switches it with the sound switch.
class SeaSoundManager : public MonoSingleton<SeaSoundManager> {
public:
    static constexpr const char* kClassName = "SeaSoundManager";
    static constexpr float kStartDelay = 2;  // seconds

    Engine::Ref<Engine::AudioSource> audioSource;

protected:
    void Awake() override;
    void Start() override;
};
