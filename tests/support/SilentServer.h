#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

namespace detail {

// A TCP socket bound to a free loopback port; -1 when that fails.
inline int BindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace detail

// A loopback server that takes connections and never answers: requests to it stall with no progress.
class SilentServer {
public:
    SilentServer() {
        fd_ = detail::BindLoopback(port_);
        if (fd_ < 0 || ::listen(fd_, 64) != 0) throw std::runtime_error("SilentServer cannot listen");
    }
    ~SilentServer() { ::close(fd_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A loopback server whose reply to every request the test hands out a few bytes at a time: a 200 with the
// announced Content-Length, or without one (the body then runs until the connection closes).
class FeedServer {
public:
    // announcedLength 0: no Content-Length.
    explicit FeedServer(std::size_t announcedLength) : announced_(announcedLength) {
        fd_ = detail::BindLoopback(port_);
        if (fd_ < 0 || ::listen(fd_, 64) != 0 || ::fcntl(fd_, F_SETFL, O_NONBLOCK) != 0)
            throw std::runtime_error("FeedServer cannot listen");
    }
    ~FeedServer() {
        for (const int client : clients_) ::close(client);
        ::close(fd_);
    }
    FeedServer(const FeedServer&) = delete;
    FeedServer& operator=(const FeedServer&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // Takes the connections that came, drops what they sent and writes `bytes` more body bytes to each
    // (the reply's head first); a connection the client closed is left.
    void Feed(std::size_t bytes) {
        for (int client; (client = ::accept(fd_, nullptr, nullptr)) >= 0;) {
            ::fcntl(client, F_SETFL, O_NONBLOCK);
            const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n" +
                                     (announced_ ? "Content-Length: " + std::to_string(announced_) + "\r\n"
                                                 : std::string("Connection: close\r\n")) +
                                     "\r\n";
            ::send(client, head.data(), head.size(), MSG_NOSIGNAL);
            clients_.push_back(client);
        }
        char drop[4096];
        const std::string body(bytes, 'x');
        for (const int client : clients_) {
            while (::recv(client, drop, sizeof drop, 0) > 0) {
            }
            if (!body.empty()) ::send(client, body.data(), body.size(), MSG_NOSIGNAL);
        }
    }

private:
    std::size_t announced_;
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> clients_;
};

// A loopback address where nothing listens, so connections are refused at once. Its port stays bound (never
// listening) for the run, so a server of another test started meanwhile cannot take it and answer.
inline std::string UnusedLoopbackUrl() {
    static const int port = [] {
        int bound = 0;
        if (detail::BindLoopback(bound) < 0) throw std::runtime_error("No free loopback port");
        return bound;
    }();
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

}  // namespace TestSupport
