/*
 * Plays quest sounds on a character's own audio source and turns animation messages into such
 * plays. The controller looks a key up in QuestsSoundsManager, keeps the result in audioClip and
 * hands it to the source; delayed repeats run as a routine. CharacterSoundEvent registers its
 * message handlers in Awake. Two of them end in PlaySingleSound, reached through the BaseCharacter
 * on the same object, while PlaySoundWithoutCharacter goes straight to the manager.
 */
#include "island/CharacterAudioController.h"

#include <any>

#include "core/audio/AudioManager.h"
#include "core/audio/QuestsSoundsManager.h"
#include "engine/GameObject.h"
#include "island/BaseCharacter.h"
#include "island/Locations.h"

void CharacterAudioController::Awake() {
    // A source assigned beforehand is kept. The lookup may also find none, so the play methods
    // test the pointer.
    if (!audioSource) audioSource = GetComponent<Engine::AudioSource>();
}

// A missing manager or source counts as off, so callers stay silent.
bool CharacterAudioController::IsUISoundAudible() {
    if (!AudioManager::HasInstance()) return false;
    const Engine::AudioSource* source = AudioManager::Instance()->uiAudioSource.Get();
    return source && source->enabled() && source->volume() > 0;
}

std::shared_ptr<const Engine::AudioClip> CharacterAudioController::LookUp(const std::string& soundKey,
                                                                          float& volumeScale) {
    QuestsSoundsManager& sounds = *QuestsSoundsManager::Instance();
    auto clip = sounds.GetSound(soundKey, QuestsSoundsManager::kQuestsAudioContainer);
    // Both outcomes set volumeScale, so a caller never reads a stale value.
    volumeScale = clip ? sounds.CurrentAudioVolume : 1;
    return clip;
}

bool CharacterAudioController::StillOnIsland() const {
    const BaseCharacter* character = GetComponent<BaseCharacter>();
    // An object without a BaseCharacter counts as still present, so its sounds go on.
    return !character || !character->IsRemoved();
}

void CharacterAudioController::PlayCharacterSound(const std::string& soundKey, float soundDelay,
                                                  int playingSoundQuantity, float startingSoundDelay) {
    float volumeScale = 1;
    audioClip = LookUp(soundKey, volumeScale);
    if (!audioSource) return;
    // The source gets the clip, even a null one, before the audibility test; with the sound off
    // only the playing is skipped.
    audioSource->SetClip(audioClip);
    if (!IsUISoundAudible()) return;
    StartRoutine(Repeat(soundDelay, playingSoundQuantity, startingSoundDelay), "PlayCharacterSound");
}

Engine::Routine CharacterAudioController::Repeat(float soundDelay, int playingSoundQuantity,
                                                 float startingSoundDelay) {
    co_await Engine::WaitForSeconds(startingSoundDelay);
    // With startingSoundDelay 1, soundDelay 2 and quantity 3 the plays start at about 1, 3 and 5
    // seconds. A quantity of 0 or less plays nothing.
    for (int i = 0; i < playingSoundQuantity; ++i) {
        // The source or the character may have gone during the wait, so both are tested before
        // each play.
        if (!audioSource || !StillOnIsland()) co_return;
        audioSource->Play();
        co_await Engine::WaitForSeconds(soundDelay);
    }
}

void CharacterAudioController::PlaySingleSound(const std::string& soundKey) {
    if (!IsUISoundAudible()) return;
    float volumeScale = 1;
    audioClip = LookUp(soundKey, volumeScale);
    if (audioSource && audioClip) audioSource->PlayOneShot(audioClip, volumeScale);
}

void CharacterAudioController::PlayLoopSound(const std::string& soundKey) {
    if (!IsUISoundAudible()) return;
    float volumeScale = 1;
    audioClip = LookUp(soundKey, volumeScale);
    if (!audioSource) return;
    audioSource->SetLoop(true);
    audioSource->SetClip(audioClip);
    audioSource->Play();
}

void CharacterSoundEvent::Awake() {
    // The pointer form of any_cast gives null for another type instead of throwing; such an
    // argument becomes an empty key, which the handlers ignore.
    const auto key = [](const Engine::MessageArg& arg) {
        const auto* text = std::any_cast<std::string>(&arg);
        return text ? *text : std::string();
    };
    RegisterMessage("PlaySoundEvent",
                    [this, key](const Engine::MessageArg& arg) { PlaySoundEvent(key(arg)); });
    RegisterMessage("PlaySoundWithoutCharacter",
                    [this, key](const Engine::MessageArg& arg) { PlaySoundWithoutCharacter(key(arg)); });
    RegisterMessage("PlayOnlyQuestSoundEvent",
                    [this, key](const Engine::MessageArg& arg) { PlayOnlyQuestSoundEvent(key(arg)); });
}

void CharacterSoundEvent::PlaySoundEvent(const std::string& soundKey) {
    BaseCharacter* character = GetComponent<BaseCharacter>();
    if (character && character->AudioController && !soundKey.empty())
        character->AudioController->PlaySingleSound(soundKey);
}

void CharacterSoundEvent::PlaySoundWithoutCharacter(const std::string& soundKey) {
    if (!soundKey.empty()) QuestsSoundsManager::Instance()->PlayQuestSound(soundKey);
}

void CharacterSoundEvent::PlayOnlyQuestSoundEvent(const std::string& soundKey) {
    // Without an island, its LC or a running quest the sound is dropped, not postponed.
    const Locations* island = Locations::Instance();
    if (island && island->LC && island->LC->IsQuestRun) PlaySoundEvent(soundKey);
}
