#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/RunnerSteps.h"
#include "core/GameController.h"
#include "core/player_data/RequestData.h"
#include "core/player_data/SaveUserData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/ConstantsNetwork.h"
#include "engine/WebRequest.h"
#include "online/EndToEndFixture.h"
#include "online/FacebookActions.h"
#include "online/MessagesManager.h"
#include "online/OnlineHudElements.h"
#include "online/RequestsManager.h"
#include "platform/Platform.h"
#include "shell/StartLoading.h"
#include "story/QuestData.h"
#include "support/EngineTest.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"

using TestSupport::StepUntilNetwork;
using Type = RequestInfo::RequestType;

namespace {

// The shipped directory's players on one devserver, each on a device of its own: a life asked for and a life
// sent reach their receivers' listings and leave them once answered.
class SocialEndToEndTest : public EndToEndFixture {
protected:
    // The game on the player's own device and data folder, logged in to the social network with its friends
    // listed.
    Core* PlayAs(const std::string& id, bool sameFolder = false) {
        if (started) StartOverInANewDataFolder(!sameFolder, "device-" + id);
        started = true;
        auto directory = Engine::WebRequest::Get(content.BaseUrl() + "v2/social");
        directory->Send();
        EXPECT_TRUE(StepUntilNetwork([&] { return directory->IsDone(); }));
        auto players = Game::SocialDirectory(directory->Text(), content.BaseUrl());
        EXPECT_TRUE(players && players->size() >= 3) << directory->Text();
        auto social = std::make_shared<Platform::DesktopSocialNetwork>();
        social->directory = players.value_or(std::vector<Platform::SocialPlayer>{});
        social->loginUser = id;
        Platform::SetSocialNetwork(social);
        Core* core = StartEntry();
        FacebookActions::LoginToFbWithInternetChecking(FacebookActions::FbLoginRewardedType::None);
        EXPECT_TRUE(StepUntilNetwork([] { return FacebookActions::IsFacebookLoggedIn(); }));
        TestSupport::Step(1.0f / 60, 3);
        return core;
    }
    // The waiting requests and gifts by sender, listed anew.
    std::vector<std::pair<std::string, Type>> Listing(MessagesManager& messages) {
        bool ready = false;
        messages.OnRequestsReady = [&](bool, const std::vector<RequestInfo>&) { ready = true; };
        messages.StartMessagesReceiver();
        EXPECT_TRUE(StepUntilNetwork([&] { return ready; }));
        std::vector<std::pair<std::string, Type>> listed;
        for (const RequestInfo& info : messages.IncomingRequests())
            listed.emplace_back(info.Sender ? info.Sender->Id : "", info.Type);
        std::sort(listed.begin(), listed.end());
        return listed;
    }
    std::size_t Received(const std::string& op) {
        std::size_t count = 0;
        for (const auto& request : content.server().Requests()) count += request.path == "/v2/" + op;
        return count;
    }
    // Astrid sends Bjorn a life.
    void AstridSendsBjornALife() {
        MessagesManager* astrid = PlayAs("player-a")->MessagesManager();
        bool sent = false;
        astrid->SendLives({"player-b"}, false, [&] { sent = true; }, {});
        ASSERT_TRUE(StepUntilNetwork([&] { return sent; }));
        Settle();
    }
    // The island past the reset offer; its HUD's hearts badge, null when the HUD has none.
    static UIHeartsNotificationElement* IslandBadge() {
        UIMainController::Instance()->startLoading->Deceline();
        const auto hud = [] {
            return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
        };
        EXPECT_TRUE(TestSupport::StepUntil([&] { return hud() && hud()->notificationsPanel; }));
        return hud() && hud()->notificationsPanel ? hud()->notificationsPanel->heartsNotificationElement.Get()
                                                  : nullptr;
    }
    // Lets the posts of the last answer reach the server.
    static void Settle() {
        StepUntilNetwork([] { return Engine::WebRequest::InFlightCount() == 0; });
    }

