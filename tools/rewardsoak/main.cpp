// Kill soak of the coins reward, the lives refill and the thanks-for-watching chest. The local content server
// runs in a child process. Each round the game runs headless against it in another and is killed with
// SIGKILL at a random moment after a tap (from the tap to a quarter past the longest grant seen after it, or
// for the chest to the end of its run):
//  - a reward round taps the update reward's chest (the reward raised with --set, or still pending from a
//    killed round, when the start screen offers it again); after it the save either still holds the reward
//    pending and the coins as before, or holds it granted and the coins grown by the reward, once;
//  - a refill round, with one heart left, taps the hearts (the kill counted from there) and the refill; after
//    it the save either holds the coins as before, or the coins less the price and the hearts full;
//  - a chest round taps the thanks-for-watching window's chest (the video's reward raised with --set, or
//  still
//    pending), which grants at the tap and then animates; after it the save either still holds the reward
//    pending and nothing granted, or holds it taken and exactly one reward granted (coins, a booster or
//    endless hearts; the one the log named when it came), nothing lost.
// The first round of each kind is not killed: each must grant, and give the reward, the price and the
// chest's run.
// Then the day's chest of the first day, reached by the story autoplay: a folder stopped as the runner
// finishes the chest's quest (the quest unfinished in it, the coins before the chest) is copied for each
// round; the game is run on the copy and killed at a random moment from the popup's opening to a quarter
// past the quest's finish (the first copy is not killed: it must grant, and gives that span), then run on
// the same copy to the next level; the save must hold the chest's coins once and the quest finished once.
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
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "savesoak/SoakArguments.h"
#include "savesoak/SoakProcesses.h"
#include "savesoak/SoakSetup.h"
#include "story/QuestData.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kRoundLimit = std::chrono::seconds(60);
constexpr const char* kGranted = "[x] UICoinsRewardPopup >> update: ";
constexpr const char* kPaid = "[x] GameController >> coins -";
constexpr const char* kChestGranted = "[x] UIThanxForWatching >> reward ";

enum class Kind { Reward, Refill, Chest };

struct Held {
    bool pending = false;
    int coins = 0;
    int hearts = 0;
    bool videoPending = false;
    std::vector<int> boosters;
    bool endless = false;
    int endlessSince = 0;
    int endlessSeconds = 0;
};

std::optional<Held> HeldIn(const fs::path& data) {
    const auto save = Soak::SaveIn(data);
    if (!save) return std::nullopt;
    ProgressData& progress = save->Block<ProgressData>();
    return Held{progress.isUpdateRewardWaiting,
                progress.Coins(),
                progress.Hearts,
                progress.ADS_isShowRewardPopup,
                progress.Boosters,
                progress.dayBonus_IsEndlessHearts,
                progress.daysBonus_EndlessHearts_LastSavedTime,
                progress.daysBonus_EndlessHearts_TimeInsSecondsBonus};
}

std::string Describe(const Held& held) {
    std::string boosters;
    for (const int count : held.boosters) boosters += " " + std::to_string(count);
    return "coins " + std::to_string(held.coins) + ", hearts " + std::to_string(held.hearts) + ", boosters" +
           boosters + (held.endless ? ", endless " + std::to_string(held.endlessSeconds) + " s" : "") +
           (held.pending ? ", reward pending" : "") + (held.videoPending ? ", video reward pending" : "");
}

struct Round {
    bool tapped = false;
    std::optional<Clock::duration> grantedAfter;  // from the tap to the grant's or the payment's log line
    int amount = 0;                               // the coins the line names, or the chest's amount
    std::string name;                             // the chest's reward the line names
    std::optional<Clock::duration> endedAfter;    // from the tap to the end of a run not killed
    bool killed = false;
    bool timedOut = false;
};

