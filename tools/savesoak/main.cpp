// Crash soak of the save. A child process rewrites the save file over and over, telling the parent through a
// pipe when each write starts and when it has finished; the parent kills it with SIGKILL at a random moment,
// then checks that the save reads back whole and is no older than the last write the child reported
// finished (and no newer than the last one it started). The next child goes on from the save it finds, in
// the same data folder.
//
//   savesoak [KILLS] [SEED]      (100 kills by default; exit status 1 when any check failed)

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "core/player_data/LocalStorage.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// The latest moment a kill may come, from the fork: several writes (each waits for the disk twice).
constexpr auto kMaxDelay = std::chrono::microseconds(100000);

std::filesystem::path SaveFile() {
    return Engine::Application::PersistentDataPath() / StorageController::SAVE_FILENAME;
}

// The save in the data folder; null when there is none or it does not read.
std::shared_ptr<SaveUserData> ReadSaveFile() {
    const auto bytes = Engine::Files::ReadBytes(SaveFile());
    return bytes ? LocalStorage::ReadSave(Engine::AsText(*bytes)) : nullptr;
}

void Report(int fd, std::int64_t message) {
    if (::write(fd, &message, sizeof message) != sizeof message) ::_exit(3);
}

// The child: numbers its writes in the save time, going on from the save it finds. -n: write n starts;
// n: write n has finished.
[[noreturn]] void WriteUntilKilled(int fd) {
    LocalStorage storage;
    std::shared_ptr<SaveUserData> save = ReadSaveFile();
    if (!save) save = std::make_shared<SaveUserData>();
    for (std::int64_t n = save->progressData.SaveTime + 1;; ++n) {
        Report(fd, -n);
        save->progressData.SaveTime = static_cast<int>(n);
        save->progressData.BubblesLevel = static_cast<int>(n % 997);  // the size changes too
        if (!storage.WriteLocalSaves(*save)) ::_exit(4);
        Report(fd, n);
    }
}

struct Figures {
    int kills = 0;
    std::int64_t writes = 0;    // finished writes over all children
    int beforeFirstWrite = 0;   // kills before a child finished any write
    int duringWrite = 0;        // kills between the start and the end of a write
    int inFlightWriteKept = 0;  // of those, the file held the write that was cut short
    int failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 100;
    const unsigned seed =
        argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : std::random_device{}();
    if (kills <= 0) {
        std::fprintf(stderr, "usage: savesoak [KILLS] [SEED]\n");
        return 2;
    }
    Engine::Debug::SetConsoleOutput(false);
    Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
    std::string folder = (std::filesystem::temp_directory_path() / "norvanes_soak_XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::perror("savesoak: mkdtemp");
        return 2;
    }
    Engine::Application::SetPersistentDataPath(folder);
    if (!Constants::PP()) {
        std::fprintf(stderr, "savesoak: the build settings give no pass phrase\n");
        return 2;
    }

    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, kMaxDelay.count());
    Figures figures;
    std::int64_t previousHeld = 0;  // what the file held after the kill before
    const auto started = std::chrono::steady_clock::now();
    for (int k = 0; k < kills; ++k) {
        int fds[2];
        if (::pipe(fds) != 0) {
            std::perror("savesoak: pipe");
            return 2;
        }
        const pid_t child = ::fork();
        if (child < 0) {
            std::perror("savesoak: fork");
            return 2;
        }
        if (child == 0) {
            ::close(fds[0]);
            WriteUntilKilled(fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        std::int64_t lastStarted = 0, lastFinished = 0, message = 0;
        while (::read(fds[0], &message, sizeof message) == sizeof message) {
            if (message < 0)
                lastStarted = -message;
            else
                lastFinished = message;
            figures.writes += message > 0;
        }
        ::close(fds[0]);
        ++figures.kills;

        const auto fail = [&](const std::string& what) {
            ++figures.failures;
            std::fprintf(stderr, "savesoak: kill %d: %s (last write started %lld, finished %lld)\n", k + 1,
                         what.c_str(), static_cast<long long>(lastStarted),
                         static_cast<long long>(lastFinished));
        };
        if (!WIFSIGNALED(status)) {
            fail("the writer ended before the kill, status " + std::to_string(status));
            continue;
        }
        if (lastFinished == 0) ++figures.beforeFirstWrite;
        const bool cut = lastStarted > lastFinished;
        figures.duringWrite += cut;
        std::error_code ec;
        if (!std::filesystem::exists(SaveFile(), ec)) {
            if (lastFinished > 0 || previousHeld > 0) fail("the save file is gone");
            continue;
        }
        const auto save = ReadSaveFile();
        if (!save) {
            fail("the save does not read back");
            continue;
        }
        const std::int64_t held = save->progressData.SaveTime;
        if (held < lastFinished || held < previousHeld)
            fail("the save holds the older write " + std::to_string(held));
        previousHeld = held;
        if (held > lastStarted && lastStarted > 0)
            fail("the save holds a write never started: " + std::to_string(held));
        figures.inFlightWriteKept += cut && held == lastStarted;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::size_t leftovers = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        leftovers += entry.path().filename() != StorageController::SAVE_FILENAME;
    std::filesystem::remove_all(folder, ec);

    std::printf("savesoak: seed %u, %d kills in %.1f s, %lld writes finished\n", seed, figures.kills, seconds,
                static_cast<long long>(figures.writes));
    std::printf(
        "savesoak: kills before the first write %d, during a write %d (the cut write was kept %d times, "
        "the one before it %d times)\n",
        figures.beforeFirstWrite, figures.duringWrite, figures.inFlightWriteKept,
        figures.duringWrite - figures.inFlightWriteKept);
    std::printf("savesoak: other files left in the data folder %zu, failures %d\n", leftovers,
                figures.failures);
    return figures.failures == 0 ? 0 : 1;
}
