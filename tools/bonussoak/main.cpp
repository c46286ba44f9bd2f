// Kill soak of the daily bonus. The local content server runs in a child process (its game server knows no
// signing key, so the game plays offline and its save stays its own). Each round the game runs headless
// against it in another, taps the daily board, then the claim button, and is killed with SIGKILL at a random
// moment of the claim (from the claim's tap to a quarter past the longest claim seen). The game's development
// build decides the daily bonus on the device clock; the clock is moved a day each round by stamping the last
// claim a day further back (--set dayBonus_LastSavedDay). After each round the save is read: either the daily
// bonus left it as it was, or its stamp is the round's time and the coins, a booster or the endless hearts
// grew by exactly the reward the game logged, once. The first round and a last one are not killed: both must
// claim.
//
//   bonussoak [KILLS] [SEED]      (100 kills by default; exit status 1 when any check failed)

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "economy/DailyBonusElement.h"
#include "savesoak/SoakArguments.h"
#include "savesoak/SoakProcesses.h"
#include "savesoak/SoakSetup.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How long a round may take, from the game's start to its end.
constexpr auto kRoundLimit = std::chrono::seconds(60);
constexpr std::int64_t kSecondsInDay = 24 * 60 * 60;
constexpr const char* kTapped = "[x] norvanes >> tap GetReward";
constexpr const char* kClaimed = " claimed: ";

// What the daily bonus grants, as the save keeps it.
struct Holdings {
    int coins = 0;
    std::array<int, 4> boosters{};  // by BoosterType
    bool endlessHearts = false;
    int endlessSeconds = 0;

    bool operator==(const Holdings&) const = default;
};

struct Held {
    int stamp = 0;
    Holdings holdings;
};

// The save in the data folder's file; none when there is none or it does not read.
std::optional<Held> HeldIn(const fs::path& data) {
    const auto save = Soak::SaveIn(data);
    if (!save) return std::nullopt;
    ProgressData& progress = save->Block<ProgressData>();
    Held held;
    held.stamp = progress.dayBonus_LastSavedDay;
    held.holdings.coins = progress.Coins();
    for (std::size_t i = 0; i < held.holdings.boosters.size(); ++i)
        held.holdings.boosters[i] = progress.GetBooster(static_cast<BoosterType>(i));
    held.holdings.endlessHearts = progress.dayBonus_IsEndlessHearts;
    held.holdings.endlessSeconds = progress.daysBonus_EndlessHearts_TimeInsSecondsBonus;
    return held;
}

std::string Describe(const Holdings& held) {
    std::string text = "coins " + std::to_string(held.coins) + ", boosters";
    for (const int count : held.boosters) text += " " + std::to_string(count);
    return text + ", endless hearts " +
           (held.endlessHearts ? std::to_string(held.endlessSeconds) + " s" : "off");
}

// The holdings with the reward granted; none for a name outside the table.
std::optional<Holdings> Granted(Holdings held, const std::string& name, int amount) {
    const DailyBonusRewardName* reward = FindDailyBonusReward(name);
    if (!reward) return std::nullopt;
    switch (reward->kind) {
        case RewardType::Coins:
            held.coins += amount;
            break;
        case RewardType::UnlimitedLives:
            held.endlessSeconds = (held.endlessHearts ? held.endlessSeconds : 0) + amount * 60;
            held.endlessHearts = true;
            break;
        default:
            held.boosters[static_cast<std::size_t>(reward->booster)] += amount;
    }
    return held;
}

// What a round's game logged, and how it ended.
struct Round {
    bool tapped = false;
    std::optional<Clock::duration> claimedAfter;  // from the claim's tap to the claim's log line
    std::string name;
    int amount = 0;
    bool killed = false;
    bool timedOut = false;
};

// The line's "pack P, day D claimed: NAME AMOUNT", when it is one.
void TakeLine(const std::string& line, Round& round, Clock::time_point tappedAt) {
    if (line.find(kTapped) != std::string::npos) round.tapped = true;
    const auto at = line.find(kClaimed);
    if (at == std::string::npos || line.find("UIDailyBonusNewPopup >> pack ") == std::string::npos) return;
    const std::string rest = line.substr(at + std::string(kClaimed).size());
    const auto space = rest.rfind(' ');
    if (space == std::string::npos) return;
    round.name = rest.substr(0, space);
    round.amount = std::atoi(rest.c_str() + space + 1);
    round.claimedAfter = Clock::now() - tappedAt;
}