// The chest's grants from `before` to `after`: each of the coins, a booster and the endless hearts that grew
// counts once, with its growth; a drop is a fault. An endless bonus that ran out is no grant.
struct Grants {
    int count = 0;
    int amount = 0;
    std::string fault;
};
Grants ChestGrants(const Held& before, const Held& after) {
    Grants grants;
    const auto grew = [&](int from, int to, const char* what) {
        if (to < from) grants.fault = std::string(what) + " dropped";
        if (to > from) {
            ++grants.count;
            grants.amount = to - from;
        }
    };
    grew(before.coins, after.coins, "the coins");
    for (std::size_t i = 0; i < std::max(before.boosters.size(), after.boosters.size()); ++i)
        grew(i < before.boosters.size() ? before.boosters[i] : 0,
             i < after.boosters.size() ? after.boosters[i] : 0, "a booster");
    if (after.endless) {
        const bool same = before.endless && before.endlessSince == after.endlessSince;
        grew(same ? before.endlessSeconds : 0, after.endlessSeconds, "the endless hearts");
    }
    return grants;
}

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
                              // The chest's line names the reward before its amount.
                              std::string rest = line.substr(at + granted.size());
                              if (granted == kChestGranted) {
                                  const auto space = rest.find(' ');
                                  round.name = rest.substr(0, space);
                                  rest = space == std::string::npos ? "" : rest.substr(space + 1);
                              }
                              round.amount = std::atoi(rest.c_str());
                              round.grantedAfter = Clock::now() - tappedAt;
                          }
                      });
    round.killed = end.killed;
    round.timedOut = end.timedOut;
    if (round.tapped && !end.killed && !end.timedOut) round.endedAfter = Clock::now() - tappedAt;
    return round;
}

// The day's chest of the first day and the quest whose finish opens it.
constexpr const char* kDayChestQuest = "L1D1Q9_StartNewDay";
constexpr int kDayChestCoins = 150;
constexpr const char* kDayChestOpened = "stepId = day_completed_window_start";
constexpr const char* kDayChestGranted = "[x] UIChapterCompletedRewardPopup >> training1Reward: ";
constexpr const char* kQuestFinished = "[x] Quest >> L1D1Q9_StartNewDay completed";
constexpr const char* kNextLevel = "[x] SessionAssistant >> level ";
// The runner's line just before it finishes the quest: the folder is stopped there, before the chest.
constexpr const char* kFinishing = "[x] norvanes >> finishing L1D1Q9_StartNewDay";

struct StoryHeld {
    int coins = 0;
    int finished = 0;  // the quest's entries that are complete
    int entries = 0;   // all of the quest's entries
};

std::optional<StoryHeld> StoryHeldIn(const fs::path& data) {
    const auto save = Soak::SaveIn(data);
    if (!save) return std::nullopt;
    StoryHeld held{save->Block<ProgressData>().Coins()};
    for (const QuestData::SQuest& quest : save->Block<QuestData>().quests)
        if (quest.Name == kDayChestQuest) {
            ++held.entries;
            held.finished += quest.State == 3;
        }
    return held;
}

std::string Describe(const StoryHeld& held) {
    return "coins " + std::to_string(held.coins) + ", " + std::to_string(held.finished) + " of " +
           std::to_string(held.entries) + " entries of " + kDayChestQuest + " finished";
}

struct StoryRun {
    bool killed = false;   // at the drawn moment
    bool stopped = false;  // at the line it ends at
    bool timedOut = false;
    bool granted = false;
    std::optional<Clock::duration> finishedAfter;  // from the popup's opening to the quest's finish
};

