/*
 * Tests how the island model combines settings, story and save into the state of buildings, quests
 * and props, and what it writes back. Most tests fill the saved block if they need one, call
 * StartIsland, act through Model() and then look at the buildings, the save block or the log. The
 * order matters because the saved skins are applied during the start, so entries put in later
 * would not be seen by it. The damaged-block test stands apart: it starts no island and parses
 * save text directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "IslandLayout.h"
#include "core/player_data/SaveUserData.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "island/AnimationObject.h"
#include "island/BuildingData.h"
#include "island/BuildingGameObject.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "story/QuestData.h"
#include "support/StartedCoreFixture.h"

namespace {

using Assets::Scripts::Quests::Quest;
using Record = BuildingData::SBuilding;

// Two chapters on locations 1 and 2.
constexpr const char* kStory = R"(<quests><mainstory>
  <chapter id="village" locationindex="1"><day dayIndex="1">
    <quest id="Fence" questsOnStart="" questsOnFinish="Roof"/>
  </day></chapter>
  <chapter id="harbour" locationindex="2"><day dayIndex="1">
    <quest id="Boat" questsOnStart="" questsOnFinish=""/>
    <quest id="Roof" questsOnStart="" questsOnFinish=""/>
  </day></chapter>
</mainstory></quests>)";

// "Tent" sells skins 1 to 3 (2 locked); "Extra" has a step more than its skins and a step off its position;
// "Gone" is on no location.
constexpr const char* kSettings = R"({"$type": "BuildingsSettings", "building": [
  {"name": "Tent", "steps": [
    {"skinId": 0, "status": 0, "customizationData": {"price": 0, "sprite": "t0"}},
    {"skinId": 1, "status": 0, "customizationData": {"price": 100, "sprite": "t1"}},
    {"skinId": 2, "status": 1, "customizationData": {"price": 200, "sprite": "t2"}},
    {"skinId": 3, "status": 0, "customizationData": {"price": 300, "sprite": "t3"}}]},
  {"name": "Gone", "steps": []},
  {"name": "Extra", "steps": [
    {"skinId": 0, "status": 0, "customizationData": {"price": 0, "sprite": "e0"}},
    {"skinId": 5, "status": 0, "customizationData": {"price": 50, "sprite": "e1"}},
    {"skinId": 2, "status": 0, "customizationData": {"price": 60, "sprite": "e2"}}]}]})";

// The island model on a two-location layout, started by the root on the save the test prepares.
class IslandModelTest : public StartedCoreFixture {
protected:
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        return {{"Assets/SettingsBundles/quests.xml", kStory},
                {"Assets/SettingsBundles/BuildingsSettings.asset", kSettings}};
    }

    // Hands out the live list inside the local save, not a copy. Tests assign to it before the
    // start and read the result of SaveAll through it.
    std::vector<Record>& Saved() {
        return core->StorageController()->LocalSaves()->Block<BuildingData>().buildings;
    }
    // Tent has as many skins as its settings have steps, Extra has one fewer, and Plain and Hall
    // have no settings at all. Hall sits alone on the second location. A test that needs saved
    // entries must write them before this call.
    void StartIsland() {
        root = IslandLayout::Make({{{"Tent", 4}, {"Extra", 2}, {"Plain", 3}}, {{"Hall", 3}}});
        root->Init();
    }
    LocationController& Model() { return *root->LC; }
    BuildingGameObject& Building(const std::string& name) { return *root->bgoDict.at(name); }
    // The ids of the building's skins shown.
    std::vector<int> Shown(const std::string& name) {
        // Collects every active skin instead of stopping at the first, so a comparison also
        // reveals two skins shown at once or none.
        std::vector<int> shown;
        for (const SkinObject& skin : Building(name)._skinsList)
            if (skin.data.skinGO->activeSelf()) shown.push_back(skin.id);
        return shown;
    }
    // The lookup result is dereferenced unchecked, so the id must be one of the quests in kStory.
    Quest::State StateOf(const std::string& id) { return Model().QuestSystem().GetQuestByName(id)->Status; }

    // Null until StartIsland; Model(), Building() and the helpers built on them need it set.
    Locations* root = nullptr;
};

TEST_F(IslandModelTest, TheStartAppliesTheSettingsThenTheSavedSkinsAndShowsTheCurrentOnes) {
    // Each entry is a case of its own: Missing names no building, Tent lists a skin 7 it does not
    // have, Hall's current skin 5 is beyond its three skins, and Plain has a current skin but an
    // empty list.
    Saved() = {{"Missing", 1, {1}}, {"Tent", 2, {1, 2, 7}}, {"Hall", 5, {1}}, {"Plain", 2, {}}};
    // A copy, because Saved() refers to the live list and would otherwise be compared with itself.
    const std::vector<Record> before = Saved();
    StartIsland();

    BuildingGameObject& tent = Building("Tent");
    EXPECT_EQ(tent.buildingType, BuildingGameObject::BuildingType::Customizable);
    EXPECT_EQ(tent.currentSkinId, 2);
    EXPECT_EQ(Shown("Tent"), (std::vector<int>{2}));
    // Indexes by position, which for Tent equals the skin id because its steps are numbered 0 to 3
    // in order.
    const auto option = [&tent](int id) {
        return tent._skinsList[static_cast<std::size_t>(id)].data.GetSkinOption();
    };
    // Skins 1 and 2 are owned because the saved list {1, 2, 7} holds them, and 3 is not in it.
    // Ownership and status are separate fields: skin 2 becomes purchased while its status stays
    // Locked as the settings gave it.
    EXPECT_TRUE(option(1)->Purchased);
    EXPECT_TRUE(option(2)->Purchased) << "the save wins over the settings' locked status";
    EXPECT_EQ(option(2)->status, BuildingSettingsSpace::Status::Locked);
    EXPECT_EQ(option(2)->Price, 200);
    EXPECT_EQ(option(2)->UISprite, "t2");
    EXPECT_FALSE(option(3)->Purchased);

    // Without settings the building is Progressable, and the saved skin 2 is shown even though its
    // saved list is empty.
    EXPECT_EQ(Building("Plain").buildingType, BuildingGameObject::BuildingType::Progressable);
    EXPECT_EQ(Shown("Plain"), (std::vector<int>{2}));
    EXPECT_EQ(Shown("Hall"), (std::vector<int>{0})) << "an entry with a skin the building lacks is skipped";
    EXPECT_EQ(Building("Extra").buildingType, BuildingGameObject::BuildingType::Customizable);
    EXPECT_EQ(Building("Extra")._skinsList[1].data.GetSkinOption()->skinId, 5) << "applied by position";

    // Gone has settings but no building, and Missing has a save entry but no building; each is
    // reported in its own wording. The other three lines come from a skin or step that does not
    // fit its building.
    for (const char* line : {"Building is remove or check Gone in location prefab", "buildingName Missing",
                             "Saved building Hall has no skin 5; its entry is skipped",
                             "Building Extra: step 1 names skin 5; it applies to skin 1",
                             "Building Extra has no skin for step 2; the step is skipped"})
        EXPECT_TRUE(log->Contains(line)) << line;
    EXPECT_EQ(Saved().size(), before.size()) << "reading the block changes nothing in it";
}

TEST_F(IslandModelTest, EverySaveWritesTheBuildingsPastTheirDefaultSkinAtTheEndOfTheBlock) {
    Saved() = {{"Tent", 1, {1}}, {"Missing", 1, {1}}, {"Hall", 2, {1, 2}}};
    StartIsland();
    // The saved list holds only skin 1 and the settings lock skin 2, so it is marked as owned by
    // hand. This is what lets the list written for Tent become {1, 2}.
    Building("Tent")._skinsList[2].data.GetSkinOption()->Purchased = true;
    Model().ProgressBuilding("Tent", 2);
    // No building has this name; the call must neither fail nor leave an entry in the saved block.
    Model().ProgressBuilding("Nowhere", 1);
    Model().ProgressBuilding("Hall", 0);
    Model().ProgressBuilding("Plain", 1);
    EXPECT_EQ(Shown("Tent"), (std::vector<int>{2}));
    core->StorageController()->SaveAll();

    // Hall at skin 0 keeps its entry; Plain has no options, so each of its skins counts as owned.
    const std::vector<std::pair<std::string, std::vector<int>>> expected{
        {"Missing", {1}}, {"Hall", {1, 2}}, {"Plain", {1, 2}}, {"Tent", {1, 2}}};
    // From Tent, Missing, Hall the block becomes Missing, Hall, Plain, Tent. Missing has no
    // building and Hall is back at skin 0, so both keep their old entries and relative order.
    // Tent's entry leaves its place and is written anew at the end, after the new one for Plain.
    // Extra is still at skin 0 and gets none. The size is asserted first because the loop indexes
    // by it.
    ASSERT_EQ(Saved().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Saved()[i].Name, expected[i].first);
        EXPECT_EQ(Saved()[i].Skins, expected[i].second) << expected[i].first;
    }
    // The loop has fixed the order, so index 3 is Tent and index 2 is Plain, each at the skin it
    // was progressed to.
    EXPECT_EQ(Saved()[3].CurSkin, 2);
    EXPECT_EQ(Saved()[2].CurSkin, 1);
    core->StorageController()->SaveAll();
    EXPECT_EQ(Saved().size(), expected.size()) << "a second save moves the entries, it adds none";
}

TEST_F(IslandModelTest, ADamagedBuildingsBlockLeavesTheSaveReadable) {
    constexpr const char* kNotABlock =
        "The saved buildings block is not an object with a list \"buildings\"; it is read as empty";
    // Each case pairs a block with the names that survive and the errors expected. In the first,
    // entries count from 0: A is read, 1 has a number for a name, 2 has no name, 3 is a plain
    // string, and B after them is still read. A block that is a list or holds a number logs one
    // error, while an empty object is simply an empty list and logs nothing.
    const struct {
        const char* block;
        std::vector<std::string> names;
        std::vector<const char*> logged;
    } cases[] = {
        {R"({"buildings": [{"Name": "A", "CurSkin": 1, "Skins": [1]}, {"Name": 5}, {"CurSkin": 2}, "x",
            {"Name": "B", "CurSkin": 2, "Skins": [1, 2]}]})",
         {"A", "B"},
         {"Saved building 1 cannot be read", "Saved building 2 has no name; it is left out",
          "Saved building 3 cannot be read"}},
        {R"({"buildings": 7})", {}, {kNotABlock}},
        {R"([1, 2])", {}, {kNotABlock}},
        {R"({})", {}, {}},
    };
    for (const auto& c : cases) {
        // The error count at the end of the round must cover this case alone.
        log->Clear();
        std::string error;
        // The block is spliced in as the only member of the save, so whatever is logged stems from
        // it.
        const auto json = Engine::ParseJson(std::string(R"({"buildingData": )") + c.block + "}");
        ASSERT_TRUE(json);
        // The save as a whole must come back even when this block is unusable.
        const auto save = SaveUserData::Read(*json, &error);
        ASSERT_TRUE(save) << c.block << ": " << error;
        std::vector<std::string> names;
        for (const Record& record : save->Block<BuildingData>().buildings) names.push_back(record.Name);
        EXPECT_EQ(names, c.names) << c.block;
        for (const char* line : c.logged)
            EXPECT_TRUE(log->ContainsSubstring(line)) << c.block << ": " << line;
        // The searches above only prove that the expected lines are there; the count also rules
        // out further errors.
        EXPECT_EQ(log->Count(Engine::LogType::Error), c.logged.size()) << c.block;
    }
}

// The table of the repair's cases is RepairSaveTest's; here the island's entry point to it.
TEST_F(IslandModelTest, TheRepairCompletesEarlierQuestsWritesTheQuestBlockAndLogsAFailure) {
    StartIsland();
    auto& quests = Model().QuestSystem();
    // Fence belongs to the chapter before harbour, so an unfinished state there is behind the
    // player. Completing it also has to open Roof, which Fence names in questsOnFinish; Boat lies
    // in the current day and stays as it is.
    quests.CurrentChaperId = "harbour";
    quests.GetQuestByName("Fence")->Status = Quest::State::Available;
    quests.GetQuestByName("Boat")->Status = Quest::State::Available;
    Model().RepairSave();
    EXPECT_EQ(StateOf("Fence"), Quest::State::Complete);
    EXPECT_EQ(StateOf("Roof"), Quest::State::Available);
    EXPECT_EQ(StateOf("Boat"), Quest::State::Available) << "the current day";
    // Held by reference, so the last check sees the block as it stands after the second repair.
    const auto& block = core->StorageController()->LocalSaves()->Block<QuestData>();
    EXPECT_EQ(block.currentChapter, "harbour");
    ASSERT_EQ(block.quests.size(), 1u);

    // No chapter has this id. RepairSave reports the failure in the log and returns normally, so
    // the caller gets no other sign of it.
    quests.CurrentChaperId = "nowhere";
    quests.GetQuestByName("Boat")->Status = Quest::State::Complete;
    Model().RepairSave();
    EXPECT_TRUE(log->Contains("Error in repaire save: RepairSave: no current chapter"));
    EXPECT_EQ(block.quests.size(), 1u) << "the block is not written after a failure";
}

TEST_F(IslandModelTest, PropsAreFoundByNameInRegistrationOrderAndADuplicateMovesToTheEnd) {
    StartIsland();
    // Sets ObjectName after adding the component but before the next step, because the prop
    // registers under that name when it starts.
    const auto prop = [](const char* name) {
        auto* object = Engine::GameObject::Create(name)->AddComponent<AnimationObject>();
        object->ObjectName = name;
        return object;
    };
    AnimationObject* goat = prop("Goat");
    AnimationObject* cart = prop("Cart");
    AnimationObject* second = prop("Goat");
    TestSupport::Step();  // they register as they start
    // The second registration of the same object logs the duplicate and moves it behind the other
    // Goat, so the order goes from goat, second to second, goat.
    Model().AddAnimationObject(*goat);
    EXPECT_TRUE(
        log->Contains("This object already present in dictionary _animationObjects. ObjectName: Goat"));

    // An empty name gives no value at all, whereas an unknown name gives a value holding an empty
    // list; callers have to tell the two apart.
    EXPECT_FALSE(Model().GetAnimationObjectByName("").has_value());
    EXPECT_EQ(Model().GetAnimationObjectByName("Nobody"), std::vector<AnimationObject*>{});
    EXPECT_EQ(Model().GetAnimationObjectByName("Goat"), (std::vector<AnimationObject*>{second, goat}));
    EXPECT_EQ(Model().GetAnimationObjectByName("Cart"), std::vector<AnimationObject*>{cart});
    // The name was registered, yet the lookup must return an empty list and not a pointer to the
    // destroyed prop.
    Engine::DestroyImmediate(&cart->gameObject());
    EXPECT_EQ(Model().GetAnimationObjectByName("Cart"), std::vector<AnimationObject*>{})
        << "a destroyed prop";
}

// The model's lookup and the static one on Locations both return null for an unknown name, but
// each logs a line of its own.
TEST_F(IslandModelTest, ALookupOfABuildingTheIslandLacksIsLogged) {
    StartIsland();
    EXPECT_EQ(Model().GetBuildingObjectByName("Tent"), &Building("Tent"));
    EXPECT_EQ(Model().GetBuildingObjectByName("Nowhere"), nullptr);
    EXPECT_TRUE(log->Contains("[ERROR] Can't find building object by name: <Nowhere>"));
    EXPECT_EQ(Locations::FindBuildingByName("Nowhere"), nullptr);
    EXPECT_TRUE(log->Contains("buildingName Nowhere"));
}

}  // namespace
