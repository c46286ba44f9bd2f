/*
 * Loads the shipped island through the fixture's ReachIsland and checks its two locations and
 * their buildings, the resting camera, a restart of the first quest, the taps and the sprite sets
 * of a small screen. After that the tests read the live objects through singletons such as
 * Locations and CameraController. The captured log is the second witness, so the order in which it
 * is cleared and read matters. The small-screen test also changes settings and screen size that
 * outlive it, and puts them back before an assertion can end it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/content/AssetBundlesLoader.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/GeneralSettings.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "events/UIMysteriousChestPopup.h"
#include "island/BuildingGameObject.h"
#include "island/CameraController.h"
#include "island/Location.h"
#include "island/LocationController.h"
#include "island/LocationSpriteMapper.h"
#include "island/Locations.h"
#include "shell/SceneLoader.h"
#include "shell/UISceneLoadingScreen.h"
#include "support/IslandFixture.h"

namespace {

using Assets::Scripts::Quests::Quest;

// Compares whole messages, so a longer line that merely contains the text is not counted. The
// tests use it where a line must appear exactly once, which Contains could not tell from twice.
long Count(const Engine::LogCapture& log, const std::string& message) {
    long count = 0;
    for (const auto& line : log.Messages()) count += line == message;
    return count;
}

// Asks for the window at each call, so a wait that runs across a scene load keeps no pointer from
// before it.
UISceneLoadingScreen* Curtain() {
    return UIMainController::Instance()->GetWindow<UISceneLoadingScreen>();
}

// The game's island on the shipped layout and settings.
class IslandStartTest : public IslandFixture {};

TEST_F(IslandStartTest, TheShippedLayoutBuildsBothLocationsWithTheirBuildingsAndTheTunedCamera) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    Locations* root = Locations::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Count(*log, "Surprise mothfff"), 1);
    // An ASSERT, because the next lines index both entries.
    ASSERT_EQ(root->locs.size(), 2u);
    EXPECT_EQ(root->locs[0]->BundleName(), "loc1");
    EXPECT_EQ(root->locs[1]->BundleName(), "loc2");
    EXPECT_EQ(root->locs[1]->transform().position(), (Engine::Vector3{27.73f, 0, 40.16f}));
    for (const char* name : {"L1_DailyBoard", "L1_MysteriousChest", "L1_Tent", "L2_TownHall", "L2_Well"}) {
        BuildingGameObject* building = Locations::FindBuildingByName(name);
        ASSERT_NE(building, nullptr) << name;
        EXPECT_GE(building->_skinsList.size(), 2u) << name;
        ASSERT_NE(building->GetCurrentBuildingSkin(), nullptr) << name;
        EXPECT_TRUE(building->GetCurrentBuildingSkin()->data.skinGO->activeInHierarchy()) << name;
        EXPECT_FALSE(building->GetCurrentBuildingSkin()->data.spriteNames.empty()) << name;
    }
    // The settings asset of the packed bundle.
    BuildingGameObject* tent = Locations::FindBuildingByName("L1_Tent");
    EXPECT_EQ(tent->buildingType, BuildingGameObject::BuildingType::Customizable);
    ASSERT_NE(tent->_skinsList[2].data.GetSkinOption(), nullptr);
    EXPECT_EQ(tent->_skinsList[2].data.GetSkinOption()->Price, 300);
    EXPECT_FALSE(log->ContainsSubstring("in location prefab"));

    CameraController* camera = CameraController::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->MainCamera(), Engine::Camera::main());
    EXPECT_FLOAT_EQ(camera->maxOrthographicSize, 12);
    EXPECT_FLOAT_EQ(camera->transform().eulerAngles().x, 45);
    // The camera rests on the hero, whom the opening placed in the first location: its centre is in view.
    const Engine::Vector3 centre = camera->MainCamera()->WorldToScreenPoint({0, 0, 0});
    EXPECT_GT(centre.x, 0);
    EXPECT_LT(centre.x, Engine::Screen::width());
    EXPECT_GT(centre.y, 0);
    EXPECT_LT(centre.y, Engine::Screen::height()) << "the camera looks at the first location";
}

TEST_F(IslandStartTest, AReloadWithTheFirstQuestStillAvailableStartsItAndClosesTheCurtain) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    // The first start has to be finished before the quest is set back, or its opening could still
    // be running while the state is changed and saved.
    ASSERT_TRUE(
        TestSupport::StepUntil([this] { return log->Contains("[x] StartLoading >> start screen closed"); }));
    Quest* first = Locations::Instance()->LC->QuestSystem().GetQuestByName("L1D1Q0_Start");
    ASSERT_NE(first, nullptr);
    // Puts the quest back to the state before its start. SaveAll has to come before
    // Load_Locations, as the reload is meant to find this state.
    first->Status = Quest::State::Available;
    core->StorageController()->SaveAll();
    // Without this the line of the first load would satisfy the wait below at once, and the count
    // at the end would be 2 instead of 1.
    log->Clear();

    core->SceneLoader()->Load_Locations();
    ASSERT_TRUE(TestSupport::StepUntil([this] { return log->Contains("Surprise mothfff"); }));
    ASSERT_TRUE(TestSupport::StepUntil([] { return Curtain()->IsWindowCompletelyClosed(); }));
    // The quest and its opening start once the curtain is gone.
    EXPECT_TRUE(
        TestSupport::StepUntil([this] { return log->Contains("[x] Quest >> L1D1Q0_Start completed"); }));
    // The first quest starts on its own here; this line would mean that the load had taken the
    // autostart way instead.
    EXPECT_FALSE(log->Contains("[x] LocationController >> the day's autostart quests run"));
    EXPECT_EQ(Count(*log, "Surprise mothfff"), 1);
}

TEST_F(IslandStartTest, TapsOpenTheDailyBonusOnTheBoardAndTheChestOnTheChestAndTheCameraAimsAtABuilding) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    auto* dailyBonus = hud->GetWindow<UIDailyBonusNewPopup>();
    ASSERT_NE(dailyBonus, nullptr);
    // The tent comes first, while the popup is still closed; after the tap on the board this check
    // could no longer tell who opened it.
    Locations::FindBuildingByName("L1_Tent")->OnBuildingClick();
    EXPECT_FALSE(dailyBonus->IsWindowVisible()) << "other buildings open nothing";
    auto* chest = hud->GetWindow<UIMysteriousChestPopup>();
    Locations::FindBuildingByName("L1_MysteriousChest")->OnBuildingClick();
    EXPECT_TRUE(chest->IsWindowVisible());
    Locations::FindBuildingByName("L1_DailyBoard")->OnBuildingClick();
    EXPECT_TRUE(dailyBonus->IsWindowVisible());

    // Every shipped building has the point its icon and the camera's aim take, above it.
    for (const char* name : {"L1_DailyBoard", "L1_MysteriousChest", "L1_Tent", "L1_Boat", "L2_TownHall",
                             "L2_Well", "L2_Stall"}) {
        BuildingGameObject* building = Locations::FindBuildingByName(name);
        ASSERT_NE(building, nullptr) << name;
        ASSERT_NE(building->GetIconAttachPoint(), nullptr) << name;
        EXPECT_GT(building->GetIconAttachPoint()->position().y, building->transform().position().y) << name;
    }
    BuildingGameObject* well = Locations::FindBuildingByName("L2_Well");
    // No frame is stepped between this reading and the check, so AimCamera itself has to change
    // the position.
    const Engine::Vector2 before = CameraController::Instance()->GetPosition();
    well->AimCamera();
    EXPECT_FALSE(CameraController::Instance()->GetPosition() == before)
        << "the camera heads for the building";
    EXPECT_FALSE(log->Contains("IconAttachPoint is null"));
    // Taking the point away leads AimCamera to its log line, which names the building. The check
    // above has shown that the line was not there before.
    well->iconAttachPoint = nullptr;
    well->AimCamera();
    EXPECT_TRUE(log->Contains("IconAttachPoint is null in building object: L2_Well"));
}

TEST_F(IslandStartTest, OnASmallScreenTheBuildingsTakeTheSdSpriteSets) {
    // The bundle loader picks the SD variant for a screen of 900 pixels or fewer on a side.
    Engine::Screen::SetResolution(720, 1280);
    // A reference, so the assignments here and below change the live setting. With the flag on,
    // the exterior would not ask for a set at all.
    bool& bundlesOff = BuiltInSettings::GetGeneralSettings().disableAssetBundlesInEditMode;
    // Switches the bundles on and keeps the former value in one step, for the restoring below.
    const bool shippedBundlesOff = std::exchange(bundlesOff, false);
    std::set<std::string> asked;
    // The source notes each bundle asked for and delivers no set, so the test needs no SD bundles
    // and the exterior logs the missing one. It holds a reference to the local set of names and
    // must be taken out before the test returns.
    LocationSpriteSets::SetSource(
        [&asked](const std::string& bundle) -> std::shared_ptr<LocationSpriteMapper> {
            asked.insert(bundle);
            return nullptr;
        });
    // Not wrapped in ASSERT_NO_FATAL_FAILURE as elsewhere: that would return on a failure and
    // leave the source, the setting and the resolution changed for later tests. HasFatalFailure
    // makes up for it once all three are restored.
    ReachIsland();
    LocationSpriteSets::SetSource({});
    bundlesOff = shippedBundlesOff;
    Engine::Screen::SetResolution(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
    ASSERT_FALSE(HasFatalFailure());

    // The screen has its default size again by now, so this counts on the loader keeping the
    // variant it chose during the load.
    EXPECT_EQ(core->AssetBundlesLoader()->GetAssetBundleVariant(),
              AssetBundlesLoader::AssetBundlesVariant::GraphicsSD);
    BuildingGameObject* well = Locations::FindBuildingByName("L2_Well");
    EXPECT_EQ(well->GetBundleNameDef(), "loc2defsd");
    EXPECT_EQ(well->GetBundleNameRep(), "loc2repsd");
    EXPECT_TRUE(asked.count("loc2defsd")) << "the first location's default look comes from the second's set";
    // This loop would pass on an empty set of names; the check before it makes sure that at least
    // one was asked for.
    for (const std::string& bundle : asked) EXPECT_TRUE(bundle.ends_with("sd")) << bundle;
    EXPECT_TRUE(log->ContainsSubstring("[x] Exterior >> no sprite set in bundle loc1repsd;"))
        << "the exterior's SD set";
}

}  // namespace
