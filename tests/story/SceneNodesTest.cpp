/*
 * Plays single cut-scene nodes on a loaded island and checks what they change in the camera,
 * windows, buildings, picture files and progress, and when they count as completed. A test builds
 * a node by hand, sets its fields, starts it through the fixture, then checks it at once or steps
 * the engine until it is done. No runner is involved, so a node that needs Update gets it from the
 * Run helper or from the test. Camera, HUD, log and progress are shared by the nodes of one test,
 * so later parts build on the state that earlier ones left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "island/BaseCharacter.h"
#include "island/BuildingGameObject.h"
#include "island/KrakenAnimationController.h"
#include "island/Locations.h"
#include "island/UICustomizeBuildingWindow.h"
#include "online/SocialServices.h"
#include "platform/Platform.h"
#include "story/ActionStage.h"
#include "story/BuildingNodes.h"
#include "story/IslandNodesFixture.h"
#include "story/Quest.h"
#include "story/SceneNodes.h"
#include "story/UIAreaRewardPopup.h"
#include "story/UIFewMomentsLater.h"
#include "story/UISharingPopup.h"
#include "support/AnalyticsRecorder.h"

namespace {

using namespace Assets::Scripts::Cutscene;
using Assets::Scripts::Quests::Quest;

// The shipped island of a new player past its opening, with its camera, windows and buildings.
class SceneNodesTest : public IslandNodesFixture {
protected:
    // Starts the node in a stage of that quest (or of none) and steps its updates until it completes; false
    // when it has not after maxFrames.
    bool Run(const std::shared_ptr<ActionNode>& node, Quest* quest = nullptr, int maxFrames = 600) {
        Start(node, quest);
        return TestSupport::StepUntil(
            [&] {
                // A node that completed in its Start gets no update. Completion is read after the
                // update, so a node that ends in it is noticed in the same frame.
                if (node->IsRunning()) node->Update();
                return node->IsCompleted();
            },
            maxFrames);
    }
    // Only builds the node; nothing moves before Start. An empty follow name means a plain move to
    // the point.
    static std::shared_ptr<CameraNode> MoveTo(float x, float y, const std::string& follow = {}) {
        auto node = std::make_shared<CameraNode>();
        node->x = x;
        node->y = y;
        node->CharacterToFollow = follow;
        return node;
    }
    static std::string Read(const std::filesystem::path& path) {
        // Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an
        // empty string and no error, so callers check for emptiness or size where it matters.
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    BaseCharacter* PlaceZodev(Engine::Vector3 at) {
        Locations::Instance()->LC->CreateCharacterInScene("Zodev", at, {}, true, "idle");
        return Locations::Instance()->LC->GetCharacterByName("Zodev");
    }
};

// One camera goes through several moves, each beginning where the one before left it. The position
// reached by the first move is the reference for those that must change nothing.
TEST_F(SceneNodesTest, ACameraMoveEndsOnArrivalAndASkippedOneLeavesLaterMovesAlone) {
    auto first = MoveTo(4, 2);
    ASSERT_TRUE(Run(first));
    EXPECT_TRUE(camera->IsFreezed()) << "the input stays frozen";
    const Engine::Vector2 there = camera->GetPosition();
    EXPECT_TRUE(log->ContainsSubstring("[x] CameraNode >> the camera is at"));

    // Already there: done at the next arrival report, nothing moves.
    auto again = MoveTo(4, 2);
    Start(again);
    // Even with no distance to cover, Start does not complete the node. Completion comes with the
    // next engine step, so a caller cannot count on it right after starting.
    EXPECT_FALSE(again->IsCompleted());
    TestSupport::Step();
    EXPECT_TRUE(again->IsCompleted());
    EXPECT_EQ(camera->GetPosition(), there);

    // A character not on the island: the target stays, done at the arrival there.
    ASSERT_TRUE(Run(MoveTo(-3, 6, "Ghost"), nullptr, 3));
    EXPECT_EQ(camera->GetPosition(), there);

    // A skipped move drops its handler, so it cannot detach the camera from a later follow.
    auto skipped = MoveTo(-2, 1);
    skipped->DetachCamera = true;
    Start(skipped);
    // The skip comes before any engine step, while the move is still waiting for its arrival.
    skipped->ForceFinish();
    BaseCharacter* zodev = PlaceZodev({6, 0, 5});
    ASSERT_NE(zodev, nullptr);
    auto follow = MoveTo(0, 0, "Zodev");
    follow->Speed = 2;
    ASSERT_TRUE(Run(follow));
    const Engine::Vector2 caughtUp = camera->GetPosition();
    EXPECT_NE(caughtUp, there);
    // The node has completed by now, so moving the character separates a lasting follow from one
    // that ended on arrival. 120 frames at 1/60 s give the camera two seconds to react.
    zodev->transform().SetPosition({-2, 0, 8});
    TestSupport::Step(1.0f / 60, 120);
    EXPECT_NE(camera->GetPosition(), caughtUp) << "still following";
}

// Both ways aim at the default size divided by 0.8, which is 1.25 times the default and so a wider
// view. Both nodes also complete in Start, but the eased zoom reaches its size over later frames:
// completion does not mean that the zoom has ended.
TEST_F(SceneNodesTest, AZoomIsWholeAtOnceOrEasedToTheSameSize) {
    const float wanted = camera->defaultOrthographicSize / 0.8f;
    auto now = std::make_shared<CameraZoomNode>();
    now->immediately = true;
    Start(now);
    EXPECT_TRUE(now->IsCompleted());
    EXPECT_FLOAT_EQ(camera->MainCamera()->orthographicSize(), wanted);

    // Zooms away from the wanted size first, so that the eased zoom has a distance to cover.
    camera->ZoomCameraImmediately(1);
    auto eased = std::make_shared<CameraZoomNode>();
    Start(eased);
    EXPECT_TRUE(eased->IsCompleted());
    TestSupport::Step();
    // After one frame the size must still be clearly short of the target. The 600 frames that
    // follow, ten seconds, let it settle to within 0.01.
    EXPECT_LT(camera->MainCamera()->orthographicSize(), wanted - 0.01f);
    TestSupport::Step(1.0f / 60, 600);
    EXPECT_NEAR(camera->MainCamera()->orthographicSize(), wanted, 0.01f);
}

// The node's time is its Duration plus the window's AnimDuration, here 0.5 + 0.5 = 1 s. At exactly
// 1 s it must not be done yet; the next short step takes it past the limit.
TEST_F(SceneNodesTest, ABlackoutLastsItsDurationAndTheWindowsAnimationThenTheHideBringsTheCutSceneBack) {
    hud->GetWindow<UIFewMomentsLater>()->AnimDuration = 0.5f;
    auto blackout = std::make_shared<BlackoutScreenNode>();
    blackout->Duration = 0.5f;
    Start(blackout);
    EXPECT_TRUE(blackout->fewMomentsLater && blackout->fewMomentsLater->IsWindowVisible());
    for (int quarter = 0; quarter < 4; ++quarter) {
        // 0.25 has an exact binary form, so four steps add up to 1 without a rounding error that
        // could tip the boundary.
        TestSupport::Step(0.25f);
        blackout->Update();
    }
    EXPECT_FALSE(blackout->IsCompleted()) << "not done at 1 s";
    TestSupport::Step();
    blackout->Update();
    EXPECT_TRUE(blackout->IsCompleted());

    auto hide = std::make_shared<HideBlackoutScreenNode>();
    Start(hide);
    EXPECT_TRUE(hide->IsCompleted());
    TestSupport::Step(1.0f / 60, 60);
    // Passes whether the window is gone or merely hidden.
    EXPECT_FALSE(blackout->fewMomentsLater && blackout->fewMomentsLater->IsWindowVisible());
}

TEST_F(SceneNodesTest, APhotographReplacesTheEarlierOneAndABadNameWritesNoFile) {
    const auto picture = UIAreaRewardPopup::PicturePath("Loc1");
    // Takes one picture from the given camera position and returns the bytes of the file. The
    // location name is fixed, so each call writes to the same path and has to replace the picture
    // before it.
    const auto shoot = [&](float x) {
        auto node = std::make_shared<CaptureScreenShotNode>();
        node->camPos = {x, 30, -10};
        node->ortographicSize = 8;
        node->locName = "Loc1";
        Start(node);
        EXPECT_TRUE(node->IsCompleted());
        EXPECT_FALSE(node->camera && node->camera->gameObject().activeSelf())
            << "the photo camera is off again";
        return Read(picture);
    };
    const std::string west = shoot(-6);
    ASSERT_FALSE(west.empty());
    // A PNG file starts with one byte that is no letter, followed by the letters PNG, so
    // characters 1 to 3 are compared.
    EXPECT_EQ(west.substr(1, 3), "PNG");
    const std::string east = shoot(8);
    EXPECT_NE(east, west);
    // Equal bytes for an equal position also show that west and east differ because of the view,
    // not because something in the file changes from one picture to the next.
    EXPECT_EQ(shoot(8), east) << "the file holds the second picture";

    // Counting the folder's entries before and after also catches a file written there under an
    // unexpected name.
    const auto before = std::distance(std::filesystem::directory_iterator(picture.parent_path()), {});
    // The names cover an empty one, steps to the parent folder, both separators and a line break.
    // The node has to complete for each of them, or a cut-scene would wait for a picture that is
    // never taken.
    for (const std::string& name : std::vector<std::string>{"", "../Loc1", "a/b", "a\\b", "..", "Loc\n1"}) {
        log->Clear();
        auto node = std::make_shared<CaptureScreenShotNode>();
        node->locName = name;
        Start(node);
        EXPECT_TRUE(node->IsCompleted()) << name;
        EXPECT_TRUE(log->ContainsSubstring("is not a plain file name")) << name;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(picture.parent_path()), {}), before);
}

// The area popup shows the area's picture when there is one and shares its path with the game's text; a
// name that is no plain file name reads and shares nothing; each close, shared or not, completes once.
TEST_F(SceneNodesTest, TheAreaPopupSharesItsPictureAndCompletesOnce) {
    // The test keeps its own pointer to the sheet it installs and reads from its list what the
    // popup has shared.
    auto sheet = std::make_shared<Platform::DesktopShareSheet>();
    Platform::SetShareSheet(sheet);
    auto* popup = hud->GetWindow<UIAreaRewardPopup>();
    ASSERT_NE(popup, nullptr);
    int completed = 0;
    popup->OnComplete.Subscribe([&completed] { ++completed; });
    // Gives the popup half a second after opening, then returns whether the picture preview is
    // shown, not whether the window opened.
    const auto open = [&](const std::string& locName) {
        popup->locName = locName;
        popup->questName = "L1D1Q1_Quest0";
        popup->OpenWindow();
        TestSupport::Step(1.0f / 60, 30);
        return popup->shareImage && popup->shareImage->gameObject().activeSelf();
    };
    // Either way the popup should complete once. The 60 frames let it finish closing before the
    // next open.
    const auto close = [&](bool share) {
        if (share)
            popup->ShareToFB();
        else
            popup->CloseWindow();
        TestSupport::Step(1.0f / 60, 60);
    };

    // The first case needs the picture to be missing, so one left by an earlier run is removed.
    std::filesystem::remove(UIAreaRewardPopup::PicturePath("Loc3"));
    EXPECT_FALSE(open("Loc3")) << "no picture, no preview";
    const TestSupport::AnalyticsRecorder analytics;
    close(true);
    ASSERT_EQ(sheet->shared.size(), 1u) << "the path is shared without a preview too";
    EXPECT_EQ(sheet->shared[0].text, "ORBISLE");
    EXPECT_EQ(sheet->shared[0].filePath, UIAreaRewardPopup::PicturePath("Loc3").string());
    EXPECT_TRUE(sheet->shared[0].showChooser);
    EXPECT_EQ(sheet->shared[0].chooserTitle, "Select App To Share With");
    const auto shares = analytics.Find("BackOffice", "Share");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(shares[0], "Type"), "GameLocation");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(shares[0], "ScreenSource"), "L1D1Q1_Quest0");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(shares[0], "TrigBy"), "game");
    EXPECT_EQ(completed, 1);

    {
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file before the popup reads it.
        std::ofstream(UIAreaRewardPopup::PicturePath("Loc3"), std::ios::binary)
            << Read(NORVANES_SOURCE_DIR "/content/social/player-a.png");
    }
    EXPECT_TRUE(open("Loc3"));
    close(false);
    EXPECT_EQ(completed, 2);
    // Closing without sharing completes the popup, bringing the count to 2, but adds nothing to
    // the sheet.
    EXPECT_EQ(sheet->shared.size(), 1u);

    for (const std::string name : {"../Loc3", "a/b", ".."}) {
        log->Clear();
        EXPECT_FALSE(open(name)) << name;
        EXPECT_TRUE(log->ContainsSubstring("is not a plain file name")) << name;
        // Sharing is asked for each time, yet a refused name gives nothing to share. The sheet
        // stays at 1 entry while the three closes take the completion count from 2 to 5.
        close(true);
    }
    EXPECT_EQ(sheet->shared.size(), 1u);
    EXPECT_EQ(completed, 5);
}

// Framing frees the camera and hides the HUD; its share button opens the sharing popup, which captures the
// main camera at 1040 x 1400 into the screenshot file, replaced on each opening, shows it and shares it.
TEST_F(SceneNodesTest, TheSharingPopupCapturesTheIslandAndSharesIt) {
    auto sheet = std::make_shared<Platform::DesktopShareSheet>();
    Platform::SetShareSheet(sheet);
    // Frozen beforehand, so the later check shows that opening the frame is what frees the camera.
    camera->SetIsFreezed(true);
    auto* area = hud->GetWindow<UIShareScreenArea>();
    ASSERT_NE(area, nullptr);
    area->OpenWindow();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(camera->IsFreezed());
    area->ClickOnShareButton();
    TestSupport::Step(1.0f / 60, 60);
    auto* popup = hud->GetWindow<UISharingPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsWindowVisible());
    const auto path = Engine::Application::PersistentDataPath() / "screenShot.png";
    EXPECT_EQ(popup->PicturePath(), path);
    const std::string first = Read(path);
    // The width occupies bytes 16 to 19 and the height bytes 20 to 23, so both can be read only
    // from a file of at least 24 bytes.
    ASSERT_GT(first.size(), 24u);
    // Joins four bytes, highest first, the order PNG uses for its numbers: 1040 is stored as 0, 0,
    // 4, 16, and 4 * 256 + 16 = 1040. Without the unsigned casts, bytes from 128 up could turn
    // negative and spoil the result.
    const auto word = [](const std::string& png, std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(word(first, 16), 1040u);
    EXPECT_EQ(word(first, 20), 1400u);
    EXPECT_TRUE(popup->shareImage && popup->shareImage->gameObject().activeSelf());

    const TestSupport::AnalyticsRecorder analytics;
    popup->Share();
    TestSupport::Step(1.0f / 60, 60);
    ASSERT_EQ(sheet->shared.size(), 1u);
    EXPECT_EQ(sheet->shared[0].filePath, path.string());
    EXPECT_EQ(sheet->shared[0].text, "ORBISLE");
    const auto shares = analytics.Find("BackOffice", "Share");
    ASSERT_EQ(shares.size(), 1u);
    // This popup reports its share as started by the user from the app options, whereas the area
    // popup reports the game and the quest it came from.
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(shares[0], "Type"), "AppOptions");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(shares[0], "TrigBy"), "user");

    // Emptying the file makes the rewrite visible: had the second opening kept the old file, its
    // size would still be 0.
    std::filesystem::resize_file(path, 0);
    popup = hud->GetWindow<UISharingPopup>();
    popup->OpenWindow();
    TestSupport::Step(1.0f / 60, 30);
    const std::string second = Read(path);
    EXPECT_GT(second.size(), 24u) << "a second opening writes the file again";
    popup->CloseWindow();
    TestSupport::Step(1.0f / 60, 60);
    EXPECT_EQ(sheet->shared.size(), 1u);
}

TEST_F(SceneNodesTest, SceneEffectsFinishAtOnceOrAfterTheirTime) {
    // The rain is the camera's first child.
    const Engine::GameObject& rain = camera->transform().GetChild(0)->gameObject();
    auto start = std::make_shared<StartPlayRainNode>();
    Start(start);
    EXPECT_TRUE(rain.activeSelf());
    auto stop = std::make_shared<StopPlayRainNode>();
    Start(stop);
    EXPECT_FALSE(rain.activeSelf());

    // An unknown kraken state animates nothing.
    auto* kraken = Engine::FindObjectsOfType<KrakenAnimationController>(true).at(0);
    // Names the animation on track 0 of the kraken's first skeleton, or gives an empty string when
    // nothing plays there, so the states before and after can be compared in both cases.
    const auto playing = [kraken] {
        const auto entry = kraken->krakenAnims.at(0)->animationState().GetCurrent(0);
        return entry ? entry->animationName() : std::string();
    };
    const std::string before = playing();
    auto odd = std::make_shared<KrakenAnimationNode>();
    odd->AnimName = static_cast<States>(7);
    Start(odd);
    // The node completes even with a state it cannot play, so a cut-scene does not get stuck on
    // it.
    EXPECT_TRUE(odd->IsCompleted());
    EXPECT_EQ(playing(), before);
    // AnimName is left at its default, which plays the appear animation.
    auto emerge = std::make_shared<KrakenAnimationNode>();
    Start(emerge);
    EXPECT_EQ(playing(), KrakenAnimationController::appear);

    // A location's trigger, done after its time.
    auto restore = std::make_shared<LocationAnimationNode>();
    restore->Location = "loc2";
    restore->Animation = "Restored";
    // 50 frames at 1/60 s are about 0.83 s, short of this 1 s, so the node is still open then, and
    // the wait below allows 20 more frames. The engine's steps alone complete it; Update is not
    // called.
    restore->Time = 1;
    Start(restore);
    TestSupport::Step(1.0f / 60, 50);
    EXPECT_FALSE(restore->IsCompleted());
    EXPECT_TRUE(TestSupport::StepUntil([&] { return restore->IsCompleted(); }, 20));

    // The location report with empty names: both lines, nothing sent.
    log->Clear();
    auto report = std::make_shared<LocationChangeStateNode>();
    Start(report);
    EXPECT_TRUE(report->IsCompleted());
    // The two spaces after the equals sign in the expected text are where the empty location id
    // stands.
    for (const char* action : {"Restored", "Unlocked"})
        EXPECT_TRUE(
            log->ContainsSubstring(std::string("LocationAnalytics >> locationId =  | actionId = ") + action));

    auto born = std::make_shared<DragonBornNode>();
    Start(born);
    EXPECT_TRUE(progress->isDragonBorn);
}

// Without a quest the node just changes the skin. With a quest that has a duration it also starts
// the timer and ties the building to the quest. ForceFinish has to do the same as Start, or
// skipping a cut-scene would lose the timer.
TEST_F(SceneNodesTest, BuildingProgressSwitchesAtOnceWithoutABuildTimeElseStartsTheTimerAlsoWhenSkipped) {
    BuildingGameObject* tent = Locations::FindBuildingByName("L1_Tent");
    ASSERT_NE(tent, nullptr);
    auto plain = std::make_shared<BuildingProgressNode>();
    plain->BuildingName = "L1_Tent";
    plain->ProgressSkin = 1;
    Start(plain);
    EXPECT_TRUE(plain->IsCompleted());
    EXPECT_EQ(tent->currentSkinId, 1);

    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped);
        Quest quest;
        quest.Id = "Timed";
        quest.Duration = 60;
        auto timed = std::make_shared<BuildingProgressNode>();
        timed->BuildingName = "L1_Tent";
        // The building already has skin 1 from the plain node, so the skipped round asks for 2 to
        // make the change by ForceFinish visible.
        timed->ProgressSkin = skipped ? 2 : 1;
        auto stage = std::make_shared<ActionStage>();
        stage->ParentQuest = &quest;
        // The node's link to its stage is weak, so the local stage variable has to stay alive
        // while the node runs.
        timed->ParentStage = stage;
        if (skipped)
            timed->ForceFinish();
        else
            timed->Start();
        EXPECT_TRUE(timed->IsCompleted());
        EXPECT_EQ(quest.TimedBuilding, "L1_Tent");
        EXPECT_TRUE(quest.TimerActive);
        EXPECT_EQ(tent->Parent, &quest);
        EXPECT_EQ(tent->currentSkinId, timed->ProgressSkin);
        // The end time is the present plus the duration of 60 s. The tolerance of 1 allows for the
        // clock moving on between the two readings.
        EXPECT_NEAR(quest.GetEndTime() - Quest::GetCurrentTimestamp(), 60, 1);
        // The building outlives this round's local quest, so the link is cut by hand; otherwise it
        // would point to a destroyed object.
        tent->Parent = nullptr;
    }
}

// The node ends when its window closes, whatever the player did there. Declining also starts the
// quest's timer and records the building, although nothing was chosen.
TEST_F(SceneNodesTest, ACustomisationFinishesWhenItsWindowClosesAndAtOnceWithoutTheBuilding) {
    Quest quest;
    quest.Id = "Customise";
    quest.Duration = 30;
    auto customise = std::make_shared<BuildingCustomizeNode>();
    customise->BuildingName = "L1_Boat";
    Start(customise, &quest);
    auto* window = hud->GetWindow<UICustomizeBuildingWindow>();
    ASSERT_TRUE(window && window->isWinOpen);
    EXPECT_FALSE(customise->IsCompleted());
    window->OnDeclineButtonClick();  // closed without a choice
    EXPECT_TRUE(customise->IsCompleted());
    EXPECT_TRUE(quest.TimerActive);
    EXPECT_EQ(quest.TimedBuilding, "L1_Boat");
    // The building stays on the island after the local quest is gone, so its pointer to the quest
    // is cleared here.
    Locations::FindBuildingByName("L1_Boat")->Parent = nullptr;

    log->Clear();
    auto missing = std::make_shared<BuildingCustomizeNode>();
    missing->BuildingName = "L9_Nothing";
    Start(missing, &quest);
    // Without a building the node has to end itself during Start, since no closing window would do
    // it later.
    EXPECT_TRUE(missing->IsCompleted());
    EXPECT_TRUE(log->ContainsSubstring("building is null"));
}

// Plays the same reward twice on the same progress. The popup has to open and end the node both
// times, while the achievement may be reported only by the first play.
TEST_F(SceneNodesTest, AnAreaRewardShowsItsPictureReportsItsAchievementOnceAndEndsWhenClosed) {
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        log->Clear();
        auto renovate = std::make_shared<AreaRenovateNode>();
        renovate->LocName = "Loc2";
        renovate->QuestName = "L2D1Q1";
        Start(renovate);
        ASSERT_TRUE(renovate->popup && renovate->popup->IsWindowVisible());
        EXPECT_EQ(renovate->popup->questName, "L2D1Q1");
        EXPECT_FALSE(renovate->popup->shareImage->gameObject().activeSelf()) << "no photograph yet";
        EXPECT_FALSE(renovate->IsCompleted());
        // Closing completes the node at once, without a step. The 30 frames afterwards give the
        // window time to close before the second play opens it again.
        renovate->popup->CloseWindow();
        EXPECT_TRUE(renovate->IsCompleted());
        TestSupport::Step(1.0f / 60, 30);
    }
    const int second = static_cast<int>(SocialServices::AchievementIds::SecondLocation);
    int reports = 0;
    // Either list may hold the report, so both are added up and the test does not depend on which
    // one was used. One entry in each would give 2 and fail.
    for (const auto* list :
         {&progress->CompletedAchievements, &progress->CompletedAchievementsVisNotConnected})
        for (const auto& entry : *list) reports += entry.id == second ? 1 : 0;
    EXPECT_EQ(reports, 1);
}

}  // namespace
