#include "core/utils/NetworkUtilities.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "devserver/DevServer.h"
#include "engine/WebRequest.h"
#include "support/ContentServer.h"
#include "support/CoreFixture.h"
#include "support/SilentServer.h"

class NetworkUtilitiesTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        network = StartEntry()->NetworkUtilities();
    }

    void Probe(const std::string& url) {
        answer.reset();
        calls = 0;
        network->probeUrl = url;
        network->CheckInternetConnection([this](bool connected) {
            answer = connected;
            ++calls;
        });
    }
    // Steps frames of dt game seconds, letting loopback traffic through between them, until the probe
    // answered.
    void StepUntilAnswered(float dt, int maxFrames) {
        for (int i = 0; i < maxFrames && !answer; ++i) {
            curl_multi_poll(Engine::WebRequest::MultiHandle(), nullptr, 0, 10, nullptr);
            TestSupport::Step(dt);
        }
    }

    NetworkUtilities* network = nullptr;
    std::optional<bool> answer;
    int calls = 0;
};

TEST_F(NetworkUtilitiesTest, AnswersTrueWhenTheProbePageLoads) {
    std::filesystem::create_directories(dataFolder->Path() / "content" / "v2-bundles");
    std::ofstream(dataFolder->Path() / "content" / "v2-bundles" / "probe.txt") << "ok";
    DevServer server(dataFolder->Path() / "content");
    ASSERT_TRUE(server.Start(0));

    Probe(server.BaseUrl() + "v2-bundles/probe.txt");
    StepUntilAnswered(1.0f / 60, 300);
    EXPECT_EQ(answer, std::optional<bool>(true));

    Probe(server.BaseUrl() + "v2-bundles/missing.txt");  // an HTTP error counts as no connection
    StepUntilAnswered(1.0f / 60, 300);
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_EQ(calls, 1);
    Engine::Application::Reset();  // closes the kept-alive connection before the server stops
}

// Without a page of its own the probe asks the game server: a game that reaches its server is online.
TEST_F(NetworkUtilitiesTest, WithoutAPageTheGameServerAnswers) {
    DevServer server(dataFolder->Path() / "content");
    ASSERT_TRUE(server.Start(0));
    TestSupport::UseServerBaseUrl(server.BaseUrl());
    Probe("");
    StepUntilAnswered(1.0f / 60, 300);
    EXPECT_EQ(answer, std::optional<bool>(true));
    Engine::Application::Reset();  // closes the kept-alive connection before the server stops
}

TEST_F(NetworkUtilitiesTest, AnswersFalseWhenNothingListens) {
    Probe(TestSupport::UnusedLoopbackUrl());
    StepUntilAnswered(1.0f / 60, 200);
    EXPECT_EQ(answer, std::optional<bool>(false));
}

TEST_F(NetworkUtilitiesTest, GivesUpAfterFiveSecondsOfGameTime) {
    TestSupport::SilentServer silent;
    Probe(silent.BaseUrl());
    TestSupport::Step(1.0f, 4);
    EXPECT_FALSE(answer);
    Engine::Time::SetTimeScale(0);  // a stopped game clock holds the limit
    TestSupport::Step(1.0f, 20);
    EXPECT_FALSE(answer);
    Engine::Time::SetTimeScale(1);
    TestSupport::Step(1.0f, 2);
    EXPECT_EQ(answer, std::optional<bool>(false));
    TestSupport::Step(1.0f, 2);
    EXPECT_EQ(calls, 1);
}
