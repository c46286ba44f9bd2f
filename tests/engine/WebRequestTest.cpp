/*
 * Sends real HTTP requests over the loopback interface and checks how WebRequest reports their
 * results. The fixture runs an httplib server on a thread of its own, while the test thread sends
 * requests and runs engine frames through StepUntilNetwork until they are done. The one thing the
 * two sides share is the release flag, guarded by a mutex, which holds back the /stall reply so
 * that a request stays in flight as long as a test needs it. RawServer replaces the library server
 * where the exact bytes sent matter.
 */
#include "engine/WebRequest.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/EngineTest.h"
#include "support/NetworkSteps.h"

using Engine::WebRequest;
using TestSupport::StepUntilNetwork;

namespace {

class WebRequestTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("hello " + req.get_param_value("n"), "text/plain");
        });
        server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(R"({"status":"ok"})", "application/json");
        });
        // Answers only once the test ends.
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            // The predicate covers both a spurious wakeup and a release set before the wait began.
            // The ten seconds bound the wait if no release comes.
            released.wait_for(lock, std::chrono::seconds(10), [this] { return release; });
            res.set_content("late", "text/plain");
        });
        // The system picks a free port, so the tests do not depend on a fixed one. Binding comes
        // before the thread starts, so the port is known by the time Url() needs it.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    void TearDown() override {
        Engine::Application::Reset();  // closes the connections kept for reuse, which would hold up stop()
        {
            // The flag is changed under the lock, so a handler that is just about to wait cannot
            // miss it.
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        // Handlers were let go first; one still waiting would hold up the join below until its ten
        // seconds ran out.
        server.stop();
        // A std::thread that is destroyed while still joinable ends the process, so this must come
        // before the fixture goes.
        thread.join();
        EngineTest::TearDown();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Returns with the request already under way. The options must be set before Send(), and the
    // caller then has to run frames to see it finish.
    std::shared_ptr<WebRequest> SendGet(const std::string& path, double timeout = 0) {
        auto request = WebRequest::Get(Url(path));
        request->SetTimeout(timeout);
        request->Send();
        return request;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
};

TEST_F(WebRequestTest, StatusesAndErrors) {
    struct Case {
        std::string path;
        long code;
        std::string error;
        std::string data;
    };
    // A 500 or 404 counts as a failure, with the status line as the error, but the code and the
    // body stay readable. No handler exists for /missing, so the server answers 404 by itself.
    const Case cases[] = {
        {"/hello?n=1", 200, "", "hello 1"},
        {"/fail", 500, "HTTP/1.1 500 Internal Server Error", R"({"status":"ok"})"},
        {"/missing", 404, "HTTP/1.1 404 Not Found", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = SendGet(c.path);
        // Sending does not block, and the result arrives in a later frame, however fast the server
        // is.
        EXPECT_FALSE(request->IsDone());
        ASSERT_TRUE(StepUntilNetwork([&] { return request->IsDone(); }));
        EXPECT_EQ(request->ResponseCode(), c.code);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_EQ(request->Succeeded(), c.error.empty());
        EXPECT_EQ(request->Text(), c.data);
        if (request->Succeeded()) {
            EXPECT_EQ(request->DownloadProgress(), 1.0f);
        }
    }
}

TEST_F(WebRequestTest, ReplyLongerThanTheLimitFails) {
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(100000, 'x'), "text/plain");
    });
    // The limit is inclusive: a reply of 100000 bytes passes at 100000 and fails at 99999. 0 means
    // no limit.
    const struct {
        std::size_t limit;
        std::string error;
    } cases[] = {
        {100000, ""}, {0, ""}, {99999, "Reply larger than 99999 bytes"}, {10, "Reply larger than 10 bytes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        auto request = WebRequest::Get(Url("/big"));
        request->SetMaxReplySize(c.limit);
        request->Send();
        ASSERT_TRUE(StepUntilNetwork([&] { return request->IsDone(); }));
        EXPECT_EQ(request->Error(), c.error);
        // A refused reply may keep some of its data, but no more than the limit.
        EXPECT_LE(request->Data().size(), c.error.empty() ? 100000u : c.limit);
    }
}

