// Kill soak of the coins reward and the lives refill. The local content server runs in a child process. Each
// round the game runs headless against it in another and is killed with SIGKILL at a random moment after a
// tap (from the tap to a quarter past the longest grant seen after it):
//  - a reward round taps the update reward's chest (the reward raised with --set, or still pending from a
//    killed round, when the start screen offers it again); after it the save either still holds the reward
//    pending and the coins as before, or holds it granted and the coins grown by the reward, once;
//  - a refill round, with one heart left, taps the hearts (the kill counted from there) and the refill; after
//    it the save either holds the coins as before, or the coins less the price and the hearts full.
// The first reward round and the first refill round are not killed: both must grant, and give the reward and
// the price.
//
//   rewardsoak [KILLS] [SEED]      (100 kills by default; exit status 1 when any check failed)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/GameController.h"
#include "core/player_data/LocalStorage.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/Files.h"
#include "savesoak/SoakArguments.h"
#include "savesoak/SoakProcesses.h"
#include "savesoak/SoakSetup.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kRoundLimit = std::chrono::seconds(60);
constexpr const char* kGranted = "[x] UICoinsRewardPopup >> update: ";
constexpr const char* kPaid = "[x] GameController >> coins -";

struct Held {
    bool pending = false;
    int coins = 0;
    int hearts = 0;
};

std::optional<Held> HeldIn(const fs::path& data) {
    const auto bytes = Engine::Files::ReadBytes(data / StorageController::SAVE_FILENAME);
    const auto save = bytes ? LocalStorage::ReadSave(Engine::AsText(*bytes)) : nullptr;
    if (!save) return std::nullopt;
    ProgressData& progress = save->Block<ProgressData>();
    return Held{progress.isUpdateRewardWaiting, progress.Coins(), progress.Hearts};
}

std::string Describe(const Held& held) {
    return "coins " + std::to_string(held.coins) + ", hearts " + std::to_string(held.hearts) +
           (held.pending ? ", reward pending" : "");
}

struct Round {
    bool tapped = false;
    std::optional<Clock::duration> grantedAfter;  // from the tap to the grant's or the payment's log line
    int amount = 0;                               // the coins the line names
    bool killed = false;
    bool timedOut = false;
};

// The game headless with the arguments; killed `window` at most after the tap logged as `tapped` (at a moment
// drawn from `random`), else run to its end. `granted` starts the line naming the coins.
Round Play(const std::vector<std::string>& arguments, const std::string& tapped, const std::string& granted,
           std::optional<Clock::duration> window, std::mt19937& random) {
    std::vector<const char*> command{NORVANES_GAME};
    for (const std::string& argument : arguments) command.push_back(argument.c_str());
    command.push_back(nullptr);
    Round round;
    Clock::time_point tappedAt;
    const Soak::GameEnd end =
        Soak::RunGame("rewardsoak", command, kRoundLimit,
                      [&](const std::string& line, std::optional<Clock::time_point>& killAt) {
                          if (!round.tapped && line.find(tapped) != std::string::npos) {
                              round.tapped = true;
                              tappedAt = Clock::now();
                              if (window) killAt = Soak::MomentWithin(*window, random);
                          }
                          if (const auto at = line.find(granted); round.tapped && at != std::string::npos) {
                              round.amount = std::atoi(line.c_str() + at + granted.size());
                              round.grantedAfter = Clock::now() - tappedAt;
                          }
                      });
    round.killed = end.killed;
    round.timedOut = end.timedOut;
    return round;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = ReadSoakArguments(argc, argv, "rewardsoak");
    if (!arguments) return 2;
    Soak::SetUpGame(NORVANES_SOURCE_DIR "/content/resources");
    const fs::path folder =
        Soak::MakeFolderWithContent("rewardsoak", fs::path(NORVANES_BINARY_DIR) / "content");
    const fs::path data = folder / "data", content = folder / "content";

    std::mt19937 random(arguments->seed);
    int failures = 0, rewards = 0, refills = 0, killedInSequence = 0, refillsCut = 0;
    const auto fail = [&](int k, const std::string& what) {
        ++failures;
        std::fprintf(stderr, "rewardsoak: round %d: %s\n", k, what.c_str());
    };
    const auto started = Clock::now();
    const Soak::ServerProcess server = Soak::StartServer("rewardsoak", content, {});
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port) + "/";
    std::optional<Held> before;
    std::optional<int> reward, price;
    std::optional<Clock::duration> rewardWindow, refillWindow;
    bool lastWasRefill = true;
    int kills = 0;
    for (int k = 0; kills < arguments->kills || !price; ++k) {
        const bool pending = before && before->pending;
        const bool refill = !pending && !lastWasRefill && before && before->coins >= price.value_or(0);
        const bool kill = refill ? price.has_value() : reward.has_value();
        std::vector<std::string> command{"--headless", "--unpaced",          "--data",   data.string(),
                                         "--device",   "reward-soak-device", "--server", url};
        if (refill) {
            command.insert(command.end(), {"--set", "Hearts=1", "--tap", "Hearts", "--tap", "Refill"});
        } else {
            if (!pending) command.insert(command.end(), {"--set", "isUpdateRewardWaiting=true"});
            command.insert(command.end(), {"--tap", "Chest"});
        }
        const Round round = Play(command, refill ? "[x] norvanes >> tap Hearts" : "[x] norvanes >> tap Chest",
                                 refill ? kPaid : kGranted,
                                 kill ? (refill ? refillWindow : rewardWindow) : std::nullopt, random);
        kills += round.killed;
        lastWasRefill = refill;
        if (round.grantedAfter) {
            auto& window = refill ? refillWindow : rewardWindow;
            window = std::max(window.value_or(Clock::duration::zero()), *round.grantedAfter * 5 / 4);
            (refill ? price : reward) = round.amount;
        }
        if (round.timedOut) fail(k, "the game neither granted nor ended in time");
        const auto after = HeldIn(data);
        if (!after) {
            fail(k, "the save does not read");
            continue;
        }
        if (!before) {
            if (!round.grantedAfter || after->pending) fail(k, "the first reward round granted nothing");
        } else if (refill) {
            if (after->coins == before->coins) {
                if (!round.killed) fail(k, "a refill run to its end paid nothing");
                ++refillsCut;
            } else if (after->coins == before->coins - price.value_or(0) &&
                       after->hearts == GameController::kHeartsCap) {
                ++refills;
            } else {
                fail(k, Describe(*before) + " became " + Describe(*after) + " in a refill");
            }
        } else if (after->pending) {
            if (after->coins != before->coins) fail(k, "the coins changed with the reward pending");
            if (!round.killed) fail(k, "a reward run to its end granted nothing");
            ++killedInSequence;
        } else if (after->coins == before->coins + reward.value_or(-1)) {
            ++rewards;
        } else {
            fail(k, Describe(*before) + " became " + Describe(*after) + " with a reward of " +
                        std::to_string(reward.value_or(-1)));
        }
        before = after;
        if (k > 4 * arguments->kills + 10) {
            fail(k, "too few rounds were killed");
            break;
        }
    }
    Soak::Kill(server.pid);
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::error_code ec;
    fs::remove_all(folder, ec);
    std::printf(
        "rewardsoak: seed %u, %d kills in %.1f s; %d rewards and %d refills granted, %d rewards left pending "
        "and %d refills unpaid by a kill; failures %d\n",
        arguments->seed, kills, seconds, rewards, refills, killedInSequence, refillsCut, failures);
    return failures == 0 ? 0 : 1;
}
