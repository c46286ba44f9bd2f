#include "core/audio/AudioManager.h"

#include <array>

#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/audio/SeaSoundManager.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/settings/Constants.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/audio/AudioListener.h"

namespace {

// The clip of each AudioClipType in "UiAudioContainer"; none for Custom and None.
constexpr std::array<const char*, 18> kDefaultClips = {
    nullptr,
    "ui_button",
    "ui_click",
    "ui_window_close",
    "ui_window_in",
    "ui_window_out",
    nullptr,
    "appear_objects",
    "appear_roads",
    "appear_plants",
    "ui_victory",
    "ui_new_task",
    "ui_motivation_cloud",
    "ui_get_reward",
    "loading_sfx",
    "coins_reward",
    "Chest_open_UI",
    "Reward_heart_UI",
};

std::string ActiveSceneName() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

AssetBundlesLoader* Loader() {
    return Core::HasInstance() ? Core::Instance()->AssetBundlesLoader() : nullptr;
}

Engine::AudioSource* MakePlayer(Engine::GameObject& owner, const char* name, bool loop) {
    auto* player = Engine::GameObject::Create(name, &owner.transform())->AddComponent<Engine::AudioSource>();
    player->SetPlayOnAwake(false);
    player->SetLoop(loop);
    return player;
}

}  // namespace

void AudioManager::Awake() {
    GuardInstance();
}

void AudioManager::OnDestroy() {
    Engine::SceneManager::activeSceneChanged().Unsubscribe(sceneChanged_);
    sceneChanged_ = 0;
    MonoSingleton::OnDestroy();
}

void AudioManager::Init() {
    if (!sceneChanged_)
        sceneChanged_ = Engine::SceneManager::activeSceneChanged().Subscribe(
            [this](const std::string& sceneName) { OnActiveSceneChanged(sceneName); });
    if (!gameMusic) gameMusic = MakePlayer(gameObject(), "GameMusic", true);
    if (!uiAudioSource) uiAudioSource = MakePlayer(gameObject(), "UIAudioSource", false);

    gameMusic->SetClip(ActiveSceneName() == SceneNames::kIsland ? metaSceneMusic : entrySceneMusic);
    SwitchMusic(Engine::PlayerPrefs::GetInt(Constants::PLAYER_PREFS_MUTE_MUSIC) == 0, false);
    SwitchSound(Engine::PlayerPrefs::GetInt(Constants::PLAYER_PREFS_MUTE_SOUND) == 0, false);
    UpdateUISource();
    Engine::DontDestroyOnLoad(&gameObject());
}

void AudioManager::SwitchMusic(bool value, bool fromMatch3) {
    if (value == _musicOn) return;
    _musicOn = value;
    Engine::PlayerPrefs::SetInt(Constants::PLAYER_PREFS_MUTE_MUSIC, value ? 0 : 1);
    Engine::PlayerPrefs::Save();
    if (!fromMatch3 && ActiveSceneName() != SceneNames::kEntry) UpdateMusicPlayers();
}

void AudioManager::SwitchSound(bool value, bool /*fromMatch3*/) {
    if (value == _soundOn) return;
    _soundOn = value;
    Engine::PlayerPrefs::SetInt(Constants::PLAYER_PREFS_MUTE_SOUND, value ? 0 : 1);
    Engine::PlayerPrefs::Save();
    UpdateUISource();
}

void AudioManager::UpdateMusicPlayers() {
    if (!gameMusic) return;
    gameMusic->SetEnabled(_musicOn);
    if (_musicOn)
        PlayMusic();
    else
        StopMusic();
}

void AudioManager::UpdateUISource() {
    if (uiAudioSource) uiAudioSource->SetEnabled(_soundOn);
    if (ActiveSceneName() != SceneNames::kIsland || !SeaSoundManager::HasInstance()) return;
    Engine::AudioSource* sea = SeaSoundManager::Instance()->audioSource.Get();
    if (!sea) return;
    sea->SetEnabled(_soundOn);
    if (_soundOn) sea->Play();
}

void AudioManager::PlayMusic() {
    if (gameMusic && gameMusic->enabled() && !gameMusic->isPlaying()) gameMusic->Play();
}

void AudioManager::StopMusic() {
    if (gameMusic) gameMusic->Stop();
}

void AudioManager::ChangeGameMusic(int sceneNumber) {
    if (!gameMusic) return;
    if (sceneNumber == 0) {
        gameMusic->SetClip(entrySceneMusic);
        return;
    }
    if (sceneNumber == 1) gameMusic->SetClip(metaSceneMusic);
    PlayMusic();
}

void AudioManager::StopAllSounds(bool state) {
    Engine::AudioListener::SetPause(state);
}

std::shared_ptr<AudioContainer> AudioManager::GetAudioContainer(const std::string& name) {
    AssetBundlesLoader* loader = Loader();
    if (!loader || !loader->IsAssetBundleLoaded(Constants::AUDIO_BUNDLE_NAME)) return nullptr;
    if (const auto cached = audioContainers.find(name); cached != audioContainers.end())
        return cached->second;
    auto container = loader->GetBundleAssetByName<AudioContainer>(Constants::AUDIO_BUNDLE_NAME, name, true);
    if (container) audioContainers.emplace(name, container);
    return container;
}

void AudioManager::PlayUISound(const std::string& audioContainerName, const std::string& clipName) {
    const std::shared_ptr<AudioContainer> container = GetAudioContainer(audioContainerName);
    if (clipName.empty() || !container) return;
    const AudioData& data = container->GetAudioData(clipName);
    PlayUISound(data.clip, data.volumeScale);
}

void AudioManager::PlayUISound(const std::shared_ptr<const Engine::AudioClip>& clip, float volumeScale) {
    if (clip && uiAudioSource && uiAudioSource->enabled()) uiAudioSource->PlayOneShot(clip, volumeScale);
}

void AudioManager::PlayUISoundOf(AudioClipType clipType, const std::string& audioContainerName,
                                 const std::string& clipName) {
    if (!HasInstance()) return;
    if (clipType == AudioClipType::Custom)
        Instance()->PlayUISound(audioContainerName, clipName);
    else
        Instance()->PlayDefaultUISound(clipType);
}

void AudioManager::PlayDefaultUISound(AudioClipType clipType) {
    if (clipType == AudioClipType::Custom || clipType == AudioClipType::None) return;
    const auto index = static_cast<std::size_t>(clipType);
    PlayUISound(kUiAudioContainer, index < kDefaultClips.size() ? kDefaultClips[index] : "");
}

void AudioManager::PlayDefaultUISound(const std::string& clipName) {
    PlayUISound(kUiAudioContainer, clipName);
}

void AudioManager::OnActiveSceneChanged(const std::string& sceneName) {
    if (sceneName == SceneNames::kLevel)
        StopMusic();
    else if (sceneName == SceneNames::kIsland)
        UpdateMusicPlayers();
}
