#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/SessionAssistant.h"
#include "core/audio/AudioManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "support/FieldTest.h"
#include "support/StartedCoreFixture.h"

namespace {

using TestSupport::Heard;
using TestSupport::LevelSounds;
using TestSupport::PlayedSound;
using TestSupport::Step;

constexpr float kFrame = 1.0f / 60;

// The level's sound box and wow effect over a bare field (no Core).
class LevelSoundBox : public TestSupport::FieldTest {
protected:
    std::string Loop() const {
        const Engine::AudioSource& loop = *session->loopSource;
        return loop.isPlaying() && loop.clip() ? loop.clip()->name() : "";
    }
    // The wow effects showing.
    int Showing() const {
        return static_cast<int>(std::count_if(session->wowEffects.begin(), session->wowEffects.end(),
                                              [](const auto& wow) { return wow && wow->activeSelf(); }));
    }
    bool PigShown(const HUDController& hud) const { return hud.pigAchtung->gameObject().activeSelf(); }
};

// Seven "LightMegicBubble" and three "TurtleCollect" are heard in a move, whatever more is asked; the end
// of the move lets the next ones through.
TEST_F(LevelSoundBox, TheCappedSoundsAreHeardAFewTimesAMove) {
    for (int i = 0; i < 10; ++i) session->PlaySound("LightMegicBubble", 2);
    for (int i = 0; i < 5; ++i) session->PlaySound("TurtleCollect", 7);
    EXPECT_EQ(Sounds("LightMegicBubble", 1), 7);
    EXPECT_EQ(Sounds("TurtleCollect", 2), 3);
    EXPECT_EQ(LevelSounds().size(), 10u);
    EXPECT_EQ(session->soundsCount, 10) << "requests beyond the cap still count";
    EXPECT_EQ(session->turtleAddSoundsCount, 5);

    field->MoveComplete();
    EXPECT_EQ(session->soundsCount, 0);
    EXPECT_EQ(session->turtleAddSoundsCount, 0);
    session->PlaySound("LightMegicBubble", 2);
    session->PlaySound("TurtleCollect", 2);
    EXPECT_EQ(Sounds("LightMegicBubble", 1), 8);
    EXPECT_EQ(Sounds("TurtleCollect", 2), 4);
}

// The field and its kinds ask through the field's events; the level run that listens plays each request
// once, however often it was bound, and a level run that does not listen hears nothing.
TEST_F(LevelSoundBox, TheLevelRunPlaysWhatItsFieldAsksForOnce) {
    session->ListenTo(*field);
    FieldController::RequestSound("Shot");
    field->Events.Wow.Raise();
    EXPECT_EQ(LevelSounds(), (std::vector<PlayedSound>{{"Shot", 2}, {"WOW", 2}}));
    EXPECT_TRUE(session->isWowEffectActivated);

    Engine::GameObject::Create("Deaf")->AddComponent<SessionAssistant>()->AddSoundBox();
    const std::size_t played = Engine::AudioSource::played().size();
    FieldController::RequestSound("Shot");
    EXPECT_EQ(Engine::AudioSource::played().size(), played + 1) << "only the listening level run plays it";
}

TEST_F(LevelSoundBox, SomeNamesPlayAtAFixedScale) {
    const struct {
        const char* name;
        float asked;
        float heard;
    } cases[] = {
        {"LightMegicBubble", 2, 1},  {"TurtleCollect", 7, 2},
        {"RegularBubble", 2, 2.5f},  {"CoinsReward", 2, 1.5f},
        {"Congratulation", 7, 1.5f}, {"BottleBreak", 2, 1.5f},
        {"KiteFly", 7, 7},           {"Shot", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::AudioSource::ClearPlayed();
        session->PlaySound(c.name, c.asked);
        EXPECT_EQ(LevelSounds(), (std::vector<PlayedSound>{{c.name, c.heard}}));
    }
}

// A name the list does not hold plays nothing and is logged once; an animation event's sound plays at 2.
TEST_F(LevelSoundBox, UnknownNamesAreSilentAndAnimationEventsPlayAtTwo) {
    session->PlaySound("NoSuchSound", 2);
    session->PlaySound("NoSuchSound", 2);
    EXPECT_TRUE(LevelSounds().empty());
    const auto messages = log->Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "[x] SessionAssistant >> no level sound \"NoSuchSound\""),
              1);

