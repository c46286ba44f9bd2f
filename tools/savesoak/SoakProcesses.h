#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "devserver/DevServer.h"

// The child processes of the kill soaks; a failure to make one ends the soak with status 2, naming it.
namespace Soak {

// A child running `child` with the write end of a pipe, then exiting; the parent gets the read end.
inline pid_t Fork(const char* program, const std::function<void(int)>& child, int& readEnd) {
    int fds[2];
    if (::pipe(fds) != 0) {
        std::perror((std::string(program) + ": pipe").c_str());
        std::exit(2);
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror((std::string(program) + ": fork").c_str());
        std::exit(2);
    }
    if (pid == 0) {
        ::close(fds[0]);
        child(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    readEnd = fds[0];
    return pid;
}

// SIGKILL, then waits for the child's end.
inline void Kill(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

struct ServerProcess {
    pid_t pid = 0;
    int port = 0;
};

// A child serving the content folder and the game server with these options on a free loopback port until
// it is killed.
inline ServerProcess StartServer(const char* program, const std::filesystem::path& content,
                                 const GameServerOptions& options) {
    int fd = -1;
    ServerProcess server;
    server.pid = Fork(
        program,
        [&](int out) {
            DevServer devServer(content, options);
            if (!devServer.Start(0)) ::_exit(5);
            const std::int64_t port = devServer.port();
            if (::write(out, &port, sizeof port) != sizeof port) ::_exit(3);
            for (;;) ::pause();
        },
        fd);
    std::int64_t port = 0;
    if (::read(fd, &port, sizeof port) != sizeof port) {
        std::fprintf(stderr, "%s: the server did not start\n", program);
        std::exit(2);
    }
    ::close(fd);
    server.port = static_cast<int>(port);
    return server;
}

}  // namespace Soak
