#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

// A character's sounds, from the quest sound container, on the character's own sound source; nothing plays
// while the interface sound is off.
class CharacterAudioController : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "CharacterAudioController";

    // After startingSoundDelay seconds, plays the clip playingSoundQuantity times, soundDelay seconds apart.
    void PlayCharacterSound(const std::string& soundKey, float soundDelay, int playingSoundQuantity,
                            float startingSoundDelay);
    void PlaySingleSound(const std::string& soundKey);
    void PlayLoopSound(const std::string& soundKey);

    // The interface sound source is enabled with a volume above 0.
    static bool IsUISoundAudible();

    Engine::Ref<Engine::AudioSource> audioSource;
    std::shared_ptr<const Engine::AudioClip> audioClip;

protected:
    void Awake() override;

private:
    // The clip of that key from the quest sounds, with its volume scale (1 without a clip).
    std::shared_ptr<const Engine::AudioClip> LookUp(const std::string& soundKey, float& volumeScale);
    Engine::Routine Repeat(float soundDelay, int playingSoundQuantity, float startingSoundDelay);
    // The character's island has not let it go.
    bool StillOnIsland() const;
};

// Animation-event entry points for sounds: on the character, without it, or only during a quest cut-scene.
class CharacterSoundEvent : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "CharacterSoundEvent";

    void PlaySoundEvent(const std::string& soundKey);
    void PlaySoundWithoutCharacter(const std::string& soundKey);
    void PlayOnlyQuestSoundEvent(const std::string& soundKey);

protected:
    void Awake() override;
};
