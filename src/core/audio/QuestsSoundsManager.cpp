#include "core/audio/QuestsSoundsManager.h"

#include "core/audio/AudioManager.h"

void QuestsSoundsManager::Awake() {
    if (GuardInstance()) audioSource = GetComponent<Engine::AudioSource>();
}

std::shared_ptr<const Engine::AudioClip> QuestsSoundsManager::GetSound(
    const std::string& clipName, const std::string& audioContainerName) {
    const std::shared_ptr<AudioContainer> container =
        AudioManager::Instance()->GetAudioContainer(audioContainerName);
    if (!container || clipName.empty()) return nullptr;
    const AudioData& data = container->GetAudioData(clipName);
    CurrentAudioVolume = data.volumeScale;
    return data.clip;
}

void QuestsSoundsManager::PlayQuestSound(const std::string& clipName) {
    PlayFrom(kQuestsAudioContainer, clipName);
}

void QuestsSoundsManager::PlayLocationSound(const std::string& clipName) {
    PlayFrom(kLocationsAudioContainer, clipName);
}

void QuestsSoundsManager::PlayFrom(const std::string& audioContainerName, const std::string& clipName) {
    const Engine::AudioSource* interfaceSource = AudioManager::Instance()->uiAudioSource.Get();
    if (!interfaceSource || !interfaceSource->enabled() || interfaceSource->volume() <= 0) return;
    const std::shared_ptr<const Engine::AudioClip> clip = GetSound(clipName, audioContainerName);
    if (clip && audioSource) audioSource->PlayOneShot(clip, CurrentAudioVolume);
}
