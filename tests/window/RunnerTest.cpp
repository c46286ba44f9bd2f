#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace {

// The game's runner as a person starts it, its standard output and error in one pipe.
struct RunnerRun {
    int exitCode = -1;
    std::string output;
};

// DISPLAY names a display that no server has.
std::string DeadDisplay() {
    for (int n = 4000;; ++n)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) return ":" + std::to_string(n);
}

RunnerRun RunGame(std::vector<std::string> args, const std::string& display) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") ||
            entry.starts_with("SDL_VIDEODRIVER="))
            continue;
        environment.push_back(entry);
    }
    environment.push_back("DISPLAY=" + display);
    args.insert(args.begin(), NORVANES_RUNNER);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    RunnerRun run;
    int fds[2];
    if (::pipe(fds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, NORVANES_RUNNER, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return run;
    }
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class RunnerTest : public ::testing::Test {
protected:
    // A short unpaced run on a data folder of its own, against a server that is not there.
    std::vector<std::string> Args(std::vector<std::string> more) const {
        std::vector<std::string> args = {
            "--data", data.Path().string(), "--server", "http://127.0.0.1:9/", "--frames",
            "300",    "--unpaced"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    TestSupport::TempDir data;
};

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(RunnerTest, WindowWithoutADisplayEndsWithAClearError) {
    const RunnerRun run = RunGame(Args({"--window"}), DeadDisplay());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(Count(run.output, "[x] norvanes >> --window: no display"), 1u) << run.output;
    EXPECT_EQ(Count(run.output, "started, data folder"), 0u) << run.output;
}

TEST_F(RunnerTest, WindowIfDisplayWithoutOneSaysSoOnceAndRunsHeadless) {
    const RunnerRun run = RunGame(Args({"--window=auto"}), DeadDisplay());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "no display"), 1u) << run.output;
    EXPECT_EQ(Count(run.output, "running headless"), 1u) << run.output;
    // Headless, the runner accepts the consent as the player's tap would.
    EXPECT_EQ(Count(run.output, "accepting the privacy policy in the built-in consent window"), 1u)
        << run.output;
}

// Piped, the log's lines come as they are written: in order with the errors between them.
TEST_F(RunnerTest, ThePipedLogComesInOrderWithTheErrors) {
    const RunnerRun run = RunGame(Args({"--headless"}), DeadDisplay());
    const std::size_t started = run.output.find("[x] norvanes >> started, data folder");
    const std::size_t failed = run.output.find("the native consent dialog failed");
    const std::size_t accepted = run.output.find("[x] UIPrivacyPolicyPopup >> privacy policy accepted");
    ASSERT_NE(accepted, std::string::npos) << run.output;
    ASSERT_NE(failed, std::string::npos) << run.output;
    EXPECT_LT(started, failed) << run.output;
    EXPECT_LT(failed, accepted) << run.output;
}

}  // namespace
