/*
 * Runs a small HTTP server on its own thread so tests can inspect exactly what a client sent. The
 * constructor binds and listens before starting the thread, so BaseUrl can be used as soon as the
 * object exists. Connections are handled one at a time: read, recorded, answered, closed. The
 * request list is shared with the test's thread under a mutex.
 */
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/SilentServer.h"

namespace TestSupport {

// A loopback server that keeps each request as the bytes that arrived (header order included) and answers
// every one with the same reply and status, then closes the connection.
class RecordingServer {
public:
    explicit RecordingServer(std::string reply = R"({"status":"ok"})", std::string status = "200 OK")
        : reply_(std::move(reply)), status_(std::move(status)) {
        fd_ = detail::BindLoopback(port_);
        if (fd_ < 0 || ::listen(fd_, 16) != 0) throw std::runtime_error("RecordingServer cannot listen");
        // Started in the constructor body, when all members, including the mutex and list declared
        // after thread_, are already constructed.
        thread_ = std::thread([this] { Serve(); });
    }
    ~RecordingServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        // Shutting the listening socket down makes the blocked accept fail, which ends Serve;
        // without that this join would wait forever.
        thread_.join();
    }
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        for (;;) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            {
                std::lock_guard lock(mutex_);
                // Stored before the answer is written, so a client that has its reply will find
                // its request in Requests(). The lock is held while reading, so Requests() waits
                // for a request that is still arriving.
                requests_.push_back(Read(client));
            }
            const std::string answer =
                "HTTP/1.1 " + status_ +
                "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(reply_.size()) +
                "\r\nConnection: close\r\n\r\n" + reply_;
            (void)!::write(client, answer.data(), answer.size());
            ::close(client);
        }
    }
    // The head and as many body bytes as its Content-Length announces.
    static std::string Read(int client) {
        std::string data;
        char buffer[4096];
        for (;;) {
            const auto end = data.find("\r\n\r\n");
            if (end != std::string::npos) {
                std::size_t length = 0;
                // Only a match inside the head counts, so the same text in a body is ignored; 16
                // is the length of "Content-Length: ".
                if (const auto at = data.find("Content-Length: "); at != std::string::npos && at < end)
                    length = std::strtoul(data.c_str() + at + 16, nullptr, 10);
                // With the blank line found at 100 and a length of 20, the request is whole at 124
                // bytes.
                if (data.size() >= end + 4 + length) return data;
            }
            const auto got = ::read(client, buffer, sizeof buffer);
            // When the peer closes or the read fails, whatever has arrived is recorded as it
            // stands.
            if (got <= 0) return data;
            data.append(buffer, static_cast<std::size_t>(got));
        }
    }

    std::string reply_;
    std::string status_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace TestSupport
