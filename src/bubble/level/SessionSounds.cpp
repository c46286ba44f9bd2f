/*
 * Plays the level's sounds by name and runs the wow effect. LoadSounds copies the built-in list
 * into `sounds`, FindClip searches it, and PlaySound and PlayLoopSound send the clip to their own
 * audio source. AddSoundBox has to run before anything can be heard, since it creates both sources
 * and fills the list. LevelWinObserver passes the names from animation events on to PlaySound.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/UILevelProgressPanel.h"
#include "core/Core.h"
#include "core/audio/AudioContainer.h"
#include "core/audio/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace {

constexpr float kLightMagicVolume = 1;
constexpr float kTurtleCollectVolume = 2;
constexpr float kRegularBubbleVolume = 2.5f;
constexpr float kRewardVolume = 1.5f;
constexpr float kWowVolume = 2;
constexpr float kObserverVolume = 2;
constexpr double kWowSeconds = 1;

// The player has switched sounds off; without Core (the level scene alone) sounds always play.
bool SoundOff() {
    return Core::HasInstance() && AudioManager::HasInstance() && !AudioManager::Instance()->IsSoundOn();
}

// The scale a name always plays at, else the asked one.
float FixedScale(const std::string& name, float volumeScale) {
    // These names ignore the asked scale: "BottleBreak" asked at 2 still plays at 1.5.
    if (name == "RegularBubble") return kRegularBubbleVolume;
    if (name == "CoinsReward" || name == "Congratulation" || name == "BottleBreak") return kRewardVolume;
    return volumeScale;
}

}  // namespace

std::vector<Audio> SessionAssistant::LoadSounds() {
    std::vector<Audio> sounds;
    const auto list = Engine::Resources::Load<AudioContainer>(kSoundsResource);
    if (!list) {
        Engine::Debug::LogError(std::string("[x] SessionAssistant >> the level sounds \"") + kSoundsResource +
                                "\" are missing; the level plays silently");
        // The empty list is a valid result: FindClip then finds no name and nothing is played.
        return sounds;
    }
    sounds.reserve(list->audio.size());
    for (const AudioData& entry : list->audio) {
        if (!entry.clip)
            Engine::Debug::LogError("[x] SessionAssistant >> the level sound \"" + entry.name +
                                    "\" has no clip");
        // An entry without a clip is kept, so FindClip matches it and returns null without logging
        // the name as missing.
        sounds.push_back({entry.name, entry.clip});
    }
    return sounds;
}

void SessionAssistant::AddSoundBox() {
    sound = Engine::GameObject::Create("Sound", &transform())->AddComponent<Engine::AudioSource>();
    sound->SetPlayOnAwake(false);
    loopSource = Engine::GameObject::Create("LoopSound", &transform())->AddComponent<Engine::AudioSource>();
    loopSource->SetPlayOnAwake(false);
    loopSource->SetLoop(true);
    sounds = LoadSounds();
}

std::shared_ptr<const Engine::AudioClip> SessionAssistant::FindClip(const std::string& name) {
    // With duplicate names the earlier entry wins.
    for (const Audio& entry : sounds)
        if (entry.name == name) return entry.clip;
    // The insertion succeeds just for a name not seen before, which limits the log to one line a
    // name.
    if (missingSounds_.insert(name).second)
        Engine::Debug::Log("[x] SessionAssistant >> no level sound \"" + name + "\"");
    return nullptr;
}

void SessionAssistant::PlaySound(const std::string& name, float volumeScale) {
    // Tested before the counters, so requests made while sounds are off do not use up the caps.
    if (SoundOff()) return;
    if (name == "LightMegicBubble") {
        // The counter rises before the test: the 7th request gives 7 and plays, the 8th gives 8
        // and is dropped. It goes on rising until it is reset.
        if (++soundsCount > kLightMagicSoundsPerMove) return;
        volumeScale = kLightMagicVolume;
    } else if (name == "TurtleCollect") {
        if (++turtleAddSoundsCount > kTurtleCollectSoundsPerMove) return;
        volumeScale = kTurtleCollectVolume;
    } else {
        volumeScale = FixedScale(name, volumeScale);
    }
    std::shared_ptr<const Engine::AudioClip> clip = FindClip(name);
    if (clip && sound) sound->PlayOneShot(std::move(clip), volumeScale);
}

void SessionAssistant::PlayLoopSound(const std::string& name) {
    if (SoundOff() || !loopSource) return;
    // An unknown name sets a null clip, so the previous loop is replaced even then.
    loopSource->SetClip(FindClip(name));
    loopSource->Play();
}

void SessionAssistant::StopLoopSound() {
    if (loopSource) loopSource->Stop();
}

void SessionAssistant::DoWowEffect() {
    // Without a field or a gun the moves are unknown, and the pig cheers.
    const GunController* gun = FC ? FC->gun.Get() : nullptr;
    // With 5 moves left the progress panel's pig warns instead.
    if (!gun || gun->StepsCount() != UILevelProgressPanel::kPigWarningSteps)
        if (HUDController::HasInstance()) HUDController::Instance()->ShowHappyPig();
    // Started on every call; the routine itself ends at once while another effect is showing.
    StartRoutine(WowEffectRoutine());
}

Engine::Routine SessionAssistant::WowEffectRoutine() {
    if (isWowEffectActivated) co_return;
    if (wowEffects.empty()) {
        Engine::Debug::Log("[x] SessionAssistant >> no wow effect to show");
        co_return;
    }
    // Set before the first wait, so that a second call during the effect sees it, and after the
    // empty check, so that the early exit cannot leave it set.
    isWowEffectActivated = true;
    PlaySound("WOW", kWowVolume);
    // The chosen variant is kept across the wait, so the same one is switched off afterwards.
    const Engine::Ref<Engine::GameObject> effect =
        wowEffects[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(wowEffects.size())))];
    if (effect)
        effect->SetActive(true);
    else
        Engine::Debug::Log("[x] SessionAssistant >> a wow effect is gone");
    co_await Engine::WaitForSeconds(kWowSeconds);
    // Cleared even if the chosen effect is gone; otherwise no later wow effect could start.
    isWowEffectActivated = false;
    if (effect) effect->SetActive(false);
}

LevelWinObserver::LevelWinObserver() {
    RegisterMessage("PlayOneShotSound", [this](const Engine::MessageArg& arg) {
        // The pointer form of any_cast gives null for an argument that is not a string, and such
        // an event is ignored.
        if (const auto* name = std::any_cast<std::string>(&arg)) PlayOneShotSound(*name);
    });
}

void LevelWinObserver::PlayOneShotSound(const std::string& name) {
    if (SessionAssistant* session = SessionAssistant::Instance()) session->PlaySound(name, kObserverVolume);
}
