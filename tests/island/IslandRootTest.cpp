/*
 * Follows the island root from its start, through DirectStarter or a direct Init, to its
 * unloading, and checks the skins of single buildings on their own. A starter acts only when the
 * engine steps, so tests create it, set its fields and then call Step. IslandRootTest runs on a
 * started core; the other two fixtures have none, one to show that the starter then does nothing
 * and the other because a building's skins need neither core nor root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IslandLayout.h"
#include "engine/GameObject.h"
#include "island/CharacterData.h"
#include "island/DirectStarter.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "support/EngineTest.h"
#include "support/FixtureCharacters.h"
#include "support/StartedCoreFixture.h"

namespace {

// Counts messages equal to the whole text. Log searches with Contains could not tell one
// occurrence from two.
long Count(const Engine::LogCapture& log, const std::string& message) {
    long count = 0;
    for (const auto& line : log.Messages()) count += line == message;
    return count;
}

// The island root started by its starter, as the island scene starts it.
class IslandRootTest : public StartedCoreFixture {
protected:
    // Nothing starts here: the starter runs at the next Step, which leaves the caller time to
    // change its other fields.
    DirectStarter* MakeStarter(Locations* locations) {
        auto* starter = Engine::GameObject::Create("DirectStarter")->AddComponent<DirectStarter>();
        starter->locations = locations;
        return starter;
    }
    // The names of the characters placed.
    static std::vector<std::string> Placed(LocationController& model) {
        // Keeps the order in which GetAllCharacters lists the characters; the expected lists are
        // compared in that order.
        std::vector<std::string> names;
        for (const auto& [name, character] : model.GetAllCharacters()) names.push_back(name);
        return names;
    }

    // As a fixture member it is constructed before SetUp and destroyed after TearDown, so it is in
    // place for the whole test.
    TestSupport::ServedCharacters served;
};

TEST_F(IslandRootTest, AStartWritesOneSurpriseLineAndBuildsTheModelOnce) {
    Locations* root = IslandLayout::Make({{{"Tent", 2}}, {{"Hall", 2}}});
    MakeStarter(root);
    // Building the layout alone does not make the root live; that takes the step below.
    ASSERT_EQ(Locations::Instance(), nullptr);
    TestSupport::Step();
    ASSERT_EQ(Locations::Instance(), root);
    // The address is kept to show that the later Init does not replace the model with a new one.
    LocationController* seenByTheStart = root->LC.get();
    ASSERT_NE(seenByTheStart, nullptr);
    EXPECT_EQ(Count(*log, "Surprise mothfff"), 1);
    root->Init();
    EXPECT_EQ(root->LC.get(), seenByTheStart) << "a later Init changes nothing";
    EXPECT_EQ(Locations::FindBuildingByName("Hall"), root->bgoDict.at("Hall").Get());

    // Unloaded: the model is gone and its routines with it.
    Engine::DestroyImmediate(&root->gameObject());
    EXPECT_EQ(Locations::Instance(), nullptr);
    // A few frames run after the unload so that a routine left behind would get its turn while the
    // model is gone.
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_EQ(Locations::FindBuildingByName("Hall"), nullptr);
}

TEST_F(IslandRootTest, TheRootIsLiveWhileItsModelStarts) {
    Locations* root = IslandLayout::Make({{{"Tent", 2}}});
    // The building's save entry is applied through Locations.FindBuildingByName, which needs the live root.
    core->StorageController()->LocalSaves()->Block<BuildingData>().buildings = {{"Tent", 1, {1}}};
    root->Init();
    // Skin 1 can come only from the saved entry, as a building without one stays at skin 0. The
    // missing log line confirms that the lookup found the building during Init, since
    // FindBuildingByName logs it on failure.
    EXPECT_EQ(root->bgoDict.at("Tent")->currentSkinId, 1);
    EXPECT_FALSE(log->Contains("buildingName Tent"));
}

TEST_F(IslandRootTest, TheDirectStartPlacesTheChosenCharactersAtTheChaptersPosition) {
    // The characters field is a set of bits, and each case sets a single one: 1 is bit 0, 2 is bit
    // 1. Each of these bits places two characters. Chapter 9 has no position, so its characters
    // are still placed, but at the origin, and an error is logged.
    const struct {
        DirectStarter::Chapters chapter;
        std::int32_t characters;
        std::vector<std::string> placed;  // in name order
        Engine::Vector3 position;
    } cases[] = {
        {DirectStarter::Chapters::port, 2, {"Granddad", "Troll"}, {62.45f, 0, 69.11f}},
        {DirectStarter::Chapters::port, 1, {"Cat", "Zodev"}, {62.45f, 0, 69.11f}},
        {DirectStarter::Chapters::townhall,
         1 << 8,
         {"BoarBaby", "Guardian_port_lvl2_1"},
         {27.73f, 0, 40.16f}},
        {static_cast<DirectStarter::Chapters>(9), 1 << 3, {"Bandit", "Dragon"}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        log->Clear();
        // The rounds share one core and its save, so characters recorded in one round would
        // otherwise carry over to the next.
        core->StorageController()->LocalSaves()->Block<CharacterData>().Clear();  // a new save
        Locations* root = IslandLayout::Make({});
        DirectStarter* starter = MakeStarter(root);
        // The fields have to be set before the step below, in which the starter reads them.
        starter->isDirStart = true;
        starter->currentChapterId = c.chapter;
        starter->characters = c.characters;
        TestSupport::Step();
        EXPECT_EQ(Placed(*root->LC), c.placed) << static_cast<int>(c.chapter);
        for (const auto& [name, character] : root->LC->GetAllCharacters()) {
            EXPECT_EQ(character->GetPosition(), c.position) << name;
            EXPECT_EQ(character->currentAnim, "idle");
            EXPECT_TRUE(character->CharacterAI->IsEnabled);
        }
        EXPECT_FALSE(starter->isDirStart) << "the direct start runs once";
        // The error is expected for the unknown chapter and must be absent for the others; this
        // relies on the log being cleared at the top of the round.
        EXPECT_EQ(log->Contains("[ERROR] Unknown currentChapterId: 9 !"),
                  c.chapter == DirectStarter::Chapters(9));
        // Both go before the next round, which makes its own root and starter; the old root would
        // otherwise still be the live one.
        Engine::DestroyImmediate(&root->gameObject());
        Engine::DestroyImmediate(&starter->gameObject());
    }
}

TEST_F(IslandRootTest, WithoutTheDirectStartNoCharacterIsPlacedAndEveryStarterClearsTheStartFlag) {
    Locations* root = IslandLayout::Make({});
    // All bits are set, so the choice of characters is not what keeps the island empty: isDirStart
    // is left unset.
    MakeStarter(root)->characters = -1;
    // This static flag is shared by all starters and differs from the member isDirStart. It is
    // raised by hand to show that a start clears it even without a direct start.
    DirectStarter::isDirectStart = true;
    TestSupport::Step();
    EXPECT_TRUE(root->LC->GetAllCharacters().empty());
    EXPECT_FALSE(DirectStarter::isDirectStart);
}

TEST_F(IslandRootTest, BuildingsAreCachedByNameTheFirstOfTwoKeepingIt) {
    // The two Tents differ in their number of skins, 2 and 3, so the length of the cached
    // building's list tells which one was kept.
    Locations* root = IslandLayout::Make({{{"Tent", 2}, {"Well", 1}}, {{"Tent", 3}}});
    root->Init();
    EXPECT_EQ(root->bgoDict.size(), 2u);
    EXPECT_EQ(root->bgoDict.at("Tent")->_skinsList.size(), 2u) << "the first location's";
    EXPECT_TRUE(log->Contains("Building name Tent is taken by another building; the second one is left out"));
    EXPECT_EQ(root->GetLocationColor(false), Engine::Color::white());
    EXPECT_EQ(root->GetLocationColor(true), (Engine::Color{0, 0, 1, 1}));
}

// Without Core the starter starts nothing.
class IslandRootWithoutCoreTest : public TestSupport::EngineTest {};

TEST_F(IslandRootWithoutCoreTest, TheStarterStartsNothing) {
    Locations* root = IslandLayout::Make({{{"Tent", 2}}});
    // Set up as for a working direct start, with a root and a chosen character, so that the absent
    // core is the one thing that holds it back.
    auto* starter = Engine::GameObject::Create("DirectStarter")->AddComponent<DirectStarter>();
    starter->locations = root;
    starter->isDirStart = true;
    starter->characters = 1;
    TestSupport::Step();
    EXPECT_EQ(Locations::Instance(), nullptr);
    EXPECT_EQ(root->LC, nullptr);
}

// A building's skins on their own.
class BuildingSkinsTest : public TestSupport::EngineTest {};

TEST_F(BuildingSkinsTest, TheCurrentSkinIsEstablishedOnFirstUseAndShownAlone) {
    // A null parent is enough here, as the building is used without a location or root.
    BuildingGameObject* building = IslandLayout::AddBuilding(nullptr, "Tent", 3);
    EXPECT_EQ(building->_skinsList[2].data.spriteNames, std::vector<std::string>{"Tent_2"});
    std::vector<int> listed;
    for (const SkinObject* skin : building->GetBuildingSkins()) listed.push_back(skin->id);
    // Skin 0, the default, is left out of the list of building skins.
    EXPECT_EQ(listed, (std::vector<int>{1, 2}));

    // Only records the id. The first GetCurrentBuildingSkin call picks the skin, shows it and
    // hides the others; from then on another SetInitialSkin no longer changes the answer.
    building->SetInitialSkin(1);
    EXPECT_TRUE(building->_skinsList[0].data.skinGO->activeSelf()) << "setting the id shows nothing";
    ASSERT_EQ(building->GetCurrentBuildingSkin(), &building->_skinsList[1]);
    for (const SkinObject& skin : building->_skinsList)
        EXPECT_EQ(skin.data.isActive(), skin.id == 1) << skin.id;
    building->SetInitialSkin(2);
    EXPECT_EQ(building->GetCurrentBuildingSkin(), &building->_skinsList[1]) << "established once";

    BuildingGameObject* other = IslandLayout::AddBuilding(nullptr, "Shed", 2);
    // The building has only skins 0 and 1, so id 4 gives no current skin, and even the default one
    // ends up hidden.
    other->SetInitialSkin(4);
    EXPECT_EQ(other->GetCurrentBuildingSkin(), nullptr);
    EXPECT_FALSE(other->_skinsList[0].data.skinGO->activeSelf());
}

TEST_F(BuildingSkinsTest, ASkinWithoutItsObjectLogsAndKeepsItsFlag) {
    // A default-made skin has no game object. Switching it must log the lack and still keep the
    // flag, and its option can be set and read all the same.
    Skin skin;
    skin.SetIsActive(false);
    EXPECT_FALSE(skin.isActive());
    EXPECT_TRUE(log->Contains("NO Skin GO"));
    skin.InitSkin({3, 40, false, "icon", BuildingSettingsSpace::Status::Locked});
    ASSERT_NE(skin.GetSkinOption(), nullptr);
    EXPECT_EQ(skin.GetSkinOption()->Price, 40);
}

}  // namespace