TEST_F(WebRequestTest, NoServerFailsWithTransportError) {
    // A port that was free a moment ago: bind, read it and close.
    const int socketId = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(socketId, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The address asked for port 0, so the system chose one, and this call reads it back. The
    // socket never listened and is closed before the request goes out.
    getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &length);
    close(socketId);
    const int closedPort = ntohs(address.sin_port);
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/hello");
    request->Send();
    ASSERT_TRUE(StepUntilNetwork([&] { return request->IsDone(); }));
    EXPECT_FALSE(request->Succeeded());
    // No HTTP reply came, so there is no status, and the code stays 0.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, SeveralInFlightEndIndependently) {
    // Sent first, so the four requests after it would never finish if they had to wait their turn
    // behind it.
    auto stalled = SendGet("/stall");
    std::vector<std::shared_ptr<WebRequest>> requests;
    // Five connections at once: the listen backlog of this test server is 5.
    for (int i = 0; i < 4; ++i) requests.push_back(SendGet("/hello?n=" + std::to_string(i)));
    ASSERT_TRUE(StepUntilNetwork([&] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->IsDone(); });
    }));
    // Each request must hold the reply to its own query, whatever order the replies came in.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(requests[i]->Text(), "hello " + std::to_string(i));
    EXPECT_FALSE(stalled->IsDone());
}

// Frames that run ahead of real time (an unpaced run) do not time a request out; real time does.
TEST_F(WebRequestTest, TimeoutIsMeasuredInRealTime) {
    auto request = SendGet("/stall", 2.0);
    for (int frame = 1; frame <= 3; ++frame) {
        // Waits up to 20 ms for socket activity, so that the transfer can make real progress
        // between frames.
        curl_multi_poll(WebRequest::MultiHandle(), nullptr, 0, 20, nullptr);
        // Three frames of 5 s make 15 s of game time, far past the 2 s limit, while the test clock
        // has moved 3 × 0.5 = 1.5 s.
        Engine::Application::Frame(5.0f);
        clock->AdvanceSeconds(0.5);
    }
    EXPECT_FALSE(request->IsDone()) << "1.5 s of real time";
    clock->AdvanceSeconds(0.5);
    // The clock now stands at 2 s, but the timeout takes a frame to be noticed.
    Engine::Application::Frame(1.0f / 60);
    ASSERT_TRUE(request->IsDone()) << "2 s of real time";
    EXPECT_EQ(request->Error(), "Request timeout");
    EXPECT_FALSE(request->Succeeded());
}

TEST_F(WebRequestTest, AbortAndResetEndRequestsInFlight) {
    auto aborted = SendGet("/stall");
    auto reset = SendGet("/stall");
    // The condition never holds, so this call just lets both requests run for a while, and its
    // result is of no interest.
    StepUntilNetwork([] { return false; }, 3);
    aborted->Abort();
    // Abort() takes effect at once; no frame runs between the call and this check.
    EXPECT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->Error(), "Request aborted");

    Engine::Application::Reset();
    // The test's own pointer keeps the request alive through the reset, so its final state can
    // still be read.
    EXPECT_TRUE(reset->IsDone());
    EXPECT_EQ(reset->Error(), "Request aborted");

    // The engine is still usable afterwards.
    auto next = SendGet("/hello?n=after");
    ASSERT_TRUE(StepUntilNetwork([&] { return next->IsDone(); }));
    EXPECT_EQ(next->Text(), "hello after");
}

TEST_F(WebRequestTest, EngineHoldsARequestThatItsCallerDropped) {
    // Watches the request without owning it, so it expires once the last owner lets go.
    std::weak_ptr<WebRequest> watched;
    {
        auto request = SendGet("/hello?n=2");
        watched = request;
    }
    // The test's only owning pointer went with the block above, so whoever keeps the request alive
    // now is the engine.
    EXPECT_FALSE(watched.expired());
    // Once the request has ended, the engine must let go too, or finished requests would pile up.
    EXPECT_TRUE(StepUntilNetwork([&] { return watched.expired(); }));
}

