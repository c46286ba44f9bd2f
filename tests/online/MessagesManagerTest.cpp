/*
 * Drives a MessagesManager through scripted server replies and checks both what it reports and
 * what it sends. List scripts a reply for INCOMING, starts the receiver and steps until two more
 * INCOMING requests are recorded; the handler set in SetUp leaves the outcome in ready and listed.
 * Answers to gifts and requests are then read back as the bodies of ACCEPT_GIFT requests. Two
 * tests also follow the saved side, where RequestsManager and the RequestData block hand kept
 * senders and in-game entries to each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/player_data/RequestData.h"
#include "core/player_data/SaveUserData.h"
#include "core/player_data/StorageController.h"
#include "online/FacebookActions.h"
#include "online/GameServerFixture.h"
#include "online/MessagesManager.h"
#include "online/RequestsManager.h"
#include "online/Server.h"
#include "online/UserAccountController.h"
#include "platform/Platform.h"
#include "platform/SdkCallLog.h"

using Reply = DevServer::ScriptedReply;
using TestSupport::StepUntilNetwork;
using Type = RequestInfo::RequestType;

namespace {

// The started Core's second client against the scripted devserver, player-a logged in to the social network
// with player-b and player-c as friends.
class MessagesManagerTest : public GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // The directory is filled before LogIn and the friends are asked for after it; the two
        // steps let the list arrive. If player-b is still unknown then, the assertion fails in
        // SetUp and gtest does not run the test body.
        social->directory = {{"player-a", "Astrid", "", {"player-b", "player-c"}},
                             {"player-b", "Bjorn", "", {"player-a"}},
                             {"player-c", "Cnut", "", {"player-a"}}};
        Platform::SetSocialNetwork(social);
        social->LogIn("player-a");
        FacebookActions::FacebookGetFriendsList();
        TestSupport::Step(1.0f / 60, 2);
        ASSERT_TRUE(FacebookActions::GetUserDataById("player-b"));
        client = core->Server();
        chooser = std::make_unique<UserAccountController>();
        client->Init(chooser.get());
        messages = std::make_unique<MessagesManager>(client, nullptr);
        // Counting the calls tells one report for both replies from one report for each. The error
        // flag is ignored here; the test about failures installs its own handler.
        messages->OnRequestsReady = [this](bool, const std::vector<RequestInfo>& list) {
            ++ready;
            listed = list;
        };
        requests = core->RequestsManager();
    }

    // Lists with the same scripted reply to both listings and steps until both came.
    void List(const std::string& data) {
        // The trailing true keeps the reply in force for more than one request, which the two
        // listings need.
        Game().Script(MessagesManager::INCOMING, {Reply::Kind::Ok, data}, true);
        // Sent also returns the requests of earlier listings, so the wait is for two more than
        // before: with 2 recorded it waits for 4.
        const size_t before = Sent(MessagesManager::INCOMING).size();
        messages->StartMessagesReceiver();
        ASSERT_TRUE(StepUntilNetwork([&] { return Sent(MessagesManager::INCOMING).size() == before + 2; }));
        // A recorded request does not mean that its reply has been handled, so the loop runs on. A
        // condition that never holds makes StepUntilNetwork use up its whole limit.
        TestSupport::Step(1.0f / 60, 5);
        StepUntilNetwork([] { return false; }, 10);
    }
    std::vector<std::string> Bodies(const std::string& op) {
        std::vector<std::string> bodies;
        for (const auto& request : Sent(op)) bodies.push_back(request.body);
        return bodies;
    }
    // Gives a reference into the local save and not a copy, so Apply and the checks around it work
    // on the same block.
    RequestData& Block() { return storage->LocalSaves()->Block<RequestData>(); }

    std::shared_ptr<Platform::DesktopSocialNetwork> social =
        std::make_shared<Platform::DesktopSocialNetwork>();
    Server* client = nullptr;
    std::unique_ptr<UserAccountController> chooser;
    std::unique_ptr<MessagesManager> messages;
    RequestsManager* requests = nullptr;
    int ready = 0;
    std::vector<RequestInfo> listed;
};

TEST_F(MessagesManagerTest, AListingGivesOneEntryPerFriendAndAnswersStrangersAtOnce) {
    List(R"([{"user": "player-b"}, {"user": "player-b"}, {"user": "player-b"}, {"user": "stranger"},
             {"user": 5}, "x", {"user": "player-c"}])");
    EXPECT_EQ(ready, 1) << "raised once both replies came";
    // Seven elements give two entries per listing: the repeated player-b counts once, the stranger
    // is left out, and the numeric user and the bare string are skipped. Two listings make 2 x 2 =
    // 4, half of them gifts.
    ASSERT_EQ(listed.size(), 4u);
    int gifts = 0;
    for (const RequestInfo& entry : listed) {
        EXPECT_EQ(entry.Pack, "FacebookGifts");
        gifts += entry.Type == Type::Gift;
    }
    EXPECT_EQ(gifts, 2);
    // The stranger is answered once for each listing, the two told apart by the requests member.
    // The test searches for each body, so it does not depend on which answer went first.
    const auto accepted = Bodies(MessagesManager::ACCEPT_GIFT);
    ASSERT_EQ(accepted.size(), 2u);
    EXPECT_TRUE(std::find(accepted.begin(), accepted.end(), R"({"from":["stranger"],"requests":true})") !=
                accepted.end());
    EXPECT_TRUE(std::find(accepted.begin(), accepted.end(), R"({"from":["stranger"]})") != accepted.end());
    const auto bodies = Bodies(MessagesManager::INCOMING);
    EXPECT_TRUE(std::find(bodies.begin(), bodies.end(), R"({"requests":true})") != bodies.end());
    EXPECT_TRUE(std::find(bodies.begin(), bodies.end(), "{}") != bodies.end());

    // Taking b's gift leaves b's request; closing it leaves c's two.
    std::vector<int> counts;
    messages->UpdateMessagesCount = [&](int n) { counts.push_back(n); };
    messages->AcceptGift({"player-b"});
    messages->CloseRequest({"player-b"});
    // No step lies between the two calls and this check, so the counts fall at once and do not
    // wait for the server: 4 - 1 = 3, then 3 - 1 = 2.
    EXPECT_EQ(counts, (std::vector<int>{3, 2}));
    EXPECT_EQ(messages->IncomingCount(), 2u);
    // The two answers to the stranger are already recorded, so the two for player-b bring the
    // total to 4.
    ASSERT_TRUE(StepUntilNetwork([&] { return Sent(MessagesManager::ACCEPT_GIFT).size() == 4u; }));
    const auto answered = Bodies(MessagesManager::ACCEPT_GIFT);
    EXPECT_TRUE(std::find(answered.begin(), answered.end(), R"({"from":["player-b"],"requests":true})") !=
                answered.end());
}

TEST_F(MessagesManagerTest, AFailedOrUnreadableListingReportsTheErrorOnce) {
    bool failed = false;
    // Replaces the handler from SetUp, so listed is not filled in this test.
    messages->OnRequestsReady = [&](bool error, const std::vector<RequestInfo>& list) {
        ++ready;
        failed = error;
        EXPECT_TRUE(list.empty());
    };
    // The three replies fail at different depths: a refusal with a code, JSON that parses but is
    // an object where a listing is an array, and a body that is not JSON.
    for (const Reply& reply :
         {Reply{Reply::Kind::Error, "", 5}, Reply{Reply::Kind::Ok, R"({"user": "player-b"})"},
          Reply{Reply::Kind::NotJson}}) {
        Game().Script(MessagesManager::INCOMING, reply, true);
        // Both variables outlive a round; without the reset the second reply would find ready at
        // 2.
        ready = 0;
        failed = false;
        messages->StartMessagesReceiver();
        // Steps for the full limit and does not stop at the first report, so a late second one
        // would be counted too.
        StepUntilNetwork([] { return false; }, 40);
        EXPECT_EQ(ready, 1) << "both replies failed, reported once";
        EXPECT_TRUE(failed);
    }
    // One reply failing is enough: the other, good, is dropped.
    Game().Script(MessagesManager::INCOMING, {Reply::Kind::Http500});
    // The failure scripted just before serves one request and this lasting reply serves the other,
    // so the pair of listings gets one of each.
    Game().Script(MessagesManager::INCOMING, {Reply::Kind::Ok, R"([{"user": "player-b"}])"}, true);
    ready = 0;
    messages->StartMessagesReceiver();
    StepUntilNetwork([] { return false; }, 40);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(failed);
    EXPECT_EQ(messages->IncomingCount(), 0u);
    ready = 0;
    // Logged out: nothing is sent.
    social->LogOut();
    // Drops the listings recorded so far, so the check below sees only what follows the logout.
    Game().ClearRequests();
    messages->StartMessagesReceiver();
    StepUntilNetwork([] { return false; }, 10);
    EXPECT_TRUE(Sent(MessagesManager::INCOMING).empty());
    EXPECT_EQ(ready, 0);
}

TEST_F(MessagesManagerTest, AskAndSendGoToTheServerOnlyAfterTheDialogSaidYes) {
    int asked = 0, sent = 0, closed = 0;
    messages->AskLives({"player-b"}, [&] { ++asked; });
    StepUntilNetwork([] { return false; }, 10);
    // Set between the two calls, so the dialog for the ask is accepted and the one for the send is
    // cancelled.
    social->appRequestCancelled = true;
    messages->SendLives(
        {"player-c"}, false, [&] { ++sent; }, [&] { ++closed; });
    StepUntilNetwork([] { return false; }, 10);
    messages->SendLives(
        {}, false, [&] { ++sent; }, [&] { ++closed; });
    TestSupport::Step(1.0f / 60, 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Bodies(MessagesManager::SEND_GIFT),
              std::vector<std::string>{R"({"to":["player-b"],"requests":true})"});
    size_t dialogs = 0;
    // The log holds calls of other SDK methods as well; the comparison adds 1 for an AppRequest
    // and 0 for the rest. The ask and the cancelled send make 2.
    for (const auto& call : Platform::SdkCallLog::Calls()) dialogs += call.method == "AppRequest";
    EXPECT_EQ(dialogs, 2u) << "no dialog for an empty list";
}

TEST_F(MessagesManagerTest, TakenGiftsStayHiddenAndAreTakenAgainUntilTheListingDropsThem) {
    List(R"([{"user": "player-b"}])");
    messages->AcceptGift({"player-b"});
    ASSERT_TRUE(Block().acceptedSenders);
    EXPECT_EQ(*Block().acceptedSenders, std::vector<std::string>{"player-b"}) << "saved with the grant";

    // A restart: the block hands the kept senders back; the failed answer left the gift listed.
    requests->acceptedSenders.clear();
    // Apply carries the block's senders back into the RequestsManager. Its list was emptied first,
    // so the check cannot pass on what was still in memory.
    Block().Apply();
    EXPECT_EQ(requests->acceptedSenders, std::vector<std::string>{"player-b"});
    // Forgets the first acceptance, so the body found below can only come from the listing that
    // follows, which takes the gift again without a call from the test.
    Game().ClearRequests();
    List(R"([{"user": "player-b"}])");
    ASSERT_EQ(listed.size(), 1u) << "only b's request";
    EXPECT_EQ(listed[0].Type, Type::Request);
    const auto accepted = Bodies(MessagesManager::ACCEPT_GIFT);
    EXPECT_TRUE(std::find(accepted.begin(), accepted.end(), R"({"from":["player-b"]})") != accepted.end());

    // Gone from the listing: forgotten, and the block no longer writes the member.
    List(R"([{"user": "player-c"}])");
    EXPECT_TRUE(requests->acceptedSenders.empty());
    // The member becomes absent as a whole, which is not the same as being present with an empty
    // list.
    EXPECT_FALSE(Block().acceptedSenders);
}

TEST_F(MessagesManagerTest, InGameEntriesAreStoredRemovedAndFilledOnce) {
    std::vector<int> counts;
    requests->OnAddRequest = [&](int n) { counts.push_back(n); };
    // The list may already hold entries, so later sizes are given relative to this one.
    const size_t shown = requests->requests.size();
    RequestInfo gift;
    gift.Type = Type::Gift;
    gift.Index = 2;
    gift.Pack = "lives_pack";
    // A null entry adds nothing, while the same gift added twice makes two entries: the list grows
    // by 2, with no merging of equal ones.
    requests->AddRequest(nullptr);
    requests->AddRequest(&gift);
    requests->AddRequest(&gift);
    ASSERT_EQ(requests->requests.size(), shown + 2);
    // The gift was added without a Sender, so the one found here was supplied by AddRequest, and
    // its id, name and picture go into the saved record.
    EXPECT_EQ(requests->requests.back().Sender->Id, "0");
    EXPECT_EQ(requests->requestsToSave.back(),
              (RequestData::SRequest{"0", "ingameGift", "ingameGiftImage", 1, 2, "lives_pack"}));
    // The two records are equal in all their fields, yet one removal must drop one record and not
    // both matches.
    requests->RemoveRequest(requests->requests.back());
    EXPECT_EQ(requests->requestsToSave.size(), shown + 1) << "one of the two stored records";
    EXPECT_EQ(counts.size(), 3u);

    // Saved and read back: the record reappears with the stand-in sender, but the list is filled once a run.
    storage->SaveAll();
    ASSERT_EQ(Block().requests.size(), shown + 1);
    Block().Apply();
    EXPECT_EQ(requests->requests.size(), shown + 1);
    // Nothing hands this manager to the block, yet the copy's Apply fills it: the block finds the
    // manager by itself, and it finds the one built last. Being new, it has not had its one fill
    // yet.
    RequestsManager fresh;
    RequestData copy = Block();
    copy.Apply();
    ASSERT_EQ(fresh.requests.size(), shown + 1);
    EXPECT_EQ(fresh.requests.back().Sender->Name, "ingameGift");
    EXPECT_EQ(fresh.requests.back().Sender->PictureUrl, "ingameGiftImage");
    EXPECT_EQ(fresh.requests.back().Type, Type::Gift);
}

}  // namespace