// The game headless against the server at the port, its log lines unbuffered on the pipe, with the progress
// field assignment `set` when there is one; killed `window` at most after the claim's tap (at a moment drawn
// from `random`), run to its end without a window.
Round Play(const fs::path& data, int port, const std::string& set, std::optional<Clock::duration> window,
           std::mt19937& random) {
    const std::string server = "http://127.0.0.1:" + std::to_string(port) + "/";
    std::vector<const char*> command{NORVANES_GAME,  "--headless", "--unpaced",         "--data",
                                     data.c_str(),   "--device",   "bonus-soak-device", "--server",
                                     server.c_str(), "--tap",      "L1_DailyBoard",     "--tap",
                                     "GetReward"};
    if (!set.empty()) command.insert(command.end(), {"--set", set.c_str()});
    command.push_back(nullptr);
    Round round;
    Clock::time_point tappedAt;
    const Soak::GameEnd end =
        Soak::RunGame("bonussoak", command, kRoundLimit,
                      [&](const std::string& line, std::optional<Clock::time_point>& killAt) {
                          const bool wasTapped = round.tapped;
                          TakeLine(line, round, tappedAt);
                          if (round.tapped && !wasTapped) {
                              tappedAt = Clock::now();
                              if (window) killAt = Soak::MomentWithin(*window, random);
                          }
                      });
    round.killed = end.killed;
    round.timedOut = end.timedOut;
    return round;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = ReadSoakArguments(argc, argv, "bonussoak");
    if (!arguments) return 2;
    // The save is read with the built-in build settings' pass phrase, as the game's.
    Soak::SetUpGame(NORVANES_SOURCE_DIR "/content/resources");
    const fs::path folder =
        Soak::MakeFolderWithContent("bonussoak", fs::path(NORVANES_BINARY_DIR) / "content");
    const fs::path data = folder / "data", content = folder / "content";

    std::mt19937 random(arguments->seed);
    int failures = 0, claims = 0, claimsKilled = 0, cutInTheWrite = 0;
    const auto fail = [&](int k, const std::string& what) {
        ++failures;
        std::fprintf(stderr, "bonussoak: round %d: %s\n", k, what.c_str());
    };
    const auto deviceNow = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    std::optional<Held> before;
    int lastClaim = 0, claimRound = 0;      // the last claim's stamp and round
    std::optional<Clock::duration> window;  // a quarter longer than the longest claim seen
    const auto started = Clock::now();
    const Soak::ServerProcess server = Soak::StartServer("bonussoak", content, {});
    for (int k = 0; k <= arguments->kills + 1; ++k) {
        const bool kill = k > 0 && k <= arguments->kills;
        // A day since the last round: the last claim a day further back for each round since.
        const int moved = lastClaim - static_cast<int>(kSecondsInDay) * (k - claimRound);
        const std::string set = k > 0 ? "dayBonus_LastSavedDay=" + std::to_string(moved) : "";
        const std::int64_t from = deviceNow();
        const Round round = Play(data, server.port, set, kill ? window : std::nullopt, random);
        const std::int64_t to = deviceNow();
        if (round.claimedAfter)
            window = std::max(window.value_or(Clock::duration::zero()), *round.claimedAfter * 5 / 4);
        if (round.timedOut) fail(k, "the game neither claimed nor ended in time");

        const auto after = HeldIn(data);
        if (!after) {
            fail(k, "the save does not read");
            continue;
        }
        // The field is set and saved before the island starts, so a claim's save comes after it: a save
        // still stamped as before holds nothing of that round (a claim in the same second stamps the same).
        const bool unset = before && after->stamp == before->stamp && after->holdings == before->holdings;
        if (unset || (before && after->stamp == moved)) {
            // Killed before the claim's save, before or after the field was set.
            if (!(after->holdings == before->holdings))
                fail(k, "the rewards changed without the stamp: " + Describe(before->holdings) + " became " +
                            Describe(after->holdings));
            if (!round.killed) fail(k, "a run to its end claimed nothing");
            cutInTheWrite += round.claimedAfter.has_value();
        } else if (after->stamp < from || after->stamp > to) {
            fail(k, "the stamp " + std::to_string(after->stamp) + " is not of the claim's time");
        } else if (!round.claimedAfter) {
            fail(k, "the save was stamped without a claim");
        } else {
            ++claims;
            claimsKilled += round.killed;
            lastClaim = after->stamp;
            claimRound = k;
            // The first round has no save before it to compare with.
            const auto granted =
                before ? Granted(before->holdings, round.name, round.amount) : std::optional(after->holdings);
            if (!granted)
                fail(k, "the claim names an unknown reward: " + round.name);
            else if (!(after->holdings == *granted))
                fail(k,
                     "the save does not hold " + round.name + " " + std::to_string(round.amount) + " once");
        }
        before = after;
    }
    Soak::Kill(server.pid);
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();

    std::error_code ec;
    fs::remove_all(folder, ec);
    std::printf(
        "bonussoak: seed %u, %d kills in %.1f s; %d days claimed (%d in killed runs), %d claims "
        "logged but killed before their save; failures %d\n",
        arguments->seed, arguments->kills, seconds, claims, claimsKilled, cutInTheWrite, failures);
    return failures == 0 ? 0 : 1;
}
