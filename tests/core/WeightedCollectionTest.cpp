/*
 * Checks weighted and uniform picking by putting known numbers in place of the random draws, or by
 * drawing many times and comparing counts. Scripted draws pin down one exact pick, while the long
 * runs check proportions, ranges and order. The helpers work on plain weight lists, and the
 * collection is tried both with elements held by value and with elements held through shared
 * pointers.
 */
#include "core/helpers/WeightedCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helpers/FastSample.h"
#include "core/helpers/RandFuncs.h"
#include "engine/Random.h"
#include "support/EngineTest.h"
#include "support/ScriptedRandom.h"

namespace {

using TestSupport::ScriptedRandom;

// Does not derive from IWeightObject, so the collection has to accept a type that merely offers a
// Weight method.
struct Spot {
    std::string name;
    float weight = 0;
    float Weight() const { return weight; }
};

class Gift : public IWeightObject {
public:
    explicit Gift(float w) : w_(w) {}
    float Weight() const override { return w_; }

private:
    float w_;
};

class WeightedCollectionTest : public TestSupport::EngineTest {};

TEST_F(WeightedCollectionTest, SampleWalksTheWeights) {
    struct Case {
        std::vector<float> weights;
        double draw;
        int index;
    };
    // The draw is scaled by the sum of the weights. For {1, 3} the sum is 4: 0.2 gives 0.8, inside
    // the first weight, and 0.3 gives 1.2, inside the second. A draw of 0.0 passes over leading
    // zero weights, a draw of 1.0 gives the last index even when its weight is zero, and an empty
    // list gives -1.
    const std::vector<Case> cases{
        {{0, 0, 5}, 0.0, 2}, {{0, 0, 5}, 0.7, 2}, {{0, 0, 5}, 1.0, 2}, {{1, 1}, 1.0, 1}, {{1, 1}, 0.49, 0},
        {{1, 3}, 0.2, 0},    {{1, 3}, 0.3, 1},    {{5, 0}, 1.0, 1},    {{}, 0.5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RandFuncs::Dump(c.weights) + " @ " + std::to_string(c.draw));
        ScriptedRandom::Install({c.draw});
        EXPECT_EQ(RandFuncs::Sample(c.weights), c.index);
    }
}

TEST_F(WeightedCollectionTest, SeededDrawsFollowTheWeights) {
    const std::vector<float> weights{1, 0, 3, 4};
    FastSample alias(weights);
    std::vector<int> sampled(4), aliased(4);
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        ++sampled[RandFuncs::Sample(weights)];
        ++aliased[alias.Next()];
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The weights add up to 8, so index 2 with weight 3 is expected 40000 * 3 / 8 = 15000
        // times, give or take 400.
        const double expected = draws * weights[i] / 8.0;
        EXPECT_NEAR(sampled[i], expected, draws * 0.01);
        EXPECT_NEAR(aliased[i], expected, draws * 0.01);
    }
    // Checked exactly, because the tolerance above would let a few picks of a zero weight pass.
    EXPECT_EQ(sampled[1], 0);
    EXPECT_EQ(aliased[1], 0);
}

TEST_F(WeightedCollectionTest, WeightsAreReadOnceUntilInit) {
    WeightedCollection<Spot> spots;
    spots.Collection() = {{"pier", 1}, {"gate", 0}};
    ScriptedRandom::Install({0.9, 0.9, 0.9});
    EXPECT_EQ(spots.GetRandomWeightedItem().name, "pier");

    // The new weight counts only after Init. Until then 0.9 falls on the old sum of 1, inside the
    // pier; afterwards it gives 0.9 * 101 = 90.9, far past the pier's 1 and inside the tower.
    spots.Collection().push_back({"tower", 100});
    EXPECT_EQ(spots.GetRandomWeightedItem().name, "pier");
    spots.Init();
    EXPECT_EQ(spots.GetRandomWeightedItem().name, "tower");
}

