/*
 * Checks when each kind of prompt is ready and which entry the controller picks at a return to the
 * island. The fixture serves a JSON list as a settings asset, so the controller starts with known
 * entries, and Return runs one walk and gives back what it logged. Readiness tests build prompts
 * directly and vary the player's progress, the kind of level, the last scene and the sign-in
 * state. The fixtures further down swap in an empty and a broken list to see how the walk and the
 * reader take them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/SocialNetwork.h"
#include "shell/IslandChecks.h"
#include "shell/SceneLoader.h"
#include "story/TooltipsController.h"
#include "support/StartedCoreFixture.h"

namespace {

using namespace Tooltips;
using Comparer = LevelCondition::ComparerType;

// The list the walk tests offer: thanks, rate us from 12, follow us from 8, "we are social" at 20 with a
// journal prompt at 20 behind it, the journal below 6.
constexpr const char* kWalkList = R"({"$type": "TooltipDatabase", "tooltips": [
    {"$type": "TooltipThanksForUpdatePopup", "name": "Thanks"},
    {"$type": "TooltipRateUs", "name": "RateUs", "levelInfo": {"bubblesLevel": 12}, "comparerType": 1},
    {"$type": "TooltipFollowUs", "name": "FollowUs", "levelInfo": {"bubblesLevel": 8}, "comparerType": 1},
    {"$type": "TooltipWeAreSocial", "name": "Social", "levelInfo": {"bubblesLevel": 20}, "comparerType": 0},
    {"$type": "TooltipOpenQuests", "name": "JournalAt20", "levelInfo": {"bubblesLevel": 20}, "comparerType": 0},
    {"$type": "TooltipOpenQuests", "name": "Journal", "levelInfo": {"bubblesLevel": 6}, "comparerType": 4}]})";

// Starts a Core whose prompt list comes from List, so a derived fixture replaces the whole list by
// overriding that one method. The list is read at start-up, so it has to be settled before SetUp
// runs.
class TooltipsFixture : public StartedCoreFixture {
protected:
    void SetUp() override {
        // A fatal failure in the base set-up only leaves that function; the wrapper stops here
        // too, before core is used.
        ASSERT_NO_FATAL_FAILURE(StartedCoreFixture::SetUp());
        // Platform gets the same object the fixture keeps, so SignIn changes the very state the
        // prompts look at.
        Platform::SetSocialNetwork(social);
        controller = core->TooltipsController();
        ASSERT_NE(controller, nullptr);
    }

    virtual std::string List() const { return kWalkList; }
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        return {{"Assets/SettingsBundles/Tooltips.asset", List()}};
    }

    // A return to the island after a level: the prompts' walk, and the entry names it logged after
    // "ShowTooltip".
    std::vector<std::string> Return() {
        // Drops earlier lines, so the result holds this walk's alone.
        log->Clear();
        controller->ShowTooltip();
        std::vector<std::string> lines = log->Messages();
        EXPECT_FALSE(lines.empty());
        // EXPECT does not stop the function, and ASSERT cannot be used where a value is returned,
        // so an empty log must be kept away from front().
        if (!lines.empty()) {
            EXPECT_EQ(lines.front(), "ShowTooltip");
            // Without the leading line, {"ShowTooltip", "RateUs"} becomes {"RateUs"}, and an empty
            // result means no entry was ready.
            lines.erase(lines.begin());
        }
        return lines;
    }
    void SignIn(bool in) {
        if (in)
            social->LogIn("friend", "token");
        else
            social->LogOut();
    }

    std::shared_ptr<Platform::DesktopSocialNetwork> social =
        std::make_shared<Platform::DesktopSocialNetwork>();
    TooltipsController* controller = nullptr;
};

using TooltipsTest = TooltipsFixture;

// Builds a prompt outside the list with its own level rule, so that IsReady can be asked without a
// walk. T needs the levelInfo and comparerType fields.
template <class T>
std::shared_ptr<T> Kind(int level, Comparer comparer) {
    auto tooltip = std::make_shared<T>();
    tooltip->levelInfo.bubblesLevel = level;
    tooltip->comparerType = comparer;
    return tooltip;
}

TEST_F(TooltipsTest, EveryKindsReadiness) {
    const auto signIn = Kind<TooltipFacebookSignIn>(6, Comparer::GreaterEqual);
    const auto invite = Kind<TooltipInviteFriends>(10, Comparer::GreaterEqual);
    const auto follow = Kind<TooltipFollowUs>(8, Comparer::GreaterEqual);
    const auto social = Kind<TooltipWeAreSocial>(8, Comparer::GreaterEqual);
    const auto rate = Kind<TooltipRateUs>(12, Comparer::GreaterEqual);
    const auto journal = Kind<TooltipOpenQuests>(6, Comparer::Less);
    const auto animals = Kind<TooltipOpenAnimalQuests>(6, Comparer::Less);
    // The rows below lie on both sides of 6 (3 and 5, 9 and 12), so treating this comparer as
    // "less" or as "greater" would make it ready in some row.
    const auto badComparer = Kind<TooltipOpenQuests>(6, static_cast<Comparer>(7));
    struct Case {
        const char* what;
        int level;
        AdvancedType levelType;
        bool signedIn;
        bool signIn, invite, follow, social, rate, journal;
    };
    // At level 9, signed in, follow and social hold (from 8), while invite (from 10) and rate
    // (from 12) do not, and sign-in is off because the player is signed in. Invite is the reverse
    // of sign-in: at 12 it is ready only in the signed-in row. On a Drakkar level at 12 only the
    // social prompt remains.
    const Case cases[] = {
        {"level 5, main", 5, AdvancedType::Default, false, false, false, false, false, false, true},
        {"level 12, main", 12, AdvancedType::Default, false, true, false, true, true, true, false},
        {"level 12, signed in", 12, AdvancedType::Default, true, false, true, true, true, true, false},
        {"level 12, another kind of level", 12, AdvancedType::Drakkar, false, false, false, false, true,
         false, false},
        {"level 9, signed in", 9, AdvancedType::Default, true, false, false, true, true, false, false},
        {"level 3, tower level", 3, AdvancedType::TheTowerOfLevels, true, false, false, false, false, false,
         true},
    };
    for (const Case& c : cases) {
        // Each row sets all three inputs, so no row depends on the one before it.
        progress->BubblesLevel = c.level;
        game->LevelType = c.levelType;
        SignIn(c.signedIn);
        EXPECT_EQ(signIn->IsReady(), c.signIn) << c.what;
        EXPECT_EQ(invite->IsReady(), c.invite) << c.what;
        EXPECT_EQ(follow->IsReady(), c.follow) << c.what;
        EXPECT_EQ(social->IsReady(), c.social) << c.what;
        EXPECT_EQ(rate->IsReady(), c.rate) << c.what;
        EXPECT_EQ(journal->IsReady(), c.journal) << c.what;
        // Shares the journal column, since both kinds were built with the same rule, below 6.
        EXPECT_EQ(animals->IsReady(), c.journal) << c.what;
        EXPECT_FALSE(badComparer->IsReady()) << c.what;
    }

    // The progress flags that end them.
    progress->BubblesLevel = 12;
    // This is the second row's state again, in which both prompts were ready, so only the two
    // flags can have turned them off.
    game->LevelType = AdvancedType::Default;
    SignIn(false);
    progress->EverLoginToFacebook = true;
    progress->EverRatedUs = true;
    EXPECT_FALSE(signIn->IsReady());
    EXPECT_FALSE(rate->IsReady());
    for (const auto& never : std::vector<std::shared_ptr<TooltipData>>{
             std::make_shared<TooltipDragonTraining>(), std::make_shared<TooltipPrimaryDragonTraining>(),
             std::make_shared<TooltipSubordinates>(), std::make_shared<TooltipPrimarySubordinates>(),
             std::make_shared<TooltipPushEnable>()})
        EXPECT_FALSE(never->IsReady()) << never->ClassName();
}

TEST_F(TooltipsTest, SendingDrakkarsAfterMainLevels) {
    // From here to the pack's status is the ground on which both prompts can be ready; the rows
    // then vary the level alone.
    core->SceneLoader()->LastSceneName = SceneNames::kLevel;
    progress->IsSendingDrakkarsUnlock = true;
    progress->DrakkarPacks_Data = {DrakkarPack_Data{}};
    progress->DrakkarPacks_Data[0].Status = 2;  // ready to send
    const auto primary = Kind<TooltipPrimarySendingDrakkars>(30, Comparer::GreaterEqual);
    TooltipSendingDrakkars sending;
    struct Case {
        const char* what;
        int level;
        bool primary, sending;
    };
    // The primary prompt holds from 30 upwards. The other holds at 176 and 181, five apart, but
    // not at 177 between them and not yet at 171, so it has a starting level as well as a step.
    const Case cases[] = {{"level 29", 29, false, false},
                          {"level 171", 171, true, false},
                          {"level 176", 176, true, true},
                          {"level 177", 177, true, false},
                          {"level 181", 181, true, true}};
    for (const Case& c : cases) {
        progress->BubblesLevel = c.level;
        EXPECT_EQ(primary->IsReady(), c.primary) << c.what;
        EXPECT_EQ(sending.IsReady(), c.sending) << c.what;
    }
    progress->BubblesLevel = 176;
    // The level is back at 176, where the sending prompt was ready, so the status alone turns it
    // off. The primary prompt stays ready under both statuses.
    for (const int status : {3, 4}) {
        progress->DrakkarPacks_Data[0].Status = status;
        EXPECT_FALSE(sending.IsReady()) << "a drakkar at sea or waiting, status " << status;
        EXPECT_TRUE(primary->IsReady()) << status;
    }
    progress->DrakkarPacks_Data.clear();
    EXPECT_FALSE(sending.IsReady()) << "no pack list";
    // A fresh record makes the sending prompt ready again, which the loop below requires before
    // its first change.
    progress->DrakkarPacks_Data = {DrakkarPack_Data{}};

    // One change that by itself turns both prompts off.
    struct Off {
        const char* what;
        std::function<void()> change;
    };
    const Off offs[] = {
        {"not back from a level", [&] { core->SceneLoader()->LastSceneName = "Entry"; }},
        {"shown twice", [&] { progress->SendingDrakkarsShowCount = 2; }},
        {"sending locked", [&] { progress->IsSendingDrakkarsUnlock = false; }},
        {"another kind of level", [&] { game->LevelType = AdvancedType::Market; }},
    };
    for (const Off& off : offs) {
        // Being ready just before the change shows that the change is the cause, and that the
        // previous row was undone.
        ASSERT_TRUE(sending.IsReady()) << off.what;
        ASSERT_TRUE(primary->IsReady()) << off.what;
        off.change();
        EXPECT_FALSE(sending.IsReady()) << off.what;
        EXPECT_FALSE(primary->IsReady()) << off.what;
        // Puts back all four conditions, whichever was changed. The count goes to 1 and not 0, so
        // the later rows also show that one earlier showing leaves both prompts ready.
        core->SceneLoader()->LastSceneName = SceneNames::kLevel;
        progress->SendingDrakkarsShowCount = 1;
        progress->IsSendingDrakkarsUnlock = true;
        game->LevelType = AdvancedType::Default;
    }
}

TEST_F(TooltipsTest, TheFirstReadyEntryAtEveryReturnUntilItStops) {
    // At level 2 only the journal entry below 6 applies: rate us starts at 12, follow us at 8, and
    // the two entries at 20 need exactly that level.
    progress->BubblesLevel = 2;
    ASSERT_TRUE(progress->LastAppVersion.empty());
    EXPECT_EQ(Return(), std::vector<std::string>{"Journal"});
    EXPECT_EQ(progress->LastAppVersion, BuiltInSettings::GetGeneralSettings().version)
        << "the first start records the version without thanking";

    progress->BubblesLevel = 12;
    // Follow us (from 8) is due at 12 as well, but rate us stands before it in the list, and the
    // first ready entry wins.
    EXPECT_EQ(Return(), std::vector<std::string>{"RateUs"});
    EXPECT_EQ(Return(), std::vector<std::string>{"RateUs"}) << "again at the next return";
    progress->EverRatedUs = true;
    EXPECT_EQ(Return(), std::vector<std::string>{"FollowUs"});
    progress->EverFollowUs = true;
    // The controller copied the flag when it was made, so setting it in the progress does not stop
    // the prompt in this session.
    EXPECT_EQ(Return(), std::vector<std::string>{"FollowUs"}) << "the copy holds until the next start";
    EXPECT_TRUE(TooltipsController().EverFollowUs()) << "a new start copies the flag";

    progress->LastAppVersion = "0.9.0";
    // Follow us is still due, yet thanks is first in the list and is taken instead.
    EXPECT_EQ(Return(), std::vector<std::string>{"Thanks"}) << "after an update";
}

TEST_F(TooltipsTest, WeAreSocialEndsTheWalkShowingNothing) {
    // With the rating given and the version current, the two entries ahead of follow us are out of
    // the way.
    progress->EverRatedUs = true;
    progress->LastAppVersion = BuiltInSettings::GetGeneralSettings().version;
    // Follow-us is not offered away from main levels; the social prompt is.
    game->LevelType = AdvancedType::Drakkar;
    progress->BubblesLevel = 20;
    // The walk ends at the social entry although it opens nothing: JournalAt20, next in the list
    // with the same level, is not named.
    EXPECT_EQ(Return(), (std::vector<std::string>{"Social", "WeAreSocialPopup"}));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    // One level on, both entries at exactly 20 fail, and the last journal entry needs a level
    // below 6.
    progress->BubblesLevel = 21;
    EXPECT_TRUE(Return().empty()) << "no entry ready";
}

TEST_F(TooltipsTest, GetTooltipFindsTheFirstOfExactlyThatKind) {
    const TooltipOpenQuests* journal = controller->GetTooltip<TooltipOpenQuests>();
    ASSERT_NE(journal, nullptr);
    // JournalAt20 and Journal are both of this class; the order of the list decides.
    EXPECT_EQ(journal->name, "JournalAt20");
    // The class must match exactly. A search that accepted derived classes would return one of the
    // journal entries here.
    EXPECT_EQ(controller->GetTooltip<TooltipOpenJournal>(), nullptr) << "a base is no kind of the list";
    EXPECT_EQ(controller->GetTooltip<TooltipSendingDrakkars>(), nullptr);
}

TEST_F(TooltipsTest, AWrittenListReadsTheSame) {
    std::string error;
    const auto list = TooltipDatabase::Read(Engine::ParseJson(kWalkList).value(), error);
    ASSERT_NE(list, nullptr) << error;
    const Engine::Json written = list->Write();
    const auto again = TooltipDatabase::Read(written, error);
    ASSERT_NE(again, nullptr) << error;
    // Two written forms are compared, so the check does not depend on how kWalkList lays out its
    // text.
    EXPECT_EQ(again->Write(), written);
    // Entry 1 is rate us, counted from 0. Reading its level guards against both writes losing the
    // field alike, which the comparison above would not notice.
    EXPECT_EQ(written["tooltips"][1]["levelInfo"]["bubblesLevel"], 12);
}

// Serves a list that is well formed but has no entries, to tell an empty list from a refused one.
class EmptyTooltipsTest : public TooltipsFixture {
protected:
    std::string List() const override { return R"({"$type": "TooltipDatabase", "tooltips": []})"; }
};

TEST_F(EmptyTooltipsTest, EveryReturnSaysSoAndShowsNothing) {
    // The second round shows that the complaint comes at each return; Return clears the log, so
    // the count is 1 both times.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Return(), std::vector<std::string>{"TOOLTIPS IS NULL OR EMPTY"});
        EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    }
    // Cleared so that the line found below can only come from ShowRandomTooltip.
    log->Clear();
    controller->ShowRandomTooltip();
    EXPECT_TRUE(log->Contains("TOOLTIPS IS NULL OR EMPTY"));
}

// The journal prompt, then an entry of a kind that is no prompt.
class BrokenTooltipsTest : public TooltipsFixture {
protected:
    // The first entry is valid by itself, so its absence later can only be due to the second one.
    std::string List() const override {
        return R"({"$type": "TooltipDatabase", "tooltips": [
            {"$type": "TooltipOpenQuests", "levelInfo": {"bubblesLevel": 6}, "comparerType": 4},
            {"$type": "TrackQuestCompletedNode"}]})";
    }
};

TEST_F(BrokenTooltipsTest, TheListIsRefusedWholeWithOneLine) {
    // Logged once, at start-up.
    const std::vector<std::string> lines = log->Messages();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                // The message counts entries from 1, so "tooltips 2" is the second
                                // entry.
                                return line.find("TooltipDatabase") != std::string::npos &&
                                       line.find(
                                           "tooltips 2: TrackQuestCompletedNode is an action node, not a "
                                           "tooltip") != std::string::npos;
                            }),
              1);
    // At level 2 the journal prompt would be ready had it been kept, so the complaint below shows
    // that one bad entry discards the good one too.
    progress->BubblesLevel = 2;
    EXPECT_EQ(Return(), std::vector<std::string>{"TOOLTIPS IS NULL OR EMPTY"});
    EXPECT_EQ(Return(), std::vector<std::string>{"TOOLTIPS IS NULL OR EMPTY"});

    struct Case {
        const char* list;
        const char* error;
    };
    // The rows leave out the outer "$type", and the reader still gets as far as the entries. Each
    // text is only the start of the message, which leaves room for further detail, as after
    // "TooltipRateUs:".
    const Case cases[] = {
        {R"({"tooltips": {}})", "tooltips is not a list"},
        {R"({"tooltips": [null]})", "tooltips 1: is not an object"},
        {R"({"tooltips": [{"$type": "TooltipRateUs", "comparerType": "high"}]})",
         "tooltips 1: TooltipRateUs:"},
        {R"({"tooltips": [{"$type": "TooltipMystery"}]})", "tooltips 1: names the unknown node class"},
    };
    for (const Case& c : cases) {
        // A new string for each row, so a message left by an earlier row cannot pass for this
        // one's.
        std::string error;
        EXPECT_EQ(TooltipDatabase::Read(Engine::ParseJson(c.list).value(), error), nullptr) << c.list;
        EXPECT_TRUE(error.starts_with(c.error)) << error;
    }
}

}  // namespace
