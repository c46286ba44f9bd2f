/*
 * Loads the drakkar settings asset straight from the source tree and follows each pack's names and
 * ids to the graph and level files they point at. Two local helpers do the groundwork: one turns a
 * file into optional JSON, the other searches a graph's stages for a node. The pack loop carries
 * two values from pack to pack, the previous sailing time and the souvenirs seen so far, so the
 * order of the packs in the settings matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/content/LevelTaskObject.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "journal/DrakkarSettings.h"

namespace {

namespace fs = std::filesystem;
using Norvanes::Journal::Enchancements::Sailing::SailingRewardType;

const fs::path kSettings = fs::path(NORVANES_SOURCE_DIR) / "content/bundles/settings/Assets/SettingsBundles";

// An unreadable file gives an empty optional, so callers have to test the result before
// dereferencing it.
std::optional<Engine::Json> Read(const fs::path& file) {
    const auto bytes = Engine::Files::ReadText(file);
    return bytes ? Engine::ParseJson(*bytes) : std::nullopt;
}

// Whether the graph holds a node of that class (with that pack id, when given).
bool Holds(const Engine::Json& graph, const std::string& type, int packId = 0) {
    // A stage without an action list counts as empty. An action without a drakkarPackId reads as
    // 0, so it matches a search for any pack but never one for pack 3.
    for (const auto& stage : graph["stage"])
        for (const auto& action : stage.value("action", Engine::Json::array()))
            if (action.value("$type", "") == type && (!packId || action.value("drakkarPackId", 0) == packId))
                return true;
    return false;
}

}  // namespace

// Seven packs of 5 to 8 levels (the first of 5), sailing from 1 h up to 24 h, speed-ups from 100 to 1,000
// coins; each pack's scripts and level files are there, the meet ends with the reward popup, each condition
// quest's graph marks its pack, each souvenir is paid once and the second market comes with pack 3.
TEST(ShippedDrakkarTest, SevenPacksWithTheirScriptsLevelsAndRewards) {
    const auto json = Read(kSettings / "Drakkar/DrakkarSettings.asset");
    ASSERT_TRUE(json);
    const auto settings = Engine::FromJson<Drakkar::DrakkarSettings>(*json);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Check(), "");
    const auto& packs = settings->Packs();
    // Fatal on a mismatch, because front() and back() below need a non-empty list.
    ASSERT_EQ(packs.size(), 7u);
    EXPECT_EQ(packs.front().Levels().size(), 5u);
    EXPECT_EQ(packs.front().SailingTimeInSeconds(), 3600);
    EXPECT_EQ(packs.back().SailingTimeInSeconds(), 24 * 3600);
    EXPECT_EQ(packs.front().SpeedupCostInCoins(), 100);
    EXPECT_EQ(packs.back().SpeedupCostInCoins(), 1000);
    std::set<std::string> souvenirs;
    int previousTime = 0;
    for (const Drakkar::DrakkarPack& pack : packs) {
        const std::string id = std::to_string(pack.PackId());
        SCOPED_TRACE("pack " + id);
        EXPECT_GE(pack.Levels().size(), 5u);
        EXPECT_LE(pack.Levels().size(), 8u);
        // Strictly longer than the pack before: two packs of equal time fail, and so does a first
        // pack of 0 seconds.
        EXPECT_GT(pack.SailingTimeInSeconds(), previousTime);
        previousTime = pack.SailingTimeInSeconds();
        EXPECT_EQ(pack.QuestSendDrakkar(), "Drakkar_" + id + "_Send");
        EXPECT_EQ(pack.QuestMeetDrakkar(), "Drakkar_" + id + "_Meet");
        const fs::path graphs = kSettings / "ActionsScriptableObjects";
        EXPECT_TRUE(Read(graphs / (pack.QuestSendDrakkar() + ".asset")));
        const auto meet = Read(graphs / (pack.QuestMeetDrakkar() + ".asset"));
        ASSERT_TRUE(meet);
        // A reference into the meet graph, which has to outlive it. A reward node anywhere but
        // last in the last stage does not count.
        const auto& last = (*meet)["stage"].back()["action"].back();
        EXPECT_EQ(last.value("$type", ""), "ShowSailingRewardNode");
        const std::string quest = pack.QuestCondition().QuestName;
        auto condition = Read(graphs / (quest + "_Finish.asset"));
        // The plain graph is read only when the _Finish one gives no JSON; a _Finish graph lacking
        // the node still fails.
        if (!condition) condition = Read(graphs / (quest + ".asset"));
        ASSERT_TRUE(condition) << quest;
        EXPECT_TRUE(Holds(*condition, "CompleteDrakkarConditionQuestNode", pack.PackId())) << quest;
        EXPECT_EQ(pack.QuestCondition().QuestTitle, "DrakkarCondition." + id + ".Title");
        for (size_t k = 1; k <= pack.Levels().size(); ++k) {
            // Files count from 1 and the list from 0: 1.asset is compared with Levels()[0].
            const auto file = Read(kSettings / "DrakkarLevelTask" / id / (std::to_string(k) + ".asset"));
            ASSERT_TRUE(file) << k;
            const auto task = Engine::FromJson<LevelTaskObject>(*file);
            ASSERT_TRUE(task) << k;
            EXPECT_EQ(task->levelData, pack.Levels()[k - 1].levelData)
                << "the pack lists level " << k << " as shipped";
        }
        bool market = false;
        for (const auto& reward : pack.RewardContainers()) {
            if (reward.RewardType == SailingRewardType::Souvenir) {
                // insert gives false for a name already in the set, whether this pack or an
                // earlier one paid it.
                EXPECT_TRUE(souvenirs.insert(reward.Reward).second) << reward.Reward;
            }
            market = market || reward.Reward == "Market_2";
        }
        // Checked both ways: pack 3 must pay the market, and another pack paying it fails.
        EXPECT_EQ(market, pack.PackId() == 3);
    }
    EXPECT_EQ(souvenirs.size(), 7u);
    const auto& first = packs.front().RewardContainers();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].Reward, "Coins");
    EXPECT_EQ(first[0].Amount, 150);
    EXPECT_EQ(first[1].Reward, "souvenir_2_L2");
    EXPECT_EQ(first[2].Reward, "NorvanesBolt");
    EXPECT_EQ(first[2].Amount, 1);
}
