#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "online/GameServer.h"

using Reply = DevServer::ScriptedReply;

namespace {

class GameServerLoginTest : public CoreFixture {};

TEST_F(GameServerLoginTest, AServerAnsweringGarbageLeavesTheGameOfflineAndStartUpGoesOn) {
    content.server().Script("link.login", Reply::Kind::NotJson);
    DirectStarter::isDirectStart = false;
    Core* core = StartEntry();  // steps until the hand-over to the island
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(log->Contains("[x] GameServer >> OnFirstLogin() >> no login"));
    EXPECT_FALSE(core->GameServer()->Account()->HasSession());
    EXPECT_EQ(content.server().Requests().size(), 1u) << "nothing more goes to the game server";
}

}  // namespace
