#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/audio/AudioContainer.h"
#include "core/helpers/MonoSingleton.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

// Interface sounds that play from "UiAudioContainer"; Custom and None play nothing of their own.
enum class AudioClipType : int {
    Custom = 0,
    DefaultButton = 1,
    DefaultClick = 2,
    DefaultCloseButton = 3,
    DefaultWindowOpen = 4,
    DefaultWindowClose = 5,
    None = 6,
    AppearObject = 7,
    AppearRoads = 8,
    ApprearPlants = 9,
    Victory = 10,
    NewTask = 11,
    MotivationCloud = 12,
    GetReward = 13,
    Loading = 14,
    Coin = 15,
    ChestOpen = 16,
    RewardHeart = 17,
};

// The music player that survives scene loads (start music, island music), the interface one-shots, and the
// player's music and sound switches, kept in the preferences "PlayerPrefs.MuteMusic" and
// "PlayerPrefs.MuteSound" (1 muted, 0 or absent on). Sound tables come from bundle "audio" and stay cached
// for the run; nothing plays from them before the bundle is loaded.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    static constexpr const char* kClassName = "AudioManager";
    static constexpr const char* kUiAudioContainer = "UiAudioContainer";

    // Set by the scene; players left unset are made on child objects by Init.
    Engine::Ref<Engine::AudioSource> gameMusic;
    Engine::Ref<Engine::AudioSource> uiAudioSource;  // enabled exactly while sound is on
    std::shared_ptr<const Engine::AudioClip> entrySceneMusic;
    std::shared_ptr<const Engine::AudioClip> metaSceneMusic;

    // Sound tables by name; shared with QuestsSoundsManager.
    std::map<std::string, std::shared_ptr<AudioContainer>, std::less<>> audioContainers;

    // Reads both switches from the preferences and keeps the manager across scene loads.
    void Init() override;

    // Turns music on or off and stores the choice; the level's pause window passes fromMatch3 and plays its
    // own music, and in "Entry" the start-up starts the music.
    void SwitchMusic(bool value, bool fromMatch3);
    void SwitchSound(bool value, bool fromMatch3);
    bool IsMusicOn() const { return _musicOn; }
    bool IsSoundOn() const { return _soundOn; }

    // Enables the music player exactly when music is on, and plays or stops it.
    void UpdateMusicPlayers();
    // Enables the interface player exactly when sound is on; on the island the sea loop follows it.
    void UpdateUISource();
    // Starts the music player when it is enabled and not already playing.
    void PlayMusic();
    void StopMusic();
    // 1: island music, then PlayMusic; 0: start music without playing; other values: PlayMusic only.
    void ChangeGameMusic(int sceneNumber);
    // Pauses (true) or resumes (false) all sound.
    void StopAllSounds(bool state);

    // Plays the clip of that name from the sound table once on the interface player.
    void PlayUISound(const std::string& audioContainerName, const std::string& clipName);
    // Plays the clip once on the interface player while sound is on, over whatever it plays.
    void PlayUISound(const std::shared_ptr<const Engine::AudioClip>& clip, float volumeScale);
    void PlayDefaultUISound(AudioClipType clipType);
    // The named clip of the named sound table for Custom, else the type's own; nothing while no AudioManager
    // exists.
    static void PlayUISoundOf(AudioClipType clipType, const std::string& audioContainerName,
                              const std::string& clipName);
    void PlayDefaultUISound(const std::string& clipName);

    // The sound table of that name from the cache, else from bundle "audio" (cached when found); null while
    // the bundle is not loaded.
    std::shared_ptr<AudioContainer> GetAudioContainer(const std::string& name);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnActiveSceneChanged(const std::string& sceneName);

    bool _musicOn = false;
    bool _soundOn = false;
    Engine::Subscription sceneChanged_ = 0;
};
