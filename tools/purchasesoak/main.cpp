// Kill soak of the store purchases. The local server runs in a child process with the build's signing and
// store keys, so the game logs in and the server checks every receipt. Every round starts the headless game
// on the same data folder with --purchase coins_pack_1 and, but for the first round and a last one, kills it
// with SIGKILL at a random moment from the buy to a quarter past the longest purchase seen; half the kills
// fall between the grant ("buy succes", logged right after the rewards and before the grant's one save) and
// the confirmation's line. After each round the save and the store stand-in's open purchases are read: every
// purchase id the save lists appears once, the coins are the first save's plus one pack per listed id, and
// every purchase the server validated is listed or still open at the store. A next start confirms what was
// granted but left open without granting it again.
//
//   purchasesoak [KILLS] [SEED]      (100 kills by default; exit status 1 when any check failed)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <sqlite3.h>

#include "core/player_data/IAPData.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuildSettings.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/StoreReceipt.h"
#include "platform/Store.h"
#include "savesoak/SoakArguments.h"
#include "savesoak/SoakProcesses.h"
#include "savesoak/SoakSetup.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kRoundLimit = std::chrono::seconds(60);
constexpr const char* kProduct = "coins_pack_1";
constexpr int kCoins = 1000;
constexpr const char* kBuying = "[x] norvanes >> buying coins_pack_1";
constexpr const char* kGranted = "coins_pack_1 buy succes";
constexpr const char* kConfirmed = "[x] norvanes >> purchase coins_pack_1: granted and confirmed";
constexpr const char* kConfirmingAgain = " was granted before; confirming it";

// What the data folder holds of the purchases.
struct Held {
    int coins = 0;
    std::vector<std::string> granted;
    std::set<std::string> open;  // order ids of the purchases the store still holds
};

std::optional<Held> HeldIn(const fs::path& data) {
    const auto save = Soak::SaveIn(data);
    if (!save) return std::nullopt;
    Held held;
    held.coins = save->Block<ProgressData>().Coins();
    held.granted = save->Block<IAPData>().grantedPurchases;
    const auto pending = Engine::Files::ReadText(data / Platform::DesktopStore::kPendingFile);
    std::string error;
    const auto json = pending ? Engine::ParseJson(*pending, &error) : std::nullopt;
    if (json && json->is_array())
        for (const Engine::Json& entry : *json) {
            const auto receipt = Engine::ParseJson(entry.value("receipt", std::string()), &error);
            if (!receipt || !receipt->is_object()) continue;
            const auto read = Engine::StoreReceipt::Verify(receipt->value("Payload", std::string()),
                                                           BuildSettings::Get().StoreKeyBytes());
            if (read) held.open.insert(read->orderId);
        }
    return held;
}

// The orders the server validated.
std::set<std::string> Validated(const fs::path& database) {
    std::set<std::string> orders;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT store_order FROM deposits", -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                orders.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return orders;
}

struct Round {
    bool bought = false;
    std::optional<Clock::duration> confirmedAfter;  // from the buy to the confirmation's line
    bool confirmedAgain = false;
    bool killed = false;
    bool timedOut = false;
};

