/*
 * Drives the frame loop and holds the application-wide state that both Application and Time read.
 * Frame first advances the clocks, then goes through the phases, running World's component
 * callbacks or the routines before the registered systems of the same phase. The systems stand in
 * one list in registration order, from which RunSystems picks those of the current phase. Reset
 * returns clocks, flags and events to their starting state but keeps the list of systems, the
 * paths and the version.
 */
#include "engine/Application.h"

#include <unistd.h>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"
#include "engine/detail/World.h"

namespace Engine {

using detail::World;

namespace {

struct System {
    FramePhase phase;
    std::string name;
    Application::SystemTick tick;
    Application::SystemReset reset;
};

// The engine's frame systems, registered once when the application starts; within a phase they run in this
// order, whatever code touched them first:
//   Input       "input" (the frame's input state), "event-system" (pointer dispatch to the UI)
//   Network     "WebRequest", "AssetBundle" (downloads)
//   Physics     "physics2d"
//   Tweens      "tweens"
//   Animation   "Animators", "Animations", "Skeletons", "ParticleSystems", "Audio"
//   LateUpdate  "ui" (pending layout rebuilds)
// Systems of the layers above (AddSystem) run after them in their phase, in the order they were added.
std::vector<System> EngineSystems() {
    std::vector<System> systems;
    for (const detail::FrameSystem& s :
         {detail::InputFrameSystem(), detail::EventSystemFrameSystem(), detail::WebRequestFrameSystem(),
          detail::AssetBundleFrameSystem(), detail::PhysicsFrameSystem(), detail::TweenFrameSystem(),
          detail::AnimatorFrameSystem(), detail::AnimationFrameSystem(), detail::SkeletonFrameSystem(),
          detail::ParticleFrameSystem(), detail::AudioFrameSystem(), detail::UiLayoutFrameSystem()})
        systems.push_back({s.phase, s.name, s.tick, s.reset});
    return systems;
}

struct AppState {
    // Filled while the state itself is built, so the engine's systems precede whatever AddSystem
    // appends.
    std::vector<System> systems = EngineSystems();
    bool inFrame = false;
    // Keeps its last value between frames: Destroy after a completed Frame, Input before the first
    // one and after Reset.
    FramePhase phase = FramePhase::Input;
    bool paused = false;
    bool quitting = false;
    Event<bool> onPause;
    Event<> onLowMemory;
    Event<> onQuit;
    std::filesystem::path dataPath;
    bool dataPathMade = false;  // the folder exists (made or found by PersistentDataPath)
    std::filesystem::path resourcesPath;
    std::string version = "1.0.0";
    // Time
    float delta = 0, unscaledDelta = 0, timeScale = 1;
    double time = 0, unscaledTime = 0;
    long long frameCount = 0;
};

// Built on the first call, not during static initialisation, so initialisers in other source files
// can already use it.
AppState& A() {
    static detail::NoDestructor<AppState> s;
    return *s;
}

void RunSystems(FramePhase phase) {
    auto& a = A();
    a.phase = phase;
    // Index loop: a tick may register another system.
    for (size_t i = 0; i < a.systems.size(); ++i) {
        // Entries from AddResetHandler have an empty tick, and calling an empty std::function
        // would throw.
        if (a.systems[i].phase != phase || !a.systems[i].tick) continue;
        // A copy, because a tick that registers a system may make the vector reallocate and so
        // destroy the function being run.
        const Application::SystemTick tick = a.systems[i].tick;
        World::Guard(nullptr, [&] { tick(); });
    }
}

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    // On Linux this link names the running binary, so the result does not depend on the working
    // directory unless the link cannot be read.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// An empty variable counts as unset. With only HOME=/home/player set, the result is
// /home/player/.local/share/norvanes; with neither variable, a folder under the temporary
// directory.
std::filesystem::path DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "norvanes";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "norvanes";
    return std::filesystem::temp_directory_path() / "norvanes";
}

}  // namespace

void Application::Frame(float dt) {
    auto& a = A();
    // A tick or callback that calls Frame would advance the clocks twice and run phases inside a
    // phase, so the inner call is refused.
    if (a.inFrame) {
        Debug::LogError("Application::Frame called during a frame");
        return;
    }
    if (dt < 0) dt = 0;
    a.inFrame = true;
    ++a.frameCount;
    a.unscaledDelta = dt;
    // With dt 0.02 and a time scale of 0.5, time grows by 0.01 and unscaledTime by 0.02. A scale
    // of 0 stops scaled time while frames go on.
    a.delta = dt * a.timeScale;
    a.unscaledTime += dt;
    a.time += a.delta;

    RunSystems(FramePhase::Input);
    RunSystems(FramePhase::Network);
    // Set by hand here and in the phases below like it, since the component callbacks run before
    // RunSystems would set the phase.
    a.phase = FramePhase::Start;
    World::RunStarts();
    RunSystems(FramePhase::Start);
    RunSystems(FramePhase::Physics);
    a.phase = FramePhase::Update;
    World::RunUpdates();
    RunSystems(FramePhase::Update);
    a.phase = FramePhase::Routines;
    detail::Routines::Tick();
    RunSystems(FramePhase::Routines);
    RunSystems(FramePhase::Tweens);
    RunSystems(FramePhase::Animation);
    a.phase = FramePhase::LateUpdate;
    World::RunLateUpdates();
    RunSystems(FramePhase::LateUpdate);
    a.phase = FramePhase::EndOfFrame;
    detail::Routines::RunEndOfFrame();
    RunSystems(FramePhase::EndOfFrame);
    a.phase = FramePhase::Destroy;
    World::RunDestroys();
    World::ProcessSceneLoads();
    RunSystems(FramePhase::Destroy);
    // A second pass for destroys requested by the scene loads and the Destroy systems, which would
    // otherwise wait for the next frame.
    World::RunDestroys();
    a.inFrame = false;
}

