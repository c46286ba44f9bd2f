/*
 * Checks what a chest appends to the progress's rewards list when its random draws are fixed in
 * advance. Each test sets the level and the rewards already held, scripts one coins draw and two
 * booster draws through Draw, and compares the whole list in order. Level and list must be set
 * before the draw, because both decide what a drawn booster becomes. The last test also carries
 * the list through a save into a second storage controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "economy/MagicChestBalance_SO.h"
#include "support/ScriptedRandom.h"
#include "support/StartedCoreFixture.h"

namespace {

// A reward as (chest index, type, amount).
using Entry = std::tuple<int, std::string, int>;

std::vector<Entry> Rewards(const std::vector<RewardData>& list) {
    std::vector<Entry> rewards;
    for (const auto& reward : list) rewards.emplace_back(reward.index, reward.type, reward.amount);
    return rewards;
}

}  // namespace

// The chest's draws with the default weights: coins 20, 15, 5 of 30, 50, 70; boosters 25, 32, 58 and endless
// hearts 58 of 30 minutes, written out in that order (173 entries).
class MagicChestTest : public StartedCoreFixture {
protected:
    static constexpr int kCoins = 40;
    static constexpr int kBoosters = 173;
    // The first written-out entry of each kind.
    static constexpr int kBolt = 0;
    // Each start is the sum of the weights before it: 25, then 25 + 32 = 57, then 57 + 58 = 115. A
    // changed weight moves the later starts and the total.
    static constexpr int kBreath = 25;
    static constexpr int kFlow = 57;
    static constexpr int kHearts = 115;

    // Draws chest `index` with the coins entry `coins` and the two booster entries.
    void Draw(int index, int coins, int first, int second) {
        // The values are used in push order, coins first. The added half puts a value in the
        // middle of its entry, clear of rounding: entry 57 gives 57.5 / 173, about 0.332, which
        // scales back to 57.5 and truncates to 57.
        auto source = TestSupport::ScriptedRandom::Install({});
        source->Push((coins + 0.5) / kCoins);
        source->Push((first + 0.5) / kBoosters);
        source->Push((second + 0.5) / kBoosters);
        chest.SaveReward(index);
        Engine::Random::SetSource(nullptr);
    }

    MagicChestBalance_SO chest;
};

TEST_F(MagicChestTest, EachDrawnKindIsTurnedByTheLevelAndTheHeldEndlessHearts) {
    const Entry coins{2, "Coins", 30};
    const Entry bolt{2, "NorvanesBolt", 1};
    const Entry breath{2, "DragonsBreath", 1};
    const Entry flow{2, "WindFlow", 1};
    const Entry hearts{2, "EndlessHearts", 30};
    // A booster drawn below its level becomes endless hearts, or a lesser booster or nothing once
    // hearts are held. The first draw's hearts count for the second: at level 11 two breaths give
    // hearts, then a bolt. The level edges differ: a drawn bolt stays from 8, but a held-hearts
    // breath turns into a bolt at 9 and into nothing at 8.
    const struct {
        int level;
        bool heartsHeld;  // an unopened earlier chest holds endless hearts
        int first;
        int second;
        std::vector<Entry> added;
    } cases[] = {
        {8, false, kBolt, kBolt, {coins, bolt, bolt}},
        {7, false, kBolt, kBolt, {coins, hearts}},
        {7, true, kBolt, kBolt, {coins}},
        {12, false, kBreath, kBreath, {coins, breath, breath}},
        {11, false, kBreath, kBreath, {coins, hearts, bolt}},
        {9, true, kBreath, kBreath, {coins, bolt, bolt}},
        {5, false, kBreath, kBreath, {coins, hearts}},
        {8, true, kBreath, kBreath, {coins}},
        {20, false, kFlow, kFlow, {coins, flow, flow}},
        {19, false, kFlow, kFlow, {coins, hearts, breath}},
        {13, true, kFlow, kFlow, {coins, breath, breath}},
        {12, false, kFlow, kFlow, {coins, hearts}},
        {1, false, kHearts, kHearts, {coins, hearts, bolt}},
        {30, true, kHearts, kHearts, {coins, bolt, bolt}},
        {30, false, kHearts + 57, kFlow, {coins, hearts, flow}},
    };
    const RewardData earlier{1, "EndlessHearts", 30};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.heartsHeld ? ", hearts held" : "")
                                          << ", draws " << c.first << " and " << c.second);
        progress->BubblesLevel = c.level;
        progress->rewardsList.clear();
        if (c.heartsHeld) progress->rewardsList.push_back(earlier);
        ForgetSaves();
        Draw(2, 0, c.first, c.second);
        // The draw appends, so an earlier chest's hearts must still stand first and unchanged.
        std::vector<Entry> expected = c.heartsHeld ? Rewards({earlier}) : std::vector<Entry>{};
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(Rewards(progress->rewardsList), expected);
        EXPECT_FALSE(Saved()) << "the chest's draw is saved by its caller";
    }
}

TEST_F(MagicChestTest, TheCoinsAndBoostersAreWrittenOutByWeightForTheChest) {
    progress->BubblesLevel = 30;
    progress->rewardsList.clear();
    // Level 30 turns none of these. Entries 24 and 25 are the last bolt and the first breath, so a
    // start shifted by one would show here.
    Draw(4, kCoins - 1, kBreath - 1, kBreath);
    EXPECT_EQ(Rewards(progress->rewardsList),
              (std::vector<Entry>{{4, "Coins", 70}, {4, "NorvanesBolt", 1}, {4, "DragonsBreath", 1}}));
    ASSERT_EQ(chest.staticRewardCoins.size(), 40u);
    ASSERT_EQ(chest.staticRewardBoosters.size(), 173u);
    const std::pair<int, Entry> coins[] = {
        {19, {4, "Coins", 30}}, {20, {4, "Coins", 50}}, {35, {4, "Coins", 70}}};
    for (const auto& [position, entry] : coins)
        EXPECT_EQ(Rewards({chest.staticRewardCoins[position]})[0], entry);
    const std::pair<int, Entry> boosters[] = {{kFlow - 1, {4, "DragonsBreath", 1}},
                                              {kFlow, {4, "WindFlow", 1}},
                                              {kHearts - 1, {4, "WindFlow", 1}},
                                              {kBoosters - 1, {4, "EndlessHearts", 30}}};
    for (const auto& [position, entry] : boosters)
        EXPECT_EQ(Rewards({chest.staticRewardBoosters[position]})[0], entry);
}

TEST_F(MagicChestTest, TheDrawnRewardsRoundTripThroughTheSave) {
    progress->BubblesLevel = 15;
    progress->rewardsList = {{1, "Coins", 50}};
    // Coins entry 25 lies within 20 to 34, hence 50. The hearts just drawn count as held, so the
    // flow, too early at level 15, becomes a breath.
    Draw(3, 25, kHearts, kFlow);
    const auto drawn = Rewards(progress->rewardsList);
    ASSERT_EQ(drawn,
              (std::vector<Entry>{
                  {1, "Coins", 50}, {3, "Coins", 50}, {3, "EndlessHearts", 30}, {3, "DragonsBreath", 1}}));
    core->StorageController()->SaveAll();

    StorageController reread;
    EXPECT_EQ(Rewards(reread.Progress()->rewardsList), drawn);
}
