/*
 * Feeds JSON text to the engine's asset registry and checks the balance objects that come out: the
 * lists they derive from weights, the entries they draw, their lookups, and the refusal of unsound
 * values. The tests on BalanceAssetsTest build objects straight from strings or from the content
 * in the source tree, and a null pointer is the sign of a refused asset. Random draws are steered
 * by a scripted source, which has to be filled before the draw it is meant for. The last fixture
 * goes through the started core and its bundle loader instead, to show what a refused or absent
 * asset looks like to calling code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/settings/AD_RewardBalance_SO.h"
#include "core/settings/BuyBooster_Balance_SO.h"
#include "core/settings/FailDealsBalance_SO.h"
#include "core/settings/LivesSettings.h"
#include "economy/DailyBonusBalance_SO.h"
#include "economy/FacebookConnctionBalance_SO.h"
#include "economy/MagicChestBalance_SO.h"
#include "economy/RestoreLivesBalance_SO.h"
#include "economy/UpdateGameBalance_SO.h"
#include "engine/Json.h"
#include "events/AssaultOnVillageBalance_SO.h"
#include "events/TowerOfLevelsBalance_SO.h"
#include "support/EngineTest.h"
#include "support/ScriptedRandom.h"
#include "support/StartedCoreFixture.h"

namespace {

// The macro must expand to a string literal, since it is joined to the path by literal
// concatenation. The files read are thus the ones in the source tree, so an edit to the content is
// tested as it stands.
const std::filesystem::path kShippedFolder =
    NORVANES_SOURCE_DIR "/content/bundles/settings/Assets/SettingsBundles/BalanceSettings";

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string and no error here, so a wrong path shows up in the caller's checks.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Makes the engine's random source give these indices, each of a range [0, count).
void Picks(std::initializer_list<std::pair<int, int>> picks) {
    // Each index becomes the middle of its slot: 24 of 100 gives 0.245, which scales back to 24.5
    // and is cut to 24. Without the half, rounding could tip a value at a slot's edge into the
    // neighbouring index. Values are pushed in the order of the draws.
    auto source = TestSupport::ScriptedRandom::Install({});
    for (const auto& [index, count] : picks) source->Push((index + 0.5) / count);
}

using Entry = std::pair<std::string, int>;
using Bandit = std::tuple<std::string, std::string, int>;

// Flattens a reward into a tuple, so that one comparison covers all three fields and a mismatch
// prints them together.
Bandit Of(const BanditReward& reward) {
    return {reward.ID, reward.type, reward.amount};
}

}  // namespace

// Fixture for assets read without a started core. Its templates hide the steps of registering,
// making and casting, so a test gives just the text and, where the error line matters, the file
// name.
class BalanceAssetsTest : public TestSupport::EngineTest {
protected:
    // Reads the asset as the bundle reader does, from a file of that name.
    template <class T>
    std::shared_ptr<T> Read(const std::string& json, const std::string& file = "Balance.asset") {
        // Registration comes before Make, which has to know the type named in the text. Tests read
        // the same T many times, so registering it again must do no harm.
        Engine::AssetTypes::Register<T>();
        // Null comes out in two cases: Make gave nothing, or it made an object that is not a T.
        return std::dynamic_pointer_cast<T>(Engine::AssetTypes::Make(file, json, file));
    }
    // Whether the asset of that text and file name is accepted.
    using Reader = std::function<bool(const std::string& json, const std::string& file)>;
    // Erases T, so that readers of different asset types fit into one map or table. The returned
    // function holds the fixture's `this` and must not outlive the test that made it.
    template <class T>
    Reader Accepts() {
        return [this](const std::string& json, const std::string& file) {
            return Read<T>(json, file) != nullptr;
        };
    }
    // The text holds nothing but the type name, as in {"$type": "AD_RewardBalance_SO"}, so the
    // object shows the defaults its class gives to absent members.
    template <class T>
    std::shared_ptr<T> ReadNew() {
        return Read<T>(R"({"$type": ")" + std::string(T::TypeName) + R"("})");
    }
};

// Covers the default weights first, by count, by position and by draw, then a small tuned asset
// whose whole list can be written out.
TEST_F(BalanceAssetsTest, TheAdRewardWritesItsWeightsOutAndDrawsAnEntryOfThem) {
    const auto balance = ReadNew<AD_RewardBalance_SO>();
    ASSERT_NE(balance, nullptr);
    const auto& containers = balance->Containers;
    // An assertion and not an expectation, because the positions below index up to 99 without a
    // check of their own.
    ASSERT_EQ(containers.size(), 100u);
    std::map<Entry, int> counts;
    for (const auto& entry : containers) ++counts[{entry.rewardType, entry.amount}];
    // The groups hold 25, 60 and 15 entries. Hearts alternate over an odd count, so the first
    // amount gets 13 and the second 12; coins and boosters split evenly in three.
    EXPECT_EQ(counts, (std::map<Entry, int>{{{"EndlessHearts", 900}, 13},
                                            {{"EndlessHearts", 1800}, 12},
                                            {{"Coins", 15}, 20},
                                            {{"Coins", 25}, 20},
                                            {{"Coins", 50}, 20},
                                            {{"NorvanesBolt", 1}, 5},
                                            {{"DragonsBreath", 1}, 5},
                                            {{"WindFlow", 1}, 5}}));
    // In order: the hearts alternating, then the coins and the boosters cycling.
    const std::pair<int, Entry> positions[] = {
        {0, {"EndlessHearts", 900}}, {1, {"EndlessHearts", 1800}}, {24, {"EndlessHearts", 900}},
        {25, {"Coins", 15}},         {26, {"Coins", 25}},          {27, {"Coins", 50}},
        {85, {"NorvanesBolt", 1}},   {86, {"DragonsBreath", 1}},   {99, {"WindFlow", 1}}};
    // Group borders are at 25 and 85 (25 + 60). Within a group the offset picks the entry: 99 is
    // offset 14 of the boosters, and 14 % 3 = 2 gives the third one, WindFlow.
    for (const auto& [position, entry] : positions) {
        SCOPED_TRACE(position);
        EXPECT_EQ(Entry(containers[position].rewardType, containers[position].amount), entry);
        Picks({{position, 100}});
        // Compares addresses, since many entries are equal by value: positions 0 and 24 both hold
        // 900 and only the address tells which was drawn. Get_Reward must therefore return a
        // reference into Containers, not a copy.
        EXPECT_EQ(&balance->Get_Reward(), &containers[position]);
    }

    // Heart amounts are given in minutes and stored in seconds: 10 becomes 600 and 20 becomes
    // 1200. Weight 3 yields 600, 1200, 600, weight 0 leaves the coins out, and weight 1 reaches
    // just the first booster, with its amount of 2.
    const auto tuned = Read<AD_RewardBalance_SO>(
        R"({"$type": "AD_RewardBalance_SO", "EndlessHearts_Weight": 3, "Coins_Weight": 0, "BoostersWeight": 1,
            "EndlessHearts_1_Amount": 10, "EndlessHearts_2_Amount": 20, "Booster_A_Amount": 2})");
    ASSERT_NE(tuned, nullptr);
    std::vector<Entry> entries;
    for (const auto& entry : tuned->Containers) entries.emplace_back(entry.rewardType, entry.amount);
    EXPECT_EQ(
        entries,
        (std::vector<Entry>{
            {"EndlessHearts", 600}, {"EndlessHearts", 1200}, {"EndlessHearts", 600}, {"NorvanesBolt", 2}}));
}

// The third and the fifth packs are two lists built from the same nine weights, so a position
// stands for the same pack number in both.
TEST_F(BalanceAssetsTest, TheSiegePacksAreRepeatedByWeightAndDrawnOverTheirSum) {
    const auto balance = ReadNew<AssaultOnVillageBalance_SO>();
    ASSERT_NE(balance, nullptr);
    ASSERT_EQ(balance->ThirdPacks.size(), 100u);
    ASSERT_EQ(balance->FifthPacks.size(), 100u);
    // The first position of each pack k (weights 20, 9, 5, 20, 8, 5, 20, 8, 5) and what it holds.
    const struct {
        // Running sum of the weights before the pack: pack 4 starts at 20 + 9 + 5 = 34. A changed
        // default weight shifts the positions after it.
        int position;
        int pack;
        int thirdCoins;
        int fifthCoins;
        const char* booster;
    } packs[] = {{0, 1, 50, 100, "NorvanesBolt"},    {20, 2, 100, 150, "NorvanesBolt"},
                 {29, 3, 200, 300, "NorvanesBolt"},  {34, 4, 50, 100, "DragonsBreath"},
                 {54, 5, 100, 150, "DragonsBreath"}, {62, 6, 200, 300, "DragonsBreath"},
                 {67, 7, 50, 100, "WindFlow"},       {87, 8, 100, 150, "WindFlow"},
                 {95, 9, 200, 300, "WindFlow"}};
    for (const auto& c : packs) {
        SCOPED_TRACE(c.pack);
        const std::string thirdId = "assault_on_village_reward_" + std::to_string(c.pack);
        // Reward IDs run on from one list to the other: packs 1 to 9 of the third list use 1 to 9,
        // the same packs of the fifth list use 10 to 18.
        const std::string fifthId = "assault_on_village_reward_" + std::to_string(c.pack + 9);
        const auto& third = balance->ThirdPacks[c.position].Rewards;
        ASSERT_EQ(third.size(), 2u);
        EXPECT_EQ(Of(third[0]), Bandit(thirdId, "Coins", c.thirdCoins));
        EXPECT_EQ(Of(third[1]), Bandit(thirdId, c.booster, 1));
        const auto& fifth = balance->FifthPacks[c.position].Rewards;
        ASSERT_EQ(fifth.size(), 2u);
        EXPECT_EQ(Of(fifth[0]), Bandit(fifthId, "Coins", c.fifthCoins));
        // The fifth list gives two of the booster where the third gives one.
        EXPECT_EQ(Of(fifth[1]), Bandit(fifthId, c.booster, 2));
        // The entry before must belong to another pack, which proves that this position is the
        // first of its pack and not one in the middle. Position 0 has no entry before it.
        if (c.position > 0) {
            EXPECT_NE(balance->ThirdPacks[c.position - 1].Rewards[0].ID, thirdId);
        }
        // Two values, one for each of the two draws below.
        Picks({{c.position, 100}, {c.position, 100}});
        // Neighbouring entries of one pack have equal contents, so the address of the rewards list
        // is what identifies the drawn entry.
        EXPECT_EQ(&balance->Get_RewardThird(), &third);
        EXPECT_EQ(&balance->Get_RewardFifth(), &fifth);
    }

    // Other weights: the lists hold their sum, and the coins of all their packs add up by weight.
    const struct {
        // A fragment of JSON members, spliced in after the type name below; it must not end in a
        // comma, as the closing brace follows it.
        const char* weights;
        std::size_t count;
        // Sums over the whole list. One pack 1 and two packs 9 give 50 + 2 * 200 = 450 here and
        // 100 + 2 * 300 = 700 in the fifth list. In the second case Coins_150 is set to 175, which
        // changes pack 5 of the fifth list to 4 * 175 = 700 and leaves the third list at 4 * 100 =
        // 400.
        int thirdCoins;
        int fifthCoins;
    } tuned[] = {
        {R"("Pack_1_Weight": 1, "Pack_2_Weight": 0, "Pack_3_Weight": 0, "Pack_4_Weight": 0, "Pack_5_Weight": 0,
            "Pack_6_Weight": 0, "Pack_7_Weight": 0, "Pack_8_Weight": 0, "Pack_9_Weight": 2)",
         3, 50 + 2 * 200, 100 + 2 * 300},
        {R"("Pack_1_Weight": 0, "Pack_2_Weight": 0, "Pack_3_Weight": 0, "Pack_4_Weight": 0, "Pack_5_Weight": 4,
            "Pack_6_Weight": 0, "Pack_7_Weight": 0, "Pack_8_Weight": 0, "Pack_9_Weight": 0, "Coins_150": 175)",
         4, 4 * 100, 4 * 175},
    };
    for (const auto& c : tuned) {
        SCOPED_TRACE(c.weights);
        const auto read = Read<AssaultOnVillageBalance_SO>(
            std::string(R"({"$type": "AssaultOnVillageBalance_SO", )") + c.weights + "}");
        ASSERT_NE(read, nullptr);
        // Relies on the coins being the first reward of a pack and the booster the second, as the
        // checks above establish for the default packs.
        const auto coins = [](const std::vector<AssaultOnVillageBalance_SO::Pack>& list) {
            int sum = 0;
            for (const auto& pack : list) sum += pack.Rewards[0].amount;
            return sum;
        };
        EXPECT_EQ(read->ThirdPacks.size(), c.count);
        EXPECT_EQ(read->FifthPacks.size(), c.count);
        EXPECT_EQ(coins(read->ThirdPacks), c.thirdCoins);
        EXPECT_EQ(coins(read->FifthPacks), c.fifthCoins);
    }
}

// The upper bound of each band is inclusive: 25 still gives coins and 26 the first booster, so the
// rolls sit on both sides of each border. The three booster amounts differ, so that a swapped
// amount would be noticed.
TEST_F(BalanceAssetsTest, TheTowerRollChoosesTheSecondReward) {
    const auto balance = Read<TowerOfLevelsBalance_SO>(
        R"({"$type": "TowerOfLevelsBalance_SO", "Coins_Amount": 150, "BoosterA_Amount": 1, "BoosterB_Amount": 2,
            "BoosterC_Amount": 3, "EndlessHearts_Amount": 30})");
    ASSERT_NE(balance, nullptr);
    const std::pair<int, Entry> rolls[] = {{0, {"Coins", 150}},        {25, {"Coins", 150}},
                                           {26, {"NorvanesBolt", 1}},  {50, {"NorvanesBolt", 1}},
                                           {51, {"DragonsBreath", 2}}, {75, {"DragonsBreath", 2}},
                                           {76, {"WindFlow", 3}},      {100, {"WindFlow", 3}}};
    for (const auto& [roll, second] : rolls) {
        SCOPED_TRACE(roll);
        const auto rewards = balance->Get_Reward(roll);
        ASSERT_EQ(rewards.size(), 2u);
        // The hearts come first whatever the roll, and the amount stays 30 as in the asset; the ad
        // reward, by contrast, multiplies its heart amounts by 60.
        EXPECT_EQ(Entry(rewards[0].type, rewards[0].amount), Entry("EndlessHearts", 30));
        EXPECT_EQ(Entry(rewards[1].type, rewards[1].amount), second);
    }
}

// Type 2 is listed twice on purpose. The price lookup takes the first match, 300 and not 999.
// WindFlow has no entry and falls back to a price of 9999, which keeps it from looking free, and
// to a minimum level of 0.
TEST_F(BalanceAssetsTest, BoosterPricesAndUnlocks) {
    const auto balance = Read<BuyBooster_Balance_SO>(R"({"$type": "BuyBooster_Balance_SO", "boosters": [
        {"type": 1, "coins": 150, "minMatch3Level": 7, "autoReward": false},
        {"type": 2, "coins": 300, "minMatch3Level": 7, "autoReward": true},
        {"type": 2, "coins": 999, "minMatch3Level": 1, "autoReward": true}]})");
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->GetBoosterPrice(BoosterType::NorvanesBolt), 300);
    EXPECT_EQ(balance->GetBoosterPrice(BoosterType::WindFlow), 9999);
    EXPECT_EQ(balance->GetBoosterMinMatch3Level(BoosterType::DragonsBreath), 7);
    EXPECT_EQ(balance->GetBoosterMinMatch3Level(BoosterType::WindFlow), 0);
    // A booster counts as newly unlocked on the one level after its minimum: minimum 7 answers at
    // 8, but not at 7 or 9. At 8 the type 1 entry is passed over for its autoReward of false.
    // Level 2 is answered by the last entry, with minimum 1, so this lookup goes past the first
    // entry of a type.
    for (const auto& [level, unlocked, booster] :
         {std::tuple{7, false, BoosterType::NorvanesPower}, std::tuple{8, true, BoosterType::NorvanesBolt},
          std::tuple{9, false, BoosterType::NorvanesPower}, std::tuple{2, true, BoosterType::NorvanesBolt}}) {
        SCOPED_TRACE(level);
        // Starts as a value that no row expects, which shows that the call writes the parameter
        // even when it returns false: it then holds NorvanesPower.
        BoosterType type = BoosterType::WindFlow;
        EXPECT_EQ(balance->IsNewBoosterUnlocked(level, type), unlocked);
        EXPECT_EQ(type, booster);
    }
}

// Checks folder and table against each other in both directions, so a new balance asset needs a
// row here and a removed one must lose its row.
TEST_F(BalanceAssetsTest, EveryShippedBalanceAssetLoadsAndPassesItsChecks) {
    const std::map<std::string, Reader> readers = {
        {"AD_Reward_Balance", Accepts<AD_RewardBalance_SO>()},
        {"AssaultOnVillage_Balance", Accepts<AssaultOnVillageBalance_SO>()},
        {"BuyBooster_Balance", Accepts<BuyBooster_Balance_SO>()},
        {"DailyBonus_Balance", Accepts<DailyBonusBalance_SO>()},
        {"FacebookConnction_Balance", Accepts<FacebookConnctionBalance_SO>()},
        {"FailDeals_Balance", Accepts<FailDealsBalance_SO>()},
        {"MagicChest_Balance", Accepts<MagicChestBalance_SO>()},
        {"RestoreLives_Balance", Accepts<RestoreLivesBalance_SO>()},
        {"TowerOfLevels_Balance", Accepts<TowerOfLevelsBalance_SO>()},
        {"UpdateGame_Balance", Accepts<UpdateGameBalance_SO>()},
    };
    std::set<std::string> shipped;
    for (const auto& file : std::filesystem::directory_iterator(kShippedFolder)) {
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        shipped.insert(name);
        const auto reader = readers.find(name);
        // Must stop the test, as the next line dereferences the iterator.
        ASSERT_NE(reader, readers.end()) << "no reader for a shipped balance asset";
        EXPECT_TRUE(reader->second(ReadFile(file.path()), file.path().filename().string()));
    }
    // Each shipped name was found among the readers, so equal sizes mean that no reader is left
    // without its file.
    EXPECT_EQ(shipped.size(), readers.size());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << ::testing::PrintToString(log->Messages());

    // The lives settings lie outside the balance folder, so the loop does not reach them and they
    // are read on their own.
    const auto lives =
        Read<LivesSettings>(ReadFile(NORVANES_SOURCE_DIR "/content/resources/LivesSettings.asset"));
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->icon, "HudHeartsIcon");
}

// The login popup shows the settings' figure; the login grants the balance's: both copies must agree.
TEST_F(BalanceAssetsTest, TheLoginPopupPromisesTheCoinsTheLoginGrants) {
    const auto balance = Read<FacebookConnctionBalance_SO>(
        ReadFile(kShippedFolder / "FacebookConnction_Balance.asset"), "FacebookConnction_Balance.asset");
    ASSERT_NE(balance, nullptr);
    // GameSettings exists twice in the content, once as a resource and once in the settings
    // bundle, and a new reward figure has to go into both as well as into the balance.
    for (const char* copy : {NORVANES_SOURCE_DIR "/content/resources/GameSettings.asset", NORVANES_SOURCE_DIR
                             "/content/bundles/settings/Assets/Resources/GameSettings.asset"}) {
        SCOPED_TRACE(copy);
        // Parsed as plain JSON and not as an asset, since a single key matters here.
        const Engine::Json settings = Engine::Json::parse(ReadFile(copy));
        EXPECT_EQ(settings.at("facebook_login_reward_coins").get<int>(), balance->GetReward());
    }
}

// Pack numbers start at 1. These are rules about the shipped figures, so tuning the asset can
// break this test while the code is unchanged.
TEST_F(BalanceAssetsTest, TheShippedDailyBonusRisesDayByDayAndPackByPack) {
    const auto balance = Read<DailyBonusBalance_SO>(ReadFile(kShippedFolder / "DailyBonus_Balance.asset"));
    ASSERT_NE(balance, nullptr);
    std::set<std::string> kinds;
    for (int pack = 1; pack <= DailyBonusBalance_SO::kPacks; ++pack) {
        SCOPED_TRACE(pack);
        const auto& days = balance->Get_Pack(pack);
        ASSERT_EQ(days.size(), 5u);
        EXPECT_EQ(days.back().rewardType, "EndlessHearts");
        for (std::size_t day = 0; day < days.size(); ++day) {
            kinds.insert(days[day].rewardType);
            EXPECT_GT(days[day].amount, 0);
            // Coins rise within a pack, each day rises or stays from one pack to the next.
            for (std::size_t earlier = 0; earlier < day; ++earlier)
                if (days[earlier].rewardType == "Coins" && days[day].rewardType == "Coins") {
                    // Compares each pair of coin days and not just neighbours, because a day with
                    // another reward may lie between two coin days.
                    EXPECT_LT(days[earlier].amount, days[day].amount);
                }
            // The first pack has no predecessor to compare with.
            if (pack == 1) continue;
            // `before` refers to an element inside the balance, so Get_Pack must return a
            // reference to its own list; an element of a temporary copy would be gone by the next
            // line.
            const auto& before = balance->Get_Pack(pack - 1)[day];
            // The kind must match before the amounts can be compared: 30 of hearts and 30 coins
            // are not on one scale.
            EXPECT_EQ(before.rewardType, days[day].rewardType);
            EXPECT_LE(before.amount, days[day].amount);
        }
        if (pack > 1) {
            // Stricter than the check per day: the other days may keep their amount from pack to
            // pack, but the first day has to rise.
            EXPECT_LT(balance->Get_Pack(pack - 1)[0].amount, days[0].amount);
        }
    }
    EXPECT_TRUE(kinds.contains("Coins") && kinds.contains("EndlessHearts") && kinds.contains("NorvanesBolt"));
    // A number past the last pack gives an empty list, so a caller has to test for that before
    // indexing a day.
    EXPECT_TRUE(balance->Get_Pack(6).empty());
}

// Table of assets that each break a rule of their class. A refusal has to do two things: return
// null, and log one error that lets the reader of the log find the value to mend.
TEST_F(BalanceAssetsTest, AnUnsoundAssetIsRefusedWithOneLineNamingTheFileAndTheMember) {
    // Packs 1 to 5 of five days, with `last` as the fifth pack.
    const auto dailyBonus = [](const std::string& last) {
        // Packs 1 to 4 are sound, which puts the pack under test at index 4. This is why the
        // messages say _packs[4] for an entry but "pack 5" where they speak of the id.
        std::string packs;
        for (int id = 1; id <= 4; ++id)
            packs += R"({"_id": )" + std::to_string(id) +
                     R"(, "_container": [{"rewardType": "Coins", "amount": 10},
                {"rewardType": "Coins", "amount": 20}, {"rewardType": "NorvanesBolt", "amount": 1},
                {"rewardType": "Coins", "amount": 30}, {"rewardType": "EndlessHearts", "amount": 30}]}, )";
        return R"({"$type": "DailyBonusBalance_SO", "_packs": [)" + packs + last + "]}";
    };
    const std::string fullPack = R"({"_id": 5, "_container": [{"rewardType": "Coins", "amount": 10},
        {"rewardType": "Coins", "amount": 20}, {"rewardType": "WindFlow", "amount": 1},
        {"rewardType": "Coins", "amount": 30}, {"rewardType": "EndlessHearts", "amount": 60}]})";
    // Two limits need their numbers. A weight becomes that many list entries, so the cap of 1000
    // bounds the list's size. 40000000 minutes of hearts would be 2400000000 seconds, more than
    // the 2147483647 a 32-bit int holds.
    const struct {
        const char* name;
        // Passed to the reader and expected again in the error line.
        std::string file;
        Reader read;
        std::string json;
        // Expected directly after ": unsound ". The one-day packs with a bad reward name or amount
        // are short as well, yet the message names the entry, so entries are checked before the
        // number of days.
        std::string member;
    } cases[] = {
        {"AdWeightsAll0", "AD_Reward_Balance.asset", Accepts<AD_RewardBalance_SO>(),
         R"({"$type": "AD_RewardBalance_SO", "EndlessHearts_Weight": 0, "Coins_Weight": 0, "BoostersWeight": 0})",
         "EndlessHearts_Weight, Coins_Weight, BoostersWeight are all 0"},
        {"AdNegativeWeight", "AD_Reward_Balance.asset", Accepts<AD_RewardBalance_SO>(),
         R"({"$type": "AD_RewardBalance_SO", "Coins_Weight": -1})", "Coins_Weight is below 0"},
        {"AdHugeWeight", "AD_Reward_Balance.asset", Accepts<AD_RewardBalance_SO>(),
         R"({"$type": "AD_RewardBalance_SO", "BoostersWeight": 2000000000})", "BoostersWeight is above 1000"},
        {"AdNegativeCoins", "AD_Reward_Balance.asset", Accepts<AD_RewardBalance_SO>(),
         R"({"$type": "AD_RewardBalance_SO", "Coins_2_Amount": -25})", "Coins_2_Amount is below 0"},
        {"AdHeartsTooLong", "AD_Reward_Balance.asset", Accepts<AD_RewardBalance_SO>(),
         R"({"$type": "AD_RewardBalance_SO", "EndlessHearts_2_Amount": 40000000})",
         "EndlessHearts_2_Amount is too long to count in seconds"},
        {"SiegeWeightsAll0", "AssaultOnVillage_Balance.asset", Accepts<AssaultOnVillageBalance_SO>(),
         R"({"$type": "AssaultOnVillageBalance_SO", "Pack_1_Weight": 0, "Pack_2_Weight": 0, "Pack_3_Weight": 0,
             "Pack_4_Weight": 0, "Pack_5_Weight": 0, "Pack_6_Weight": 0, "Pack_7_Weight": 0, "Pack_8_Weight": 0,
             "Pack_9_Weight": 0})",
         "Pack_1_Weight, Pack_2_Weight, Pack_3_Weight, Pack_4_Weight, Pack_5_Weight, Pack_6_Weight, "
         "Pack_7_Weight, "
         "Pack_8_Weight, Pack_9_Weight are all 0"},
        {"SiegeNegativeCoins", "AssaultOnVillage_Balance.asset", Accepts<AssaultOnVillageBalance_SO>(),
         R"({"$type": "AssaultOnVillageBalance_SO", "Coins_300": -300})", "Coins_300 is below 0"},
        {"DailyBonusMissingPack", "DailyBonus_Balance.asset", Accepts<DailyBonusBalance_SO>(),
         dailyBonus(R"({"_id": 6, "_container": []})"), "_packs (no pack 5)"},
        {"DailyBonusShortPack", "DailyBonus_Balance.asset", Accepts<DailyBonusBalance_SO>(),
         dailyBonus(R"({"_id": 5, "_container": [{"rewardType": "Coins", "amount": 10}]})"),
         "_packs (pack 5 has no 5 days)"},
        {"DailyBonusUnknownReward", "DailyBonus_Balance.asset", Accepts<DailyBonusBalance_SO>(),
         dailyBonus(R"({"_id": 5, "_container": [{"rewardType": "Gems", "amount": 10}]})"),
         "_packs[4]._container[0].rewardType is no reward name"},
        {"DailyBonusNegativeAmount", "DailyBonus_Balance.asset", Accepts<DailyBonusBalance_SO>(),
         dailyBonus(R"({"_id": 5, "_container": [{"rewardType": "Coins", "amount": -10}]})"),
         "_packs[4]._container[0].amount is below 0"},
        {"MagicChestCoinsWeightsAll0", "MagicChest_Balance.asset", Accepts<MagicChestBalance_SO>(),
         R"({"$type": "MagicChestBalance_SO", "CoinsPack_1_Weight": 0, "CoinsPack_2_Weight": 0, "CoinsPack_3_Weight": 0})",
         "CoinsPack_1_Weight, CoinsPack_2_Weight, CoinsPack_3_Weight are all 0"},
        {"MagicChestBoosterWeightsAll0", "MagicChest_Balance.asset", Accepts<MagicChestBalance_SO>(),
         R"({"$type": "MagicChestBalance_SO", "Booster_A_Weight": 0, "Booster_B_Weight": 0, "Booster_C_Weight": 0,
             "EndlessHearts_Weight": 0})",
         "Booster_A_Weight, Booster_B_Weight, Booster_C_Weight, EndlessHearts_Weight are all 0"},
        {"MagicChestNegativeHearts", "MagicChest_Balance.asset", Accepts<MagicChestBalance_SO>(),
         R"({"$type": "MagicChestBalance_SO", "EndlessHearts_Amount": -30})",
         "EndlessHearts_Amount is below 0"},
        {"TowerNegativeBooster", "TowerOfLevels_Balance.asset", Accepts<TowerOfLevelsBalance_SO>(),
         R"({"$type": "TowerOfLevelsBalance_SO", "BoosterC_Amount": -1})", "BoosterC_Amount is below 0"},
        {"FacebookNegativeCoins", "FacebookConnction_Balance.asset", Accepts<FacebookConnctionBalance_SO>(),
         R"({"$type": "FacebookConnctionBalance_SO", "Coins": -200})", "Coins is below 0"},
        {"UpdateNegativeCoins", "UpdateGame_Balance.asset", Accepts<UpdateGameBalance_SO>(),
         R"({"$type": "UpdateGameBalance_SO", "Coins": -300})", "Coins is below 0"},
        {"RestoreLivesNegativeCoins", "RestoreLives_Balance.asset", Accepts<RestoreLivesBalance_SO>(),
         R"({"$type": "RestoreLivesBalance_SO", "Coins": -1})", "Coins is below 0"},
        {"BoosterNegativePrice", "BuyBooster_Balance.asset", Accepts<BuyBooster_Balance_SO>(),
         R"({"$type": "BuyBooster_Balance_SO", "boosters": [{"type": 2, "coins": 300}, {"type": 1, "coins": -5}]})",
         "boosters[1].coins is below 0"},
        {"BoosterUnknownType", "BuyBooster_Balance.asset", Accepts<BuyBooster_Balance_SO>(),
         R"({"$type": "BuyBooster_Balance_SO", "boosters": [{"type": 9, "coins": 300}]})",
         "boosters[0].type (no booster)"},
        {"DealNegativePrice", "FailDeals_Balance.asset", Accepts<FailDealsBalance_SO>(),
         R"({"$type": "FailDealsBalance_SO", "failDeals": [{"moves": 5}, {"moves": 5, "price": -300}]})",
         "failDeals[1].price is below 0"},
    };
    // The daily bonus cases differ from a sound asset in their fifth pack alone.
    EXPECT_TRUE(Accepts<DailyBonusBalance_SO>()(dailyBonus(fullPack), "DailyBonus_Balance.asset"));
    // The sound asset must not have logged an error; otherwise the refusals below would prove
    // little about the fifth pack.
    ASSERT_EQ(log->Count(Engine::LogType::Error), 0u) << ::testing::PrintToString(log->Messages());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the lines of the case before, so that the count of one belongs to this case alone.
        log->Clear();
        EXPECT_FALSE(c.read(c.json, c.file));
        // Stops the test when the count is off, since with no message at all back() would have
        // nothing to return.
        ASSERT_EQ(log->Count(Engine::LogType::Error), 1u) << ::testing::PrintToString(log->Messages());
        const std::string line = log->Messages().back();
        EXPECT_NE(line.find("Settings asset " + c.file + " cannot be read as"), std::string::npos) << line;
        // The prefix pins the start of the member's name, so a longer name that merely ends in
        // "Coins" would not pass for "Coins".
        EXPECT_NE(line.find(": unsound " + c.member), std::string::npos) << line;
    }
}

// The getters read the assets of bundle "settings": a refused one reads as missing, for its users' fallbacks.
class BalanceGettersTest : public StartedCoreFixture {
protected:
    // Gives the settings bundle one refused and one sound asset, keyed by their full path inside
    // it. The tower balance is left out on purpose, for the check of an absent asset.
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        const std::string folder = "Assets/SettingsBundles/BalanceSettings/";
        return {{folder + "FacebookConnction_Balance.asset",
                 R"({"$type": "FacebookConnctionBalance_SO", "Coins": -5})"},
                {folder + "UpdateGame_Balance.asset", R"({"$type": "UpdateGameBalance_SO", "Coins": 450})"}};
    }
};

// Null stands for both refused and absent, so calling code can cover the two with a single check.
TEST_F(BalanceGettersTest, ARefusedAssetReadsAsMissing) {
    AssetBundlesLoader* loader = core->AssetBundlesLoader();
    // Created once the core is up, so that the count below is about the getters' own errors.
    const Engine::LogCapture log;
    EXPECT_EQ(loader->Get_FacebookConnctionBalance("BalanceSettings", "FacebookConnction_Balance"), nullptr);
    // Asked a second time on purpose: the answer is null again, but the error count stays at one,
    // so repeated calls don't flood the log.
    EXPECT_EQ(loader->Get_FacebookConnctionBalance("BalanceSettings", "FacebookConnction_Balance"), nullptr);
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u) << ::testing::PrintToString(log.Messages());
    EXPECT_NE(log.Messages()[0].find("BalanceSettings/FacebookConnction_Balance.asset"), std::string::npos);
    EXPECT_NE(log.Messages()[0].find("unsound Coins is below 0"), std::string::npos);

    // A refused asset does not spoil its neighbours: the sound one of the same bundle still loads
    // with its 450 coins.
    const auto update = loader->Get_UpdateGameBalance("BalanceSettings", "UpdateGame_Balance");
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->Get_Reward(), 450);
    EXPECT_EQ(loader->Get_TowerOfLevelsBalance("BalanceSettings", "TowerOfLevels_Balance"), nullptr)
        << "absent";
}