bool Application::InFrame() {
    return A().inFrame;
}
FramePhase Application::CurrentPhase() {
    return A().phase;
}

// Names are unique across all phases, reset-only entries included, and the first registration
// stays. A system added by a tick of its own phase still runs in this frame, because it lands at
// the end of the list being walked.
void Application::AddSystem(FramePhase phase, std::string name, SystemTick tick, SystemReset reset) {
    auto& a = A();
    for (auto& s : a.systems)
        if (s.name == name) {
            Debug::LogWarning("Frame system '" + name + "' is already registered");
            return;
        }
    a.systems.push_back({phase, std::move(name), std::move(tick), std::move(reset)});
}

void Application::AddResetHandler(std::string name, SystemReset reset) {
    if (HasSystem(name)) return;
    // The phase is only a placeholder: without a tick, RunSystems and FrameSystems both pass the
    // entry by.
    A().systems.push_back({FramePhase::Destroy, std::move(name), {}, std::move(reset)});
}

bool Application::HasSystem(const std::string& name) {
    for (auto& s : A().systems)
        if (s.name == name) return true;
    return false;
}

std::vector<std::string> Application::FrameSystems() {
    std::vector<std::string> names;
    // Phase first, registration order second, just as a frame runs them. The bound relies on
    // Destroy being the last FramePhase.
    for (int phase = 0; phase <= static_cast<int>(FramePhase::Destroy); ++phase)
        for (const auto& s : A().systems)
            if (static_cast<int>(s.phase) == phase && s.tick) names.push_back(s.name);
    return names;
}

void Application::SetPaused(bool paused) {
    auto& a = A();
    // Stored before the callbacks, so IsPaused already gives them the new value. An unchanged
    // value is not filtered out: pausing twice notifies twice.
    a.paused = paused;
    World::BroadcastPause(paused);
    World::Guard(nullptr, [&] { a.onPause.Raise(paused); });
}

bool Application::IsPaused() {
    return A().paused;
}

void Application::Quit() {
    auto& a = A();
    if (a.quitting) return;
    // Set before anyone is told, so a handler that calls Quit again returns at the check above
    // instead of recursing.
    a.quitting = true;
    World::BroadcastQuit();
    World::Guard(nullptr, [&] { a.onQuit.Raise(); });
}

bool Application::IsQuitting() {
    return A().quitting;
}

void Application::LowMemory() {
    World::Guard(nullptr, [] { A().onLowMemory.Raise(); });
}

Event<bool>& Application::OnPause() {
    return A().onPause;
}
Event<>& Application::OnLowMemory() {
    return A().onLowMemory;
}
Event<>& Application::OnQuit() {
    return A().onQuit;
}

const std::filesystem::path& Application::PersistentDataPath() {
    auto& a = A();
    if (a.dataPath.empty()) a.dataPath = DefaultDataPath();
    if (!a.dataPathMade) {
        std::error_code ec;
        std::filesystem::create_directories(a.dataPath, ec);
        if (ec) Debug::LogError("Cannot create the data folder " + a.dataPath.string() + ": " + ec.message());
        // After a failure this stays false and the next call tries again; the path is returned
        // either way. A folder that already exists is no error for create_directories.
        a.dataPathMade = !ec;
    }
    return a.dataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
    A().dataPath = std::move(path);
    A().dataPathMade = false;
}

std::filesystem::path Application::ResourcesPath() {
    auto& a = A();
    // An empty path stands for "not set", so setting one brings the default back on the next call.
    if (a.resourcesPath.empty()) a.resourcesPath = ExecutableDir() / "resources";
    return a.resourcesPath;
}

void Application::SetResourcesPath(std::filesystem::path path) {
    A().resourcesPath = std::move(path);
}

std::string Application::Version() {
    return A().version;
}
void Application::SetVersion(std::string version) {
    A().version = std::move(version);
}

void Application::Reset() {
    auto& a = A();
    World::Reset();
    // Unlike RunSystems this is a range loop: a reset callback must not register a system, as
    // growing the vector would invalidate the iteration.
    for (auto& s : a.systems)
        if (s.reset) World::Guard(nullptr, [&] { s.reset(); });
    Debug::SetEnabled(true);
    a.inFrame = false;
    a.phase = FramePhase::Input;
    a.paused = false;
    a.quitting = false;
    a.onPause.Clear();
    a.onLowMemory.Clear();
    a.onQuit.Clear();
    a.delta = a.unscaledDelta = 0;
    a.timeScale = 1;
    a.time = a.unscaledTime = 0;
    a.frameCount = 0;
}

float Time::deltaTime() {
    return A().delta;
}
float Time::unscaledDeltaTime() {
    return A().unscaledDelta;
}
double Time::time() {
    return A().time;
}
double Time::unscaledTime() {
    return A().unscaledTime;
}
double Time::realtimeSinceStartup() {
    // Advanced only by Frame, so two reads within one frame give the same value and it cannot time
    // work inside a frame.
    return A().unscaledTime;
}
float Time::timeScale() {
    return A().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Takes effect with the next Frame, as the current frame's delta is already computed.
    A().timeScale = scale < 0 ? 0 : scale;
}
long long Time::frameCount() {
    return A().frameCount;
}

}  // namespace Engine
