/*
 * Tests the repair that brings the quests, buildings and characters of a saved island into line
 * with its place in the story. The fixture reads a three-chapter story, sets the place to location
 * 2, day 3, and gives every quest a state. QuestsRepair settles the place in its constructor and
 * changes states in RepairQuests. IslandSaveRepair::Run repairs the quests first and works on
 * buildings and characters from the resulting states, guided by a QuestsDatabase. Results are read
 * back from the shared LocationController, the buildings, the save and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "island/BuildingGameObject.h"
#include "island/CharacterData.h"
#include "island/IslandSaveRepair.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "story/QuestsRepair.h"
#include "support/CoreFixture.h"
#include "support/FixtureCharacters.h"
#include "support/WaypointGraphs.h"

using Assets::Scripts::Quests::CharacterQuest;
using Assets::Scripts::Quests::Quest;
using Assets::Scripts::Quests::QuestInfo;
using Assets::Scripts::Quests::QuestsDatabase;
using Engine::GameObject;

namespace {

// Three chapters on locations 1 to 3; the harbour's first day has no quests.
constexpr const char* kStory = R"(<quests><mainstory>
  <chapter id="village" locationindex="1"><day dayIndex="1">
    <quest id="L1_Fence" questsOnStart="" questsOnFinish="L2D3_Sail,L1_Well,L1_Mill,unknown"/>
    <quest id="L1_Well" questsOnStart="" questsOnFinish=""/>
    <quest id="L1_Mill" questsOnStart="" questsOnFinish=""/>
  </day></chapter>
  <chapter id="harbour" locationindex="2">
    <day dayIndex="1"/>
    <day dayIndex="2"><quest id="L2D2_Nets" questsOnStart="" questsOnFinish=""/></day>
    <day dayIndex="3">
      <quest id="L2D3_Boat" questsOnStart="" questsOnFinish=""/>
      <quest id="L2D2Q1_RepairTownHall" questsOnStart="" questsOnFinish="L2D3_Roof,L2D3_Bell"/>
      <quest id="L2D3_Roof" questsOnStart="" questsOnFinish=""/>
      <quest id="L2D3_Sail" questsOnStart="" questsOnFinish=""/>
      <quest id="L2D3_Bell" questsOnStart="" questsOnFinish=""/>
    </day>
  </chapter>
  <chapter id="mountain" locationindex="3"><day dayIndex="1">
    <quest id="L3_Peak" questsOnStart="" questsOnFinish=""/>
  </day></chapter>
</mainstory></quests>)";

// An island whose save left it behind the story: the current chapter is at location 2, day 3.
class RepairSaveTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        DirectStarter::isDirectStart = true;
        storage = StartEntry()->StorageController();
        root = GameObject::Create("Locations")->AddComponent<Locations>();
        // The controller is given root here, and AddBuilding later registers its buildings in that
        // same object.
        island = std::make_unique<LocationController>(storage, nullptr, root);
        auto& quests = island->QuestSystem();
        ASSERT_TRUE(quests.ReadXml(kStory));
        // The chapter has to be chosen before the day, since GetCurrentChapter goes by this id.
        quests.CurrentChaperId = "harbour";
        quests.GetCurrentChapter()->CurrentDayId = 3;
        // Gives each quest of the story a state. Between them they cover an earlier location, an
        // earlier day, the current day and a later location, with followers that are locked,
        // building and complete.
        const std::pair<const char*, Quest::State> states[] = {
            {"L1_Fence", Quest::State::Available},  {"L1_Well", Quest::State::Complete},
            {"L1_Mill", Quest::State::Building},    {"L2D2_Nets", Quest::State::Available},
            {"L2D3_Boat", Quest::State::Available}, {"L2D2Q1_RepairTownHall", Quest::State::Available},
            {"L2D3_Roof", Quest::State::Locked},    {"L2D3_Sail", Quest::State::Locked},
            {"L2D3_Bell", Quest::State::Complete},  {"L3_Peak", Quest::State::Available}};
        for (const auto& [id, state] : states) quests.GetQuestByName(id)->Status = state;
    }

    // Makes four stages, ids 0 to 3, and registers the building under its name, which is how the
    // database entries refer to it. The current stage is only assigned here, not applied to the
    // stage objects.
    BuildingGameObject* AddBuilding(const std::string& name, BuildingGameObject::BuildingType type,
                                    int skin) {
        auto* building = GameObject::Create(name)->AddComponent<BuildingGameObject>();
        building->buildingName = name;
        building->buildingType = type;
        building->currentSkinId = skin;
        for (int id = 0; id <= 3; ++id)
            building->AddSkin(*GameObject::Create("Stage", &building->transform()));
        root->bgoDict[name] = building;
        return building;
    }
    // The lookup is used without a check, so id must be a quest of kStory.
    Quest::State StateOf(const std::string& id) { return island->QuestSystem().GetQuestByName(id)->Status; }

    StorageController* storage = nullptr;
    Locations* root = nullptr;
    TestSupport::ServedCharacters served;
    // Declared last, so it is destroyed first, while served still exists. The raw pointers above
    // are not deleted by the fixture.
    std::unique_ptr<LocationController> island;
};

TEST_F(RepairSaveTest, EarlierQuestsCompleteAndOnlyLockedFollowersOpen) {
    // The constructor already works out location and day, so both can be checked before any quest
    // changes.
    QuestsRepair repair(island->QuestSystem());
    EXPECT_EQ(repair.locationIndex, 2);
    EXPECT_EQ(repair.currentDayId, 3);
    repair.RepairQuests();

    EXPECT_EQ(StateOf("L1_Fence"), Quest::State::Complete) << "an earlier location";
    // Completing L1_Fence walks its questsOnFinish list and turns only Locked entries to
    // Available. The id unknown in that list belongs to no quest and must not stop the repair.
    EXPECT_EQ(StateOf("L2D3_Sail"), Quest::State::Available) << "a locked follower opens";
    EXPECT_EQ(StateOf("L1_Well"), Quest::State::Complete) << "a completed follower keeps its state";
    EXPECT_EQ(StateOf("L1_Mill"), Quest::State::Building) << "a building follower keeps its state";
    EXPECT_EQ(StateOf("L2D2_Nets"), Quest::State::Complete) << "an earlier day";
    EXPECT_EQ(StateOf("L2D3_Boat"), Quest::State::Available) << "the current day";
    EXPECT_EQ(StateOf("L3_Peak"), Quest::State::Available) << "a later location";
    // This quest is on the current day, where L2D3_Boat stays Available. What sets it apart is a
    // follower, L2D3_Bell, that is already complete. Completed this way it opens nothing:
    // L2D3_Roof is in its list too and stays Locked.
    EXPECT_EQ(StateOf("L2D2Q1_RepairTownHall"), Quest::State::Complete) << "a follow-up is complete";
    EXPECT_EQ(StateOf("L2D3_Roof"), Quest::State::Locked) << "its followers keep their states";
}

TEST_F(RepairSaveTest, BuildingsTakeTheStagesOfTheirQuestsAndUnknownEntriesAreSkipped) {
    using Type = BuildingGameObject::BuildingType;
    // The starting stages are chosen to differ from what the entries ask for, so that a change and
    // a refusal can be told apart.
    BuildingGameObject* hall = AddBuilding("Hall", Type::Progressable, 1);
    BuildingGameObject* dock = AddBuilding("Dock", Type::Progressable, 2);
    BuildingGameObject* shop = AddBuilding("L5_Shop_2", Type::Progressable, 1);
    BuildingGameObject* shed = AddBuilding("Shed", Type::Progressable, 2);
    BuildingGameObject* tent = AddBuilding("Tent", Type::Customizable, 0);
    BuildingGameObject* barn = AddBuilding("Barn", Type::Customizable, 3);
    auto database = std::make_shared<QuestsDatabase>();
    // In each stage entry the flag picks the quest state it is meant for: true for a quest that is
    // available, false for one that is complete. The unknown quest comes first to show that the
    // entries after it are still handled.
    database->quests = {
        QuestInfo{"NotInTheStory", {{"Hall", 3, false}}},
        // Completed by the repair: the completed stages apply, the available ones do not.
        QuestInfo{"L2D2_Nets",
                  {{"Hall", 2, false},
                   {"Hall", 3, true},
                   {"Dock", 2, false},
                   {"L5_Shop_2", 3, false},
                   {"Shed", 0, false},
                   {"Missing", 1, false},
                   {"Tent", 2, false},
                   {"Barn", 1, false}}},
        // Still available: its available stage, after the entry above.
        QuestInfo{"L2D3_Boat", {{"Dock", 3, true}}},
        // Locked: nothing.
        QuestInfo{"L2D3_Roof", {{"Barn", 0, true}}},
    };
    // L2D2_Nets starts out Available, so its completed stages apply only because Run repairs the
    // quests before the buildings.
    IslandSaveRepair::Run(*island, *storage, database);

    EXPECT_EQ(hall->currentSkinId, 2);
    // Taking a stage also switches the stage objects, so the new one is active and the old one is
    // not.
    EXPECT_TRUE(hall->_skinsList[2].data.skinGO->activeSelf());
    EXPECT_FALSE(hall->_skinsList[1].data.skinGO->activeSelf());
    // Goes from 2 to 3: the completed entry asks for 2, and the later one of L2D3_Boat, still
    // available, asks for 3.
    EXPECT_EQ(dock->currentSkinId, 3);
    EXPECT_EQ(shop->currentSkinId, 1) << "a market keeps its positive stage";
    // A progressable building can also go down, here from 2 to 0.
    EXPECT_EQ(shed->currentSkinId, 0);
    // A customizable building at 0 goes to stage 1 even though the entry asks for 2. One that
    // already has a positive stage keeps it, so Barn stays at 3 although 1 is asked for.
    EXPECT_EQ(tent->currentSkinId, 1);
    EXPECT_EQ(barn->currentSkinId, 3);
    EXPECT_TRUE(log->Contains("Quest not found NotInTheStory"));
    EXPECT_TRUE(log->Contains("Building not found Missing"));
}

TEST_F(RepairSaveTest, MissingCharactersOfCompletedQuestsArePlacedAndRecorded) {
    TestSupport::ReplaceWaypoints({{{{{4, 0, 5}, {}, "Well"}}}});
    // Placed before the repair and already saved, so Ingrid has the first record and must not be
    // moved to the position in her entry.
    island->CreateCharacterInScene("Ingrid", {9, 9, 0}, {}, true, "idle");
    auto database = std::make_shared<QuestsDatabase>();
    // Olaf has no point name and takes the position given, while Astrid stands on the named point
    // Well. Both depend on quests that only the repair completes.
    database->characterQuests = {
        CharacterQuest{"Ghost", "", {}, false, 0, "NotInTheStory", ""},
        CharacterQuest{"Olaf", "", {1, 2, 3}, false, 0, "L2D2_Nets", ""},
        CharacterQuest{"Astrid", "", {}, false, 1, "L1_Fence", "Well"},
        CharacterQuest{"Ingrid", "", {0, 0, 0}, false, 0, "L1_Fence", ""},
        CharacterQuest{"Sven", "", {}, false, 0, "L1_Fence", "NoSuchPoint"},
        CharacterQuest{"Erik", "", {}, false, 0, "L2D3_Boat", ""},
    };
    IslandSaveRepair::Run(*island, *storage, database);

    ASSERT_NE(island->GetCharacterByName("Olaf"), nullptr);
    EXPECT_EQ(island->GetCharacterByName("Olaf")->GetPosition(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(island->GetCharacterByName("Astrid")->GetPosition(), (Engine::Vector3{4, 0, 5}));
    EXPECT_EQ(island->GetCharacterByName("Ingrid")->GetPosition(), (Engine::Vector3{9, 9, 0}))
        << "left alone";
    // A point name that is not found means no character at all, with no falling back to the
    // position in the entry.
    EXPECT_EQ(island->GetCharacterByName("Sven"), nullptr);
    EXPECT_TRUE(log->Contains("Not found point NoSuchPoint"));
    EXPECT_EQ(island->GetCharacterByName("Erik"), nullptr) << "its quest is not complete";
    std::vector<std::string> recorded;
    for (const auto& record : storage->LocalSaves()->Block<CharacterData>().Characters())
        recorded.push_back(record.CharacterName);
    // The order counts: Ingrid was there before, and the others follow in the order of the
    // entries. Sven and Erik were not placed and leave no record.
    EXPECT_EQ(recorded, (std::vector<std::string>{"Ingrid", "Olaf", "Astrid"}));
    EXPECT_TRUE(log->Contains("Quest not found NotInTheStory"));
}

TEST_F(RepairSaveTest, AFinishedChapterMovesTheStoryOnFirst) {
    // Day 0 marks the chapter as finished, which makes the constructor below move on to the next
    // chapter before it reads location and day.
    island->QuestSystem().GetCurrentChapter()->CurrentDayId = 0;
    island->QuestSystem().GetQuestByName("L2D3_Boat")->Status = Quest::State::Available;
    QuestsRepair repair(island->QuestSystem());
    EXPECT_EQ(island->QuestSystem().CurrentChaperId, "mountain");
    EXPECT_EQ(repair.locationIndex, 3);
    EXPECT_EQ(repair.currentDayId, 1) << "the mountain chapter's first day";
    repair.RepairQuests();
    // The same quest stayed Available in the first test. Now the story is at location 3, so
    // location 2 lies behind it.
    EXPECT_EQ(StateOf("L2D3_Boat"), Quest::State::Complete) << "an earlier location now";
}

TEST_F(RepairSaveTest, AnErrorIsLoggedAndEndsTheRepairThere) {
    // No chapter has this id, so the quest repair fails. Run has to log that and return instead of
    // passing the error on to its caller.
    island->QuestSystem().CurrentChaperId = "nowhere";
    BuildingGameObject* tent = AddBuilding("Tent", BuildingGameObject::BuildingType::Customizable, 0);
    auto database = std::make_shared<QuestsDatabase>();
    // L1_Well is complete from the start, so this entry would take Tent from 0 to 1 if the
    // building step were reached. That makes the 0 below proof that it was not.
    database->quests = {QuestInfo{"L1_Well", {{"Tent", 2, false}}}};
    IslandSaveRepair::Run(*island, *storage, database);
    EXPECT_TRUE(log->Contains("RepairSave: no current chapter"));
    EXPECT_EQ(tent->currentSkinId, 0) << "the buildings are not repaired after the quests failed";
}

}  // namespace
