// Kill soak of the coins offers. The local content server runs in a child process (its game server knows no
// signing key, so the game plays offline and its save stays its own). A first run against it without offers
// makes the save every round starts from. The server then serves one timed coins offer (boosters for coins),
// its offers reply held until the game's island is up, so that the game opens the offer by itself on the
// island when its payment system starts; the runner taps its buy button and the game is killed with SIGKILL
// at a random moment of the purchase (from the buy's tap to a quarter past the longest purchase seen). After
// each round the save is read: it holds either the coins and boosters it started with, or the price spent and
// every reward granted, once. The first round and a last one are not killed: both must buy.
//
//   offersoak [KILLS] [SEED]      (100 kills by default; exit status 1 when any check failed)

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/model/BoosterType.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "savesoak/SoakArguments.h"
#include "savesoak/SoakProcesses.h"
#include "savesoak/SoakSetup.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How long a round may take, from the game's start to its end.
constexpr auto kRoundLimit = std::chrono::seconds(60);
constexpr const char* kIslandUp = "[x] norvanes >> the island is up";
constexpr const char* kTapped = "[x] norvanes >> tap Buy";
constexpr const char* kBought = "[x] GameSpecialOffer >> soak_barrel bought for ";
constexpr const char* kOffersFile = "server/offers.json";

// The offer the server serves, and what buying it moves.
constexpr int kPrice = 100;
constexpr const char* kOffers = R"({"segments": [], "list": [
  {"id": "soak_barrel", "type": "coins", "asset": "offer_coins", "sublocation": "0,packs", "percent": 50,
   "priority": 1, "price": "100", "previousPrice": "200", "endsIn": 86400,
   "rewards": [{"id": "BoosterNorvanesBolt", "amount": 2}, {"id": "BoosterDragonBreath", "amount": 1}]}]})";
constexpr std::array<std::pair<BoosterType, int>, 2> kRewards{
    {{BoosterType::NorvanesBolt, 2}, {BoosterType::DragonsBreath, 1}}};

// What the offer moves, as the save keeps it.
struct Holdings {
    int coins = 0;
    std::array<int, 4> boosters{};  // by BoosterType

    bool operator==(const Holdings&) const = default;
};

// The save in the data folder's file; none when there is none or it does not read.
std::optional<Holdings> HeldIn(const fs::path& data) {
    const auto save = Soak::SaveIn(data);
    if (!save) return std::nullopt;
    ProgressData& progress = save->Block<ProgressData>();
    Holdings held;
    held.coins = progress.Coins();
    for (std::size_t i = 0; i < held.boosters.size(); ++i)
        held.boosters[i] = progress.GetBooster(static_cast<BoosterType>(i));
    return held;
}

Holdings Bought(Holdings held) {
    held.coins -= kPrice;
    for (const auto& [type, amount] : kRewards) held.boosters[static_cast<std::size_t>(type)] += amount;
    return held;
}

std::string Describe(const Holdings& held) {
    std::string text = "coins " + std::to_string(held.coins) + ", boosters";
    for (const int count : held.boosters) text += " " + std::to_string(count);
    return text;
}

