// Crash soak of the save. A child process starts as the game does (reading the save, or the previous
// generation when the save does not read), tells the parent through a pipe what it read, then rewrites the
// save over and over, telling when each write starts and when it has finished; the parent kills it with
// SIGKILL at a random moment, checks that the files still hold the last finished write or the one before it,
// damages the save file at random (cut, a bit flipped, zero-filled, emptied, other bytes), and checks that
// the next child starts from what the files hold by that order: never a new save while a good generation
// exists. Each write is numbered one above the save it goes on from, so the one before write n is n - 1. A
// write is one change of two steps, each saving, inside a deferred save: the files never hold half of it.
//
//   savesoak [KILLS] [SEED]      (100 kills by default; exit status 1 when any check failed)

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "app/Modules.h"
#include "core/player_data/LocalStorage.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "savesoak/SoakArguments.h"

namespace {

// The latest moment a kill may come, from the fork: several writes (each waits for the disk twice).
constexpr auto kMaxDelay = std::chrono::microseconds(100000);

std::filesystem::path DataFile(const char* name) {
    return Engine::Application::PersistentDataPath() / name;
}

// The two steps of change n.
int FirstStep(std::int64_t n) {
    return static_cast<int>(n % 997);  // the size changes too
}
int SecondStep(std::int64_t n) {
    return static_cast<int>(n % 991);
}

std::shared_ptr<SaveUserData> ReadHeld(const char* name) {
    const auto bytes = Engine::Files::ReadBytes(DataFile(name));
    return bytes ? LocalStorage::ReadSave(Engine::AsText(*bytes)) : nullptr;
}

// The number of the save in the file; none when there is none or it does not read.
std::optional<std::int64_t> Held(const char* name) {
    const auto save = ReadHeld(name);
    if (!save) return std::nullopt;
    return save->Block<ProgressData>().SaveTime;
}

// The save in the file holds both steps of its change; a new save (number 0) holds none.
bool Whole(const char* name) {
    const auto save = ReadHeld(name);
    if (!save) return true;
    const ProgressData& progress = save->Block<ProgressData>();
    return progress.SaveTime == 0 || (progress.BubblesLevel == FirstStep(progress.SaveTime) &&
                                      progress.WinningStreak == SecondStep(progress.SaveTime));
}

void Report(int fd, std::int64_t message) {
    if (::write(fd, &message, sizeof message) != sizeof message) ::_exit(3);
}

// The child: reports the number of the save the start read (a new save is 0: the clock stands at 0), then
// -n when write n starts and n when it has finished. The save stamps write n with the clock, set to n.
[[noreturn]] void WriteUntilKilled(int fd) {
    const auto clock = std::make_shared<Engine::FakeClock>(0);
    Engine::DeviceClock::Set(clock);
    StorageController storage;
    ProgressData& progress = *storage.Progress();
    Report(fd, progress.SaveTime);
    for (std::int64_t n = progress.SaveTime + 1;; ++n) {
        Report(fd, -n);
        clock->SetUnixSeconds(n);
        {
            StorageController::DeferredSave change(storage);
            progress.BubblesLevel = FirstStep(n);
            storage.SaveAll();
            progress.WinningStreak = SecondStep(n);
            storage.SaveAll();
        }
        Report(fd, n);
    }
}

// Damages the save file at rest; false when there is none.
bool Damage(std::mt19937& random) {
    const auto path = DataFile(StorageController::SAVE_FILENAME);
    auto bytes = Engine::Files::ReadBytes(path);
    if (!bytes || bytes->empty()) return false;
    const auto below = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    switch (below(5)) {
        case 0:
            bytes->resize(below(bytes->size()));
            break;
        case 1:
            (*bytes)[below(bytes->size())] ^= static_cast<std::uint8_t>(1u << below(8));
            break;
        case 2:
            std::fill(bytes->begin(), bytes->end(), std::uint8_t{0});
            break;
        case 3:
            bytes->clear();
            break;
        default:
            for (auto& byte : *bytes) byte = static_cast<std::uint8_t>(below(256));
    }
    return Engine::Files::DurableReplace(path, *bytes);
}

struct Figures {
    int kills = 0;
    std::int64_t writes = 0;   // finished writes over all children
    int beforeStart = 0;       // kills before a child reported what it read
    int beforeFirstWrite = 0;  // kills before a child finished any write
    int duringWrite = 0;       // kills between the start and the end of a write
    int cutWriteKept = 0;      // of those, the file held the write that was cut short
    int damaged = 0;           // save files damaged between runs
    int previousRead = 0;      // starts that read the previous generation
    int saveFileMissing = 0;   // of those, the save file was gone (a kill between the renames of a write)
    int newSaves = 0;          // starts with nothing readable (only before any write finished)
    int failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = ReadSoakArguments(argc, argv, "savesoak");
    if (!arguments) return 2;
    const int kills = arguments->kills;
    const unsigned seed = arguments->seed;
    Engine::Debug::SetConsoleOutput(false);
    GameModule::Install(Game::Modules());  // the save's blocks
    Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
    Engine::DeviceClock::Set(std::make_shared<Engine::FakeClock>(0));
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
    std::int64_t lastFinished = 0;  // over all children so far
    const auto started = std::chrono::steady_clock::now();
    for (int k = 0; k < kills; ++k) {
        // What the start must read: the save file, else the previous generation, else a new save.
        const auto current = Held(StorageController::SAVE_FILENAME);
        const auto previous = Held(StorageController::SAVE_FILENAME_PREVIOUS);
        const std::optional<std::int64_t> expected = current ? current : previous;
        const bool missing = !Engine::Files::Exists(DataFile(StorageController::SAVE_FILENAME));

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

        std::optional<std::int64_t> read;
        std::int64_t lastStarted = 0, finished = 0, message = 0;
        while (::read(fds[0], &message, sizeof message) == sizeof message) {
            if (!read) {
                read = message;
            } else if (message < 0) {
                lastStarted = -message;
            } else {
                finished = message;
                ++figures.writes;
            }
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
        if (!read) {
            ++figures.beforeStart;
        } else {
            if (!expected) ++figures.newSaves;
            figures.previousRead += !current && previous;
            figures.saveFileMissing += !current && previous && missing;
            if (!expected && lastFinished > 0) fail("a new save while a generation was written");
            if (*read != expected.value_or(0))
                fail("the start read " + std::to_string(*read) + ", the files hold " +
                     std::to_string(expected.value_or(0)));
        }
        if (finished > 0) lastFinished = finished;
        if (finished == 0) ++figures.beforeFirstWrite;
        const bool cut = lastStarted > finished;
        figures.duringWrite += cut;

        // The files hold the last finished write (or the cut one, when it landed), or the one before it.
        if (lastFinished > 0) {
            const auto held = Held(StorageController::SAVE_FILENAME);
            const auto kept = Held(StorageController::SAVE_FILENAME_PREVIOUS);
            const bool cutLanded = cut && held == lastStarted;
            const bool heldFits = held && (*held == lastFinished || cutLanded);
            const bool keptFits = kept && (*kept == lastFinished || *kept == lastFinished - 1);
            if (!heldFits && (held || !keptFits))
                fail("the files hold " + (held ? std::to_string(*held) : std::string("nothing")) + " and " +
                     (kept ? std::to_string(*kept) : std::string("nothing")));
            for (const char* name :
                 {StorageController::SAVE_FILENAME, StorageController::SAVE_FILENAME_PREVIOUS})
                if (!Whole(name)) fail(std::string(name) + " holds half a change");
            // A cut write that landed is whole: the next writes go on from it.
            if (cutLanded) lastFinished = lastStarted;
            figures.cutWriteKept += cutLanded;
        }
        if (std::bernoulli_distribution(1.0 / 3)(random) && Damage(random)) ++figures.damaged;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::printf("savesoak: seed %u, %d kills in %.1f s, %lld writes finished\n", seed, figures.kills, seconds,
                static_cast<long long>(figures.writes));
    std::printf(
        "savesoak: kills before the start read %d, before the first write %d, during a write %d (the cut "
        "write "
        "was kept %d times); save files damaged %d, starts from the previous generation %d (the save file "
        "missing %d times), new saves %d; failures %d\n",
        figures.beforeStart, figures.beforeFirstWrite, figures.duringWrite, figures.cutWriteKept,
        figures.damaged, figures.previousRead, figures.saveFileMissing, figures.newSaves, figures.failures);
    return figures.failures == 0 ? 0 : 1;
}
