/*
 * Runs a DevServer on a temporary content folder and talks to it over loopback HTTP. The fixture
 * writes a bundle list, a bundle and one file outside the content folder before the start, and
 * asks for port 0 so that a free port is chosen, which requests then read back. Beyond plain
 * serving, the tests cover paths that leave the folder, replies cut short, a port already taken,
 * temporary databases left by other processes and the social directory, which is read at the
 * start.
 */
#include "devserver/DevServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The folders are made first because an ofstream does not create them; binary mode writes the
// bytes as given.
void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(temp / "content" / "v2" / "bundles" / "android" / "12.json", R"({"data":{"settings":3}})");
        WriteFile(temp / "content" / "v2-bundles" / "android" / "gv12" / "v3" / "settings.bundle",
                  "zip bytes");
        // Lies beside the content folder, so its text in a reply would show that a path had got
        // out.
        WriteFile(temp / "secret.txt", "secret");
        ASSERT_TRUE(server.Start(0));
        ASSERT_GT(server.port(), 0);
    }

    // A new client for each call uses the port of the moment, which may change when a test
    // restarts the server. The result is false when no reply came, so callers assert it before
    // reading the status.
    httplib::Result Get(const std::string& path) {
        httplib::Client client("127.0.0.1", server.port());
        return client.Get(path.c_str());
    }

    // Declared before the server, which is built from it; destruction runs in reverse, so the
    // folder outlives the server.
    TestSupport::TempDir temp;
    DevServer server{temp / "content"};
};

TEST_F(DevServerTest, ServesTheBundleListAndBundles) {
    struct Case {
        std::string path;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"/v2/bundles//android/12", 200, R"({"data":{"settings":3}})"},
        {"/v2/bundles/android/12", 200, R"({"data":{"settings":3}})"},
        {"/v2/bundles//android/13", 404, ""},
        {"/v2-bundles/android/gv12/v3/settings.bundle", 200, "zip bytes"},
        {"/v2-bundles/android/gv12/v4/settings.bundle", 404, ""},
    };
    // The list is found with a doubled or a single slash before the platform, while an unknown
    // major or bundle version gives 404. Bodies are compared only for 200.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto result = Get(c.path);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(result->body, c.body);
        }
    }
}

TEST_F(DevServerTest, RefusesPathsOutsideTheContentFolder) {
    for (const std::string path :
         {"/v2-bundles/../../secret.txt", "/v2-bundles/%2e%2e/%2e%2e/secret.txt",
          "/v2-bundles/android/..%2f..%2f..%2fsecret.txt", "/v2-bundles//secret.txt"}) {
        // The forms are plain dots, dots written as %2e, slashes written as %2f and an empty
        // segment. From content/v2-bundles/android, three steps up lead to the folder that holds
        // secret.txt. Which refusal status comes back is left open.
        SCOPED_TRACE(path);
        const auto result = Get(path);
        ASSERT_TRUE(result);
        EXPECT_NE(result->status, 200);
        EXPECT_NE(result->body, "secret");
    }
}

TEST_F(DevServerTest, TruncatedBundlesCloseEarly) {
    // The whole length is announced and half of the bytes arrive before the connection closes; a missing file
    // or a refusal would be a full reply instead.
    server.SetTruncateBundles(true);
    httplib::Client client("127.0.0.1", server.port());
    std::string received;
    std::string announced;
    // The first callback sees the headers before any body bytes, so the announced length is kept
    // even though the read fails later; the second collects what does arrive.
    const auto result = client.Get(
        "/v2-bundles/android/gv12/v3/settings.bundle",
        [&](const httplib::Response& response) {
            announced = response.get_header_value("Content-Length");
            return response.status == 200;
        },
        [&](const char* data, size_t length) {
            received.append(data, length);
            return true;
        });
    // The bundle has 9 bytes and half of that, rounded down, is 4. The client reports a read error
    // because fewer bytes came than were announced.
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error(), httplib::Error::Read);
    EXPECT_EQ(announced, "9");
    EXPECT_EQ(received, "zip ");
}

