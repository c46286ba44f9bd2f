#include "devserver/DevServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include "engine/Files.h"

namespace fs = std::filesystem;

namespace {

// `relative` as a file inside `root`; empty when it has empty, "." or ".." segments or leaves the root.
fs::path InsideFolder(const fs::path& root, const std::string& relative) {
    if (relative.empty() || relative.find('\\') != std::string::npos) return {};
    std::istringstream parts(relative);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return {};
    if (relative.back() == '/') return {};
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    const fs::path file = fs::weakly_canonical(root / relative, ec);
    if (ec) return {};
    const auto [end, unused] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    return end == base.end() ? file : fs::path();
}

bool ReadFile(const fs::path& file, std::string& bytes) {
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) return false;
    std::string error;  // given, so that the server's threads never write to the engine log
    auto text = Engine::Files::ReadText(file, &error);
    if (!text) return false;
    bytes = std::move(*text);
    return true;
}

}  // namespace

DevServer::DevServer(fs::path contentFolder) : content_(std::move(contentFolder)) {}

DevServer::~DevServer() {
    Stop();
}

bool DevServer::Start(int port) {
    if (server_) return false;
    server_ = std::make_unique<httplib::Server>();
    AddRoutes();
    // httplib's default sets SO_REUSEPORT, which would let a second server share a port in use.
    int listener = -1;
    server_->set_socket_options([&listener](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listener = socket;
    });
    if (port == 0)
        port_ = server_->bind_to_any_port("127.0.0.1");
    else
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    if (port_ <= 0) {
        server_.reset();
        port_ = 0;
        return false;
    }
    // httplib listens with a backlog of 5: a burst of parallel downloads would wait for the clients' SYN
    // retries (a second each). Listening again on the socket only raises the backlog.
    ::listen(listener, SOMAXCONN);
    thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    // Stop only takes effect once the loop runs.
    while (!server_->is_running()) std::this_thread::yield();
    return true;
}

void DevServer::Stop() {
    if (!server_) return;
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    port_ = 0;
}

std::string DevServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void DevServer::AddRoutes() {
    // The server's clock in milliseconds; a content folder with "v2/gettime.json" answers with that file.
    server_->Get("/v2/gettime", [this](const httplib::Request&, httplib::Response& res) {
        std::string bytes;
        if (!ReadFile(InsideFolder(content_, "v2/gettime.json"), bytes)) {
            const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            bytes = "{\"data\":" + std::to_string(now.count()) + "}";
        }
        res.set_content(bytes, "application/json");
    });

    server_->Get(
        R"(/v2/bundles/+([a-z0-9_]+)/([0-9]+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::string bytes;
            const auto file = InsideFolder(
                content_, "v2/bundles/" + req.matches[1].str() + "/" + req.matches[2].str() + ".json");
            if (!ReadFile(file, bytes)) {
                res.status = 404;
                return;
            }
            res.set_content(bytes, "application/json");
        });

    server_->Get(R"(/v2-bundles/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        auto bytes = std::make_shared<std::string>();
        const auto file = InsideFolder(content_, "v2-bundles/" + req.matches[1].str());
        if (file.empty()) {
            res.status = 400;
            return;
        }
        if (!ReadFile(file, *bytes)) {
            res.status = 404;
            return;
        }
        if (!truncate_) {
            res.set_content(*bytes, "application/octet-stream");
            return;
        }
        res.set_content_provider(bytes->size(), "application/octet-stream",
                                 [bytes](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == 0) sink.write(bytes->data(), bytes->size() / 2);
                                     return false;
                                 });
    });
}
