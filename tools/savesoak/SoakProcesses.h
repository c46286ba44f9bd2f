#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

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

// A moment from now to `window` later, drawn from `random`.
inline std::chrono::steady_clock::time_point MomentWithin(std::chrono::steady_clock::duration window,
                                                          std::mt19937& random) {
    return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  window * std::uniform_real_distribution<>(0, 1)(random));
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

// How a run of the game's program ended.
struct GameEnd {
    bool killed = false;    // at the moment the log lines asked for
    bool timedOut = false;  // past the limit
};

// The game's program run with the (null-ended) command line in a child whose output and error streams go
// to a pipe; each log line goes to `onLine` as it comes, which may set the moment to kill the game. The run
// ends when the game ends, at that moment or `limit` after the start; the game is killed with SIGKILL.
inline GameEnd RunGame(
    const char* program, const std::vector<const char*>& command, std::chrono::steady_clock::duration limit,
    const std::function<void(const std::string&, std::optional<std::chrono::steady_clock::time_point>&)>&
        onLine) {
    using Clock = std::chrono::steady_clock;
    int fd = -1;
    const pid_t game = Fork(
        program,
        [&](int out) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            ::execvp(command[0], const_cast<char* const*>(command.data()));
            ::_exit(4);
        },
        fd);
    GameEnd end;
    const auto deadline = Clock::now() + limit;
    std::optional<Clock::time_point> killAt;
    std::string pending;
    for (;;) {
        const auto now = Clock::now();
        if (killAt && now >= *killAt) {
            end.killed = true;
            break;
        }
        if (now >= deadline) {
            end.timedOut = true;
            break;
        }
        const auto until = killAt ? std::min(*killAt, deadline) : deadline;
        pollfd in{fd, POLLIN, 0};
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
        if (::poll(&in, 1, static_cast<int>(wait) + 1) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) break;  // the game ended
        pending.append(buffer, static_cast<std::size_t>(got));
        for (auto at = pending.find('\n'); at != std::string::npos; at = pending.find('\n')) {
            const std::string line = pending.substr(0, at);
            pending.erase(0, at + 1);
            onLine(line, killAt);
        }
    }
    Kill(game);
    ::close(fd);
    return end;
}

}  // namespace Soak