bool WriteOffers(const fs::path& content, const std::string& text) {
    std::ofstream out(content / kOffersFile, std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// The server in a child with every offers reply held until the parent writes a byte to `release`.
struct HoldingServer {
    Soak::ServerProcess process;
    int release = -1;
};

HoldingServer StartHoldingServer(const fs::path& content) {
    int control[2];
    if (::pipe(control) != 0) {
        std::perror("offersoak: pipe");
        std::exit(2);
    }
    HoldingServer server;
    int fd = -1;
    server.process.pid = Soak::Fork(
        "offersoak",
        [&](int out) {
            ::close(control[1]);
            DevServer devServer(content, {});
            if (!devServer.Start(0)) ::_exit(5);
            devServer.Script("offers.list", DevServer::ScriptedReply(DevServer::ScriptedReply::Kind::Hold),
                             true);
            const std::int64_t port = devServer.port();
            if (::write(out, &port, sizeof port) != sizeof port) ::_exit(3);
            char byte = 0;
            while (::read(control[0], &byte, 1) == 1) devServer.ReleaseHeld();
            for (;;) ::pause();
        },
        fd);
    ::close(control[0]);
    std::int64_t port = 0;
    if (::read(fd, &port, sizeof port) != sizeof port) {
        std::fprintf(stderr, "offersoak: the server did not start\n");
        std::exit(2);
    }
    ::close(fd);
    server.process.port = static_cast<int>(port);
    server.release = control[1];
    return server;
}

// What a round's game logged, and how it ended.
struct Round {
    bool tapped = false;
    std::optional<Clock::duration> boughtAfter;  // from the buy's tap to the purchase's log line
    bool killed = false;
    bool timedOut = false;
};

// The game headless against the server at the port, its log lines unbuffered on the pipe, tapping the buy
// button when `tap`; killed `window` at most after that tap (at a moment drawn from `random`), run to its end
// without a window. From the island's start to the tap every log line writes a byte to `release` (when set).
Round Play(const fs::path& data, int port, bool tap, std::optional<Clock::duration> window,
           std::mt19937& random, int release = -1) {
    const std::string server = "http://127.0.0.1:" + std::to_string(port) + "/";
    std::vector<const char*> command{NORVANES_GAME, "--headless", "--unpaced", "--data",      data.c_str(),
                                     "--device",    "offer-soak", "--server",  server.c_str()};
    if (tap) command.insert(command.end(), {"--tap", "Buy"});
    command.push_back(nullptr);
    Round round;
    Clock::time_point tappedAt;
    bool islandUp = false;
    const Soak::GameEnd end =
        Soak::RunGame("offersoak", command, kRoundLimit,
                      [&](const std::string& line, std::optional<Clock::time_point>& killAt) {
                          islandUp = islandUp || line.find(kIslandUp) != std::string::npos;
                          if (release >= 0 && islandUp && !round.tapped && ::write(release, "r", 1) != 1)
                              std::perror("offersoak: release");
                          if (!round.tapped && line.find(kTapped) != std::string::npos) {
                              round.tapped = true;
                              tappedAt = Clock::now();
                              if (window) killAt = Soak::MomentWithin(*window, random);
                          }
                          if (round.tapped && line.find(kBought) != std::string::npos)
                              round.boughtAfter = Clock::now() - tappedAt;
                      });
    round.killed = end.killed;
    round.timedOut = end.timedOut;
    return round;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = ReadSoakArguments(argc, argv, "offersoak");
    if (!arguments) return 2;
    // The save is read with the built-in build settings' pass phrase, as the game's.
    Soak::SetUpGame(NORVANES_SOURCE_DIR "/content/resources");
    const fs::path folder =
        Soak::MakeFolderWithContent("offersoak", fs::path(NORVANES_BINARY_DIR) / "content");
    const fs::path data = folder / "data", start = folder / "start", content = folder / "content";
    std::mt19937 random(arguments->seed);
    int failures = 0, bought = 0, boughtKilled = 0, killedBefore = 0;
    const auto fail = [&](int k, const std::string& what) {
        ++failures;
        std::fprintf(stderr, "offersoak: round %d: %s\n", k, what.c_str());
    };
    const auto started = Clock::now();

    // The save every round starts from: a player who never saw the offer.
    if (!WriteOffers(content, R"({"segments": [], "list": []})")) {
        std::fprintf(stderr, "offersoak: cannot write %s\n", kOffersFile);
        return 2;
    }
    const Soak::ServerProcess server = Soak::StartServer("offersoak", content, {});
    Play(data, server.port, false, std::nullopt, random);
    Soak::Kill(server.pid);
    const auto before = HeldIn(data);
    if (!before || before->coins < kPrice) {
        std::fprintf(stderr, "offersoak: the first run left no save with %d coins\n", kPrice);
        return 2;
    }
    std::error_code ec;
    fs::copy(data, start, fs::copy_options::recursive, ec);
    if (ec || !WriteOffers(content, kOffers)) {
        std::fprintf(stderr, "offersoak: cannot keep the first save or write the offer\n");
        return 2;
    }
    const HoldingServer holding = StartHoldingServer(content);

    std::optional<Clock::duration> window;  // a quarter longer than the longest purchase seen
    for (int k = 0; k <= arguments->kills + 1; ++k) {
        const bool kill = k > 0 && k <= arguments->kills;
        fs::remove_all(data, ec);
        fs::copy(start, data, fs::copy_options::recursive, ec);
        const Round round =
            Play(data, holding.process.port, true, kill ? window : std::nullopt, random, holding.release);
        if (round.boughtAfter)
            window = std::max(window.value_or(Clock::duration::zero()), *round.boughtAfter * 5 / 4);
        if (round.timedOut) fail(k, "the game neither bought nor ended in time");
        if (!round.tapped) fail(k, "the offer's buy button was never tapped");

        const auto after = HeldIn(data);
        if (!after) {
            fail(k, "the save does not read");
        } else if (*after == *before) {
            if (!round.killed) fail(k, "a run to its end bought nothing");
            if (round.boughtAfter) fail(k, "the purchase was logged after its save, but the save lacks it");
            killedBefore += round.tapped;
        } else if (*after == Bought(*before)) {
            ++bought;
            boughtKilled += round.killed;
        } else {
            fail(k, Describe(*before) + " became " + Describe(*after) + ": not the purchase, nor nothing");
        }
    }
    ::close(holding.release);
    Soak::Kill(holding.process.pid);
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();

    fs::remove_all(folder, ec);
    std::printf(
        "offersoak: seed %u, %d kills in %.1f s; %d purchases in the save (%d in killed runs), %d runs "
        "killed after the tap with nothing moved; failures %d\n",
        arguments->seed, arguments->kills, seconds, bought, boughtKilled, killedBefore, failures);
    return failures == 0 ? 0 : 1;
}
