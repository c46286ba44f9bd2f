#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "support/ContentServer.h"
#include "support/TempDir.h"
#include "support/Xvfb.h"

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

// Unpaced, a start that waits on the server sleeps on the network's sockets instead of stepping through the
// wait: the island comes after a few hundred frames, as in a paced start, not after tens of thousands.
TEST_F(RunnerTest, AnUnpacedStartWaitsOnTheNetworkInsteadOfSteppingThroughIt) {
    TestSupport::ContentServer server;
    ASSERT_TRUE(server.Start());
    const RunnerRun run = RunGame({"--data", data.Path().string(), "--server", server.BaseUrl(), "--headless",
                                   "--frames", "3000", "--unpaced"},
                                  DeadDisplay());
    server.Stop();
    const std::string handOver = "start-up hands over to the island at frame ";
    const std::size_t at = run.output.find(handOver);
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_LT(std::stoi(run.output.substr(at + handOver.size())), 600) << run.output;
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

// Two players of the server's social directory, each on a data folder of their own, tap as a person would:
// In a window a person plays the tutorial: the runner ends none of its steps, as it does for a run that plays
// for itself.
TEST_F(RunnerTest, InAWindowTheTutorialWaitsForThePlayer) {
    TestSupport::Xvfb display;
    ASSERT_TRUE(display.Started()) << display.Error();
    TestSupport::ContentServer server;
    ASSERT_TRUE(server.Start());
    const auto run = [&](std::vector<std::string> more, const std::string& on) {
        std::vector<std::string> args = {"--data", data.Path().string(), "--server", server.BaseUrl(),
                                         "--unpaced"};
        args.insert(args.end(), more.begin(), more.end());
        return RunGame(args, on);
    };
    // A headless run first gives the consent, which a window asks of the person.
    const RunnerRun first = run({"--headless", "--frames", "200"}, DeadDisplay());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const RunnerRun windowed = run({"--window", "--frames", "900", "--level", "1"}, display.Display());
    server.Stop();
    ASSERT_EQ(windowed.exitCode, 0) << windowed.output;
    EXPECT_EQ(Count(windowed.output, "[FUE] Tutorial with key: tutorial_level_1 started"), 1u)
        << windowed.output;
    EXPECT_EQ(Count(windowed.output, "tutorial_level_1 step"), 0u) << windowed.output;
}

// Astrid sends her two friends a life from the lives-full popup, then Bjorn, down to 3 hearts, takes hers
// from the inbox the hearts badge opens. Each tap waits for the login's reward, the windows to settle and
// its button to be uncovered.
TEST_F(RunnerTest, ALifeOnePlayerSendsIsTakenByTheOther) {
    // The server takes what the runner signs with the built-in build settings.
    Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
    TestSupport::ContentServer server(TestSupport::PackedContent(), TestSupport::SignedGame());
    Engine::Application::SetResourcesPath({});
    ASSERT_TRUE(server.Start());
    TestSupport::TempDir other;
    const auto play = [&](const TestSupport::TempDir& folder, std::vector<std::string> more) {
        std::vector<std::string> args = {"--data",         folder.Path().string(), "--server",
                                         server.BaseUrl(), "--headless",           "--unpaced"};
        args.insert(args.end(), more.begin(), more.end());
        return RunGame(args, DeadDisplay());
    };
    const RunnerRun sent = play(data, {"--social", "player-a", "--tap", "Chest", "--tap", "Hearts", "--tap",
                                       "Gift", "--tap", "Send"});
    EXPECT_EQ(Count(sent.output, "[x] MessagesManager >> gifts.send: 2 friends"), 1u) << sent.output;
    const RunnerRun taken = play(other, {"--social", "player-b", "--set", "Hearts=3", "--tap", "Chest",
                                         "--tap", "HeartsBadge", "--tap", "TakeAll"});
    server.Stop();
    for (const RunnerRun* run : {&sent, &taken}) {
        EXPECT_EQ(run->exitCode, 0) << run->output;
        EXPECT_EQ(Count(run->output, " to tap"), 0u) << run->output;
    }
    EXPECT_NE(taken.output.find("[x] UILivesInboxPopup >> rows: 1\n"), std::string::npos) << taken.output;
    EXPECT_EQ(Count(taken.output, "[x] UILivesInboxPopup >> gift of Astrid taken, hearts 4"), 1u)
        << taken.output;
}

// An RGB picture read from a PNG file; empty when it does not read.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    std::array<int, 3> At(int x, int y) const {
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[at], rgb[at + 1], rgb[at + 2]};
    }
};

Picture ReadPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb = std::move(rgb);
    return picture;
}

