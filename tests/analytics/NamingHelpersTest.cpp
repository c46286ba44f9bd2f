/*
 * Checks three lookups the analytics code makes by name or type: the name of a reward, the kind of
 * a quest and the number of a tutorial step. The first two are static calls fed from tables of
 * input and expected answer. The step lookup runs first on settings filled by hand, then on the
 * ones the resource manager returns. The fixture's log acts as a second output, since a reward
 * without a name must also leave an error there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "analytics/AnalyticsConverter.h"
#include "analytics/QuestTypeHelper.h"
#include "core/content/ResourceManager.h"
#include "core/model/RewardType.h"
#include "core/settings/TutorialSettings_SO.h"
#include "engine/Asset.h"
#include "support/ShippedResources.h"

using Norvanes::Analytics::AnalyticsConverter;
using Norvanes::Analytics::QuestTypeHelper;
using Norvanes::Analytics::TutorialSettings_SO;

namespace {

class NamingHelpersTest : public TestSupport::ShippedResourcesTest {};

TEST_F(NamingHelpersTest, RewardNamesAndTheRewardsWithoutOne) {
    const std::pair<RewardType, std::optional<std::string>> cases[] = {
        {RewardType::Coins, "coins"},
        {RewardType::BoosterNorvanesBolt, "booster_1"},
        {RewardType::BoosterDragonBreath, "booster_2"},
        {RewardType::BoosterWindFlow, "booster_3"},
        {RewardType::UnlimitedLives, "infinity_lives"},
        {RewardType::LivesRefill, std::nullopt},
        {RewardType::OneLiveRefill, std::nullopt},
        {RewardType::RandomCoins, std::nullopt},
        {RewardType::Lives, std::nullopt},
        {static_cast<RewardType>(12), std::nullopt},
    };
    for (const auto& [type, name] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // Empties the log for each row, so that the count below belongs to this type alone.
        // Without it the second nameless row, OneLiveRefill, would already find two errors.
        log->Clear();
        EXPECT_EQ(AnalyticsConverter::Get_RewardName(type), name);
        EXPECT_EQ(log->Count(Engine::LogType::Error), name ? 0u : 1u);
    }
    // The loop ends with the error for type 12 still in the log, and the check below compares the
    // whole list of messages.
    log->Clear();
    AnalyticsConverter::Get_RewardName(RewardType::Lives);
    AnalyticsConverter::Get_RewardName(static_cast<RewardType>(12));
    // A value the enum names is logged by that name, while a number cast into the enum is logged
    // as the number.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"rewardType is unknown: <Lives> !",
                                                         "rewardType is unknown: <12> !"}));
}

TEST_F(NamingHelpersTest, QuestKindsByTheStartOfTheName) {
    // The match is case-sensitive and starts at the first character. A story name needs digits
    // after L and more text after the Q number, so "LD2Q3_tower" and the bare "L1D2Q3" give
    // "NONE", whereas "Drakkar" suffices alone.
    const std::pair<const char*, const char*> cases[] = {
        {"L1D2Q3_tower", "quest"},
        {"L12D30Q4_build_the_mill", "quest"},
        {"l1D2Q3_tower", "NONE"},
        {"L1D2Q3", "NONE"},
        {"LD2Q3_tower", "NONE"},
        {"xL1D2Q3_tower", "NONE"},
        {"Drakkar_7_send", "event"},
        {"Drakkar", "event"},
        {"drakkar_7", "NONE"},
        {"Send_Drakkar", "NONE"},
        {"", "NONE"},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(QuestTypeHelper::GetType(name), kind) << name;
}

TEST_F(NamingHelpersTest, StepIdsOfTheFirstMatchingNameElseTheUnknownId) {
    TutorialSettings_SO settings;
    // The name "tutorial_2_start" is listed twice, with 4 and 9, to show that the earlier entry
    // wins.
    settings._steps = {{4, "tutorial_2_start"}, {5, "tutorial_2_end"}, {9, "tutorial_2_start"}};
    EXPECT_EQ(settings.Get_StepId("tutorial_2_start"), 4);
    EXPECT_EQ(settings.Get_StepId("tutorial_2_end"), 5);
    // Only a whole name with the same letter case matches; a mere beginning gives the unknown id.
    EXPECT_EQ(settings.Get_StepId("tutorial_2"), -9999);
    EXPECT_EQ(settings.Get_StepId("Tutorial_2_start"), -9999);
    EXPECT_EQ(TutorialSettings_SO().Get_StepId(""), -9999);
}

// The shipped steps: a start and an end of every tutorial that a feature starts, numbered from 1 in the
// order a player meets them.
TEST_F(NamingHelpersTest, TheShippedTutorialStepsNumberEveryTutorialsStartAndEnd) {
    const auto settings = ResourceManager::GetTutorialSettings();
    ASSERT_NE(settings, nullptr);
    const char* keys[] = {"tutorial_2",  "tutorial_6",  "tutorial_7",  "tutorial_8a", "tutorial_10",
                          "tutorial_13", "tutorial_16", "tutorial_17", "tutorial_20"};
    // Nine keys make 18 steps. The size check catches surplus steps, which the loop would not
    // notice because it looks up only the names it builds.
    ASSERT_EQ(settings->_steps.size(), 2 * std::size(keys));
    int id = 1;
    // The key is copied into a std::string so that "+" can append the suffix. The id rises at each
    // check: tutorial_2 takes 1 and 2, tutorial_6 takes 3 and 4, and tutorial_20 ends with 18.
    for (const std::string key : keys) {
        EXPECT_EQ(settings->Get_StepId(key + "_start"), id++) << key;
        EXPECT_EQ(settings->Get_StepId(key + "_end"), id++) << key;
    }
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

}  // namespace
