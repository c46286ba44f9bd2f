#include "core/utils/NetworkUtilities.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "CoreFixture.h"
#include "devserver/DevServer.h"
#include "engine/WebRequest.h"

namespace {

// A loopback TCP socket that listens (connections complete) but never answers.
class SilentServer {
public:
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
        listen(fd_, 4);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace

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

TEST_F(NetworkUtilitiesTest, AnswersFalseWhenNothingListens) {
    std::string url;
    {
        SilentServer closed;  // take a free port, then close it
        url = closed.Url();
    }
    Probe(url);
    StepUntilAnswered(1.0f / 60, 200);
    EXPECT_EQ(answer, std::optional<bool>(false));
}

TEST_F(NetworkUtilitiesTest, GivesUpAfterFiveSecondsOfGameTime) {
    SilentServer silent;
    Probe(silent.Url());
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