    auto* observer = Engine::GameObject::Create("Animation")->AddComponent<LevelWinObserver>();
    observer->PlayOneShotSound("Chest");
    // What an animator's event sends.
    observer->gameObject().SendMessage("PlayOneShotSound", Engine::MessageArg(std::string("Congratulation")));
    EXPECT_EQ(LevelSounds(), (std::vector<PlayedSound>{{"Chest", 2}, {"Congratulation", 1.5f}}));
}

// One loop at a time: a new one replaces the running one, a missing one stops it, and Stop stops any.
TEST_F(LevelSoundBox, ANewLoopReplacesTheRunningOne) {
    session->PlayLoopSound("Dragon");
    EXPECT_EQ(Loop(), "Dragon");
    session->PlayLoopSound("Wind");
    EXPECT_EQ(Loop(), "Wind");
    Step(3.0f);
    EXPECT_EQ(Loop(), "Wind") << "it loops";
    session->StopLoopSound();
    EXPECT_EQ(Loop(), "");
    session->PlayLoopSound("LightningBlast");
    session->PlayLoopSound("NoSuchLoop");
    EXPECT_EQ(Loop(), "");
    EXPECT_TRUE(LevelSounds().empty()) << "loops are not one-shots";
}

// Without Core (the level scene alone) an audio manager with sound off does not silence the level.
TEST_F(LevelSoundBox, WithoutCoreSoundsAlwaysPlay) {
    auto* audio = Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    audio->SwitchSound(false, true);
    ASSERT_FALSE(audio->IsSoundOn());
    session->PlaySound("Shot", 2);
    session->PlayLoopSound("Wind");
    EXPECT_TRUE(Heard({"Shot", 2}));
    EXPECT_EQ(Loop(), "Wind");
}

// Two requests 0.5 s apart show one effect for 1 s with one "WOW"; the pig cheers unless 5 moves are left.
TEST_F(LevelSoundBox, OneWowEffectASecond) {
    HUDController& hud = LevelHud::Build(nullptr);
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* wow = Engine::GameObject::Create("Wow", &session->transform());
        wow->SetActive(false);
        session->wowEffects.emplace_back(wow);
    }
    gun->SetStepsCount(5);
    session->DoWowEffect();
    EXPECT_TRUE(session->isWowEffectActivated);
    EXPECT_EQ(Showing(), 1);
    EXPECT_EQ(Sounds("WOW"), 1);
    EXPECT_FALSE(PigShown(hud)) << "at 5 moves the progress panel's pig warns instead";

    Step(kFrame, 30);
    gun->SetStepsCount(4);
    session->DoWowEffect();
    EXPECT_EQ(Sounds("WOW"), 1);
    EXPECT_EQ(Showing(), 1);
    EXPECT_TRUE(PigShown(hud));

    Step(kFrame, 31);
    EXPECT_FALSE(session->isWowEffectActivated);
    EXPECT_EQ(Showing(), 0);
    session->DoWowEffect();
    EXPECT_EQ(Sounds("WOW"), 2);
    EXPECT_EQ(Showing(), 1);
}

TEST_F(LevelSoundBox, AnEmptyWowListSkipsTheEffectWithOneLogLine) {
    session->wowEffects.clear();
    session->DoWowEffect();
    EXPECT_FALSE(session->isWowEffectActivated);
    EXPECT_EQ(Sounds("WOW"), 0);
    const auto messages = log->Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "[x] SessionAssistant >> no wow effect to show"),
              1);
}

