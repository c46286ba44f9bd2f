#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/detail/ObjectList.h"

namespace Engine {

class GameObject;
namespace detail {
class World;
}

// A loaded scene: its root objects in order.
class Scene {
public:
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    // The scene of the objects that survive every load.
    bool isPersistent() const { return persistent_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class detail::World;

    std::string name_;
    bool loaded_ = false;
    bool persistent_ = false;
    detail::ObjectList roots_;
};

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load or unload, polled each frame.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool IsDone() const { return done_; }
    Event<>& completed() { return completed_; }

private:
    friend class detail::World;
    float progress_ = 0;
    bool done_ = false;
    Event<> completed_;
};

// Scenes are built by builder functions registered by name.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);

    // Loads at once outside a frame; during a frame the load happens at the frame's end, after deferred
    // destroys, so no running component is destroyed under its own feet. A single load destroys every object
    // not marked to survive, additively loaded scenes included. An unknown name is logged and ignored.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Progress climbs over the next frames and the load completes in the Destroy phase of the last one.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Frames an asynchronous load takes (at least 1).
    static void SetAsyncLoadFrames(int frames);

    static bool IsLoaded(std::string_view name);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);

    // The new active scene's name.
    static Event<std::string>& activeSceneChanged();
    static Event<std::string, LoadSceneMode>& sceneLoaded();
    static Event<std::string>& sceneUnloaded();
};

}  // namespace Engine