// The game headless on the data folder, buying the pack once the store is up; killed at a moment of the
// window after the buy (or of the short one after the grant), when given.
Round Play(const fs::path& data, int port, std::optional<Clock::duration> window, bool afterGrant,
           std::mt19937& random) {
    const std::string server = "http://127.0.0.1:" + std::to_string(port) + "/";
    const std::vector<const char*> command{NORVANES_GAME, "--headless", "--unpaced",    "--data",
                                           data.c_str(),  "--server",   server.c_str(), "--purchase",
                                           kProduct,      "--frames",   "900",          nullptr};
    Round round;
    Clock::time_point boughtAt;
    const Soak::GameEnd end = Soak::RunGame(
        "purchasesoak", command, kRoundLimit,
        [&](const std::string& line, std::optional<Clock::time_point>& killAt) {
            round.confirmedAgain = round.confirmedAgain || line.find(kConfirmingAgain) != std::string::npos;
            if (!round.bought && line.find(kBuying) != std::string::npos) {
                round.bought = true;
                boughtAt = Clock::now();
                if (window && !afterGrant) killAt = Soak::MomentWithin(*window, random);
            }
            if (round.bought && window && afterGrant && line.find(kGranted) != std::string::npos)
                killAt = Soak::MomentWithin(std::chrono::microseconds(300), random);
            if (round.bought && line.find(kConfirmed) != std::string::npos)
                round.confirmedAfter = Clock::now() - boughtAt;
        });
    round.killed = end.killed;
    round.timedOut = end.timedOut;
    return round;
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = ReadSoakArguments(argc, argv, "purchasesoak");
    if (!arguments) return 2;
    Soak::SetUpGame(NORVANES_SOURCE_DIR "/content/resources");
    if (!BuildSettings::Get().SKeyBytes() || BuildSettings::Get().StoreKeyBytes().empty()) {
        std::fprintf(stderr, "purchasesoak: the build settings hold no signing or store key\n");
        return 2;
    }
    const fs::path folder =
        Soak::MakeFolderWithContent("purchasesoak", fs::path(NORVANES_BINARY_DIR) / "content");
    const fs::path data = folder / "data", database = folder / "game.db";
    GameServerOptions options;
    options.database = database;
    options.signingKey = *BuildSettings::Get().SKeyBytes();
    options.storeKey = BuildSettings::Get().StoreKeyBytes();
    const Soak::ServerProcess server = Soak::StartServer("purchasesoak", folder / "content", options);
    std::mt19937 random(arguments->seed);
    int failures = 0, confirmedAgain = 0, killedAfterGrant = 0;
    const auto fail = [&](int k, const std::string& what) {
        ++failures;
        std::fprintf(stderr, "purchasesoak: round %d: %s\n", k, what.c_str());
    };
    const auto started = Clock::now();

    std::optional<int> baseCoins;
    std::optional<Clock::duration> window;
    for (int k = 0; k <= arguments->kills + 1; ++k) {
        const bool kill = k > 0 && k <= arguments->kills;
        const bool afterGrant = kill && k % 2 == 0;
        const Round round = Play(data, server.port, kill ? window : std::nullopt, afterGrant, random);
        if (round.confirmedAfter)
            window = std::max(window.value_or(Clock::duration::zero()), *round.confirmedAfter * 5 / 4);
        if (round.timedOut) fail(k, "the game did not end in time");
        if (!round.bought) fail(k, "the store never sold the pack");
        if (!kill && !round.confirmedAfter) fail(k, "a run to its end confirmed no purchase");
        confirmedAgain += round.confirmedAgain;
        killedAfterGrant += afterGrant && round.killed;

        const auto held = HeldIn(data);
        if (!held) {
            fail(k, "the save does not read");
            continue;
        }
        const std::set<std::string> granted(held->granted.begin(), held->granted.end());
        if (granted.size() != held->granted.size()) fail(k, "a purchase id is listed twice");
        if (k == 0) baseCoins = held->coins - kCoins * static_cast<int>(granted.size());
        if (held->coins != *baseCoins + kCoins * static_cast<int>(granted.size()))
            fail(k, std::to_string(held->coins) + " coins for " + std::to_string(granted.size()) +
                        " purchases granted");
        for (const std::string& order : Validated(database))
            if (!granted.contains(order) && !held->open.contains(order))
                fail(k, order + " was validated, neither granted nor open at the store");
    }
    Soak::Kill(server.pid);
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    const auto last = HeldIn(data);
    std::error_code ec;
    fs::remove_all(folder, ec);
    std::printf(
        "purchasesoak: seed %u, %d kills in %.1f s (%d right after a grant); %zu purchases granted, %d "
        "starts "
        "confirmed a granted one again; failures %d\n",
        arguments->seed, arguments->kills, seconds, killedAfterGrant, last ? last->granted.size() : 0,
        confirmedAgain, failures);
    return failures == 0 ? 0 : 1;
}
