#pragma once

// Internal state of the object model shared by the engine's own sources. Not for game code.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/detail/SlotList.h"

namespace Engine::detail {

class World {
public:
    // Runs one lifecycle call, logging what escapes it.
    template <typename F>
    static void Guard(const Object* context, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Debug::LogException(e, context);
        } catch (...) {
            Debug::LogException(std::current_exception(), context);
        }
    }

    // Object model
    static Scene& SceneForNewObject();
    static void AddRoot(Scene& scene, std::unique_ptr<GameObject> go, int index = -1);
    static std::unique_ptr<GameObject> Detach(GameObject& go);
    // The list that holds the object: its parent's children or its scene's roots.
    static ObjectList& Siblings(GameObject& go);
    // What the object's activeInHierarchy is to be by its own flags and its parent's state.
    static bool ActiveNow(const GameObject& o);
    static void RefreshActive(GameObject& go);
    static void RefreshActive(std::span<const Ref<GameObject>> roots);
    static void ActivateComponent(Component& c);
    static void DeactivateComponent(Component& c, bool stopRoutines);
    static void RegisterComponent(Component& c);
    // The component is now on an active object: searches that found none of its type look again.
    static void Appeared(Component& c);
    static Component* Find(ActiveSearch& search);
    static void UnregisterComponent(Component& c);
    // The base Update or LateUpdate ran: the component has none of its own and is no longer called.
    static void DropUpdate(Component& c);
    static void DropLateUpdate(Component& c);
    static void DropFixedUpdate(Component& c);
    static void QueueStart(Component& c);
    static void QueueDestroy(Object& o);
    static void DestroyNow(GameObject& go);
    static void DestroyNow(Component& c);
    static void DestroyAllRoots(Scene& scene);
    static void ForEachComponent(bool includeInactive, const std::function<void(Component&)>& fn);
    // Whether ForEachComponent passes the component among the active ones.
    static bool Listed(const Component& c);
    // Whether ForEachComponent passes a before b.
    static bool ListedBefore(const Component& a, const Component& b);
    static void ForEachRoot(const std::function<void(GameObject&)>& fn);

    // Frame phases of the object model
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    // One fixed step's calls, run by the physics phase before each step.
    static void RunFixedUpdates();
    static void RunDestroys();
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    // Scenes
    static void ProcessSceneLoads();
    static void LoadNow(const std::string& name, LoadSceneMode mode);
    static bool QueueLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op);
    static void QueueUnload(const std::string& name, std::shared_ptr<AsyncOperation> op);
    static void SetActive(Scene* scene);
    static void MakePersistent(GameObject& root);
    // Builds an object tree outside any scene, then places it: for templates and clones.
    static GameObject* BeginConstruction(std::string name);
    static void EndConstruction(GameObject& go, Transform* parent, bool worldPositionStays);
    static GameObject* CloneTree(const GameObject& original, Transform* parent);

    static void Reset();

    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        bool unload = false;
        std::shared_ptr<AsyncOperation> op;  // null for a synchronous load
        int framesLeft = 0;
        int framesTotal = 0;
    };

    struct State {
        std::vector<std::unique_ptr<Scene>> scenes;  // loaded scenes in load order
        std::unique_ptr<Scene> persistent;
        Scene* active = nullptr;
        Scene* building = nullptr;
        // Registration order, which is also the order of Update and LateUpdate; null where removed.
        // Closed up between frames.
        SlotList<Component> components;
        SlotList<Component> updaters;  // the components whose Update is not the base one (as far as known)
        SlotList<Component> lateUpdaters;   // the same for LateUpdate
        SlotList<Component> fixedUpdaters;  // and for FixedUpdate
        SlotList<Component> startQueue;     // enabled, not yet started; a component leaves it when it goes
        std::vector<Ref<Object>> destroyQueue;
        // The objects and components an immediate destroy is working through; nested ones use the range
        // above their caller's.
        std::vector<Ref<GameObject>> dyingObjects;
        std::vector<Ref<Component>> dyingComponents;
        std::vector<PendingLoad> loads;
        std::map<std::string, SceneManager::Builder, std::less<>> sceneBuilders;
        std::map<std::string, Templates::Builder, std::less<>> templates;
        int asyncFrames = 2;
        Event<std::string> activeSceneChanged;
        Event<std::string, LoadSceneMode> sceneLoaded;
        Event<std::string> sceneUnloaded;
        std::vector<ActiveSearch*> searches;  // one per type FindObjectOfType was asked for
        // The objects whose activeInHierarchy RefreshActive changed, for its calls; nested ones use the range
        // above their caller's.
        struct ActiveChange {
            GameObject* object;
            std::int64_t id;
        };
        std::vector<ActiveChange> activeChanged;
        // While the passes of RefreshActive call back (refreshing > 0), the ids of the game objects freed.
        int refreshing = 0;
        std::unordered_set<std::int64_t> freedInRefresh;
        // The transforms of colliders and bodies whose placement changed since the physics read it
        // (Transform::Moved); null where one left the physics.
        std::vector<Transform*> physicsMoved;
        // The transform the 2D physics keeps its positions relative to (Physics2D::SetMovingFrame); null
        // once it is gone.
        Transform* physicsFrame = nullptr;
    };
    static State& S();

private:
    // Marks the subtree dying and appends it to `out` in pre-order.
    static void CollectDying(GameObject& o, std::vector<Ref<GameObject>>& out);
    template <typename Call>
    static void RunEach(const SlotList<Component>& list, Call call);
};

// Routine scheduler (Routine.cpp)
namespace Routines {
void Tick();
void RunEndOfFrame();
// After a frame's fixed steps, when it ran any.
void RunFixedUpdateWaits();
void StopAllOn(Component& host);
// The host is going while some of its routines are yet to end: they end on their next turn, no longer on it.
void Orphan(Component& host);
std::vector<std::uint64_t> On(const Component& host);
void Reset();
}  // namespace Routines

}  // namespace Engine::detail
