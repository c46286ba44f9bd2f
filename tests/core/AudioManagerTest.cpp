/*
 * Tests the game's sound by reading the engine's record of played clips, the state of the sources
 * and the stored preferences. AudioManagerTest builds small scenes of its own around an
 * AudioManager; AudioBundleTest publishes sound tables as a bundle, loads it and plays from them.
 * A test typically sets a switch or loads a scene, steps game time where a delay matters, then
 * checks what sounded on a named object. The mute preferences carry over from one run to the next,
 * so the tests that loop over restarts turn the switches they changed back on at the end of a
 * round.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "core/audio/AmbientSoundPlayerController.h"
#include "core/audio/AudioEmitter.h"
#include "core/audio/AudioManager.h"
#include "core/audio/QuestsSoundsManager.h"
#include "core/audio/SeaSoundManager.h"
#include "core/settings/Constants.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/ShellFixture.h"
#include "support/TempDir.h"

using Engine::AudioSource;
using Engine::GameObject;
using Engine::PlayerPrefs;
using Engine::SceneManager;
using TestSupport::Step;

namespace {

// Both keys store the opposite of the switch they belong to: 0 means on, 1 means off.
constexpr const char* kMuteMusic = Constants::PLAYER_PREFS_MUTE_MUSIC;
constexpr const char* kMuteSound = Constants::PLAYER_PREFS_MUTE_SOUND;

// The clips and one-shots that sounded on the object of that name.
std::vector<std::string> PlayedOn(const std::string& source) {
    // Matches by object name, not by source, so two objects of the same name would be mixed into
    // one list. Keep the names within a test distinct.
    std::vector<std::string> clips;
    for (const auto& record : AudioSource::played())
        if (record.source == source) clips.push_back(record.clip);
    return clips;
}

// "Entry" holds an AudioManager with its two music clips; the island holds the sea loop.
class AudioManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = std::make_unique<TestSupport::TempDir>();
        RegisterScenes();
    }
    void TearDown() override {
        // The engine is torn down while the temporary folder still exists; only then is the folder
        // given up.
        EngineTest::TearDown();
        data.reset();
    }

    // Runs again after each reset of the engine, because the scenes have to be registered anew.
    // The entry callback reads the two clip members when the scene loads, not when it is
    // registered, so they must be set by then.
    void RegisterScenes() {
        entryMusic = Engine::AudioClip::Register("entry_music", 90);
        islandMusic = Engine::AudioClip::Register("island_music", 120);
        SceneManager::Register(SceneNames::kEntry, [this](Engine::Scene&) {
            // The clips are assigned after AddComponent has returned, so code that runs inside
            // that call cannot see them yet. The first test therefore calls UpdateMusicPlayers
            // before PlayMusic.
            auto* manager = GameObject::Create(AudioManager::kClassName)->AddComponent<AudioManager>();
            manager->entrySceneMusic = entryMusic;
            manager->metaSceneMusic = islandMusic;
        });
        SceneManager::Register(SceneNames::kIsland, [](Engine::Scene&) {
            auto* sea = GameObject::Create("Sea")->AddComponent<AudioSource>();
            // The loop must not start by itself: the sea test checks that it stays silent at first
            // and that SeaSoundManager is what starts it.
            sea->SetPlayOnAwake(false);
            sea->SetLoop(true);
            sea->SetClip(Engine::AudioClip::Register("sea", 30));
            sea->gameObject().AddComponent<SeaSoundManager>();
        });
        // The level is empty on purpose. The music test needs only its name, as the active scene.
        SceneManager::Register(SceneNames::kLevel, [](Engine::Scene&) {});
    }
    // Opens "Entry" as a new start of the game would.
    AudioManager* Start() {
        // No step is taken between the load and the read of Instance, so the manager has to exist
        // as soon as LoadScene returns.
        SceneManager::LoadScene(SceneNames::kEntry);
        return AudioManager::Instance();
    }
    // Ends the run and opens "Entry" again; only what the preference store saved survives.
    AudioManager* Restart() {
        // Pointers into the run before are stale after this call; go on with the returned manager.
        // It also works as the first start of a test, as the loops below use it.
        Engine::Application::Reset();
        RegisterScenes();
        return Start();
    }

    std::unique_ptr<TestSupport::TempDir> data;
    std::shared_ptr<const Engine::AudioClip> entryMusic, islandMusic;
};

TEST_F(AudioManagerTest, TheFirstStartTurnsBothSwitchesOn) {
    AudioManager* audio = Start();

    EXPECT_TRUE(audio->IsMusicOn());
    EXPECT_TRUE(audio->IsSoundOn());
    EXPECT_TRUE(audio->uiAudioSource->enabled());
    EXPECT_FALSE(audio->gameMusic->isPlaying());  // the start-up starts the music
    audio = Restart();                            // both keys were saved as 0
    EXPECT_TRUE(PlayerPrefs::HasKey(kMuteMusic));
    // The default of -1 tells a missing key from a saved 0.
    EXPECT_EQ(PlayerPrefs::GetInt(kMuteMusic, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(kMuteSound, -1), 0);

    // UpdateMusicPlayers chooses the clip and PlayMusic starts it. The comparison with the whole
    // list also fails if the clip was started twice.
    audio->UpdateMusicPlayers();
    audio->PlayMusic();
    EXPECT_EQ(PlayedOn("GameMusic"), std::vector<std::string>{"entry_music"});
}

TEST_F(AudioManagerTest, TheSwitchesPersistAcrossRuns) {
    struct Case {
        bool music;
        bool sound;
    };
    // Each case saves in one run and reads in the next. For {false, true} the first run stores
    // music 1 and sound 0, and the second run must come up with music off, sound on and the
    // interface source enabled.
    for (const Case& c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        AudioManager* audio = Restart();
        audio->SwitchMusic(c.music, false);
        audio->SwitchSound(c.sound, false);
        EXPECT_EQ(PlayerPrefs::GetInt(kMuteMusic), c.music ? 0 : 1);
        EXPECT_EQ(PlayerPrefs::GetInt(kMuteSound), c.sound ? 0 : 1);

        audio = Restart();
        EXPECT_EQ(audio->IsMusicOn(), c.music);
        EXPECT_EQ(audio->IsSoundOn(), c.sound);
        EXPECT_EQ(audio->uiAudioSource->enabled(), c.sound);
        // Puts both switches back on, so that the next case starts from the same saved state as
        // this one did.
        audio->SwitchMusic(true, false);
        audio->SwitchSound(true, false);
    }
}

TEST_F(AudioManagerTest, SwitchingToTheCurrentStateWritesNothing) {
    AudioManager* audio = Start();
    // A marker that is neither 0 nor 1, put in behind the manager's back. Both switches are
    // already on, so any write by the calls below would replace the 7.
    PlayerPrefs::SetInt(kMuteMusic, 7);
    PlayerPrefs::SetInt(kMuteSound, 7);

    audio->SwitchMusic(true, false);
    audio->SwitchSound(true, false);
    EXPECT_EQ(PlayerPrefs::GetInt(kMuteMusic), 7);
    EXPECT_EQ(PlayerPrefs::GetInt(kMuteSound), 7);
}

TEST_F(AudioManagerTest, MusicFollowsTheSwitchAndTheActiveScene) {
    AudioManager* audio = Start();
    SceneManager::LoadScene(SceneNames::kIsland);
    // Index 1 selects metaSceneMusic and starts it here, since music is on and the island is the
    // active scene. Index 0, used at the end, selects entrySceneMusic.
    audio->ChangeGameMusic(1);
    ASSERT_TRUE(audio->gameMusic->isPlaying());
    EXPECT_EQ(audio->gameMusic->clip(), islandMusic);

    // With false as the second argument the switch reaches gameMusic at once and is saved: off
    // stores 1 and stops the player, on starts it again.
    audio->SwitchMusic(false, false);
    EXPECT_FALSE(audio->gameMusic->isPlaying());
    EXPECT_EQ(PlayerPrefs::GetInt(kMuteMusic), 1);
    audio->SwitchMusic(true, false);
    EXPECT_TRUE(audio->gameMusic->isPlaying());

    audio->SwitchMusic(false, true);  // the level's pause window leaves this player alone
    EXPECT_TRUE(audio->gameMusic->isPlaying());
    audio->SwitchMusic(true, true);

    // An additive load keeps the island loaded, so the test can move the active scene back and
    // forth. Music stops when the level becomes active and resumes with the island, with no call
    // to the manager in between.
    SceneManager::LoadScene(SceneNames::kLevel, Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneNames::kLevel));
    EXPECT_FALSE(audio->gameMusic->isPlaying());
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneNames::kIsland));
    EXPECT_TRUE(audio->gameMusic->isPlaying());

    // Going back to the entry clip changes the clip but leaves the player stopped, although music
    // is on and the island is active.
    audio->ChangeGameMusic(0);
    EXPECT_EQ(audio->gameMusic->clip(), entryMusic);
    EXPECT_FALSE(audio->gameMusic->isPlaying());
}

TEST_F(AudioManagerTest, TheSeaLoopFollowsTheSoundSwitch) {
    for (const bool soundOn : {true, false}) {
        AudioManager* audio = Restart();
        audio->SwitchSound(soundOn, false);
        SceneManager::LoadScene(SceneNames::kIsland);
        // Two steps of 0.5 s bring the scene to 1 s, too early for the loop even with sound on.
        // The four further steps make it 3 s, past the delay.
        Step(0.5f, 2);
        AudioSource* sea = SeaSoundManager::Instance()->audioSource.Get();
        ASSERT_NE(sea, nullptr);
        EXPECT_EQ(sea->enabled(), soundOn);
        EXPECT_FALSE(sea->isPlaying());
        Step(0.5f, 4);  // over 2 s of game time after its first frame
        EXPECT_EQ(sea->isPlaying(), soundOn);

        // Once the delay is over the switch acts at once: turning sound on enables the source and
        // starts the loop without another step, turning it off does the reverse.
        audio->SwitchSound(!soundOn, false);
        EXPECT_EQ(sea->enabled(), !soundOn);
        EXPECT_EQ(sea->isPlaying(), !soundOn);
        // The sound preference outlives the restart, so it must not stay off for the next round.
        audio->SwitchSound(true, false);
    }
}

TEST_F(AudioManagerTest, StopAllSoundsPausesEverySource) {
    AudioManager* audio = Start();
    // The argument is the pause state itself: true pauses the global listener, false lets it go
    // on. No single source is touched by the test.
    audio->StopAllSounds(true);
    EXPECT_TRUE(Engine::AudioListener::pause());
    audio->StopAllSounds(false);
    EXPECT_FALSE(Engine::AudioListener::pause());
}

TEST_F(AudioManagerTest, ALateDuplicateRemovesItself) {
    AudioManager* audio = Start();
    // Held through a Ref because the component is about to be destroyed: the Ref then tests false,
    // where a plain pointer would dangle.
    const Engine::Ref<AudioManager> duplicate = GameObject::Create("Second")->AddComponent<AudioManager>();
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_NE(GameObject::Find("Second"), nullptr);  // only the component goes
}

// Sound tables in a published bundle "audio".
class AudioBundleTest : public ShellFixture {
protected:
    // Builds the table as JSON text. One clip "ui_click" of 0.2 s with scale 0.5 gives length
    // 0.200000 and volumeScale 0.500000. The map writes clips in name order, so "birds" comes
    // before "wind" however they are passed. Names go in unescaped and must not contain quotes or
    // backslashes.
    static std::string Table(const std::map<std::string, float>& clips, float volumeScale = 1) {
        std::string audio;
        for (const auto& [name, length] : clips)
            audio += std::string(audio.empty() ? "" : ", ") + "{\"name\": \"" + name +
                     "\", \"clip\": {\"name\": \"" + name + "\", \"length\": " + std::to_string(length) +
                     "}, \"volumeScale\": " + std::to_string(volumeScale) + "}";
        return "{\"$type\": \"AudioContainer\", \"audio\": [" + audio + "]}";
    }
    // The bundle has to be published and listed before the loader is asked for it. Loading takes
    // time, hence the wait; a test that needs the unloaded state must make its checks before this
    // call.
    void LoadAudioBundle() {
        List("audio",
             Publish("audio",
                     {{"Assets/Audio/UiAudioContainer.asset", Table({{"ui_click", 0.2f}}, 0.5f)},
                      {"Assets/Audio/QuestsAudioContainer.asset", Table({{"quest_done", 1}})},
                      {"Assets/Audio/AmbientAudioContainer.asset", Table({{"wind", 4}, {"birds", 3}})}}));
        loader->LoadAssetBundle("audio", true);
        ASSERT_TRUE(WaitFor([&] { return loader->IsAssetBundleLoaded("audio"); }));
    }
};

TEST_F(AudioBundleTest, InterfaceSoundsPlayFromTheTables) {
    AudioManager* audio = AudioManager::Instance();
    // A request without the bundle plays nothing and leaves no entry in the cache, so the same
    // request succeeds once the bundle is there.
    audio->PlayDefaultUISound(AudioClipType::DefaultClick);  // bundle not loaded yet
    EXPECT_TRUE(PlayedOn("UIAudioSource").empty());
    EXPECT_TRUE(audio->audioContainers.empty());

    LoadAudioBundle();
    // None is turned away before a table is looked up, which is why the cache is still empty.
    audio->PlayDefaultUISound(AudioClipType::None);
    EXPECT_TRUE(audio->audioContainers.empty());
    audio->PlayDefaultUISound(AudioClipType::DefaultClick);
    ASSERT_EQ(PlayedOn("UIAudioSource"), std::vector<std::string>{"ui_click"});
    EXPECT_FLOAT_EQ(AudioSource::played().back().volumeScale, 0.5f);
    EXPECT_TRUE(audio->audioContainers.contains("UiAudioContainer"));

    // Three kinds of miss: a value forced in by a cast, a clip the table lacks and a container the
    // bundle lacks. None adds to the one clip played so far.
    audio->PlayDefaultUISound(static_cast<AudioClipType>(42));
    audio->PlayDefaultUISound(AudioClipType::DefaultButton);  // not in the table
    audio->PlayUISound("NoSuchContainer", "ui_click");
    EXPECT_EQ(PlayedOn("UIAudioSource").size(), 1u);

    audio->SwitchSound(false, false);
    audio->PlayDefaultUISound("ui_click");
    EXPECT_EQ(PlayedOn("UIAudioSource").size(), 1u);

    // The table stays cached, but nothing plays from a bundle that is no longer loaded.
    audio->SwitchSound(true, false);
    loader->UnloadAssetBundle("audio", false);
    audio->PlayDefaultUISound(AudioClipType::DefaultClick);
    EXPECT_EQ(PlayedOn("UIAudioSource").size(), 1u);
    EXPECT_EQ(audio->GetAudioContainer(AudioManager::kUiAudioContainer), nullptr);
}

TEST_F(AudioBundleTest, EmittersNameTheirClips) {
    LoadAudioBundle();
    AudioManager::Instance();
    GameObject* object = GameObject::Create("Button");
    auto* emitter = object->AddComponent<AudioEmitter>();
    auto* animation = object->AddComponent<AnimationAudioEmitter>();

    emitter->clipType = AudioClipType::Custom;
    emitter->customClipContainerName = "QuestsAudioContainer";
    emitter->customClipName = "quest_done";
    emitter->PlayUISound();
    // The custom names are still set here, but with DefaultClick the emitter ignores them and
    // plays the default click.
    emitter->clipType = AudioClipType::DefaultClick;
    emitter->PlayUISound();
    // Container and clip come in one string, and both kinds of slash separate them. With ", " the
    // comma and the space each separate, which leaves an empty piece between them where the clip
    // name should be.
    animation->AnimationSound("UiAudioContainer/ui_click");
    animation->AnimationSound("UiAudioContainer\\ui_click");
    animation->AnimationSound("UiAudioContainer, ui_click");  // the second piece is empty
    animation->AnimationSound("UiAudioContainer");
    EXPECT_EQ(PlayedOn("UIAudioSource"),
              (std::vector<std::string>{"quest_done", "ui_click", "ui_click", "ui_click"}));
}

TEST_F(AudioBundleTest, QuestSoundsPlayOnTheirOwnSourceWhileSoundIsOn) {
    LoadAudioBundle();
    AudioManager* audio = AudioManager::Instance();
    GameObject* object = GameObject::Create("QuestSounds");
    object->AddComponent<AudioSource>()->SetPlayOnAwake(false);
    auto* quests = object->AddComponent<QuestsSoundsManager>();

    // CurrentAudioVolume follows the latest request: 1 from the table for a clip that is found, 0
    // after one that is missing.
    quests->PlayQuestSound("quest_done");
    EXPECT_FLOAT_EQ(quests->CurrentAudioVolume, 1);
    quests->PlayQuestSound("missing");
    EXPECT_FLOAT_EQ(quests->CurrentAudioVolume, 0);
    quests->PlayLocationSound("quest_done");  // no such table in the bundle
    EXPECT_EQ(PlayedOn("QuestSounds"), std::vector<std::string>{"quest_done"});
    EXPECT_EQ(quests->GetSound("", "QuestsAudioContainer"), nullptr);

    // Quest sounds have their own source, yet they stay silent while the interface source has
    // volume 0. The volume goes back to 1 before the switch is tested, so the last request is held
    // back by the switch alone.
    audio->uiAudioSource->SetVolume(0);
    quests->PlayQuestSound("quest_done");
    audio->uiAudioSource->SetVolume(1);
    audio->SwitchSound(false, false);
    quests->PlayQuestSound("quest_done");
    EXPECT_EQ(PlayedOn("QuestSounds").size(), 1u);
}

TEST_F(AudioBundleTest, TheAmbienceCrossFadesOnTheIslandOnly) {
    LoadAudioBundle();
    AudioManager::Instance();
    SceneManager::Register(SceneNames::kIsland, [](Engine::Scene&) {});
    SceneManager::Register(SceneNames::kLevel, [](Engine::Scene&) {});
    auto mixer = Engine::AudioMixer::Create("Ambience");
    GameObject* object = GameObject::Create("Ambience");
    // The object and its two child players must outlive the scene loads below, or there would be
    // nothing left to check.
    Engine::DontDestroyOnLoad(object);
    auto* first = GameObject::Create("Player1", &object->transform())->AddComponent<AudioSource>();
    auto* second = GameObject::Create("Player2", &object->transform())->AddComponent<AudioSource>();
    auto* ambience = object->AddComponent<AmbientSoundPlayerController>();
    ambience->player1 = {first, &mixer->AddSnapshot("One")};
    ambience->player2 = {second, &mixer->AddSnapshot("Two")};
    ambience->transitionDuration = 1;

    SceneManager::LoadScene(SceneNames::kIsland);
    ASSERT_EQ(PlayedOn("Player2").size(), 1u);  // the players swap before the first clip
    EXPECT_TRUE(PlayedOn("Player1").empty());
    EXPECT_EQ(mixer->currentSnapshot()->name(), "Two");
    const float length = second->clip()->length();

    // The step count follows the clip that was picked: 4 s gives 9 steps or 4.5 s, 3 s gives 7
    // steps or 3.5 s. Either way the clip has just ended and the other player has taken over once.
    Step(0.5f, static_cast<int>(length / 0.5f) + 1);
    EXPECT_EQ(PlayedOn("Player1").size(), 1u);
    EXPECT_EQ(mixer->currentSnapshot()->name(), "One");
    EXPECT_TRUE(ambience->enabled());

    SceneManager::LoadScene(SceneNames::kLevel);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());
    EXPECT_FALSE(ambience->enabled());
}

TEST_F(AudioBundleTest, TheAmbienceStaysSilentOnTheIslandWhileSoundIsOff) {
    LoadAudioBundle();
    // Sound goes off before the island loads, so the controller meets the closed switch on its
    // first chance to play.
    AudioManager::Instance()->SwitchSound(false, false);
    SceneManager::Register(SceneNames::kIsland, [](Engine::Scene&) {});
    GameObject* object = GameObject::Create("Ambience");
    Engine::DontDestroyOnLoad(object);
    auto* ambience = object->AddComponent<AmbientSoundPlayerController>();
    ambience->player1 = {GameObject::Create("Player1", &object->transform())->AddComponent<AudioSource>()};
    ambience->player2 = {GameObject::Create("Player2", &object->transform())->AddComponent<AudioSource>()};

    SceneManager::LoadScene(SceneNames::kIsland);
    // Five seconds, longer than either ambient clip, so a late start would show up too.
    Step(0.5f, 10);
    EXPECT_TRUE(PlayedOn("Player1").empty());
    EXPECT_TRUE(PlayedOn("Player2").empty());
    EXPECT_FALSE(ambience->enabled());
}

}  // namespace