    bool started = false;
};

TEST_F(SocialEndToEndTest, ARequestAndAGiftReachTheirReceiversAndClearOnceAnswered) {
    // Astrid asks both friends for a life.
    MessagesManager* astrid = PlayAs("player-a")->MessagesManager();
    ASSERT_NE(astrid, nullptr);
    ASSERT_EQ(FacebookActions::GetUserDataById("player-b")->Name, "Bjorn");
    EXPECT_EQ(FacebookActions::GetUserDataById("player-b")->PictureUrl,
              content.BaseUrl() + "v2-bundles/social/player-b.png");
    bool asked = false;
    astrid->AskLives({"player-b", "player-c"}, [&] { asked = true; });
    ASSERT_TRUE(StepUntilNetwork([&] { return asked; }));
    Settle();

    // Bjorn sends one back and closes the request; Cnut only closes it.
    MessagesManager* bjorn = PlayAs("player-b")->MessagesManager();
    using Entry = std::pair<std::string, Type>;
    EXPECT_EQ(Listing(*bjorn), (std::vector<Entry>{{"player-a", Type::Request}}));
    bool sent = false;
    bjorn->SendLives({"player-a"}, true, [&] { sent = true; }, {});
    ASSERT_TRUE(StepUntilNetwork([&] { return sent; }));
    bjorn->CloseRequest({"player-a"});
    Settle();
    EXPECT_TRUE(Listing(*bjorn).empty());

    MessagesManager* cnut = PlayAs("player-c")->MessagesManager();
    EXPECT_EQ(Listing(*cnut), (std::vector<Entry>{{"player-a", Type::Request}}));
    cnut->CloseRequest({"player-a"});
    Settle();
    EXPECT_TRUE(Listing(*cnut).empty());

    // Astrid takes Bjorn's life; the next listing has nothing and the kept sender is dropped.
    Core* core = PlayAs("player-a");
    astrid = core->MessagesManager();
    EXPECT_EQ(Listing(*astrid), (std::vector<Entry>{{"player-b", Type::Gift}}));
    astrid->AcceptGift({"player-b"});
    Settle();
    EXPECT_TRUE(Listing(*astrid).empty());
    EXPECT_FALSE(core->StorageController()->LocalSaves()->Block<RequestData>().acceptedSenders);
}

TEST_F(SocialEndToEndTest, ALifeSentGivesOneHeartAndAnAskIsAnsweredWithALife) {
    ASSERT_NO_FATAL_FAILURE(AstridSendsBjornALife());

    // Bjorn's island: the game server's state poll counts the gift on the hearts badge.
    Core* core = PlayAs("player-b");
    UIHeartsNotificationElement* badge = IslandBadge();
    ASSERT_NE(badge, nullptr);
    const auto counted = [badge] {
        return badge->gameObject().activeSelf() && badge->heartsMessagesTextElement->text() == "1";
    };
    const int polls = 4 * ConstantsNetwork::AUTO_CHECKER_DEFAULT_INTERVAL;  // two polls' time in 0.5 s frames
    EXPECT_TRUE(StepUntilNetwork(counted, polls, 0.5f)) << badge->heartsMessagesTextElement->text();

    // Bjorn takes it: one heart, the listing is empty and the badge hides.
    MessagesManager* bjorn = core->MessagesManager();
    ProgressData* progress = core->StorageController()->Progress();
    progress->Hearts = 3;
    using Entry = std::pair<std::string, Type>;
    EXPECT_EQ(Listing(*bjorn), (std::vector<Entry>{{"player-a", Type::Gift}}));
    GameController* game = core->GameController();
    bjorn->AcceptGift({"player-a"}, [game] { game->AddHearts(1); });
    Settle();
    EXPECT_EQ(progress->Hearts, 4);
    // A poll sent before the accept reached the server may count the gift once more; the later ones do not.
    StepUntilNetwork([] { return false; }, polls, 0.5f);
    EXPECT_FALSE(badge->gameObject().activeSelf()) << badge->heartsMessagesTextElement->text();
    EXPECT_TRUE(Listing(*bjorn).empty());

    // Astrid asks; Bjorn answers with a life and closes the request.
    MessagesManager* astrid = PlayAs("player-a")->MessagesManager();
    bool asked = false;
    astrid->AskLives({"player-b"}, [&] { asked = true; });
    ASSERT_TRUE(StepUntilNetwork([&] { return asked; }));
    Settle();
    bjorn = PlayAs("player-b")->MessagesManager();
    EXPECT_EQ(Listing(*bjorn), (std::vector<Entry>{{"player-a", Type::Request}}));
    bool sent = false;
    bjorn->SendLives({"player-a"}, true, [&] { sent = true; }, {});
    ASSERT_TRUE(StepUntilNetwork([&] { return sent; }));
    bjorn->CloseRequest({"player-a"});
    Settle();
    EXPECT_TRUE(Listing(*bjorn).empty());
    astrid = PlayAs("player-a")->MessagesManager();
    EXPECT_EQ(Listing(*astrid), (std::vector<Entry>{{"player-b", Type::Gift}}));
    astrid->AcceptGift({"player-b"});
    Settle();
    EXPECT_TRUE(Listing(*astrid).empty()) << "nothing stays open on the server";
}

// The game is killed once the taken gift's heart is saved and before the server answered "gifts.accept":
// the next start on the same data folder has the heart, and the gift, listed again, is taken without another.
TEST_F(SocialEndToEndTest, KilledBetweenTheGrantAndTheAcceptTheHeartComesOnce) {
    ASSERT_NO_FATAL_FAILURE(AstridSendsBjornALife());

    // Bjorn has played the opening, so the next start keeps his save over the server's.
    Core* core = PlayAs("player-b");
    core->StorageController()->LocalSaves()->Block<QuestData>().quests.push_back({"L1D1Q0_Start", 3});
    core->StorageController()->Progress()->Hearts = 3;
    MessagesManager* bjorn = core->MessagesManager();
    using Entry = std::pair<std::string, Type>;
    ASSERT_EQ(Listing(*bjorn), (std::vector<Entry>{{"player-a", Type::Gift}}));
    content.server().Script(MessagesManager::ACCEPT_GIFT, {DevServer::ScriptedReply::Kind::Hold});
    const std::size_t accepts = Received(MessagesManager::ACCEPT_GIFT);
    GameController* game = core->GameController();
    bjorn->AcceptGift({"player-a"}, [game] { game->AddHearts(1); });
    ASSERT_TRUE(StepUntilNetwork([&] { return Received(MessagesManager::ACCEPT_GIFT) > accepts; }));

    core = PlayAs("player-b", true);
    EXPECT_EQ(core->StorageController()->Progress()->Hearts, 4);
    EXPECT_TRUE(Listing(*core->MessagesManager()).empty()) << "the kept sender's gift is not shown again";
    content.server().ReleaseHeld();
    Settle();
    EXPECT_TRUE(Listing(*core->MessagesManager()).empty()) << "nothing stays open on the server";
    EXPECT_EQ(core->StorageController()->Progress()->Hearts, 4);
    EXPECT_FALSE(core->StorageController()->LocalSaves()->Block<RequestData>().acceptedSenders);
}

}  // namespace
