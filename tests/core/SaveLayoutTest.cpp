/*
 * Checks the layout layer that turns save records into Json and back, and the small list
 * operations of SavesData. Records leave through Write, a thin wrapper over
 * SaveLayout::WriteValue, and return through SaveLayout::ReadValue. What writing leaves out,
 * reading must supply from the defaults of a new record, so the round-trip tests hold both halves
 * together. The serializer classes are used directly where null pointers or clashing wire names
 * have to be refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/player_data/layout/SavesData.h"
#include "support/EngineTest.h"

namespace {

using Engine::Json;

class SaveLayoutTest : public TestSupport::EngineTest {};

template <class T>
Json Write(const T& record) {
    return SaveLayout::WriteValue(record);
}

TEST_F(SaveLayoutTest, DefaultsAreLeftOutExceptMembersMarkedNone) {
    // A default QuestSaveItem still writes status 0 because that member is marked to be kept,
    // while MyShopSaveItem shrinks to an empty object.
    EXPECT_EQ(Write(QuestSaveItem{}), Json::parse(R"({"status": 0})"));
    EXPECT_EQ(Write(MyShopSaveItem{}), Json::object());

    QuestSaveItem quest{"L1D1Q1", QuestState::Building, "Mill", 1700000000, 3600};
    EXPECT_EQ(
        Write(quest),
        Json::parse(
            R"({"id": "L1D1Q1", "status": 2, "timedbuilding": "Mill", "endtime": 1700000000, "durationtotal": 3600})"));
    // The two trailing zeros equal the defaults and vanish from the Json; 3 and true differ from
    // theirs and stay.
    PetAnimalSaveItem pet{"goat", 3, true, 0, 0};
    EXPECT_EQ(Write(pet), Json::parse(R"({"id": "goat", "curm3unlcount": 3, "isaval": true})"));

    // Left-out members read back as the defaults of a new record.
    const auto back = SaveLayout::ReadValue<PetAnimalSaveItem>(Write(pet));
    EXPECT_EQ(back.Id, "goat");
    EXPECT_EQ(back.CurrentProgressCount, 3);
    EXPECT_TRUE(back.Unlocked);
    EXPECT_EQ(back.LastEatTime, 0);
}

TEST_F(SaveLayoutTest, AFilledAggregateSurvivesARoundTrip) {
    SavesData saves;
    saves.UpdateVersions();
    saves.Progress.BubblesLevel = 42;
    saves.AddMail("gift-1");
    saves.AddScheduledFUE("tutorial_3");
    saves.Fixes = {"fix-a"};
    saves.AddBooster(BoosterType::WindFlow, 3);
    saves.CharactersData.push_back({"Bjorn", 1.5f, 2, 0, 0, 90, 0, "Bjorn_prefab", "winter", true});
    QuestPackSaveItem chapter{
        "Chapter1",
        true,
        2,
        {{"Q1", QuestState::Complete, "", 0, 0}, {"Q2", QuestState::Available, "", 0, 0}},
        {}};
    saves.QuestsBlock.push_back(chapter);
    saves.SetUserInput("name", "Astrid");
    saves.IAPHistoryBlock.itemsList.push_back({"pack_small", 1, 1700000000, 2, "island"});
    saves.AdsHistoryBlock.items.push_back({20261227, 4});
    saves.ABT.SetNewGroup("B");
    saves.ABT.Level = 3;
    saves.LastSaveDate = 1700000000123;

    const Json written = Write(saves);
    // Available is written as 1; the building name and both times of Q2 equal their defaults and
    // are dropped, even two lists deep.
    EXPECT_EQ(written["QuestsBlock"][0]["Quests"][1], Json::parse(R"({"id": "Q2", "status": 1})"));
    EXPECT_EQ(written["ABT"], Json::parse(R"({"id": "B", "l": 3})"));
    EXPECT_EQ(written["CharactersData"][0]["ry"], 90);
    EXPECT_EQ(written["AdsHistoryBlock"], Json::parse(R"({"items": [{"dst": 20261227, "dv": 4}]})"));

    const SavesData back = SaveLayout::ReadValue<SavesData>(written);
    // Comparing the rewritten Json covers the written members at once, so the checks below just
    // sample a few values.
    EXPECT_EQ(Write(back), written);
    EXPECT_EQ(back.Progress.BubblesLevel, 42);
    EXPECT_EQ(back.QuestsBlock[0].Quests[0].Status, QuestState::Complete);
    EXPECT_EQ(back.GetUserInput("name"), "Astrid");
    EXPECT_EQ(back.LastSaveDate, 1700000000123);
}

TEST_F(SaveLayoutTest, ReadingSkipsUnknownMembersAndRefusesWhatIsNoObject) {
    const auto shop = SaveLayout::ReadValue<MyShopSaveItem>(
        Json::parse(R"({"id": "hat", "colour": "red", "unlocked": true, "avalinmyshop": null})"));
    EXPECT_EQ(shop.Id, "hat");
    EXPECT_TRUE(shop.Unlocked);
    // A null for avalinmyshop leaves the member at its default of false and is no error.
    EXPECT_FALSE(shop.AvailableInMyShop);
    EXPECT_EQ(SaveLayout::ReadValue<MyShopSaveItem>(Json()).Id, "");

    EXPECT_THROW(SaveLayout::ReadValue<MyShopSaveItem>(Json::parse("[1]")), SaveLayoutError);
    // The fault sits in a nested element, a number where id holds text, and must still surface as
    // SaveLayoutError from the outer read.
    EXPECT_THROW(SaveLayout::ReadValue<QuestPackSaveItem>(Json::parse(R"({"Quests": [{"id": 5}]})")),
                 SaveLayoutError);
    Json out;
    EXPECT_THROW(MyShopSaveItemSerializer().Serialize(nullptr, nullptr), std::invalid_argument);
    EXPECT_THROW(MyShopSaveItemSerializer().Serialize(&out, nullptr), std::invalid_argument);
}

struct TwoNames {
    int a = 0, b = 0;
    static std::vector<MemberMark<TwoNames>> Marks() {
        return {Mark("n", &TwoNames::a), Mark("n", &TwoNames::b)};
    }
};

TEST_F(SaveLayoutTest, TwoMembersOfOneWireNameAreAnError) {
    // The clash on n is found when the serializer is constructed, before any record is read or
    // written.
    EXPECT_THROW(ExtendedSaveItemSerializer<TwoNames>(), std::logic_error);
}

TEST_F(SaveLayoutTest, BoostersMailsAndInputs) {
    SavesData saves;
    saves.AddBooster(BoosterType::DragonsBreath, 1);
    // ContainsBooster asks for an entry, IsAnyBoosterExists for a count above zero. Using the last
    // DragonsBreath removes its entry, whereas NorvanesBolt was added with 0, so it stays
    // contained yet cannot be used.
    saves.AddBooster(BoosterType::NorvanesBolt, 0);
    EXPECT_TRUE(saves.IsAnyBoosterExists());
    EXPECT_TRUE(saves.UseBooster(BoosterType::DragonsBreath));
    EXPECT_FALSE(saves.ContainsBooster(BoosterType::DragonsBreath));
    EXPECT_FALSE(saves.UseBooster(BoosterType::NorvanesBolt));
    EXPECT_TRUE(saves.ContainsBooster(BoosterType::NorvanesBolt));
    EXPECT_FALSE(saves.IsAnyBoosterExists());
    saves.AddBooster(BoosterType::NorvanesBolt, 2);
    EXPECT_EQ(saves.GetBoosterCount(BoosterType::NorvanesBolt), 2);
    EXPECT_EQ(saves.GetBoosterCount(BoosterType::WindFlow), 0);

    saves.AddMail("a");
    saves.AddMail("b");
    saves.AddMail("a");
    // Mail ids may repeat; removal takes out both copies of a, which leaves b alone.
    saves.RemoveMail("a");
    EXPECT_EQ(saves.GetMailIds(), std::vector<std::string>{"b"});

    saves.SetUserInput("", "ignored");
    saves.SetUserInput("name", "Sigrid");
    saves.SetUserInput("name", "Astrid");
    EXPECT_EQ(saves.InputBlock.size(), 1u);
    EXPECT_EQ(saves.GetUserInput("name"), "Astrid");
    EXPECT_EQ(saves.GetUserInput("namedragon"), "");
}

}  // namespace
