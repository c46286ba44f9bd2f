/*
 * Exercises SaveUserData, a save made of typed blocks, from reading Json through Update and Apply
 * to writing text again. Text enters through Read, which parses it and builds the save; Block<T>()
 * then gives access to one part, and ToString writes the whole. The exact text matters, so several
 * tests compare whole strings. Update copies live balances and the time into the data to be
 * written, and Apply loads balances from that data, so the order of the two calls counts. The last
 * fixture also starts the game, to see what reaches the analytics log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Modules.h"
#include "core/player_data/ABTestData.h"
#include "core/player_data/IAPData.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/RequestData.h"
#include "core/player_data/SaveUserData.h"
#include "core/player_data/ShopData.h"
#include "core/player_data/UserData.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "island/BuildingData.h"
#include "island/CharacterData.h"
#include "story/QuestData.h"
#include "support/CoreFixture.h"
#include "support/EngineTest.h"

namespace {

const std::filesystem::path kShippedResources = NORVANES_SOURCE_DIR "/content/resources";
const std::filesystem::path kFixtures = NORVANES_SOURCE_DIR "/tests/fixtures/core";

// The shipped settings give 5 hearts and start balances of 5 runes and 300 coins.
class SaveModelTest : public TestSupport::EngineTest {
protected:
    // The base set-up comes first so that the modules and the resource path are laid over a fresh
    // engine. Start balances come from the shipped settings, so tests expecting 300 coins depend
    // on this path.
    void SetUp() override {
        EngineTest::SetUp();
        GameModule::Install(Game::Modules());
        Engine::Application::SetResourcesPath(kShippedResources);
    }

    static SaveUserData Read(const std::string& text) {
        const auto json = Engine::ParseJson(text);
        // Throwing ends the test with the offending text in the message; dereferencing an empty
        // optional would be undefined behaviour.
        if (!json) throw std::runtime_error("not JSON: " + text);
        auto save = SaveUserData::Read(*json);
        if (!save) throw std::runtime_error("not a save: " + text);
        return *save;
    }
};

using Currencies = std::vector<std::pair<SoftCurrencyType, int>>;

Currencies ListOf(const ProgressData& progress) {
    Currencies list;
    for (const auto& c : progress.Currencys) list.emplace_back(c.type, c.value);
    return list;
}

TEST_F(SaveModelTest, NewSaveJsonHasEveryKeyInOrderWithItsDefault) {
    const auto fixture = Engine::Files::ReadText(kFixtures / "new_save.json");
    ASSERT_TRUE(fixture);
    const auto expected = Engine::ParseJson(*fixture);
    ASSERT_TRUE(expected);

    const std::string text = SaveUserData().ToString();
    // The fixture is parsed and dumped again, so its spacing does not matter but the order of its
    // keys does.
    EXPECT_EQ(text, Engine::DumpJson(*expected));
    // The bytes D1 81 are UTF-8 for the Cyrillic letter es, U+0441, which looks like a Latin c.
    // Saves carry the key in this spelling, so typing it with a Latin c would lose the list on
    // reading, as the partial-save test below shows.
    EXPECT_NE(text.find("{\"\xD1\x81haracters\":[]}"), std::string::npos);
    EXPECT_EQ(text.find("\"characters\""), std::string::npos);
}

// A late-game save as the build before the game modules wrote it: it reads and writes back byte for byte.
TEST_F(SaveModelTest, LateGameSaveReadsAndWritesBackByteForByte) {
    const auto fixture = Engine::Files::ReadText(kFixtures / "late_game_save.json");
    ASSERT_TRUE(fixture);
    const SaveUserData save = Read(*fixture);
    EXPECT_EQ(save.Block<ProgressData>().BubblesLevel, 187);
    EXPECT_EQ(save.Block<CharacterData>().Characters().size(), 3u);
    EXPECT_EQ(save.ToString(), *fixture);
}

// A newer build's block, unknown here, goes through a load (the reading the save file gets) and a save
// unchanged, after the blocks.
TEST_F(SaveModelTest, AnUnknownTopLevelMemberIsKeptThroughALoadAndASave) {
    const std::string newer = R"("newerBlock":{"items":[{"id":"a","n":2}],"on":true})";
    const auto fixture = Engine::Files::ReadText(kFixtures / "late_game_save.json");
    ASSERT_TRUE(fixture);
    std::string text = *fixture;
    // The new member goes in the middle, just ahead of questData, to show that writing moves it
    // behind the known blocks.
    text.insert(text.find(",\"questData\""), "," + newer);
    const auto json = Engine::ParseJson(text);
    ASSERT_TRUE(json);
    const auto save = SaveUserData::Read(*json);
    ASSERT_TRUE(save);
    const std::string written = save->ToString();
    // Cuts the closing brace off the fixture, appends the new member and closes the object again.
    EXPECT_EQ(written, fixture->substr(0, fixture->size() - 1) + "," + newer + "}");
    EXPECT_EQ(SaveUserData(*save).ToString(), written);  // a copy keeps it too
}

// Every scalar of a save with one element in every list is changed; reading the text back and writing it
// again must give the same text.
TEST_F(SaveModelTest, FullSaveRoundTrips) {
    SaveUserData save;
    auto& p = save.Block<ProgressData>();
    p.rewardsList = {{3, "Coins", 40}};
    p.ShopItems_Data = {{"skin_a", 2, true}};
    p.DrakkarPacks_Data = {{2, 4, 1700003600, true, 3, true, false}};
    p.SouvenirsItems_Data = {{"horn", 1, true}};
    p.MarketItems = {{1, 2, 30, 1700086400, true, false}};
    p.TowerOfLevels_Numbers = {51, 77, 63};
    p.indexes = {2, 1};
    p.Boosters = {1, 2, 3, 4};
    p.CompletedAchievements = {{5, true}};
    p.CompletedAchievementsVisNotConnected = {{6, true}};
    p.Currencys = {{SoftCurrencyType::Runes, 12}, {SoftCurrencyType::Coins, 450}};
    save.Block<QuestData>().quests = {{"L1D1Q1_Start", 3}, {"L1D2Q1_Bridge", 2}};
    save.Block<BuildingData>().buildings = {{"Mill", 2, {1, 2}}};
    save.Block<CharacterData>() =
        CharacterData({{"Olaf", "OlafPrefab", true, {1.5f, -2.25f, 0.1f}, {0, 90, 0}, "walk", "winter"}});
    save.Block<RequestData>().requests = {{"r1", "Astrid", "http://pic/", 1, 2, "pack1"}};
    save.Block<UserData>().userInputs = {{"name", "Бьорн"}, {"namedragon", "Toothy"}};
    save.Block<IAPData>().IAPHistory.itemsList = {{"coins_small", 2, 1700000500, 1, "Norvane(locastions)"}};
    save.Block<IAPData>().IAPHistory._viewedOffersList = {{"offer1", 3}};
    save.Block<ShopData>().shopItems = {{"item1", 2}};

    Engine::Json json = *Engine::ParseJson(save.ToString());
    int counter = 0;
    // A lambda cannot call itself by name, so it gets itself as self. Array elements inherit the
    // key of their array, which gives text inside lists a name too.
    const auto change = [&counter](auto& self, Engine::Json& node, const std::string& key) -> void {
        if (node.is_object()) {
            for (auto& [k, v] : node.items()) self(self, v, k);
        } else if (node.is_array()) {
            for (auto& element : node) self(self, element, key);
        } else if (node.is_boolean()) {
            node = !node.get<bool>();
        } else if (node.is_number_float()) {
            // Floats are tested before is_number, which is true for them as well. Halves such as
            // 1.5 and 2.5 are exact in binary, so the value prints the same after a trip through a
            // float member.
            node = 0.5 + ++counter;
        } else if (node.is_number()) {
            // The counter is raised first, so at least 1 is added and the value does change. Times
            // near 1700086400 leave ample room below the usual int limit of 2147483647.
            node = node.get<int>() + ++counter;
        } else if (node.is_string()) {
            node = key + "_" + std::to_string(++counter);
        }
    };
    change(change, json, "");
    const std::string changed = Engine::DumpJson(json);

    const SaveUserData read = Read(changed);
    // A member that is written but not read would come back as its default here, which the changed
    // values make visible.
    EXPECT_EQ(read.ToString(), changed);
    EXPECT_EQ(read.Block<ProgressData>().Boosters.size(), 4u);
    ASSERT_EQ(read.Block<CharacterData>().Characters().size(), 1u);
    EXPECT_NE(read.Block<CharacterData>().Characters()[0].Position.x, 1.5f);
    EXPECT_NE(read.Block<IAPData>().IAPHistory.TotalMoneySpent, 0.0f);
}

TEST_F(SaveModelTest, ReadingKeepsDefaultsOfMissingMembersAndIgnoresUnknownOnes) {
    const SaveUserData partial =
        Read(R"({"progressData":{"BubblesLevel":14,"Hearts":2,"Ghost":true},"questData":{"currentDay":3},)"
             R"("characterData":{"characters":[{"CharacterName":"Olaf"}]},"unknownBlock":{"a":1}})");
    const auto& p = partial.Block<ProgressData>();
    EXPECT_EQ(p.BubblesLevel, 14);
    EXPECT_EQ(p.Hearts, 2);
    EXPECT_EQ(p.Boosters, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(p.drakkar_CurrentPackId, 1);
    EXPECT_EQ(p.daysBonus_CurrentDayId, 1);
    EXPECT_TRUE(p.isFreeAddMoves);
    // The test clock starts at 1700000000, and a save without SaveTime takes that moment.
    EXPECT_EQ(p.SaveTime, 1'700'000'000);
    EXPECT_EQ(partial.Block<QuestData>().currentChapter, "training");
    EXPECT_EQ(partial.Block<QuestData>().currentDay, 3);
    EXPECT_TRUE(partial.Block<CharacterData>().Characters().empty());  // a key with a Latin c is not the list

    const SaveUserData withoutProgress = Read(
        "{\"characterData\":{\"\xD1\x81haracters\":[{\"CharacterName\":\"Olaf\",\"Position\":{\"y\":2}}]}}");
    EXPECT_EQ(withoutProgress.Block<ProgressData>().Hearts, 5);
    EXPECT_EQ(withoutProgress.Block<ProgressData>().BubblesLevel, 1);
    ASSERT_EQ(withoutProgress.Block<CharacterData>().Characters().size(), 1u);
    const auto& olaf = withoutProgress.Block<CharacterData>().Characters()[0];
    EXPECT_EQ(olaf.CharacterName, "Olaf");
    EXPECT_EQ(olaf.currentAnim, "idle");
    EXPECT_EQ(olaf.Position, Engine::Vector3(0, 2, 0));
}

TEST_F(SaveModelTest, NewSaveIsSeededOnApplyAndMirroredOnTheNextUpdate) {
    SaveUserData save;
    // This Update runs before Apply has loaded any balance, so it must not write zeros into the
    // list. Apply then seeds the start amounts, and the Update after it copies them into
    // Currencys.
    save.Update();
    save.Apply();
    EXPECT_TRUE(
        save.Block<ProgressData>().Currencys.empty());  // the first file of a new save holds no balances
    EXPECT_EQ(save.Block<ProgressData>().Coins(), 300);
    EXPECT_EQ(save.Block<ProgressData>().Stars(), 5);

    clock->AdvanceSeconds(60);
    save.Update();
    EXPECT_EQ(ListOf(save.Block<ProgressData>()),
              (Currencies{{SoftCurrencyType::Runes, 5}, {SoftCurrencyType::Coins, 300}}));
    EXPECT_EQ(save.Block<ProgressData>().SaveTime, 1'700'000'060);
    EXPECT_EQ(save.Block<ProgressData>().CreateTime, 1'700'000'000);
}

TEST_F(SaveModelTest, BalancesOfASaveReadFromTextComeFromTheSavedList) {
    SaveUserData save =
        Read(R"({"progressData":{"Currencys":[{"type":0,"value":7},{"type":1,"value":300}]}})");
    // Coins answers from the saved list even before Apply. The 7 runes tell the saved balance
    // apart from the start amount of 5; 300 coins would not, being equal to it.
    EXPECT_EQ(save.Block<ProgressData>().Coins(), 300);
    save.Apply();
    EXPECT_EQ(save.Block<ProgressData>().Coins(), 300);
    EXPECT_EQ(save.Block<ProgressData>().Stars(), 7);

    EXPECT_EQ(
        Read(R"({"progressData":{"Currencys":[{"type":1,"value":250}]}})").Block<ProgressData>().Coins(),
        250);
    // A list that is present but empty means no coins, not a new save with its 300.
    EXPECT_EQ(Read(R"({"progressData":{"Currencys":[]}})").Block<ProgressData>().Coins(), 0);
}

// A balance change before the run's first write must not wipe the other balances.
TEST_F(SaveModelTest, CurrencyChangeBeforeTheFirstWriteKeepsTheOtherBalances) {
    const std::string text =
        R"({"progressData":{"Currencys":[{"type":0,"value":7},{"type":1,"value":300}]}})";
    const struct {
        const char* what;
        void (*change)(ProgressData&);
        Currencies expected;
    } cases[] = {
        {"add",
         [](ProgressData& p) { p.AddCurrency(5, SoftCurrencyType::Coins); },
         {{SoftCurrencyType::Runes, 7}, {SoftCurrencyType::Coins, 305}}},
        {"set",
         [](ProgressData& p) { p.SetCurrency(40, SoftCurrencyType::Runes); },
         {{SoftCurrencyType::Runes, 40}, {SoftCurrencyType::Coins, 300}}},
        {"reset",
         [](ProgressData& p) { p.ResetCurrency(SoftCurrencyType::Coins); },
         {{SoftCurrencyType::Runes, 7}, {SoftCurrencyType::Coins, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveUserData save = Read(text);
        // The change comes ahead of the first Update, which then has to write the untouched
        // balance too: adding 5 coins gives 305 and still lists 7 runes.
        c.change(save.Block<ProgressData>());
        save.Update();
        save.Apply();
        EXPECT_EQ(ListOf(save.Block<ProgressData>()), c.expected);
    }
}

TEST_F(SaveModelTest, RemoveBooster) {
    struct Case {
        int level;
        BoosterType type;
        int count;
        int remove;
        int returned;
        int left;
    };
    // The level decides whether a removal costs anything. At level 8 taking one NorvanesBolt from
    // 3 leaves 3, at level 9 it leaves 2; DragonsBreath is likewise kept at 11 and WindFlow at 20.
    // The returned value is the count left afterwards.
    const Case cases[] = {
        {8, BoosterType::NorvanesBolt, 3, 1, 3, 3},   {9, BoosterType::NorvanesBolt, 3, 1, 2, 2},
        {11, BoosterType::DragonsBreath, 2, 1, 2, 2}, {20, BoosterType::WindFlow, 1, 1, 1, 1},
        {8, BoosterType::DragonsBreath, 2, 1, 1, 1},  {10, BoosterType::DragonsBreath, 2, 1, 1, 1},
        {8, BoosterType::NorvanesBolt, 0, 1, 0, 0},   {30, BoosterType::NorvanesPower, 0, 1, 0, 0},
        {5, BoosterType::WindFlow, 2, 5, 0, 0},  // more than held: the count stops at 0
    };
    for (const auto& c : cases) {
        ProgressData progress;
        progress.BubblesLevel = c.level;
        progress.AddBooster(c.type, c.count);
        EXPECT_EQ(progress.RemoveBooster(c.type, c.remove), c.returned)
            << c.level << " " << static_cast<int>(c.type);
        EXPECT_EQ(progress.GetBooster(c.type), c.left) << c.level << " " << static_cast<int>(c.type);
    }
}

TEST_F(SaveModelTest, BoostersOfAShortSavedListReadAsZeroAndGrowWhenAdded) {
    // The list position is the booster type: NorvanesPower is 0 and WindFlow 3. Reading past the
    // end gives 0, and adding 3 at position 3 fills the gap with zeros.
    SaveUserData save = Read(R"({"progressData":{"Boosters":[2]}})");
    auto& p = save.Block<ProgressData>();
    EXPECT_EQ(p.GetBooster(BoosterType::NorvanesPower), 2);
    EXPECT_EQ(p.GetBooster(BoosterType::WindFlow), 0);
    EXPECT_EQ(p.AddBooster(BoosterType::WindFlow, 3), 3);
    EXPECT_EQ(p.Boosters, (std::vector<int>{2, 0, 0, 3}));
    EXPECT_TRUE(p.HasAnyBooster());
}

}  // namespace

class SaveModelCoreTest : public CoreFixture {};

TEST_F(SaveModelCoreTest, AddedRunesAreReportedAsEarnedButCoinsAndSpentRunesAreNot) {
    ASSERT_NE(StartEntry(), nullptr);
    ProgressData progress;
    // Start-up lines are dropped so that the checks see just what the currency calls log.
    log->Clear();
    progress.AddCurrency(5, SoftCurrencyType::Coins);
    EXPECT_FALSE(log->ContainsSubstring("CurrencyAccrualNative_Event"));
    progress.AddCurrency(5, SoftCurrencyType::Runes);
    EXPECT_TRUE(log->Contains(
        "[x] ANALYTICS (DevToDev) >> CurrencyAccrualNative_Event >> | amount = 5 | currencyType = Runes"));
    // Without this the earlier accrual line would still match. Spending 3 of the 5 runes leaves 2.
    log->Clear();
    progress.AddCurrency(-3, SoftCurrencyType::Runes);
    EXPECT_FALSE(log->ContainsSubstring("CurrencyAccrualNative_Event"));
    EXPECT_EQ(progress.Stars(), 2);
}