TEST_F(WeightedCollectionTest, IndexedAndUniformItemsIgnoreTheWeights) {
    WeightedCollection<std::shared_ptr<Gift>> gifts;
    gifts.Collection() = {std::make_shared<Gift>(0), std::make_shared<Gift>(0), std::make_shared<Gift>(9)};
    EXPECT_EQ(gifts.GetWeightedItem(1), gifts.Collection()[1]);
    // Uniform picks scale the draw by the item count: 0.5 * 3 = 1.5 gives index 1. The weighted
    // pick that follows depends on no particular draw, since only the third gift has a weight
    // above zero.
    ScriptedRandom::Install({0.0, 0.5});
    EXPECT_EQ(gifts.GetRandomItem(), gifts.Collection()[0]);
    EXPECT_EQ(gifts.GetRandomItem(), gifts.Collection()[1]);
    EXPECT_EQ(gifts.GetRandomWeightedItem(), gifts.Collection()[2]);
    EXPECT_THROW(gifts.GetWeightedItem(3), std::out_of_range);

    // An empty collection throws, unlike RandFuncs::Sample, which answers an empty list with -1.
    WeightedCollection<Spot> empty;
    EXPECT_THROW(empty.GetRandomWeightedItem(), std::out_of_range);
    EXPECT_THROW(empty.GetRandomItem(), std::out_of_range);
}

TEST_F(WeightedCollectionTest, DumpAndSums) {
    EXPECT_EQ(RandFuncs::Dump(std::vector<int>{}), "<Empty>");
    EXPECT_EQ(RandFuncs::Dump(std::vector<float>{}), "<Empty>");
    EXPECT_EQ(RandFuncs::Dump(std::vector<int>{1, 2, 3}), "1, 2, 3");
    EXPECT_EQ(RandFuncs::Dump(std::vector<float>{0.5f, 0.1f, 3}), "0.5, 0.1, 3");
    EXPECT_EQ(RandFuncs::Sum(std::vector<int>{}), 0);
    EXPECT_EQ(RandFuncs::Sum(std::vector<float>{0.5f, 2}), 2.5f);
    EXPECT_EQ(RandFuncs::Indices(4), (std::vector<int>{0, 1, 2, 3}));
}

// Each step picks from all three positions, so an element that was already swapped can move again.
TEST_F(WeightedCollectionTest, ShuffleDrawsOverTheWholeArray) {
    // Draws 0.9, 0.0, 0.6 pick positions 2, 0, 1 of three.
    ScriptedRandom::Install({0.9, 0.0, 0.6});
    std::vector<int> values{10, 20, 30};
    RandFuncs::Shuffle(values);
    // swap(0,2): 30 20 10; swap(1,0): 20 30 10; swap(2,1): 20 10 30.
    EXPECT_EQ(values, (std::vector<int>{20, 10, 30}));
}

TEST_F(WeightedCollectionTest, SampleRemoveGivesDistinctIncreasingValues) {
    // Candidates are visited from the highest down, yet the result comes back in ascending order.
    ScriptedRandom::Install({0.9, 0.1, 0.9, 0.0});
    // n=5: 0.9 < 2/5 no; n=4: 0.1 < 2/4 takes 3; n=3: 0.9 < 1/3 no; n=2: 0.0 < 1/2 takes 1.
    EXPECT_EQ(RandFuncs::SampleRemove(5, 2), (std::vector<int>{1, 3}));

    Engine::Random::Seed(7);
    for (int run = 0; run < 200; ++run) {
        const std::vector<int> picked = RandFuncs::SampleRemove(10, 4);
        ASSERT_EQ(picked.size(), 4u);
        for (std::size_t i = 0; i < picked.size(); ++i) {
            EXPECT_GE(picked[i], 0);
            EXPECT_LT(picked[i], 10);
            if (i > 0) {
                // A strict comparison covers both rules at once: the values rise and none repeats.
                EXPECT_LT(picked[i - 1], picked[i]);
            }
        }
    }
}

TEST_F(WeightedCollectionTest, FastSampleLogsItsTablesAndDrawsThroughAliases) {
    // The mean is 8 / 4 = 2. Sep holds the indices below the mean, 1 and 2, before the taller
    // ones, 3 and 0, and the marker is the position where the tall ones begin.
    FastSample sampler({3, 1, 1, 3});
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Distro: 3, 1, 1, 3", "Mean: 2", "Sep: 1, 2, 3, 0",
                                                         "Tall marker: 2"}));
    // Column 1 keeps half its height (1 of mean 2) and sends the rest to its alias.
    ScriptedRandom::Install({0.3, 0.45, 0.1});
    // One draw picks both column and height. 0.3 * 4 = 1.2 is column 1 at 0.2, under its half, so
    // 1; 0.45 * 4 = 1.8 is column 1 at 0.8, above it, so the alias 3; 0.1 * 4 = 0.4 is column 0.
    EXPECT_EQ(sampler.Next(), 1);
    EXPECT_EQ(sampler.Next(), 3);
    EXPECT_EQ(sampler.Next(), 0);

    FastSample none({});
    EXPECT_EQ(none.Next(), -1);
}

}  // namespace
