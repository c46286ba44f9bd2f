/*
 * Tests how players exchange lives: the inbox popup with its rows and heart badge, and the pickers
 * for asking friends for lives or sending them. A desktop social network stands in for the real
 * one, and its recorded calls show who was asked or answered. Inbox tests mostly hand friends'
 * rows straight to OnGotRequests, while in-game gifts go through the RequestsManager. Presses take
 * effect only after a connection check or a later frame, so the tests step frames between an
 * action and its checks. Results are read from hearts, coins, window visibility, analytics events
 * and captured log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/GameController.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/UIFuulSetOfLivesWarning.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"
#include "online/FacebookActions.h"
#include "online/MessagesManager.h"
#include "online/OnlineHudElements.h"
#include "online/RequestsManager.h"
#include "online/UIConnectionLostPopup.h"
#include "online/UIFriendsContainer.h"
#include "online/UISocialPopups.h"
#include "platform/Platform.h"
#include "platform/SdkCallLog.h"
#include "story/AllGiftsPacks.h"
#include "story/UILivesInboxPopup.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"

namespace {

using FA = FacebookActions;
using Type = RequestInfo::RequestType;
using Recorder = TestSupport::AnalyticsRecorder;

// Collects the recipients of each recorded request dialog, in the order of the calls. Several
// recipients share one string, such as "player-b,player-d". Cancelled dialogs are in the list too,
// so tests compare its size with an earlier one or look only at its end.
std::vector<std::string> AppRequestsTo() {
    std::vector<std::string> to;
    for (const auto& call : Platform::SdkCallLog::Calls())
        if (call.sink == Platform::DesktopSocialNetwork::kSink && call.method == "AppRequest")
            to.push_back(std::get<std::string>(call.arguments[1]));
    return to;
}

// Builds a row as the game server's listing would deliver it. The friends' pack marks it as coming
// from a person, in contrast to the gifts of InGame.
RequestInfo Friend(const std::string& id, const std::string& name, Type type) {
    RequestInfo info;
    info.Sender = FA::FriendInfo{id, name, "", true};
    info.Type = type;
    info.Pack = MessagesManager::kFriendsPack;
    return info;
}

// Builds a gift from the game itself: it sets no sender, and the pack name and index pick the
// gift, as in AllGiftsPacks' GetPack("training1Reward")->GetGift(0).
RequestInfo InGame(const std::string& pack, int index) {
    RequestInfo info;
    info.Type = Type::Gift;
    info.Pack = pack;
    info.Index = index;
    return info;
}

// The island with player-a able to log in to the social network; Bjorn, Cnut and Dagny are friends.
class FriendsIslandTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        // Friendships are entered on both sides. Player-a has three friends, which is why the
        // pickers below expect three rows.
        social->directory = {{"player-a", "Astrid", "", {"player-b", "player-c", "player-d"}},
                             {"player-b", "Bjorn", "", {"player-a"}},
                             {"player-c", "Cnut", "", {"player-a"}},
                             {"player-d", "Dagny", "", {"player-a"}}};
        social->loginUser = "player-a";
        // The network is put in place before the island is reached, so the game starts up with it.
        Platform::SetSocialNetwork(social);
        analytics.OpenChannel();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
    }
    // Goes through the game's own login, connection check included, and waits up to 800 steps for
    // it. A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    void Login() {
        FA::LoginToFbWithInternetChecking(FA::FbLoginRewardedType::None);
        ASSERT_TRUE(TestSupport::StepUntilNetwork([] { return FA::IsFacebookLoggedIn(); }, 800));
        // A few more frames let whatever follows the login run before the test goes on.
        TestSupport::Step(1.0f / 60, 3);
    }

    std::shared_ptr<Platform::DesktopSocialNetwork> social =
        std::make_shared<Platform::DesktopSocialNetwork>();
    Recorder analytics;
    Engine::LogCapture capture;
};

// The lives inbox on the island.
class LivesInboxTest : public FriendsIslandTest {
protected:
    void SetUp() override {
        FriendsIslandTest::SetUp();
        game = core->GameController();
        inGame = core->RequestsManager();
    }

    // Makes later connection checks fail by pointing the probe at a loopback port. It lasts until
    // probeUrl is changed again.
    void Offline() { core->NetworkUtilities()->probeUrl = "http://127.0.0.1:9/"; }
    // Gives null only when there is no window at all. The waits end after their step limit without
    // failing, so a popup that stayed hidden is returned as well, and tests that depend on it
    // check IsWindowVisible themselves.
    UILivesInboxPopup* Open() {
        auto* inbox = hud->GetWindow<UILivesInboxPopup>();
        EXPECT_NE(inbox, nullptr);
        if (!inbox) return nullptr;
        inbox->OpenWindow();
        TestSupport::StepUntilNetwork([&] { return inbox->IsWindowVisible(); }, 300);
        // The game server's lists answered (this server refuses them) before rows are given.
        TestSupport::StepUntilNetwork([] { return Engine::WebRequest::InFlightCount() == 0; }, 300);
        TestSupport::Step(1.0f / 60, 30);
        return inbox;
    }
    // The rows in the list's order.
    static std::vector<UIRequestItem*> Rows(UILivesInboxPopup& inbox) {
        // The pointers are a snapshot: a row that leaves the list later is missing from the next
        // call but stays in a vector taken before.
        std::vector<UIRequestItem*> rows;
        inbox.RequestsContainer->Foreach([&rows](UIRequestItem* row) { rows.push_back(row); });
        return rows;
    }
    // Presses the row and lets its connection check answer.
    static void Press(UIRequestItem* row) {
        row->OnButtonClick();
        // The condition never holds, so this is a fixed wait of 20 steps that also serves the
        // network. The same form is used below wherever there is no single event to wait for.
        TestSupport::StepUntilNetwork([] { return false; }, 20);
    }
    // Takes a Ref because a closing popup may be gone by the time it is asked about; an empty Ref
    // counts as not shown.
    static bool Shown(const Engine::Ref<UILivesInboxPopup>& inbox) {
        return inbox && inbox->IsWindowVisible();
    }
    // Writes the saved progress directly, so no gift, warning or analytics event takes part in
    // setting up a test.
    void SetHearts(int hearts) { progress->Hearts = hearts; }
    // Read from the settings, so the tests work relative to the limit, as in Cap() - 1, and not to
    // a fixed number.
    int Cap() const { return game->GameSettings().maxHearts; }
    UIHeartsNotificationElement& Badge() { return *hud->notificationsPanel->heartsNotificationElement; }
    bool Accepted(const std::string& id) const {
        const auto& kept = inGame->acceptedSenders;
        return std::find(kept.begin(), kept.end(), id) != kept.end();
    }

    GameController* game = nullptr;
    RequestsManager* inGame = nullptr;
};

TEST_F(LivesInboxTest, OpensAfterTheConnectionCheckWithTheInGameGiftsWhenLoggedOut) {
    const RequestInfo gift = InGame("LivesGift", 0);
    inGame->AddRequest(&gift);
    UILivesInboxPopup* inbox = Open();
    ASSERT_TRUE(inbox && inbox->IsWindowVisible());
    const auto rows = Rows(*inbox);
    // Logged out there are no friends' rows, so the single in-game gift is the whole list.
    ASSERT_EQ(rows.size(), 1u);
    auto* row = dynamic_cast<UIGiftRequestItem*>(rows[0]);
    ASSERT_NE(row, nullptr) << "an in-game gift shows the gift's own view";
    // The icon holds exactly one child, the gift's view, scaled to fit the row.
    ASSERT_EQ(row->giftIcon->transform().childCount(), 1);
    EXPECT_FLOAT_EQ(row->giftIcon->transform().GetChild(0)->localScale().x, UIGiftRequestItem::kGiftScale);
    EXPECT_TRUE(Badge().gameObject().activeSelf());
    EXPECT_EQ(Badge().heartsMessagesTextElement->text(), "1");
    EXPECT_TRUE(capture.ContainsSubstring("[x] UILivesInboxPopup >> rows: 1"));
    inbox->CloseWindow();
    TestSupport::Step(1.0f / 60, 30);
    // Closing must release this flag, because the badge ignores presses while it is set.
    EXPECT_FALSE(hud->IsOpeningByButton);

    // Without a connection the connection-lost popup opens for the bank instead.
    Offline();
    inbox = hud->GetWindow<UILivesInboxPopup>();
    inbox->OpenWindow();
    // Gives the failing probe time to end, since the popup is replaced only once the check has
    // answered.
    TestSupport::StepUntilNetwork([] { return false; }, 400);
    auto* lost = hud->GetWindow<UIConnectionLostPopup>();
    EXPECT_TRUE(lost->IsWindowVisible());
    EXPECT_EQ(lost->type, EnternetChekingType::Bank);
    EXPECT_FALSE(inbox->IsWindowVisible());
}

TEST_F(LivesInboxTest, ListsShowFriendsRowsAndTheInGameOnesOrTheErrorBlock) {
    ASSERT_NO_FATAL_FAILURE(Login());
    const RequestInfo gift = InGame("LivesGift", 0);
    inGame->AddRequest(&gift);
    UILivesInboxPopup* inbox = Open();
    ASSERT_NE(inbox, nullptr);
    EXPECT_TRUE(Rows(*inbox).empty()) << "logged in, the rows wait for the game server's lists";

    // True as the first argument reports a failed listing, which swaps the rows' block for the
    // error block.
    inbox->OnGotRequests(true, {});
    EXPECT_TRUE(inbox->_lostConnectionBlock->activeSelf());
    EXPECT_FALSE(inbox->_requestsBlock->activeSelf());

    // A good listing after the failed one fills the rows: two from friends and one in-game gift
    // make three, and the badge shows the same number.
    inbox->OnGotRequests(
        false, {Friend("player-b", "Bjorn", Type::Gift), Friend("player-c", "Cnut", Type::Request)});
    const auto rows = Rows(*inbox);
    ASSERT_EQ(rows.size(), 3u) << "the in-game gifts come after the friends' rows";
    EXPECT_EQ(rows[0]->NameTextElement->text(), "Bjorn");
    EXPECT_EQ(rows[0]->arrowIconImage->transform().localScale().y, 1);
    EXPECT_EQ(rows[1]->NameTextElement->text(), "Cnut");
    EXPECT_EQ(rows[1]->arrowIconImage->transform().localScale().y, -1) << "a request's arrow points back";
    EXPECT_NE(rows[0]->OperationTextElement->text(), rows[1]->OperationTextElement->text());
    EXPECT_EQ(rows[0]->OperationTextElement->text().find("#!#"), std::string::npos)
        << rows[0]->OperationTextElement->text();
    EXPECT_NE(dynamic_cast<UIGiftRequestItem*>(rows[2]), nullptr);
    // Each row needs the way back to its list; here the first one is checked.
    EXPECT_EQ(rows[0]->InboxContainer.Get(), inbox->RequestsContainer.Get());
    EXPECT_EQ(Badge().heartsMessagesTextElement->text(), "3");
}

// A friend's row shows the picture at the friend's address; one that cannot be fetched leaves the template's.
TEST_F(LivesInboxTest, ARowFetchesItsFriendsPicture) {
    ASSERT_NO_FATAL_FAILURE(Login());
    UILivesInboxPopup* inbox = Open();
    ASSERT_NE(inbox, nullptr);
    // Drops earlier lines, so that an error found below comes from this listing's pictures.
    capture.Clear();
    RequestInfo shown = Friend("player-b", "Bjorn", Type::Gift);
    shown.Sender->PictureUrl = server->BaseUrl() + "v2-bundles/social/player-b.png";
    shown.Sender->PictureIsSilhouette = false;
    RequestInfo missing = Friend("player-c", "Cnut", Type::Request);
    // The server has no such picture, so this fetch fails while the one for player-b succeeds.
    missing.Sender->PictureUrl = server->BaseUrl() + "v2-bundles/social/nobody.png";
    missing.Sender->PictureIsSilhouette = false;
    inbox->OnGotRequests(false, {shown, missing});
    // Waits for both fetches to end, then gives the rows two frames to take over the result.
    TestSupport::StepUntilNetwork([] { return Engine::WebRequest::InFlightCount() == 0; }, 300);
    TestSupport::Step(1.0f / 60, 2);
    const auto rows = Rows(*inbox);
    ASSERT_EQ(rows.size(), 2u);
    // The sprite's name carries the sender's id, which shows that the picture reached the right
    // row.
    EXPECT_EQ(rows[0]->iconImage->sprite(), "FriendPicture_player-b");
    EXPECT_EQ(rows[1]->iconImage->sprite(), UIFriend::kSilhouette);
    EXPECT_TRUE(capture.ContainsSubstring("Error: ")) << "the failed fetch is logged";
    EXPECT_FALSE(capture.ContainsSubstring("Coroutine couldn't be started"));
}

// A listing the server failed or answered with something unreadable shows the error block in place of the
// rows.
TEST_F(LivesInboxTest, AFailedListingShowsTheErrorBlock) {
    using Reply = DevServer::ScriptedReply;
    ASSERT_NO_FATAL_FAILURE(Login());
    // The three replies fail at different depths: an HTTP error 500, a body that is not JSON, and
    // valid JSON with status "ok" whose data cannot be read as a listing.
    for (const Reply& reply : {Reply{Reply::Kind::Error, "", 500}, Reply{Reply::Kind::NotJson},
                               Reply{Reply::Kind::Raw, R"({"status":"ok","data":{"user":"player-b"}})"}}) {
        // Must be set before Open, because opening the popup is what asks for the listing.
        server->server().Script(MessagesManager::INCOMING, reply, true);
        // Each pass has to log its own failure; a line left from the pass before would satisfy the
        // check too early.
        capture.Clear();
        const Engine::Ref<UILivesInboxPopup> inbox = Open();
        ASSERT_TRUE(inbox);
        TestSupport::StepUntilNetwork([&] { return inbox->_lostConnectionBlock->activeSelf(); }, 200);
        EXPECT_TRUE(inbox->_lostConnectionBlock->activeSelf()) << reply.data;
        EXPECT_FALSE(inbox->_requestsBlock->activeSelf());
        EXPECT_TRUE(Rows(*inbox).empty());
        EXPECT_TRUE(capture.ContainsSubstring("[x] UILivesInboxPopup >> the lists did not come"));
        // Closes the popup completely, so the next pass opens it afresh and asks the server again.
        inbox->CloseWindow();
        TestSupport::Step(1.0f / 60, 30);
    }
}

TEST_F(LivesInboxTest, AFriendsGiftGivesOneHeartBelowTheCapAndWaitsAtIt) {
    ASSERT_NO_FATAL_FAILURE(Login());
    UILivesInboxPopup* inbox = Open();
    // Leaves room for one heart: the first gift fills it and the second one meets the cap.
    SetHearts(Cap() - 1);
    inbox->OnGotRequests(false,
                         {Friend("player-b", "Bjorn", Type::Gift), Friend("player-c", "Cnut", Type::Gift)});
    // Taken before any press, so rows[1] still means Cnut's row after Bjorn's has left the list.
    auto rows = Rows(*inbox);
    Press(rows[0]);
    EXPECT_EQ(game->GetHearts(), Cap());
    EXPECT_TRUE(Accepted("player-b")) << "the sender is kept with the heart";
    EXPECT_EQ(Rows(*inbox).size(), 1u);
    EXPECT_TRUE(capture.ContainsSubstring("gift of Bjorn taken, hearts " + std::to_string(Cap())));

    // At the cap: the warning, the row stays pressed and a second press does nothing.
    Press(rows[1]);
    auto* warning = hud->GetWindow<UIFuulSetOfLivesWarning>();
    EXPECT_TRUE(warning->IsWindowVisible());
    EXPECT_TRUE(rows[1]->isClicked);
    warning->CloseWindow();
    TestSupport::Step(1.0f / 60, 30);
    // There is room again, but the row is still marked as clicked from the press at the cap. The
    // press is ignored, so the hearts stay at Cap() - 1 and player-c is not accepted.
    SetHearts(Cap() - 1);
    Press(rows[1]);
    EXPECT_EQ(game->GetHearts(), Cap() - 1);
    EXPECT_FALSE(Accepted("player-c"));
    EXPECT_TRUE(inbox->IsWindowVisible()) << "gifts never close the inbox";
}

TEST_F(LivesInboxTest, InGameGiftsApplyOnceAndALivesGiftAtTheCapStays) {
    const RequestInfo lives = InGame("LivesGift", 0);
    const RequestInfo coins = InGame("training1Reward", 0);
    inGame->AddRequest(&lives);
    inGame->AddRequest(&coins);
    SetHearts(Cap());
    UILivesInboxPopup* inbox = Open();
    auto rows = Rows(*inbox);
    ASSERT_EQ(rows.size(), 2u);
    // Refused at the cap, the in-game gift keeps its row and its request. Its isClicked is off
    // again, unlike a friend's gift in the same case, so it can be pressed once there is room.
    Press(rows[0]);
    EXPECT_EQ(Rows(*inbox).size(), 2u) << "a lives gift at the cap stays";
    EXPECT_EQ(inGame->requests.size(), 2u);
    EXPECT_FALSE(rows[0]->isClicked);

    // The expected sum is worked out from the pack's own value, so the test does not depend on how
    // many coins the gift holds.
    const int coinsBefore = game->GetCoins();
    rows[1]->OnButtonClick();
    rows[1]->OnButtonClick();  // before the first press's connection check answered
    TestSupport::StepUntilNetwork([] { return false; }, 20);
    EXPECT_EQ(game->GetCoins(),
              coinsBefore + AllGiftsPacks::Game().GetPack("training1Reward")->GetGift(0)->Value())
        << "applied once";
    // The coin gift is gone from the manager and the lives gift is the one left.
    EXPECT_EQ(inGame->requests.size(), 1u);

    SetHearts(Cap() - 1);
    Press(rows[0]);
    EXPECT_EQ(game->GetHearts(), Cap())
        << "below the cap it is applied and goes, even when it fills the hearts";
    EXPECT_TRUE(inGame->requests.empty());
    // With no friends' messages and no in-game gifts left, the count is zero and the badge hides.
    EXPECT_FALSE(Badge().gameObject().activeSelf());
}

TEST_F(LivesInboxTest, AnsweringRequestsOneDialogAtATimeClosesTheInboxAfterTheLast) {
    ASSERT_NO_FATAL_FAILURE(Login());
    UILivesInboxPopup* inbox = Open();
    SetHearts(Cap() - 1);
    // The order gives rows[0] and rows[2] as requests to answer and rows[1] as a gift to take.
    inbox->OnGotRequests(false,
                         {Friend("player-b", "Bjorn", Type::Request), Friend("player-c", "Cnut", Type::Gift),
                          Friend("player-d", "Dagny", Type::Request)});
    auto rows = Rows(*inbox);

    // A cancelled answer leaves the row to be pressed again.
    social->appRequestCancelled = true;
    // Dialogs are counted from here: the cancelled one makes before + 1, and the two answered
    // later make before + 3.
    const size_t before = AppRequestsTo().size();
    Press(rows[0]);
    EXPECT_EQ(AppRequestsTo().size(), before + 1);
    // With the click mark cleared the row can be answered again, and Process below relies on that.
    EXPECT_FALSE(rows[0]->isClicked);
    EXPECT_EQ(Rows(*inbox).size(), 3u);

    // The gift first: a gift's row taken after the last request's answer would keep the inbox open.
    Press(rows[1]);
    // Taking the gift shortens the list from three rows to two, which leaves just the two
    // requests.
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return Rows(*inbox).size() == 2; }));
    EXPECT_EQ(game->GetHearts(), Cap()) << "the gift was taken";

    social->appRequestCancelled = false;
    // Works through the remaining rows by itself; each answer needs a dialog of its own, hence the
    // long step limit below.
    inbox->Process();
    const Engine::Ref<UILivesInboxPopup> kept(inbox);
    TestSupport::StepUntilNetwork([&] { return !Shown(kept); }, 1500);
    std::vector<std::string> sent = AppRequestsTo();
    ASSERT_EQ(sent.size(), before + 3) << "one dialog for each request, the second after the first's answer";
    // Sorts only the last two entries, so the check accepts either order of the answers and leaves
    // the cancelled dialog out.
    std::sort(sent.end() - 2, sent.end());
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()),
              (std::vector<std::string>{"player-b", "player-d"}));
    // Three dialogs were opened but two events are expected, so the cancelled answer reports
    // nothing.
    EXPECT_EQ(analytics.Find("BackOffice", "SendLives").size(), 2u) << "one event for each answer";
    EXPECT_FALSE(Shown(kept)) << "the last request answered closes the inbox";
    EXPECT_FALSE(Badge().gameObject().activeSelf());
}

TEST_F(LivesInboxTest, TakeAllStopsAtTheCapAndCloses) {
    ASSERT_NO_FATAL_FAILURE(Login());
    UILivesInboxPopup* inbox = Open();
    // Room for one heart and three gifts: player-b's fills it, and those of player-c and player-d
    // must not be accepted.
    SetHearts(Cap() - 1);
    inbox->OnGotRequests(false,
                         {Friend("player-b", "Bjorn", Type::Gift), Friend("player-c", "Cnut", Type::Gift),
                          Friend("player-d", "Dagny", Type::Gift)});
    // Holds the popup through a Ref, since accepting everything closes it and it is asked about
    // afterwards.
    const Engine::Ref<UILivesInboxPopup> kept(inbox);
    inbox->AcceptAllGiftsAndClose();
    TestSupport::StepUntilNetwork([] { return false; }, 30);
    EXPECT_EQ(game->GetHearts(), Cap());
    EXPECT_TRUE(Accepted("player-b"));
    EXPECT_FALSE(Accepted("player-c") || Accepted("player-d")) << "the rest stay on the server";
    EXPECT_FALSE(Shown(kept));

    // Bound directly with nothing sent at the cap, it warns and stays open.
    inbox = Open();
    // The hearts are still at the cap from the part above, so this gift cannot be taken.
    inbox->OnGotRequests(false, {Friend("player-c", "Cnut", Type::Gift)});
    inbox->AcceptAllGifts(false);
    TestSupport::Step(1.0f / 60, 5);
    EXPECT_TRUE(hud->GetWindow<UIFuulSetOfLivesWarning>()->IsWindowVisible());
    EXPECT_TRUE(inbox->IsWindowVisible());
}

TEST_F(LivesInboxTest, TheBadgeFollowsBothCountsAndOpensTheInboxOnce) {
    UINotificationsPanel& panel = *hud->notificationsPanel;
    // Logged out: the in-game list at once and its changes.
    const RequestInfo gift = InGame("LivesGift", 0);
    inGame->AddRequest(&gift);
    EXPECT_EQ(Badge().heartsMessagesTextElement->text(), "1");
    EXPECT_EQ(Badge().first->sprite(), Badge().firstName) << "pictures set at the first positive count";
    // Takes the count from 1 to 0, which hides the badge; a count from the messages manager then
    // brings it back.
    inGame->RemoveRequest(gift);
    EXPECT_FALSE(Badge().gameObject().activeSelf());
    // UpdateMessagesCount is a callable slot and not a method: it is called here with a new count
    // and tested for being empty further down.
    core->MessagesManager()->UpdateMessagesCount(2);
    EXPECT_TRUE(Badge().gameObject().activeSelf());

    // Logged in: only the messages count reaches it.
    ASSERT_NO_FATAL_FAILURE(Login());
    // Runs the panel's setup again now that the login state has changed, so it listens to the
    // source that counts when logged in.
    panel.Init();
    inGame->AddRequest(&gift);
    // The added in-game gift does not change the number: it is still the 2 reported before the
    // login.
    EXPECT_EQ(Badge().heartsMessagesTextElement->text(), "2");
    core->MessagesManager()->UpdateMessagesCount(5);
    EXPECT_EQ(Badge().heartsMessagesTextElement->text(), "5");
    panel.Unsubscribe();
    // Unsubscribing empties the slot, so calling it without a check would fail from here on.
    EXPECT_FALSE(core->MessagesManager()->UpdateMessagesCount);

    // A press while another HUD window opens does nothing; a press opens the inbox, its close frees the HUD.
    hud->IsOpeningByButton = true;
    Badge().OnButtonClick();
    TestSupport::StepUntilNetwork([] { return false; }, 60);
    // FindWindow gives null for a window that was not opened, which shows that the press did
    // nothing.
    EXPECT_EQ(hud->FindWindow(UILivesInboxPopup::kWindowName), nullptr);
    hud->IsOpeningByButton = false;
    Badge().OnButtonClick();
    // The flag is set by the press itself, before the inbox is visible, so a second press in
    // between is blocked.
    EXPECT_TRUE(hud->IsOpeningByButton);
    auto* inbox = hud->GetWindow<UILivesInboxPopup>();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return inbox->IsWindowVisible(); }, 300));
    inbox->CloseWindow();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(hud->IsOpeningByButton);
}

// The friend pickers on the island, player-a logged in.
class LivesPickersTest : public FriendsIslandTest {
protected:
    void SetUp() override {
        FriendsIslandTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Login());
    }

    // Opens the picker as the lives popups do and steps until its list came.
    template <class T>
    T* Open(void (*open)()) {
        open();
        TestSupport::Step(1.0f / 60, 2);
        T* picker = static_cast<T*>(hud->FindWindow(T::kWindowName));
        EXPECT_NE(picker, nullptr);
        if (picker) TestSupport::StepUntilNetwork([&] { return picker->FriendsContainer->Count() > 0; }, 100);
        TestSupport::Step(1.0f / 60, 2);
        return picker;
    }
    static std::vector<UIFriend*> Rows(UIFriendsContainer& list) {
        std::vector<UIFriend*> rows;
        list.Foreach([&rows](UIFriend* row) { rows.push_back(row); });
        return rows;
    }
    // Counts an invitation that was never opened and one that is hidden alike as not shown.
    bool InviteShown() const {
        auto* invite = hud->FindWindow(UIInvitePopup::kWindowName);
        return invite && invite->IsWindowVisible();
    }
};

TEST_F(LivesPickersTest, TheTicksFollowTheRowsOnTheNextFrameAndTheAskGoesToTheSelected) {
    auto* picker = Open<UIAskLivesPopup>(&FA::TryOpenAskLives);
    ASSERT_NE(picker, nullptr);
    auto rows = Rows(*picker->FriendsContainer);
    ASSERT_EQ(rows.size(), 3u);
    // A picker opens with all three friends selected.
    EXPECT_TRUE(picker->AllSelected && picker->SelectAllFlag->activeSelf());
    EXPECT_TRUE(picker->ButtonObject->interactable());

    // Clears one of three, so the count becomes 2 and the tick for "all" must go out with the next
    // frame.
    rows[1]->OnButtonClick();
    EXPECT_TRUE(picker->SelectAllFlag->activeSelf()) << "counted at the end of the frame";
    TestSupport::Step(1.0f / 60, 1);
    EXPECT_FALSE(picker->SelectAllFlag->activeSelf());
    EXPECT_EQ(picker->_selectedFriendsCount, 2);

    // Select all: selects every row unless all are, then clears them all.
    picker->CheckAll();
    TestSupport::Step(1.0f / 60, 1);
    EXPECT_TRUE(picker->AllSelected && picker->SelectAllFlag->activeSelf());
    picker->CheckAll();
    TestSupport::Step(1.0f / 60, 1);
    EXPECT_FALSE(picker->ButtonObject->interactable());

    // Starting from an empty selection, these two presses pick the first and third friend,
    // player-b and player-d.
    rows[0]->OnButtonClick();
    rows[2]->OnButtonClick();
    TestSupport::Step(1.0f / 60, 1);
    // Drops earlier events, so the single AskLives found below belongs to this ask.
    analytics.Clear();
    picker->AskLives();
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_EQ(AppRequestsTo().back(), "player-b,player-d");
    const auto events = analytics.Find("BackOffice", "AskLives");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Recorder::Int(events[0], "Selected"), 2);
    EXPECT_EQ(Recorder::Int(events[0], "Friends"), 3);
    EXPECT_EQ(Recorder::Int(events[0], "LivesBalance"), progress->Hearts);
    EXPECT_FALSE(picker->IsWindowVisible());
}

TEST_F(LivesPickersTest, SendingGoesToEveryFriendAndTheCloseOffersTheInvitation) {
    auto* picker = Open<UISendLivesPopup>(&FA::TryOpenSendLives);
    ASSERT_NE(picker, nullptr);
    // Nothing was changed since opening, so the selection is still everyone: 3 selected of 3
    // friends.
    picker->SendLives();
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_EQ(AppRequestsTo().back(), "player-b,player-c,player-d");
    const auto events = analytics.Find("BackOffice", "SendLives");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Recorder::Int(events[0], "Selected"), 3);
    EXPECT_EQ(Recorder::Int(events[0], "Friends"), 3);
    TestSupport::Step(1.0f / 60, 30);

    // The close button and a missing friend list close it and open the invitation.
    for (const bool missingList : {false, true}) {
        SCOPED_TRACE(missingList);
        picker = Open<UISendLivesPopup>(&FA::TryOpenSendLives);
        if (missingList)
            picker->FacebookFriendsReady(nullptr);
        else
            picker->Close();
        TestSupport::Step(1.0f / 60, 3);
        EXPECT_FALSE(picker->IsWindowVisible());
        EXPECT_TRUE(InviteShown());
        // The invitation has to be closed, or the next pass would find it still open and prove
        // nothing.
        hud->FindWindow(UIInvitePopup::kWindowName)->CloseWindow();
        TestSupport::Step(1.0f / 60, 30);
    }

    // The ask picker's invite button does the same; its missing list only closes it.
    auto* ask = Open<UIAskLivesPopup>(&FA::TryOpenAskLives);
    ask->ClickOnInviteButton();
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_TRUE(InviteShown());
    hud->FindWindow(UIInvitePopup::kWindowName)->CloseWindow();
    TestSupport::Step(1.0f / 60, 30);
    ask = Open<UIAskLivesPopup>(&FA::TryOpenAskLives);
    // Both windows must be hidden here, which also needs the invitation from the button above to
    // have been closed first.
    ask->FacebookFriendsReady(nullptr);
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_FALSE(ask->IsWindowVisible() || InviteShown());
}

TEST_F(LivesPickersTest, WithoutConnectionOrFriendsTheListStaysEmptyAndTheButtonOff) {
    // Set only now, because the login in SetUp needs a working connection check.
    core->NetworkUtilities()->probeUrl = "http://127.0.0.1:9/";
    auto* picker = Open<UIAskLivesPopup>(&FA::TryOpenAskLives);
    ASSERT_NE(picker, nullptr);
    // Open has already waited its 100 steps for rows in vain; these let the failing probe end and
    // the connection notice appear.
    TestSupport::StepUntilNetwork([] { return false; }, 400);
    EXPECT_TRUE(picker->IsWindowVisible());
    EXPECT_TRUE(picker->CheckInternetConnection->activeSelf());
    EXPECT_EQ(picker->FriendsContainer->Count(), 0);
    picker->CloseWindow();
    TestSupport::Step(1.0f / 60, 30);

    // An empty friend list: all of no rows count as selected, but there is no one to ask.
    core->NetworkUtilities()->probeUrl.clear();
    // An empty probe address brings the connection check back, so this picker gets its three rows.
    auto* send = Open<UISendLivesPopup>(&FA::TryOpenSendLives);
    ASSERT_NE(send, nullptr);
    const FA::FriendList none;
    // All rows were selected, so this clears them and turns the tick off; the tick seen after the
    // empty list is then a new result.
    send->CheckAll();
    TestSupport::Step(1.0f / 60, 1);
    EXPECT_FALSE(send->SelectAllFlag->activeSelf());
    send->FacebookFriendsReady(&none);
    TestSupport::Step(1.0f / 60, 1);
    EXPECT_EQ(send->FriendsContainer->Count(), 0);
    // Zero selected of zero rows counts as all, so the tick is on, while the button needs at least
    // one selected friend.
    EXPECT_TRUE(send->SelectAllFlag->activeSelf());
    EXPECT_FALSE(send->ButtonObject->interactable());
}

}  // namespace
