#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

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

// A loopback address where nothing listens, so connections are refused at once.
inline std::string UnusedLoopbackUrl() {
    int port = 0;
    const int fd = detail::BindLoopback(port);
    if (fd < 0) throw std::runtime_error("No free loopback port");
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

}  // namespace TestSupport