// Accepts one connection and keeps the raw request, so that header order and body bytes can be checked as
// they went over the wire.
class RawServer {
public:
    RawServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, because Serve() uses the listening socket. A client can connect as soon as
        // the constructor returns, even before the thread reaches accept.
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawServer() {
        // Wakes the thread if it is still waiting in accept, where the join would otherwise hang.
        // The socket is closed only after the join, so that its number cannot be reused while the
        // thread may still be using it.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }
    int Port() const { return port_; }
    // Valid once the request has been answered.
    const std::string& Received() const { return received_; }

private:
    void Serve() {
        const int connection = accept(listener_, nullptr, nullptr);
        // Reached when the listener is shut down before a client has connected.
        if (connection < 0) return;
        std::string data;
        char buffer[4096];
        size_t headerEnd = std::string::npos;
        size_t wanted = 0;
        // TCP may deliver the request in pieces. The loop reads until the blank line is found,
        // then until the body is complete: with the headers ending at 150 and a body of 16 bytes,
        // it stops at 150 + 4 + 16 = 170.
        while (headerEnd == std::string::npos || data.size() < headerEnd + 4 + wanted) {
            const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            data.append(buffer, static_cast<size_t>(n));
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
                const auto at = data.find("Content-Length: ");
                // 16 is the length of "Content-Length: ", and stoul stops at the line end. The
                // same words inside the body do not count, hence the comparison with headerEnd.
                if (at != std::string::npos && at < headerEnd) wanted = std::stoul(data.substr(at + 16));
            }
        }
        // Stored before the reply goes out, because the test reads it once the reply has arrived.
        received_ = data;
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        // MSG_NOSIGNAL turns a write to a closed connection into an error return. Otherwise
        // SIGPIPE could end the whole test run.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
    }

    int listener_;
    int port_ = 0;
    std::thread thread_;
    std::string received_;
};

TEST_F(WebRequestTest, PostSendsHeadersInOrderAndTheBodyAsGiven) {
    RawServer raw;
    // The keys are out of alphabetical order and one value is not ASCII, so parsing and rewriting
    // the body, or changing its encoding, could show up in the comparison at the end.
    const std::string body = R"({"b":1,"a":"ü"})";
    auto request =
        WebRequest::Post("http://127.0.0.1:" + std::to_string(raw.Port()) + "/v2/state.save", body);
    request->SetRequestHeader("Authorization", "Session abc");
    request->SetRequestHeader("X-Signature", "c2ln");
    request->SetRequestHeader("Content-Type", "application/json");
    request->Send();
    ASSERT_TRUE(StepUntilNetwork([&] { return request->IsDone(); }));
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Text(), "ok");
    EXPECT_EQ(request->UploadProgress(), 1.0f);

    const std::string& sent = raw.Received();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(sent.rfind("POST /v2/state.save HTTP/1.1\r\n", 0), 0u) << sent;
    // With the line breaks on both sides, the search matches a complete header line and nothing
    // longer.
    const auto authorization = sent.find("\r\nAuthorization: Session abc\r\n");
    const auto signature = sent.find("\r\nX-Signature: c2ln\r\n");
    const auto contentType = sent.find("\r\nContent-Type: application/json\r\n");
    ASSERT_NE(authorization, std::string::npos) << sent;
    ASSERT_NE(signature, std::string::npos) << sent;
    ASSERT_NE(contentType, std::string::npos) << sent;
    EXPECT_LT(authorization, signature);
    EXPECT_LT(signature, contentType);
    // Skips the four bytes of the blank line; everything after them must be the body, byte for
    // byte.
    EXPECT_EQ(sent.substr(sent.find("\r\n\r\n") + 4), body);
}

}  // namespace