// The story autoplayed headless on `data` against a new server of `content` (so that no upload of another
// run is taken as newer). It ends at the runner's finishing of the chest's quest when `toChest`, else at the
// first level's start (past the chest); or killed `window` at most after the chest's popup opened (at a
// moment drawn from `random`).
StoryRun PlayStory(const fs::path& data, const fs::path& content, bool toChest,
                   std::optional<Clock::duration> window, std::mt19937& random) {
    const Soak::ServerProcess server = Soak::StartServer("rewardsoak", content, {});
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port) + "/";
    const std::string folder = data.string();
    const std::vector<const char*> command{NORVANES_GAME,  "--headless",       "--unpaced",
                                           "--game-clock", "--autoplay=story", "--data",
                                           folder.c_str(), "--device",         "day-chest-soak-device",
                                           "--server",     url.c_str(),        nullptr};
    StoryRun run;
    std::optional<Clock::time_point> openedAt;
    const Soak::GameEnd end =
        Soak::RunGame("rewardsoak", command, kRoundLimit,
                      [&](const std::string& line, std::optional<Clock::time_point>& killAt) {
                          const auto now = Clock::now();
                          if (!openedAt && line.find(kDayChestOpened) != std::string::npos) {
                              openedAt = now;
                              if (window) killAt = Soak::MomentWithin(*window, random);
                          }
                          if (line.find(kDayChestGranted) != std::string::npos) run.granted = true;
                          if (!run.finishedAfter && line.find(kQuestFinished) != std::string::npos)
                              run.finishedAfter = now - openedAt.value_or(now);
                          if (line.find(toChest ? kFinishing : kNextLevel) != std::string::npos) {
                              run.stopped = true;
                              killAt = now;
                          }
                      });
    Soak::Kill(server.pid);
    run.killed = end.killed && !run.stopped;
    run.timedOut = end.timedOut;
    return run;
}