TEST_F(DevServerTest, PortInUseFailsToStart) {
    DevServer second(temp / "content");
    // The fixture's server already listens there, so the start fails and the port stays 0.
    EXPECT_FALSE(second.Start(server.port()));
    EXPECT_EQ(second.port(), 0);
}

// A killed test process leaves its temporary database; a later process of the same id starts on an empty one.
TEST_F(DevServerTest, ALeftTemporaryDatabaseOfTheSameProcessIdIsNotUsed) {
    std::vector<fs::path> left;
    // Every free number from 1 to 100 under this process id gets a file that is no database.
    // Whichever of these names the later server takes, a successful start shows that it did not
    // try to use the old content.
    for (int count = 1; count <= 100; ++count) {
        const fs::path file = fs::temp_directory_path() / ("devserver-" + std::to_string(::getpid()) + "-" +
                                                           std::to_string(count) + ".db");
        if (fs::exists(file)) continue;  // the fixture's own
        WriteFile(file, "not a database");
        left.push_back(file);
    }
    DevServer later(temp / "content");
    EXPECT_TRUE(later.Start(0)) << "the servers of this process so far stay under 100";
    later.Stop();
    // Only files written by this test are removed; the error_code overload keeps a file that is
    // already gone from throwing.
    for (const fs::path& file : left) {
        std::error_code ec;
        fs::remove(file, ec);
    }
}

// A process killed with its server running leaves its temporary database; the next server removes it, and
// keeps the files of processes still running.
TEST_F(DevServerTest, ATemporaryDatabaseLeftByAProcessNoLongerRunningIsRemoved) {
    // The child ends at once through _exit, which skips the exit handlers inherited from the test
    // process. Waiting for it below matters: until then the ended child still occupies its process
    // id.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const fs::path folder = fs::temp_directory_path();
    const std::string gone = "devserver-" + std::to_string(child) + "-1.db";
    const std::string running = "devserver-1-1.db";  // process 1 always runs
    // The database's -wal companion is left as well, so the clean-up has to take both files of the
    // ended process while it spares the one of process 1.
    for (const std::string& file : {gone, gone + "-wal", running}) WriteFile(folder / file, "left");
    DevServer later(temp / "content");
    ASSERT_TRUE(later.Start(0));
    later.Stop();
    EXPECT_FALSE(fs::exists(folder / gone));
    EXPECT_FALSE(fs::exists(folder / (gone + "-wal")));
    EXPECT_TRUE(fs::exists(folder / running));
    std::error_code ec;
    fs::remove(folder / running, ec);
}

}  // namespace

TEST_F(DevServerTest, ServesTheSocialDirectoryReadWholeAtTheStart) {
    struct Case {
        const char* name;
        const char* file;  // none: no file
        const char* served;
    };
    const Case cases[] = {
        {"none", nullptr, R"({"players":[]})"},
        {"broken", "{\"players\": 5}", R"({"players":[]})"},
        {"players",
         R"({"players": [{"id": "a", "name": "Ann", "picture": "v2-bundles/social/a.png", "friends": ["b", 3]},
                         {"name": "no id"}]})",
         R"({"players":[{"id":"a","name":"Ann","picture":"v2-bundles/social/a.png","friends":["b"]}]})"},
    };
    // Each case stops the server, replaces the file and starts again, since a change shows only
    // after a start. A missing or malformed directory is served as an empty list; in a readable
    // one the player without an id and the friend 3, which is not a string, are left out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Stop();
        fs::remove(temp / "content" / DevServer::kSocialFile);
        if (c.file) WriteFile(temp / "content" / DevServer::kSocialFile, c.file);
        ASSERT_TRUE(server.Start(0)) << "a broken directory does not stop the server";
        const auto result = Get("/v2/social");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->body, c.served);
    }
}
