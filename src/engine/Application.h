#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace Engine {

// Phases of one frame, in the order Application::Frame runs them.
enum class FramePhase {
    Input,       // injected input becomes this frame's input state
    Network,     // web requests and downloads are polled
    Start,       // Start of components that have not had their first frame
    Physics,     // fixed-step physics
    Update,      // Component::Update
    Routines,    // routines whose wait is over
    Tweens,      // tweens
    Animation,   // animators, skeletal animation, particles, audio
    LateUpdate,  // Component::LateUpdate
    EndOfFrame,  // routines waiting for the end of the frame
    Destroy,     // deferred destroys, then pending scene loads
};

// The application: the frame loop, pause/resume/quit/low memory, and application-wide settings.
class Application {
public:
    using SystemTick = std::function<void()>;
    using SystemReset = std::function<void()>;

    // Runs one frame of dt seconds (scaled by Time's time scale for scaled time).
    static void Frame(float dt);
    static bool InFrame();
    static FramePhase CurrentPhase();

    // The engine's own frame systems (tweens, physics, web requests, ...) are registered once when the
    // application starts, in a fixed order (Application.cpp lists it). A layer above the engine plugs a
    // system of its own into a phase here; it runs after the engine's of that phase, in the order added. The
    // reset callback runs on Reset, which clears the systems' state but never their order.
    static void AddSystem(FramePhase phase, std::string name, SystemTick tick, SystemReset reset = {});
    static bool HasSystem(const std::string& name);
    // The names of the frame systems in the order a frame runs them.
    static std::vector<std::string> FrameSystems();
    // State that lives until Application::Reset and needs no frame: only the reset callback is kept. A second
    // registration under the same name is ignored.
    static void AddResetHandler(std::string name, SystemReset reset);

    // Delivered to every live component (OnApplicationPause(paused)), then to the pause event.
    static void SetPaused(bool paused);
    static bool IsPaused();
    // Delivers OnApplicationQuit to every live component and marks the application as quitting.
    static void Quit();
    static bool IsQuitting();
    // The platform's low-memory warning.
    static void LowMemory();

    static Event<bool>& OnPause();
    static Event<>& OnLowMemory();
    static Event<>& OnQuit();

    // The folder for player data ("persistent data path"); created on first use (once per path set).
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    // The folder of built-in resources shipped with the executable.
    static std::filesystem::path ResourcesPath();
    static void SetResourcesPath(std::filesystem::path path);

    static std::string Version();
    static void SetVersion(std::string version);

    // Destroys every object and scene, stops every routine, resets time, every system and the log's switch.
    // For tests and tear-down; scene and template registrations are cleared as well.
    static void Reset();
};

// Frame time, as the frame loop advances it.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();                  // scaled seconds since start
    static double unscaledTime();          // real seconds since start
    static double realtimeSinceStartup();  // same as unscaledTime
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values read as 0
    static long long frameCount();
};

}  // namespace Engine