int Difference(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// Pixels in the box that stand out from its most common colour, as a text's strokes do.
int Ink(const Picture& picture, const nlohmann::json& box) {
    const int x0 = std::max(0, box[0].get<int>()), y0 = std::max(0, box[1].get<int>());
    const int x1 = std::min(picture.width, box[0].get<int>() + box[2].get<int>());
    const int y1 = std::min(picture.height, box[1].get<int>() + box[3].get<int>());
    std::map<std::array<int, 3>, int> counts;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++counts[picture.At(x, y)];
    if (counts.empty()) return 0;
    const auto common = std::max_element(counts.begin(), counts.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    int ink = 0;
    for (const auto& [colour, count] : counts)
        if (Difference(colour, common->first) > 64) ink += count;
    return ink;
}

// Relative luminance of an sRGB colour of 0..255 channels, as the legibility rule defines it.
double Luminance(const nlohmann::json& rgb) {
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double v = rgb[i].get<double>() / 255;
        sum += weights[i] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return sum;
}

double Contrast(const nlohmann::json& a, const nlohmann::json& b) {
    const double first = Luminance(a), second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

struct Area {
    int x, y, width, height;
    explicit Area(const nlohmann::json& box) : x(box[0]), y(box[1]), width(box[2]), height(box[3]) {}
    bool Overlaps(const Area& o) const {
        return std::min(x + width, o.x + o.width) - std::max(x, o.x) > 1 &&
               std::min(y + height, o.y + o.height) - std::max(y, o.y) > 1;
    }
    bool Inside(const Area& o) const {
        return x >= o.x - 1 && y >= o.y - 1 && x + width <= o.x + o.width + 1 &&
               y + height <= o.y + o.height + 1;
    }
    int Gap(const Area& o) const {
        return std::max(
            {x - (o.x + o.width), o.x - (x + width), y - (o.y + o.height), o.y - (y + height), 0});
    }
};

// What keeps a person from reading a screen, from the texts it drew: two texts over each other, a text
// outside its box, a label that is an object's name ("PauseButton", "Change_Name"), a text of less than 4.5:1
// contrast with what is under it (but while it fades), a world object of another scene than the one that
// owns the screen, a window without a title and a number with no word beside it.
std::vector<std::string> ReadingFaults(const nlohmann::json& screen) {
    static const std::regex objectName("([A-Z][a-z0-9]+){2,}|\\w*_\\w*");
    static const std::regex number("[+-]?[0-9][0-9 .,:/x%+]*");
    static const std::regex word("[A-Za-z\\x80-\\xff]{2,}");
    std::vector<std::string> faults;
    std::vector<const nlohmann::json*> texts;
    for (const nlohmann::json& text : screen["drawn"])
        if (text["drawn"][2].get<int>() > 0) texts.push_back(&text);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const nlohmann::json& text = *texts[i];
        const std::string quoted = "\"" + text["text"].get<std::string>() + "\"";
        const Area drawn(text["drawn"]);
        const bool mark = text["mark"].get<bool>();
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (!(mark && (*texts[j])["mark"].get<bool>()) && drawn.Overlaps(Area((*texts[j])["drawn"])))
                faults.push_back(quoted + " over \"" + (*texts[j])["text"].get<std::string>() + "\"");
        if (!drawn.Inside(Area(text["box"]))) faults.push_back(quoted + " outside its box");
        if (const double contrast = Contrast(text["color"], text["under"]);
            text["alpha"].get<double>() >= 1 && contrast < 4.5) {
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.2f:1", contrast);
            faults.push_back(quoted + " of contrast " + ratio);
        }
        if (mark) continue;  // an icon's letters: only what lies over it and its contrast count
        if (std::regex_match(text["text"].get<std::string>(), objectName))
            faults.push_back(quoted + " is an object's name");
        if (std::regex_match(text["text"].get<std::string>(), number) &&
            std::none_of(texts.begin(), texts.end(), [&](const nlohmann::json* other) {
                return !(*other)["mark"].get<bool>() &&
                       std::regex_search((*other)["text"].get<std::string>(), word) &&
                       drawn.Gap(Area((*other)["drawn"])) <= 3 * drawn.height / 2;
            }))
            faults.push_back(quoted + " without its word");
    }
    for (const std::string scene : screen["worldScenes"])
        if (scene != screen["scene"] && scene != "DontDestroyOnLoad")
            faults.push_back("the world of " + scene + " under " + screen["scene"].get<std::string>());
    if (screen.contains("window") && !screen["window"].contains("title"))
        faults.push_back(screen["window"]["name"].get<std::string>() + " without a title");
    return faults;
}

// A screen made wrong on purpose shows each fault once; the same screen made right shows none.
TEST(ReadingFaultsTest, AScreenMadeWrongShowsEachFault) {
    const auto text = [](const std::string& shown, std::array<int, 4> box, std::array<int, 4> drawn,
                         std::array<int, 3> color = {255, 255, 255}, double alpha = 1) {
        return nlohmann::json{{"text", shown},
                              {"box", box},
                              {"drawn", drawn},
                              {"color", color},
                              {"alpha", alpha},
                              {"mark", false},
                              {"under", std::array<int, 3>{20, 25, 35}}};
    };
    nlohmann::json right = {
        {"scene", "Level"},
        {"worldScenes", {"Level", "DontDestroyOnLoad"}},
        {"window", {{"name", "Won"}, {"title", {{"text", "Well done!"}}}}},
        {"drawn",
         {text("Moves", {0, 0, 100, 30}, {10, 5, 60, 20}), text("18", {0, 30, 100, 40}, {30, 32, 30, 30}),
          text("Keep playing", {0, 100, 200, 40}, {20, 105, 150, 30}),
          text("Pause", {0, 200, 80, 40}, {10, 205, 60, 30}),
          text("faded", {0, 300, 80, 40}, {10, 305, 60, 30}, {60, 60, 60}, 0.5),
          text("GU", {200, 0, 40, 40}, {205, 5, 30, 30}), text("GU", {210, 0, 40, 40}, {215, 5, 30, 30})}}};
    right["drawn"][5]["mark"] = right["drawn"][6]["mark"] = true;  // two gulls' marks may pass each other
    EXPECT_EQ(ReadingFaults(right), std::vector<std::string>{});

    nlohmann::json wrong = right;
    wrong["worldScenes"].push_back("Island");
    wrong["window"].erase("title");
    wrong["drawn"][0]["drawn"] = {10, 5, 120, 20};                                // past its box
    wrong["drawn"].push_back(text("300", {60, 100, 60, 40}, {70, 105, 40, 30}));  // over "Keep playing"
    wrong["drawn"][3]["text"] = "PauseButton";
    wrong["drawn"][4]["alpha"] = 1;                                             // dim once the fade is over
    wrong["drawn"].push_back(text("28", {0, 500, 80, 40}, {10, 505, 40, 30}));  // far from every word
    wrong["drawn"][5]["box"] = wrong["drawn"][5]["drawn"] = {15, 505, 30, 30};  // a gull's mark under "28"
    EXPECT_EQ(ReadingFaults(wrong),
              (std::vector<std::string>{"\"Moves\" outside its box", "\"Keep playing\" over \"300\"",
                                        "\"PauseButton\" is an object's name", "\"faded\" of contrast 1.60:1",
                                        "\"GU\" over \"28\"", "\"28\" without its word",
                                        "the world of Island under Level", "Won without a title"}));
}

// The screen tour under a virtual display against the packed content: every screen a player meets is saved,
// listed and shown on the index page, and each picture holds what its list says: its texts drawn, and only
// the background where the level's world must not show.
TEST_F(RunnerTest, TheScreenTourSavesEveryScreenAsItsListSays) {
    TestSupport::Xvfb display;
    ASSERT_TRUE(display.Started()) << display.Error();
    TestSupport::ContentServer server;
    ASSERT_TRUE(server.Start());
    TestSupport::TempDir out;
    const RunnerRun run = RunGame(
        {"--data", data.Path().string(), "--server", server.BaseUrl(), "--screens", out.Path().string()},
        display.Display());
    server.Stop();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::ifstream listFile(out.Path() / "screens.json");
    const nlohmann::json list = nlohmann::json::parse(listFile, nullptr, false);
    ASSERT_TRUE(list.is_object()) << "screens.json";
    std::stringstream index;
    index << std::ifstream(out.Path() / "index.html").rdbuf();
    const std::array<int, 3> background = list["background"].get<std::array<int, 3>>();
    std::string files;
    for (const nlohmann::json& screen : list["screens"]) {
        const std::string file = screen["file"];
        SCOPED_TRACE(file);
        files += file + " ";
        EXPECT_NE(index.str().find("src=\"" + file + "\""), std::string::npos) << "on the index page";
        const Picture picture = ReadPng(out.Path() / file);
        ASSERT_EQ(picture.width, list["width"].get<int>());
        ASSERT_EQ(picture.height, list["height"].get<int>());
        for (const nlohmann::json& text : screen["texts"])
            EXPECT_GE(Ink(picture, text["box"]), 10)
                << "the text \"" << text["text"].get<std::string>() << "\"";
        // A window's picture shows its title; a window of the HUD has a "Close" button.
        if (screen.contains("window")) {
            const nlohmann::json& window = screen["window"];
            ASSERT_TRUE(window.contains("title")) << window["name"].get<std::string>() << " has no title";
            EXPECT_GE(Ink(picture, window["title"]["box"]), 10)
                << "the title \"" << window["title"]["text"].get<std::string>() << "\"";
            if (file.find("-hud-") != std::string::npos) {
                EXPECT_TRUE(window["closeButton"].get<bool>()) << window["name"].get<std::string>();
            }
        }
        for (const std::string& fault : ReadingFaults(screen)) ADD_FAILURE() << fault;
        for (const nlohmann::json& box : screen["clear"]) {
            int drawn = 0;
            for (int y = box[1]; y < box[1].get<int>() + box[3].get<int>(); ++y)
                for (int x = box[0]; x < box[0].get<int>() + box[2].get<int>(); ++x)
                    if (Difference(picture.At(x, y), background) > 2) ++drawn;
            EXPECT_EQ(drawn, 0) << "pixels other than the background outside the field";
        }
    }
    // The island's counters show their labels.
    std::string islandTexts;
    for (const nlohmann::json& screen : list["screens"])
        if (screen["file"].get<std::string>().ends_with("-island.png"))
            for (const nlohmann::json& text : screen["texts"])
                islandTexts += text["text"].get<std::string>() + "|";
    for (const char* label : {"Lives|", "Runes|", "Coins|", "Level|"})
        EXPECT_NE(islandTexts.find(label), std::string::npos) << label << " in " << islandTexts;
    // After the lost level the hearts counter shows the time to the next heart.
    bool heartTimer = false;
    for (const nlohmann::json& screen : list["screens"])
        if (screen["file"].get<std::string>().ends_with("-island-after-loss.png"))
            for (const nlohmann::json& text : screen["drawn"])
                heartTimer = heartTimer ||
                             std::regex_match(text["text"].get<std::string>(), std::regex(R"(\d+:\d\d)"));
    EXPECT_TRUE(heartTimer) << "no heart timer on the island after the lost level";
    // Against its reachable server the game is online: the coins open the bank, not the connection popup.
    for (const nlohmann::json& screen : list["screens"]) {
        if (screen["file"].get<std::string>().ends_with("-hud-Coins.png")) {
            EXPECT_EQ(screen["window"]["name"], "UIPackBankPopup");
        }
    }
    for (const char* name : {"logo",
                             "consent",
                             "start",
                             "island",
                             "hud-Settings",
                             "hud-Journal",
                             "journal-badge",
                             "journal-tasks",
                             "journal-enhancement",
                             "journal-souvenirs",
                             "journal-shop",
                             "shop-buildings",
                             "shop-drakkars",
                             "journal-tasks-video",
                             "souvenirs-list",
                             "souvenirs-panda",
                             "drakkar-at-quay",
                             "drakkar-at-sea",
                             "sailing-play",
                             "sailing-send-locked",
                             "sailing-send",
                             "sailing-speedup",
                             "sailing-meet",
                             "sailing-no-drakkars",
                             "sailing-speedup-popup",
                             "sailing-speedup-popup-shop",
                             "sailing-meet-popup",
                             "daily-bonus",
                             "daily-bonus-day-5",
                             "daily-bonus-button",
                             "press-hint",
                             "customise",
                             "update-soft",
                             "update-hard",
                             "prompt-more-friends",
                             "prompt-invite-friends",
                             "prompt-follow-us",
                             "prompt-sending-drakkars",
                             "prompt-thanks-for-update",
                             "task-window",
                             "curtain",
                             "task-panel",
                             "level-start",
                             "pause",
                             "aiming",
                             "mid-wave",
                             "won",
                             "island-after-win",
                             "out-of-moves",
                             "try-again",
                             "island-after-loss",
                             "bubble",
                             "interlude",
                             "new-tasks",
                             "speed-up"})
        EXPECT_NE(files.find("-" + std::string(name) + ".png"), std::string::npos) << name << " in " << files;
    EXPECT_NE(files.find("-not-enough-runes.png"), std::string::npos) << files;
    for (const char* name : {"runes-popup-mid-cycle", "not-enough-runes-window", "not-enough-coins-window",
                             "receive-runes", "receive-coins", "mysterious-chest", "animated-gift-rising"})
        EXPECT_NE(files.find("-" + std::string(name) + ".png"), std::string::npos) << name << " in " << files;
    // The new player's opening, between the start screen and the island.
    for (const char* name : {"dialogue-mid-line", "dialogue-two-portraits", "name-prompt"})
        EXPECT_NE(files.find("-" + std::string(name) + ".png"), std::string::npos) << name << " in " << files;
    // The tutorial: a level's step, a popup with its illustration, the island's and the journal's steps.
    for (const char* name :
         {"tutorial-level-step", "tutorial-visual-popup", "tutorial-journal-button", "tutorial-journal-task"})
        EXPECT_NE(files.find("-" + std::string(name) + ".png"), std::string::npos) << name << " in " << files;
    // Lives between friends: both pickers, the inbox and the HUD's badge.
    for (const char* name : {"lives-ask-friends", "lives-send-friends", "lives-inbox", "hearts-badge"})
        EXPECT_NE(files.find("-" + std::string(name) + ".png"), std::string::npos) << name << " in " << files;
}

}  // namespace
