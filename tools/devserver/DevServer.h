#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// The local content server on a loopback port, serving from a content folder laid out as the packer writes
// it:
//   GET /v2/bundles/<platform>/<major>   (also with "//" after "bundles")  v2/bundles/<platform>/<major>.json
//   GET /v2-bundles/<path>                                                 v2-bundles/<path>
// Paths that would leave the content folder are refused.
class DevServer {
public:
    explicit DevServer(std::filesystem::path contentFolder);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds 127.0.0.1 at `port` (0 picks a free one) and serves from a background thread. False when the
    // port cannot be bound or the server already runs.
    bool Start(int port = 0);
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;

    // Test switch: bundle files go out with their whole length announced, but the connection closes after
    // half of the bytes.
    void SetTruncateBundles(bool truncate) { truncate_ = truncate; }

private:
    void AddRoutes();

    std::filesystem::path content_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> truncate_{false};
};
