#include "core/audio/SeaSoundManager.h"

#include "core/audio/AudioManager.h"
#include "engine/Routine.h"

void SeaSoundManager::Awake() {
    GuardInstance();
}

void SeaSoundManager::Start() {
    audioSource = GetComponent<Engine::AudioSource>();
    if (!audioSource) return;
    const Engine::AudioSource* interfaceSource = AudioManager::Instance()->uiAudioSource.Get();
    if (!interfaceSource || !interfaceSource->enabled()) {
        audioSource->SetEnabled(false);
        return;
    }
    audioSource->SetEnabled(true);
    StartRoutine([](Engine::Ref<Engine::AudioSource> sea) -> Engine::Routine {
        co_await Engine::WaitForSeconds(kStartDelay);
        if (sea) sea->Play();
    }(audioSource));
}
