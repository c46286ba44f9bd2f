/*
 * Drives the drakkar pack controller through its level, pack and record setters and checks what
 * reaches the player's progress, which saves follow and which tutorials are asked for. The fixture
 * feeds the core generated JSON settings, so expected values such as 3600 seconds come from that
 * generator. The controller writes to the same progress object that the tests read directly, while
 * a recorder in the game server's place keeps the order of saves and uploads. The settings test at
 * the end needs no core: it reads small settings and compares the field name their check returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/player_data/IGameServerSaves.h"
#include "core/player_data/StorageController.h"
#include "engine/Json.h"
#include "journal/DrakkarPacksController.h"
#include "support/StartedCoreFixture.h"
#include "tutorial/FUESystem.h"

namespace {

using Drakkar::ButtonStatus;

// Settings of `packs` packs of `levels` levels each.
std::string Settings(int packs, int levels) {
    // Packs and levels are both numbered from 1, and a comma goes before each item but the first:
    // Settings(2, 2) gives packs 1 and 2 with levels 1 and 2 each and no trailing comma.
    std::string list;
    for (int id = 1; id <= packs; ++id) {
        std::string tasks;
        for (int k = 1; k <= levels; ++k)
            tasks += std::string(k > 1 ? "," : "") + R"({"levelID": )" + std::to_string(k) + "}";
        // The quest names carry the pack's id, so pack 3 gets "Drakkar_3_Send" and
        // "Drakkar_3_Meet", while the sailing time and the speed-up cost are the same for all
        // packs.
        list +=
            std::string(id > 1 ? "," : "") + R"({"_packId": )" + std::to_string(id) +
            R"(, "_sailingTimeInSeconds": 3600, "_speedupCostInCoins": 100, "_questSendDrakkar": "Drakkar_)" +
            std::to_string(id) + R"(_Send", "_questMeetDrakkar": "Drakkar_)" + std::to_string(id) +
            R"(_Meet", "_levels": [)" + tasks + "]}";
    }
    return R"({"$type": "DrakkarSettings", "_packs": [)" + list + "]}";
}

// Records the storage's local saves and uploads.
class SavesRecorder : public IGameServerSaves {
public:
    void UploadSave(const SaveUserData&) override { calls.push_back("upload"); }
    void SaveSession() override { calls.push_back("save"); }

    // Kept in call order, so {"save", "upload"} also proves that the local save came first.
    std::vector<std::string> calls;
};

}  // namespace

// A started Core whose settings hold seven packs of six levels.
class DrakkarPacksTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        // A fatal failure in the base returns only from the base's own SetUp; the macro makes this
        // one stop too, before the core is used.
        ASSERT_NO_FATAL_FAILURE(StartedCoreFixture::SetUp());
        drakkars = core->DrakkarPackController();
        ASSERT_TRUE(drakkars);
        // The recorder is a member of the fixture passed by its address, so TearDown has to detach
        // it while it still exists.
        core->StorageController()->SetGameServer(&saves);
        // The list is static and outlives a single test, so requests made earlier must go before
        // the tests compare it whole.
        FUE::FUESystem::RequestedTutorials().clear();
    }
    void TearDown() override {
        // Goes before the base's tear-down, so that a save made there finds no recorder.
        core->StorageController()->SetGameServer(nullptr);
        StartedCoreFixture::TearDown();
    }
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        return {{"Assets/SettingsBundles/Drakkar/DrakkarSettings.asset", Settings(kPacks, 6)}};
    }
    // Wins the current pack's levels and meets its drakkar.
    void FinishCurrent() {
        // The current level id counts the levels won, so on a fresh pack of six it goes from 0 to
        // 6 in six rounds; on a pack already won the loop does nothing.
        while (drakkars->Get_CurrentLevelId() < static_cast<int>(drakkars->Get_Levels().size()))
            drakkars->Set_IncrementCurrentLevelId();
        drakkars->Set_IncrementCurrentPackId();
    }

    static constexpr int kPacks = 7;
    DrakkarPacksController* drakkars = nullptr;
    SavesRecorder saves;
};

TEST_F(DrakkarPacksTest, AFreshSaveHoldsTheFirstPacksRecord) {
    // An assertion that ends the test, because front() is undefined on an empty vector.
    ASSERT_EQ(progress->DrakkarPacks_Data.size(), 1u);
    const DrakkarPack_Data& first = progress->DrakkarPacks_Data.front();
    EXPECT_EQ(first.PackId, 1);
    EXPECT_EQ(first.CurrentLevelId, 0);
    EXPECT_EQ(first.EndTime, 0);
    EXPECT_FALSE(first.IsTimerOn);
    EXPECT_EQ(first.Status, static_cast<int>(ButtonStatus::Play));
    EXPECT_FALSE(first.IsAvailable);
    EXPECT_FALSE(first.IsCompleted);
    EXPECT_EQ(progress->drakkar_CurrentPackId, 1);
    EXPECT_EQ(drakkars->Get_Status(), ButtonStatus::Play);
    EXPECT_EQ(drakkars->Get_SailingTimer(), 3600);
    EXPECT_EQ(drakkars->Get_QuestMeet(), "Drakkar_1_Meet");
    EXPECT_FALSE(drakkars->IsAllPacksCompleted());
}

// The counter stops at the pack's count, saving nothing more; "tutorial_16" is asked for on reaching five
// only, once per pack.
TEST_F(DrakkarPacksTest, WonLevelsCountUpToThePacksLevels) {
    std::vector<int> requested;
    // Seven wins on a pack of six levels: the seventh is the one too many, where min(7, 6) keeps
    // the counter at 6 and the list of saves stays empty.
    for (int won = 1; won <= 7; ++won) {
        saves.calls.clear();
        drakkars->Set_IncrementCurrentLevelId();
        EXPECT_EQ(drakkars->Get_CurrentLevelId(), std::min(won, 6));
        EXPECT_EQ(saves.calls, won <= 6 ? std::vector<std::string>{"save"} : std::vector<std::string>{})
            << won;
        requested.push_back(static_cast<int>(FUE::FUESystem::RequestedTutorials().size()));
    }
    // These are running totals after each win, so the step from 0 to 1 at the fifth entry marks
    // the request, and the sixth and seventh wins add none.
    EXPECT_EQ(requested, (std::vector<int>{0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(FUE::FUESystem::RequestedTutorials(), std::vector<std::string>{"tutorial_16"});
    // Pack 1 is already won, so this moves on to pack 2, where the count starts again and five
    // wins bring the second request.
    drakkars->Set_IncrementCurrentPackId();
    for (int won = 1; won <= 5; ++won) drakkars->Set_IncrementCurrentLevelId();
    EXPECT_EQ(FUE::FUESystem::RequestedTutorials(), (std::vector<std::string>{"tutorial_16", "tutorial_16"}));
}

// Finishing pack 7 of seven leaves it current and completed; an eighth pack in newer settings opens with
// the next check.
TEST_F(DrakkarPacksTest, TheLastPackStaysCurrentUntilAnotherComes) {
    for (int id = 1; id <= 7; ++id) {
        EXPECT_EQ(drakkars->GetCurrentPackId(), id);
        FinishCurrent();
    }
    EXPECT_EQ(drakkars->GetCurrentPackId(), 7);
    ASSERT_EQ(progress->DrakkarPacks_Data.size(), 7u);
    EXPECT_TRUE(drakkars->Get_IsCompleted());
    EXPECT_EQ(drakkars->Get_Status(), ButtonStatus::SendLocked);
    EXPECT_TRUE(drakkars->IsAllPacksCompleted());
    // The settings still hold seven packs, so the check must add no record.
    drakkars->CheckPacksDataUpdates();
    EXPECT_EQ(progress->DrakkarPacks_Data.size(), 7u);

    const auto json = Engine::ParseJson(R"({"_packId": 8, "_levels": [{"levelID": 1}]})");
    ASSERT_TRUE(json);
    const auto eighth = Engine::FromJson<Drakkar::DrakkarPack>(*json);
    ASSERT_TRUE(eighth);
    // The controller is given a pointer into the local `eighth`, not a copy, so that object has to
    // outlive the checks below.
    drakkars->_packs.push_back(&*eighth);
    drakkars->CheckPacksDataUpdates();
    ASSERT_EQ(progress->DrakkarPacks_Data.size(), 8u);
    EXPECT_EQ(drakkars->GetCurrentPackId(), 8);
    EXPECT_EQ(drakkars->Get_Status(), ButtonStatus::Play);
    EXPECT_FALSE(drakkars->IsAllPacksCompleted());
    // The controller lives on until TearDown but `eighth` ends with this test, so its pointer is
    // taken out again first.
    drakkars->_packs.pop_back();
}

TEST_F(DrakkarPacksTest, NoRecordsCountAsAllCompleted) {
    // Reset leaves no record at all, not even pack 1's; the count check then puts one back, which
    // turns the answer to false.
    drakkars->Reset();
    EXPECT_TRUE(progress->DrakkarPacks_Data.empty());
    EXPECT_TRUE(drakkars->IsAllPacksCompleted());
    drakkars->CheckPacksDataCountIsZero();
    EXPECT_EQ(progress->DrakkarPacks_Data.size(), 1u);
    EXPECT_FALSE(drakkars->IsAllPacksCompleted());
}

// Only the status is uploaded too; every setter writes the current record and saves.
TEST_F(DrakkarPacksTest, TheStatusSaveIsUploaded) {
    // The lambdas capture nothing, so they fit plain function pointers. `calls` is compared as a
    // whole, so an extra upload fails a case as surely as a lacking save.
    struct Case {
        const char* name;
        void (*set)(DrakkarPacksController&);
        bool (*wrote)(const DrakkarPack_Data&);
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"Set_Status",
         [](DrakkarPacksController& d) { d.Set_Status(ButtonStatus::Meet); },
         [](const DrakkarPack_Data& r) { return r.Status == static_cast<int>(ButtonStatus::Meet); },
         {"save", "upload"}},
        {"Set_EndTime",
         [](DrakkarPacksController& d) { d.Set_EndTime(1234); },
         [](const DrakkarPack_Data& r) { return r.EndTime == 1234; },
         {"save"}},
        {"Set_IsTimerOn",
         [](DrakkarPacksController& d) { d.Set_IsTimerOn(true); },
         [](const DrakkarPack_Data& r) { return r.IsTimerOn; },
         {"save"}},
        {"Set_IsAvailable",
         [](DrakkarPacksController& d) { d.Set_IsAvailable(true); },
         [](const DrakkarPack_Data& r) { return r.IsAvailable; },
         {"save"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saves.calls.clear();
        c.set(*drakkars);
        // The front record is the current one here, since a fresh save holds pack 1 alone.
        EXPECT_TRUE(c.wrote(progress->DrakkarPacks_Data.front()));
        EXPECT_EQ(saves.calls, c.calls);
    }
}

// Pack ids 1 to 7 read their own flag; another id is logged and answers false.
TEST_F(DrakkarPacksTest, EachPackReadsItsOwnQuestFlag) {
    // With a single flag set, a pack reading another's flag shows up either way: id 3 would answer
    // false or another id true.
    progress->drakkar_IsDrakkar_3_QuestDone = true;
    for (int id = 1; id <= 7; ++id) EXPECT_EQ(drakkars->IsQuestConditionOK(id), id == 3) << id;
    // Emptied so that the error found below can only come from the call with id 8.
    log->Clear();
    EXPECT_FALSE(drakkars->IsQuestConditionOK(8));
    EXPECT_TRUE(log->Contains("[ERROR] Unknown drakkarPackId = 8 !"));
}

// Settings that break the numbering or hold unsound values are refused whole.
TEST(DrakkarSettingsTest, UnsoundSettingsAreRefused) {
    // Shared by the cases that are not about levels, so that a missing level list is not a second
    // fault in them.
    const char* level = R"("_levels": [{"levelID": 1}])";
    // `member` is the field name Check should return, and an empty one means the settings pass.
    // The first case is that sound one; it shows that the others are refused for their own fault.
    const struct {
        std::string packs;
        const char* member;
    } cases[] = {
        {std::string(R"({"_packId": 1, )") + level + "}", ""},
        {std::string(R"({"_packId": 2, )") + level + "}", "_packId"},
        {std::string(R"({"_packId": 1, )") + level + R"(}, {"_packId": 1, )" + level + "}", "_packId"},
        {R"({"_packId": 1, "_levels": []})", "_levels"},
        {std::string(R"({"_packId": 1, "_sailingTimeInSeconds": -1, )") + level + "}",
         "_sailingTimeInSeconds"},
        {std::string(R"({"_packId": 1, "_speedupCostInCoins": -5, )") + level + "}", "_speedupCostInCoins"},
        {std::string(
             R"({"_packId": 1, "_rewardContainer": [{"RewardType": 4, "Reward": "Coins", "Amount": 1}], )") +
             level + "}",
         "_rewardContainer"},
        {std::string(
             R"({"_packId": 1, "_rewardContainer": [{"RewardType": 0, "Reward": "Coins", "Amount": 0}], )") +
             level + "}",
         "_rewardContainer"},
    };
    for (const auto& c : cases) {
        const auto json = Engine::ParseJson(R"({"_packs": [)" + c.packs + "]}");
        ASSERT_TRUE(json) << c.packs;
        const auto settings = Engine::FromJson<Drakkar::DrakkarSettings>(*json);
        // Unsound values still read without error and it is Check that refuses them, so a failed
        // read here would mean a broken case.
        ASSERT_TRUE(settings) << c.packs;
        EXPECT_EQ(settings->Check(), c.member) << c.packs;
    }
}