// The day chest's kill rounds on copies of a folder stopped at the chest; the failures they found.
int DayChestRounds(int kills, const fs::path& folder, std::mt19937& random) {
    int failures = 0, granted = 0, cut = 0;
    const auto fail = [&](const std::string& round, const std::string& what) {
        ++failures;
        std::fprintf(stderr, "rewardsoak: day chest %s: %s\n", round.c_str(), what.c_str());
    };
    const fs::path prepared = folder / "daychest";
    std::error_code ec;
    fs::create_directories(prepared, ec);
    const fs::path content = folder / "content";
    const StoryRun first = PlayStory(prepared, content, true, std::nullopt, random);
    const auto before = StoryHeldIn(prepared);
    if (!first.stopped || !before || before->finished != 0) {
        fail("preparation",
             "the story did not stop before the chest" + (before ? ": " + Describe(*before) : std::string()));
        return failures;
    }
    std::optional<Clock::duration> window;
    for (int k = 0; k <= kills; ++k) {
        const std::string round = "round " + std::to_string(k);
        const fs::path data = folder / ("daychest" + std::to_string(k));
        fs::remove_all(data, ec);
        fs::copy(prepared, data, fs::copy_options::recursive, ec);
        const StoryRun run = PlayStory(data, content, false, window, random);
        if (!window) {
            // Not killed: it shows that the folder holds the state before the grant.
            if (!run.granted || !run.finishedAfter) {
                fail(round,
                     "a run not killed from the stopped folder did not both grant the chest and finish "
                     "its quest");
                return failures;
            }
            window = *run.finishedAfter * 5 / 4;
        }
        if (run.timedOut) fail(round, "the story did not reach a level in time");
        const auto killed = StoryHeldIn(data);
        if (run.killed) {
            const bool done = killed && killed->finished;
            ++(done ? granted : cut);
            // Killed before the quest's finish reached the file: the next run must finish the chest.
            if (!done && PlayStory(data, content, false, std::nullopt, random).timedOut)
                fail(round, "the story did not reach a level in time after the kill");
        }
        const auto after = StoryHeldIn(data);
        if (!after)
            fail(round, "the save does not read");
        else if (after->coins != before->coins + kDayChestCoins || after->finished != 1 ||
                 after->entries != 1)
            fail(round, std::string(after->coins == before->coins ? "the chest was lost: " : "") +
                            Describe(*before) + " became " + Describe(*after));
        fs::remove_all(data, ec);
    }
    std::printf(
        "rewardsoak: %d day chest kills, %d with its quest finished in the file and %d before; failures %d\n",
        kills, granted, cut, failures);
    return failures;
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
    int failures = 0, rewards = 0, refills = 0, chests = 0, killedInSequence = 0, refillsCut = 0,
        chestsPending = 0;
    const auto fail = [&](int k, const std::string& what) {
        ++failures;
        std::fprintf(stderr, "rewardsoak: round %d: %s\n", k, what.c_str());
    };
    const auto started = Clock::now();
    const Soak::ServerProcess server = Soak::StartServer("rewardsoak", content, {});
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port) + "/";
    std::optional<Held> before;
    std::optional<int> reward, price;
    std::optional<Clock::duration> rewardWindow, refillWindow, chestWindow;
    Kind last = Kind::Chest;
    int kills = 0;
    for (int k = 0; kills < arguments->kills || !price || !chestWindow; ++k) {
        // A pending reward is taken first; otherwise the kinds take turns, a refill only when it is paid for.
        Kind kind = last == Kind::Reward ? Kind::Refill : last == Kind::Refill ? Kind::Chest : Kind::Reward;
        if (kind == Kind::Refill && before && before->coins < price.value_or(0)) kind = Kind::Chest;
        if (before && before->videoPending) kind = Kind::Chest;
        if (!before || before->pending) kind = Kind::Reward;
        const bool refill = kind == Kind::Refill, chest = kind == Kind::Chest;
        const bool kill = refill ? price.has_value() : chest ? chestWindow.has_value() : reward.has_value();
        std::vector<std::string> command{"--headless", "--unpaced",          "--data",   data.string(),
                                         "--device",   "reward-soak-device", "--server", url};
        if (refill) {
            command.insert(command.end(), {"--set", "Hearts=1", "--tap", "Hearts", "--tap", "Refill"});
        } else if (chest) {
            if (!before->videoPending) command.insert(command.end(), {"--set", "ADS_isShowRewardPopup=true"});
            command.insert(command.end(), {"--tap", "Background"});
        } else {
            if (!before || !before->pending)
                command.insert(command.end(), {"--set", "isUpdateRewardWaiting=true"});
            command.insert(command.end(), {"--tap", "Chest"});
        }
        const char* tapped = refill  ? "[x] norvanes >> tap Hearts"
                             : chest ? "[x] norvanes >> tap Background"
                                     : "[x] norvanes >> tap Chest";
        auto& window = refill ? refillWindow : chest ? chestWindow : rewardWindow;
        const Round round = Play(command, tapped,
                                 refill  ? kPaid
                                 : chest ? kChestGranted
                                         : kGranted,
                                 kill ? window : std::nullopt, random);
        kills += round.killed;
        last = kind;
        if (chest && round.endedAfter && round.grantedAfter) {
            // The chest grants at the tap; the kills fall anywhere in its animation up to the run's end.
            window = std::max(window.value_or(Clock::duration::zero()), *round.endedAfter);
        } else if (!chest && round.grantedAfter) {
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
        } else if (chest) {
            const Grants grants = ChestGrants(*before, *after);
            const std::string change = Describe(*before) + " became " + Describe(*after);
            if (!grants.fault.empty()) {
                fail(k, grants.fault + " at the chest: " + change);
            } else if (after->videoPending) {
                if (grants.count != 0)
                    fail(k, "a reward was granted with the chest's reward pending: " + change);
                if (!round.killed) fail(k, "a chest run to its end granted nothing");
                ++chestsPending;
            } else if (grants.count != 1) {
                fail(k, std::to_string(grants.count) + " rewards granted by one chest: " + change);
            } else if (round.grantedAfter && grants.amount != round.amount) {
                fail(k, "the chest named " + round.name + " " + std::to_string(round.amount) + ": " + change);
            } else {
                ++chests;
            }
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
    failures += DayChestRounds(std::max(2, arguments->kills / 5), folder, random);
    Soak::Kill(server.pid);
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::error_code ec;
    fs::remove_all(folder, ec);
    std::printf(
        "rewardsoak: seed %u, %d kills in %.1f s; %d rewards, %d refills and %d chests granted, %d rewards "
        "and "
        "%d chests left pending and %d refills unpaid by a kill; failures %d\n",
        arguments->seed, kills, seconds, rewards, refills, chests, killedInSequence, chestsPending,
        refillsCut, failures);
    return failures == 0 ? 0 : 1;
}
