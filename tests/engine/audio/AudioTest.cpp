/*
 * Checks audio sources, the listener and the mixer by stepping frames of known length. No sound is
 * examined: tests read the static record of plays, a source's playing flag and time, and the
 * mixer's values. The fixture gives each test one source with a one-second clip and a
 * quarter-second clip for one-shots. The record, the listener's state and the clip and mixer
 * registries are static, and the last test checks that a reset clears them.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

class AudioTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Tests mostly step by 0.25 s, which divides both lengths evenly: this clip ends after one
        // step and the music after four.
        click = AudioClip::Register("ui_click", 0.25f);
        music = AudioClip::Register("island_music", 1);
        source = GameObject::Create("Music")->AddComponent<AudioSource>();
        source->SetClip(music);
    }

    std::shared_ptr<const AudioClip> click, music;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, PlaysAreRecorded) {
    source->SetVolume(0.5f);
    source->PlayOneShot(click, 2);
    source->Play();
    ASSERT_EQ(AudioSource::played().size(), 2u);
    const AudioPlayRecord& shot = AudioSource::played()[0];
    EXPECT_EQ(shot.source, "Music");
    EXPECT_EQ(shot.clip, "ui_click");
    // The source volume and the scale passed to PlayOneShot are recorded separately; they are not
    // multiplied into 1.
    EXPECT_FLOAT_EQ(shot.volume, 0.5f);
    EXPECT_FLOAT_EQ(shot.volumeScale, 2);
    EXPECT_TRUE(shot.oneShot);
    EXPECT_FALSE(AudioSource::played()[1].oneShot);
    EXPECT_EQ(AudioSource::played()[1].clip, "island_music");

    AudioSource::ClearPlayed();
    EXPECT_TRUE(AudioSource::played().empty());
}

// A long run keeps the latest plays, not all of them.
TEST_F(AudioTest, TheRecordOfPlaysKeepsTheLatest) {
    // The count is well past the upper bound of twice kPlayedKept, so old entries must have been
    // dropped by the end. The size may lie anywhere between the two bounds, so code reading the
    // record cannot count on an exact length.
    const std::size_t plays = 5 * AudioSource::kPlayedKept + 3;
    // The volume scale serves as a serial number, which lets the checks below tell that the last
    // two entries are the last two plays, in order.
    for (std::size_t i = 0; i < plays; ++i) source->PlayOneShot(click, static_cast<float>(i));
    EXPECT_GE(AudioSource::played().size(), AudioSource::kPlayedKept);
    EXPECT_LE(AudioSource::played().size(), 2 * AudioSource::kPlayedKept);
    EXPECT_FLOAT_EQ(AudioSource::played().back().volumeScale, static_cast<float>(plays - 1));
    EXPECT_FLOAT_EQ(AudioSource::played()[AudioSource::played().size() - 2].volumeScale,
                    static_cast<float>(plays - 2));
}

// Both ways of playing are refused on a disabled source: neither leaves a record or sets the
// playing flag, and the log message names the object.
TEST_F(AudioTest, DisabledSourcesPlayNothing) {
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(click);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AudioSource::played().empty());
    EXPECT_TRUE(log->ContainsSubstring("Play on the disabled audio source of 'Music' is ignored"));
}

TEST_F(AudioTest, ANonLoopingClipStopsAfterItsLength) {
    struct Case {
        bool scaledTime;
        float timeScale;
        bool stopsAfterOneSecond;
    };
    // With unscaled time the clip runs out even at time scale 0. With scaled time it runs out at
    // scale 1 and stands still at scale 0.
    for (const Case c : {Case{false, 0, true}, Case{true, 1, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << "scaled " << c.scaledTime << ", time scale " << c.timeScale);
        source->SetUseScaledTime(c.scaledTime);
        Time::SetTimeScale(c.timeScale);
        source->Play();
        // Three steps reach 0.75 s of the one-second clip; the fourth reaches 1.0 s, and arriving
        // exactly at the length already counts as the end.
        Step(0.25f, 3);
        EXPECT_TRUE(source->isPlaying());
        Step(0.25f);
        EXPECT_EQ(source->isPlaying(), !c.stopsAfterOneSecond);
        source->Stop();
    }
}

TEST_F(AudioTest, OneShotsAndLoopsKeepTheSourcePlaying) {
    source->PlayOneShot(click);
    EXPECT_TRUE(source->isPlaying());
    Step(0.25f);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    Step(0.25f, 5);
    EXPECT_TRUE(source->isPlaying());
    // Five steps make 1.25 s, which wraps around the one-second clip to 0.25.
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);

    source->SetPitch(2);
    Step(0.25f);
    // At pitch 2 a step of 0.25 s covers 0.5 s of the clip: 0.25 + 0.5 = 0.75.
    EXPECT_NEAR(source->time(), 0.75f, 1e-4f);
}

// Sources whose clips end leave the audio's walk as it goes; the others are still advanced once.
TEST_F(AudioTest, ManySourcesEndingInOneFrameLeaveTheOthersPlaying) {
    std::vector<AudioSource*> loops;
    // One source in four loops the long clip; the other 150 end together in the first step, so the
    // walk loses most of its members while it runs.
    for (int i = 0; i < 200; ++i) {
        auto* s = GameObject::Create("Source" + std::to_string(i))->AddComponent<AudioSource>();
        s->SetClip(i % 4 == 3 ? music : click);
        s->SetLoop(i % 4 == 3);
        s->Play();
        if (s->loop()) loops.push_back(s);
    }
    for (int frame = 1; frame <= 2; ++frame) {
        Step(0.25f);
        for (AudioSource* s : loops) {
            EXPECT_TRUE(s->isPlaying());
            // A source skipped or advanced twice because its neighbours left would be off by a
            // whole 0.25.
            EXPECT_NEAR(s->time(), 0.25f * static_cast<float>(frame), 1e-4f) << s->gameObject().name();
        }
    }
}

TEST_F(AudioTest, PausesFreezePlayback) {
    source->Play();
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Two seconds is twice the clip's length, so a source that kept advancing while paused would
    // have ended.
    Step(0.25f, 8);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    AudioListener::SetPause(true);
    Step(0.25f, 8);
    EXPECT_TRUE(source->isPlaying());  // paused by the listener, still playing
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    AudioListener::SetPause(false);
    // Playback resumes from 0, so four more steps are needed to reach the end. Had time passed
    // during either pause, the source would have stopped sooner.
    Step(0.25f, 4);
    EXPECT_FALSE(source->isPlaying());
}

// Stopping, pausing or disabling a source and playing it again within a frame advances it once a frame.
TEST_F(AudioTest, APlayAgainAdvancesTheSourceOnce) {
    source->SetLoop(true);
    source->Play();
    Step(0.25f);
    source->Stop();
    source->Play();
    source->Pause();
    source->UnPause();
    source->SetEnabled(false);
    source->SetEnabled(true);
    source->Play();
    source->PlayOneShot(click);
    Step(0.1f);
    // Playing restarted from 0 after the Stop. A source entered twice in the audio's walk would
    // read 0.2 here.
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    Step(0.25f, 3);
    EXPECT_TRUE(source->isPlaying());
    // 0.1 + 3 * 0.25 = 0.85, still short of the loop point.
    EXPECT_NEAR(source->time(), 0.85f, 1e-4f);
}

TEST_F(AudioTest, EnablingPlaysOnAwakeAndDisablingStops) {
    // Switching the object off and on is enough to start playback without a Play call, because
    // play-on-awake acts on enabling; with the flag off, enabling leaves the source silent.
    source->gameObject().SetActive(false);
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetPlayOnAwake(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MixerTransitionsBlendTowardTheSnapshot) {
    auto mixer = AudioMixer::Create("Master");
    AudioMixerSnapshot& first = mixer->AddSnapshot("Player1", {{"Volume1", 0}, {"Volume2", -80}});
    AudioMixerSnapshot& second = mixer->AddSnapshot("Player2", {{"Volume1", -80}, {"Volume2", 0}});
    // The first snapshot added becomes the current one without any transition.
    EXPECT_EQ(mixer->currentSnapshot(), &first);
    EXPECT_EQ(AudioMixer::Find("Master"), mixer);
    EXPECT_EQ(mixer->FindSnapshot("Player2"), &second);

    second.TransitionTo(2);
    // The target counts as current from the start of the blend, while the values are still on
    // their way; isInTransition tells the two states apart.
    EXPECT_EQ(mixer->currentSnapshot(), &second);
    EXPECT_TRUE(mixer->isInTransition());
    Step(0.5f, 2);
    EXPECT_FLOAT_EQ(mixer->transitionProgress(), 0.5f);
    float volume = 0;
    ASSERT_TRUE(mixer->GetFloat("Volume1", volume));
    // One of two seconds has passed, so Volume1 is halfway from 0 to -80.
    EXPECT_FLOAT_EQ(volume, -40);
    Step(0.5f, 2);
    EXPECT_FALSE(mixer->isInTransition());
    ASSERT_TRUE(mixer->GetFloat("Volume2", volume));
    EXPECT_FLOAT_EQ(volume, 0);

    // A duration of 0 applies the values within the call, with no frame needed.
    first.TransitionTo(0);
    ASSERT_TRUE(mixer->GetFloat("Volume1", volume));
    EXPECT_FLOAT_EQ(volume, 0);
    // A parameter that no snapshot names makes GetFloat return false.
    EXPECT_FALSE(mixer->GetFloat("Reverb", volume));
}

TEST_F(AudioTest, ResetDropsClipsMixersAndTheListenerState) {
    AudioMixer::Create("Master");
    AudioListener::SetPause(true);
    AudioListener::SetVolume(0.25f);
    // Gives the record an entry, so that finding it empty after the reset means something.
    source->Play();
    Application::Reset();
    EXPECT_EQ(AudioClip::Find("ui_click"), nullptr);
    EXPECT_EQ(AudioMixer::Find("Master"), nullptr);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    EXPECT_TRUE(AudioSource::played().empty());
}

}  // namespace