// The shipped list holds a clip for every name the level asks for (the shot's landing and the rope's cut
// too); without it the level plays silently.
TEST_F(LevelSoundBox, TheShippedListHasAClipForEveryLevelSound) {
    const char* names[] = {
        "AdditionalAppear",
        "BanditAngry",
        "BanditAppear",
        "BanditLose",
        "Barrel",
        "Bomb",
        "BottleBreak",
        "Chest",
        "Chicken",
        "CoinsReward",
        "Congratulation",
        "CS",
        "DragonBreazBang",
        "GiftBrake",
        "GroupOfSpirit",
        "HorizontalBang",
        "Ice",
        "JellyFish",
        "KiteFly",
        "LevelLose",
        "LevelStart",
        "LevelWin",
        "LightMegicBubble",
        "MagicSpearsFly",
        "MW",
        "Normalizer",
        "NorvanesBoltBang",
        "NQ1",
        "PlusFly",
        "RegularBubble",
        "Ricochet",
        "Shot",
        "Soap",
        "SpinyBubble",
        "Stone",
        "Switch",
        "TurtleCollect",
        "TurtleDestroy",
        "Vine_sfx",
        "VortexDisappear",
        "WindFlowBang",
        "Winged",
        "WOW",
        "Dragon",
        "LightningBlast",
        "Wind",
        "NQIdle",
        "SetPos",
        "RopeDestroy",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const auto entry = std::find_if(session->sounds.begin(), session->sounds.end(),
                                        [name](const Audio& audio) { return audio.name == name; });
        ASSERT_NE(entry, session->sounds.end());
        ASSERT_TRUE(entry->clip);
        EXPECT_GT(entry->clip->length(), 0);
    }
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    // A list without a clip for a name is logged, and the name plays nothing.
    const std::filesystem::path resources = std::filesystem::path(testing::TempDir()) / "level-sounds";
    std::filesystem::create_directories(resources / "Audio");
    std::ofstream(resources / "Audio" / "LevelSounds.asset")
        << R"({"$type": "AudioContainer", "audio": [{"name": "Shot", "clip": {"name": "", "length": 0}}]})";
    Engine::Application::SetResourcesPath(resources);
    session->sounds = SessionAssistant::LoadSounds();
    EXPECT_TRUE(log->Contains("[x] SessionAssistant >> the level sound \"Shot\" has no clip"));
    session->PlaySound("Shot", 2);
    EXPECT_TRUE(LevelSounds().empty());

    std::filesystem::remove_all(resources);
    EXPECT_TRUE(SessionAssistant::LoadSounds().empty());
    EXPECT_TRUE(log->ContainsSubstring("the level sounds \"Audio/LevelSounds\" are missing"));
    Engine::Application::SetResourcesPath({});
}

// With Core, sound switched off silences one-shots and loops alike.
class LevelSoundsWithCore : public StartedCoreFixture {
protected:
    void SetUp() override {
        StartedCoreFixture::SetUp();
        scene = TestSupport::BuildFieldScene();
    }
    TestSupport::FieldScene scene;
};

TEST_F(LevelSoundsWithCore, SoundOffPlaysNothing) {
    AudioManager::Instance()->SwitchSound(false, true);
    scene.session->PlaySound("Shot", 2);
    scene.session->PlayLoopSound("Wind");
    scene.session->DoWowEffect();
    EXPECT_TRUE(LevelSounds().empty());
    EXPECT_FALSE(scene.session->loopSource->isPlaying());

    AudioManager::Instance()->SwitchSound(true, true);
    scene.session->PlaySound("Shot", 2);
    scene.session->PlayLoopSound("Wind");
    EXPECT_EQ(LevelSounds(), (std::vector<PlayedSound>{{"Shot", 2}}));
    EXPECT_TRUE(scene.session->loopSource->isPlaying());
}

}  // namespace
