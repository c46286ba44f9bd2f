#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "platform/SocialNetwork.h"

class ProgressData;

namespace Engine {
class GameObject;
class WebRequest;
}  // namespace Engine

namespace Game {

// Headless nobody answers the save-conflict popup: once it is open the runner keeps the newer progress, the
// save of the higher level (at the same level, of more coins; the local one when both are equal), as the
// player's tap on its button would, and logs the choice.
void AnswerSavesConflict();

// Headless nobody reads the cut-scene dialogue: once a line is shown whole the runner presses the accept
// button, as a tap would, closes the text prompt, which keeps the prompt's default, continues from an area
// reward, taps the day's chest and closes the popups that only tell something with their buttons, but one
// holding a button the scripted taps await.
class ScriptedTaps;
void AnswerCutScene(const ScriptedTaps* taps = nullptr);
// A cut-scene plays on the island.
bool CutSceneRuns();

// Headless nobody closes the journal a cut-scene opens as it ends (the opening shows the first task): once a
// cut-scene has ended with the journal opening, the runner closes it when it is completely open, as the tap
// on its close would.
class CutSceneJournal {
public:
    // One look after a frame; true while such a journal is still to close.
    bool Step();

private:
    bool cutScene_ = false;
    bool closing_ = false;
};

// At quit: a save upload still in flight, and the SDK calls a local run has not sent yet, get up to
// kQuitUploadWait seconds of frames of `dt` (each waiting up to dt for the network) to reach the server
// before the process ends.
inline constexpr double kQuitUploadWait = 1;
void FinishUploads(float dt);

// No window is opening or closing.
bool WindowsSettled();

// --tap: once the island is up, the start screen gone and no cut-scene runs, each name in turn is waited
// for, as an active button that takes taps, an island character or an island building, and tapped through
// the pointer as a player would: a button at its centre, a character or a building once the camera is aimed
// at it. As a player, it waits
// for what is still coming (the social login's result), for the windows to settle and for the target to be
// the first thing the pointer hits at its place, not covered by another window. Logs "[x] norvanes >> tap
// NAME", or "no NAME to tap" after kTapWait seconds of frames, and goes on to the next.
class ScriptedTaps {
public:
    static constexpr float kTapWait = 20;
    static constexpr int kAimFrames = 40;

    ScriptedTaps(std::vector<std::string> names, float dt) : names_(std::move(names)), dt_(dt) {}
    // One look after a frame, `waiting` while something a player waits for is still coming; true once every
    // name was tapped or given up.
    bool Step(bool waiting = false);
    // The name is the one waited for now, or the one tapped last, whose tap its window takes a frame later.
    bool Awaits(std::string_view name) const {
        return (next_ < names_.size() && names_[next_] == name) || (next_ > 0 && names_[next_ - 1] == name);
    }

private:
    // Where a player would tap the name now; false when nothing of that name takes a tap yet.
    bool FindTarget(const std::string& name, Engine::Vector2& screen);
    // Aims the camera by `aim` once, waits kAimFrames, then gives where `at` is on the screen when `target`
    // is the first thing hit there.
    bool AimedAt(const Engine::GameObject& target, Engine::Vector3 at, const std::function<void()>& aim,
                 Engine::Vector2& screen);

    std::vector<std::string> names_;
    float dt_;
    std::size_t next_ = 0;
    float waited_ = 0;
    int aimed_ = -1;  // frames since the building was aimed at; -1 before
    bool down_ = false;
    Engine::Vector2 at_;
};

// The players of the devserver's social directory reply ("GET v2/social"), a picture's path made an address
// on that server; none (logged) when the reply is no directory.
std::optional<std::vector<Platform::SocialPlayer>> SocialDirectory(const std::string& reply,
                                                                   const std::string& serverUrl);

// --social ID: the directory's player ID is the device's at the social network's stand-in, which answers from
// the devserver's directory; once the island is up the player logs in, as the settings button would, unless
// the stand-in kept the login of an earlier run.
class SocialRun {
public:
    SocialRun(std::string id, std::string serverUrl);
    // One look after a frame.
    void Step(bool islandUp);
    // The login is not started yet or its result has not come.
    bool LoginPending() const { return !*answered_; }

private:
    std::string id_;
    std::string serverUrl_;
    std::shared_ptr<Platform::DesktopSocialNetwork> network_;
    std::shared_ptr<Engine::WebRequest> request_;
    bool loginDone_ = false;
    // Shared with the login's result listener, which may outlive the run.
    std::shared_ptr<bool> answered_ = std::make_shared<bool>(false);
};

// --set FIELD=VALUE: the progress field of that saved name takes the value, read as its JSON kind (text as it
// stands). False, logged and changing nothing, for no "=", no such field or a value of another kind.
bool SetProgressField(ProgressData& progress, std::string_view assignment);

}  // namespace Game
