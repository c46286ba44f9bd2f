#pragma once

#include <memory>
#include <string>

#include "core/helpers/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

// Quest, cut-scene and island one-shots, played on the sound source of its own object while the interface
// sound is on. Its sound tables share AudioManager's cache.
class QuestsSoundsManager : public MonoSingleton<QuestsSoundsManager> {
public:
    static constexpr const char* kClassName = "QuestsSoundsManager";
    static constexpr const char* kQuestsAudioContainer = "QuestsAudioContainer";
    static constexpr const char* kLocationsAudioContainer = "LocationsAudioContainer";

    Engine::Ref<Engine::AudioSource> audioSource;
    // The volume scale of the last clip looked up.
    float CurrentAudioVolume = 0;

    // The clip of that name in the sound table; null while bundle "audio" is not loaded, for an empty name
    // and for a name the table lacks.
    std::shared_ptr<const Engine::AudioClip> GetSound(const std::string& clipName,
                                                      const std::string& audioContainerName);
    // From "QuestsAudioContainer".
    void PlayQuestSound(const std::string& clipName);
    // From "LocationsAudioContainer".
    void PlayLocationSound(const std::string& clipName);

protected:
    void Awake() override;

private:
    void PlayFrom(const std::string& audioContainerName, const std::string& clipName);
};
