/*
 * Runs the life of objects, components and scenes over one shared state. A change of activity goes
 * through RefreshActive, which marks whole trees first and then takes their components through
 * Awake and OnEnable into the start queue; RunStarts calls Start, and from then on the update
 * phases reach them. Queued destroys wait for RunDestroys, which also closes up the component
 * lists. Callbacks may change nearly anything while a loop is under way, so loops hold handles,
 * copy what they walk, or index a list afresh at each step.
 */
#include "engine/detail/World.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/detail/NoDestructor.h"

namespace Engine::detail {

World::State& World::S() {
    static NoDestructor<State> s;
    return *s;
}

// ---- hierarchy ----

Scene& World::SceneForNewObject() {
    State& s = S();
    // A scene being built comes before the active one, so that what its builder makes lands in it
    // even while another scene is active.
    if (s.building) return *s.building;
    if (!s.active) {
        auto scene = std::make_unique<Scene>();
        scene->name_ = "Untitled";
        scene->loaded_ = true;
        s.active = scene.get();
        s.scenes.push_back(std::move(scene));
    }
    return *s.active;
}

// An index below zero or past the end appends: with three roots, -1 and 4 both append, while 1
// puts the object before the second root. The links are set first because `go` is empty once it
// has been moved.
void World::AddRoot(Scene& scene, std::unique_ptr<GameObject> go, int index) {
    go->parent_ = nullptr;
    go->scene_ = &scene;
    if (index < 0 || index > static_cast<int>(scene.roots_.size()))
        scene.roots_.push_back(std::move(go));
    else
        scene.roots_.insert(static_cast<size_t>(index), std::move(go));
}

// The list that owns the object. One with neither parent nor scene gets a shared list that is
// never filled here, so that Detach finds nothing in it and returns nullptr.
ObjectList& World::Siblings(GameObject& go) {
    if (go.parent_) return go.parent_->children_;
    if (go.scene_) return go.scene_->roots_;
    static NoDestructor<ObjectList> none;
    return *none;
}

std::unique_ptr<GameObject> World::Detach(GameObject& go) {
    go.transform_.Unlist();
    // Siblings picks the list by parent_ and scene_, so these are cleared only after the removal,
    // and only when the list really gave the object up.
    std::unique_ptr<GameObject> owned = Siblings(go).Remove(go);
    if (owned) {
        go.parent_ = nullptr;
        go.scene_ = nullptr;
    }
    return owned;
}

// Looks one level up only and relies on the parent's stored state, so a tree has to be marked from
// the top down. A root asks its scene's loaded_ instead, which keeps a scene's objects inactive
// while its builder runs.
bool World::ActiveNow(const GameObject& o) {
    const bool parentActive = o.parent_ ? o.parent_->activeInHierarchy_ : (o.scene_ && o.scene_->loaded_);
    return o.activeSelf_ && !o.suspended_ && !o.dying_ && parentActive;
}

void World::RefreshActive(GameObject& go) {
    if (ActiveNow(go) == go.activeInHierarchy_) return;  // nothing changes, here or below
    const Ref<GameObject> root(&go);
    RefreshActive(std::span(&root, 1));
}

void World::RefreshActive(std::span<const Ref<GameObject>> roots) {
    // First every object of the trees takes its new state, then components hear of it in hierarchy order, so
    // an Awake or OnEnable already sees the whole tree (and the whole loaded scene) active.
    // The list is shared: each call takes the range past the end and gives it back, so that a nested
    // refresh works above it.
    State& s = S();
    std::vector<State::ActiveChange>& changed = s.activeChanged;
    const std::size_t first = changed.size();
    struct GiveBack {
        std::vector<State::ActiveChange>& list;
        std::size_t first;
        ~GiveBack() { list.resize(first); }
    } giveBack{changed, first};
    // Components that appear matter only to a search that found none of its type.
    const bool searching = std::ranges::any_of(s.searches, [](const ActiveSearch* s) { return s->none_; });
    // Children lie apart in memory: the one this many turns on is fetched while this one's subtree is marked.
    constexpr std::size_t kChildAhead = 4;
    // Gets itself as an argument because a lambda has no name to call itself by. The object's own
    // state is stored before its children are visited, since ActiveNow reads it for them.
    const auto mark = [&](const auto& self, GameObject& o) -> void {
        const bool now = ActiveNow(o);
        // Unchanged: every object below already holds the state its own flags and this one give it.
        if (now == o.activeInHierarchy_) return;
        o.activeInHierarchy_ = now;
        // The id is kept beside the pointer because a callback may free the object before its
        // turn; freed() then recognises it by id without touching the pointer.
        changed.push_back({&o, o.GetInstanceID()});
        if (now && searching)
            for (const auto& c : o.components_) Appeared(*c);
        for (auto child = o.children_.begin(); child != o.children_.end(); ++child) {
            __builtin_prefetch(child.Ahead(kChildAhead));
            self(self, **child);
        }
    };
    // A root given twice is recorded once: at the second visit its stored state already matches.
    for (const auto& root : roots)
        if (GameObject* go = root.Get()) mark(mark, *go);
    // Callbacks may change the hierarchy: each object is taken as it is when its turn comes, and one freed
    // meanwhile is passed over.
    const std::size_t last = changed.size();
    // Counts the refreshes under way. The ids of freed objects are forgotten only when the
    // outermost one ends, since an outer loop may still have entries for them.
    struct Calling {
        State& s;
        explicit Calling(State& state) : s(state) { ++s.refreshing; }
        ~Calling() {
            if (--s.refreshing == 0) s.freedInRefresh.clear();
        }
    } calling(s);
    const auto freed = [&](const State::ActiveChange& e) {
        return !s.freedInRefresh.empty() && s.freedInRefresh.contains(e.id);
    };
    // The calls are long, so a large tree would wait for each object's components in turn: those of an
    // object a few turns ahead are fetched meanwhile.
    constexpr std::size_t kAhead = 8;
    for (std::size_t k = first; k < last; ++k) {
        if (k + kAhead < last && !freed(changed[k + kAhead]))
            for (const auto& c : changed[k + kAhead].object->components_) __builtin_prefetch(c.get());
        const State::ActiveChange e = changed[k];  // a nested refresh may grow the list
        GameObject* o = e.object;
        // Asked again before each component: the callback before may have freed the object, or
        // added or removed components.
        for (size_t i = 0; !freed(e) && i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.dying_) continue;
            // The state is read now, not taken from the marking, so an object switched back by an
            // earlier callback is treated by its current state. The onEnableCalled_ checks keep
            // OnEnable and OnDisable from being called twice in a row.
            if (o->activeInHierarchy_)
                ActivateComponent(c);
            else
                DeactivateComponent(c, true);
        }
    }
}

// Awake comes once in a component's life, even while it is disabled; OnEnable also needs it
// enabled and its object active. Each flag is set before its callback, so that a nested refresh
// started from inside does not make the same call again.
void World::ActivateComponent(Component& c) {
    Ref<Component> self(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        Guard(&c, [&] { c.Awake(); });
        if (!self || c.dying_) return;
    }
    // The conditions are read after Awake, which may have disabled the component or deactivated
    // its object.
    if (c.enabled_ && !c.onEnableCalled_ && c.gameObject_->activeInHierarchy_) {
        c.onEnableCalled_ = true;
        Guard(&c, [&] { c.OnEnable(); });
        // A component that was disabled again within its own OnEnable is still queued; RunStarts
        // passes over it.
        if (self && !c.started_) QueueStart(c);
    }
}

// OnDisable pairs with OnEnable: a component that never had the one does not get the other.
// Stopping routines does not depend on that pairing, so it also applies to a component that was
// already disabled.
void World::DeactivateComponent(Component& c, bool stopRoutines) {
    if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        Guard(&c, [&] { c.OnDisable(); });
    }
    if (stopRoutines) Routines::StopAllOn(c);
}

// Returns the remembered component while it is alive and its object active; enabled_ is not asked.
// Otherwise the hierarchy is walked once, and a walk without a result sets none_, so that further
// calls return at once until Appeared clears it.
Component* World::Find(ActiveSearch& search) {
    if (Component* c = search.found_.Get(); c && !c->dying_ && !c->destroyQueued_ &&
                                            !c->gameObject_->dying_ && c->gameObject_->activeInHierarchy_)
        return c;
    search.found_ = {};
    if (search.none_) return nullptr;
    // The walk cannot be stopped early: the first match in hierarchy order is kept and the check
    // on found_ skips the test for the rest.
    ForEachComponent(false, [&search](Component& c) {
        if (!search.found_ && search.isA_(&c)) search.found_ = Ref<Component>(&c);
    });
    search.none_ = !search.found_;
    return search.found_.Get();
}

// Wakes the searches that had given up when a component they accept becomes active. Each remembers
// the last type it refused, so three components of one type in a row cost it one test instead of
// three.
void World::Appeared(Component& c) {
    const std::type_info& type = typeid(c);
    for (ActiveSearch* search : S().searches) {
        if (!search->none_ || search->lastMiss_ == &type) continue;
        if (search->isA_(&c))
            search->none_ = false;
        else
            search->lastMiss_ = &type;
    }
}

// Every component joins all three update lists here; the Drop functions take it out of one of them
// at a time.
void World::RegisterComponent(Component& c) {
    State& s = S();
    s.components.Add(c, &Component::slot_);
    s.updaters.Add(c, &Component::updateSlot_);
    s.lateUpdaters.Add(c, &Component::lateUpdateSlot_);
    s.fixedUpdaters.Add(c, &Component::fixedUpdateSlot_);
}

// The lists hold plain pointers, so this must run before the component is freed. Removing one that
// a list no longer holds, such as after DropUpdate, changes nothing in that list.
void World::UnregisterComponent(Component& c) {
    State& s = S();
    s.components.Remove(c, &Component::slot_);
    s.updaters.Remove(c, &Component::updateSlot_);
    s.lateUpdaters.Remove(c, &Component::lateUpdateSlot_);
    s.fixedUpdaters.Remove(c, &Component::fixedUpdateSlot_);
    s.startQueue.Remove(c, &Component::startSlot_);
    // Between frames nothing closes the lists up: a tree made and destroyed then leaves no slots behind.
    s.components.Trim();
    s.updaters.Trim();
    s.lateUpdaters.Trim();
    s.fixedUpdaters.Trim();
    s.startQueue.Trim();
}

// Leaves an empty slot instead of shifting the items, so a component can be dropped while RunEach
// walks the list.
void World::DropUpdate(Component& c) {
    S().updaters.Remove(c, &Component::updateSlot_);
}

void World::DropLateUpdate(Component& c) {
    S().lateUpdaters.Remove(c, &Component::lateUpdateSlot_);
}

void World::DropFixedUpdate(Component& c) {
    S().fixedUpdaters.Remove(c, &Component::fixedUpdateSlot_);
}

void World::QueueStart(Component& c) {
    // startSlot_ is SIZE_MAX while the component is not queued, so enabling it, disabling it and
    // enabling it again before the next RunStarts leaves one entry.
    if (c.startSlot_ == SIZE_MAX) S().startQueue.Add(c, &Component::startSlot_);
}

// Only marks and queues; the callbacks wait for RunDestroys. A second request for the same object
// is dropped, and since the queue holds handles, one freed earlier by other means leaves an empty
// entry.
void World::QueueDestroy(Object& o) {
    if (auto* go = dynamic_cast<GameObject*>(&o)) {
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(&o)) {
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    }
    S().destroyQueue.emplace_back(&o);
}

// A child that is already dying is left out with all below it, since the destroy that marked it is
// still at work on it.
void World::CollectDying(GameObject& o, std::vector<Ref<GameObject>>& out) {
    o.dying_ = true;
    out.emplace_back(&o);
    for (auto& child : o.children_)
        if (!child->dying_) CollectDying(*child, out);
}

// Goes in passes over the whole subtree: OnDisable everywhere, then all objects inactive, then
// OnDestroy everywhere, and only then the memory. So no OnDestroy runs before the pass of
// OnDisable calls is over.
void World::DestroyNow(GameObject& go) {
    if (go.dying_) return;
    // The subtree in pre-order, all marked dying so nested destroys leave them alone. The lists are shared:
    // each call takes the range past the end and gives it back, so a nested destroy works above it.
    State& s = S();
    std::vector<Ref<GameObject>>& objects = s.dyingObjects;
    std::vector<Ref<Component>>& comps = s.dyingComponents;
    const std::size_t first = objects.size();
    CollectDying(go, objects);
    const std::size_t last = objects.size();
    Ref<GameObject> root(&go);

    // Each object's components as they are when its turn comes, taken by handle since callbacks may destroy
    // or add some.
    const auto forEachComponent = [&](auto fn) {
        for (std::size_t i = first; i < last; ++i) {
            GameObject* o = objects[i].Get();
            if (!o) continue;
            const std::size_t from = comps.size();
            for (auto& c : o->components_) comps.emplace_back(c.get());
            const std::size_t to = comps.size();
            // Indexed anew at each turn, because a nested destroy inside fn may grow the shared
            // list and move its storage.
            for (std::size_t k = from; k < to; ++k)
                if (Component* c = comps[k].Get()) fn(*c);
            comps.resize(from);
        }
    };
    forEachComponent([](Component& c) {
        if (!c.dying_) DeactivateComponent(c, true);
    });
    // Set directly, not through RefreshActive, since the components have already been told. Doing
    // it after that pass lets OnDisable still see its object as active.
    for (std::size_t i = first; i < last; ++i)
        if (GameObject* o = objects[i].Get()) o->activeInHierarchy_ = false;
    forEachComponent([](Component& c) {
        if (c.dying_) return;
        // Set before the callback, so that a DestroyNow on the same component from inside
        // OnDestroy returns at once. A component that never had Awake gets no OnDestroy.
        c.dying_ = true;
        if (c.awoken_) Guard(&c, [&] { c.OnDestroy(); });
    });
    objects.resize(first);
    if (GameObject* g = root.Get()) {
        std::unique_ptr<GameObject> owned = Detach(*g);
        owned.reset();  // ~GameObject unregisters components; ~Object marks every handle empty
    }
}

void World::DestroyNow(Component& c) {
    if (c.dying_) return;
    Ref<Component> self(&c);
    DeactivateComponent(c, true);
    if (!self || c.dying_) return;
    c.dying_ = true;
    if (c.awoken_) Guard(&c, [&] { c.OnDestroy(); });
    if (!self) return;
    GameObject& go = *c.gameObject_;
    // Must come before the erase below, which frees the component the lists point to.
    UnregisterComponent(c);
    // The position is looked up only now, since the callbacks may have added or removed other
    // components of the object.
    auto it = std::find_if(go.components_.begin(), go.components_.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it != go.components_.end()) go.components_.erase(it);
}

// Destroys the roots from last to first, through handles because the callbacks of one may destroy
// another. Roots added meanwhile are not among the handles; the final clear takes them out of the
// scene.
void World::DestroyAllRoots(Scene& scene) {
    std::vector<Ref<GameObject>> roots;
    for (const auto& root : scene.roots_) roots.emplace_back(root.get());
    std::reverse(roots.begin(), roots.end());
    for (auto& r : roots)
        if (GameObject* go = r.Get()) DestroyNow(*go);
    scene.roots_.clear();
}

// Works on a copy of the roots, so fn may destroy or add some: destroyed ones are passed over,
// added ones not visited. The persistent scene's roots come last, the order ListedBefore follows.
void World::ForEachRoot(const std::function<void(GameObject&)>& fn) {
    State& s = S();
    std::vector<Ref<GameObject>> roots;
    for (auto& scene : s.scenes)
        for (auto& r : scene->roots_) roots.emplace_back(r.get());
    if (s.persistent)
        for (auto& r : s.persistent->roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* go = r.Get()) fn(*go);
}

// Depth first, an object's components before its children; without includeInactive, an inactive
// object cuts off everything below it. Only the roots are held by handle, so fn must not add or
// remove components on the object being visited.
void World::ForEachComponent(bool includeInactive, const std::function<void(Component&)>& fn) {
    std::function<void(GameObject&)> visit = [&](GameObject& go) {
        if (go.dying_ || (!includeInactive && !go.activeInHierarchy_)) return;
        for (auto& c : go.components_)
            if (!c->dying_ && !c->destroyQueued_) fn(*c);
        for (auto& child : go.children_) visit(*child);
    };
    ForEachRoot(visit);
}

// The tests of ForEachComponent without includeInactive, asked of one component without a walk.
bool World::Listed(const Component& c) {
    return !c.dying_ && !c.destroyQueued_ && c.gameObject_->activeInHierarchy_ && !c.gameObject_->dying_;
}

// Whether ForEachComponent would come to `a` before `b`; false for a component and itself, as a
// strict order needs.
bool World::ListedBefore(const Component& a, const Component& b) {
    if (&a == &b) return false;
    const GameObject* x = a.gameObject_;
    const GameObject* y = b.gameObject_;
    if (x == y) {
        const auto& list = x->components_;
        for (const auto& c : list) {
            if (c.get() == &a) return true;
            if (c.get() == &b) return false;
        }
        return false;
    }
    // The objects from their roots down; where the paths part, the earlier sibling (or root) comes first, and
    // an object comes before what lies below it.
    const auto path = [](const GameObject* go) {
        std::vector<const GameObject*> out;
        for (; go; go = go->parent_) out.push_back(go);
        std::reverse(out.begin(), out.end());
        return out;
    };
    // For the paths R, A, B and R, C the loop stops at i = 1, and the slots of A and C decide. A
    // path that ends first belongs to an ancestor of the other object.
    const std::vector<const GameObject*> px = path(x), py = path(y);
    std::size_t i = 0;
    while (i < px.size() && i < py.size() && px[i] == py[i]) ++i;
    if (i == px.size()) return true;
    if (i == py.size()) return false;
    if (i > 0) return px[i]->siblingSlot_ < py[i]->siblingSlot_;
    // Different roots: the loaded scenes in order, then the persistent one.
    const auto sceneRank = [](const Scene* scene) {
        // The persistent scene is not in this list and so gets its size as rank: with two loaded
        // scenes, they rank 0 and 1 and the persistent one 2.
        const auto& scenes = S().scenes;
        for (std::size_t k = 0; k < scenes.size(); ++k)
            if (scenes[k].get() == scene) return k;
        return scenes.size();
    };
    const std::size_t sx = sceneRank(px[0]->scene_), sy = sceneRank(py[0]->scene_);
    if (sx != sy) return sx < sy;
    return px[0]->siblingSlot_ < py[0]->siblingSlot_;
}

// ---- frame phases ----

void World::RunStarts() {
    State& s = S();
    // Components queued meanwhile start in this pass too.
    for (size_t i = 0; i < s.startQueue.items.size(); ++i) {
        Component* c = s.startQueue.items[i];
        if (!c) continue;
        // Cleared before anything else, so that the component can be queued again. One disabled
        // since it was queued is dropped here unstarted, and its next OnEnable queues it anew.
        c->startSlot_ = SIZE_MAX;
        if (c->started_ || !c->onEnableCalled_ || c->dying_) continue;
        c->started_ = true;
        Guard(c, [&] { c->Start(); });
    }
    s.startQueue.Clear();
}

// Index loop over the list as it was when the phase began: components added meanwhile wait for the next
// frame (they have not started), and the list is closed up only between frames (a removal may trim its end).
template <typename Call>
void World::RunEach(const SlotList<Component>& list, Call call) {
    const size_t n = list.items.size();
    for (size_t i = 0; i < n && i < list.items.size(); ++i) {
        Component* c = list.items[i];
        // Asked when the component's turn comes, so one disabled by an earlier component in this
        // phase is no longer called.
        if (c && c->started_ && c->onEnableCalled_) Guard(c, [&] { call(*c); });
    }
}

void World::RunUpdates() {
    RunEach(S().updaters, [](Component& c) { c.Update(); });
}

void World::RunLateUpdates() {
    RunEach(S().lateUpdaters, [](Component& c) { c.LateUpdate(); });
}

void World::RunFixedUpdates() {
    RunEach(S().fixedUpdaters, [](Component& c) { c.FixedUpdate(); });
}

void World::RunDestroys() {
    State& s = S();
    // OnDestroy may destroy more; those go in the same pass.
    for (size_t i = 0; i < s.destroyQueue.size(); ++i) {
        // Empty when an earlier entry took the object with it, as when a parent and then its child
        // were queued.
        Object* o = s.destroyQueue[i].Get();
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o))
            DestroyNow(*go);
        else if (auto* c = dynamic_cast<Component*>(o))
            DestroyNow(*c);
    }
    s.destroyQueue.clear();
    // Closing shifts items to lower indexes, which would make a running RunEach skip some, so it
    // must not happen during one. A list closes when it has more than 64 empty slots and they are
    // over half of it: 100 of 180 closes, 60 of 80 does not.
    s.components.Close(&Component::slot_);
    s.updaters.Close(&Component::updateSlot_);
    s.lateUpdaters.Close(&Component::lateUpdateSlot_);
    s.fixedUpdaters.Close(&Component::fixedUpdateSlot_);
}

namespace {
// Calls the components that exist at the start, through handles: those a callback destroys are
// passed over, those it adds are not called.
template <typename F>
void ForEachLive(F&& call) {
    std::vector<Ref<Component>> live;
    for (Component* c : World::S().components.items)
        if (c) live.emplace_back(c);
    for (auto& r : live)
        if (Component* c = r.Get()) call(*c);
}
}  // namespace

void World::BroadcastPause(bool paused) {
    ForEachLive([paused](Component& c) {
        // Disabled components and those on inactive objects are told too, provided they have had
        // Awake.
        if (c.awoken_ && !c.dying_) Guard(&c, [&] { c.OnApplicationPause(paused); });
    });
}

void World::BroadcastQuit() {
    ForEachLive([](Component& c) {
        if (c.awoken_ && !c.dying_) Guard(&c, [&] { c.OnApplicationQuit(); });
    });
}

// ---- scenes ----

bool World::QueueLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op) {
    State& s = S();
    if (!s.sceneBuilders.count(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    // Without an operation the count is 0 and the load is carried out at the next
    // ProcessSceneLoads; with one it takes asyncFrames passes, but at least one.
    const int frames = op ? std::max(1, s.asyncFrames) : 0;
    s.loads.push_back({name, mode, false, std::move(op), frames, frames});
    return true;
}

// With a count of 1 the unload is carried out at the next pass, operation or not. Whether such a
// scene is loaded is found out only then.
void World::QueueUnload(const std::string& name, std::shared_ptr<AsyncOperation> op) {
    S().loads.push_back({name, LoadSceneMode::Additive, true, std::move(op), 1, 1});
}

void World::ProcessSceneLoads() {
    State& s = S();
    for (size_t i = 0; i < s.loads.size();) {
        PendingLoad& pending = s.loads[i];
        if (pending.op && pending.framesLeft > 1) {
            --pending.framesLeft;
            // Climbs towards 0.9, and the last step to 1 comes with the load itself: a total of 3
            // gives 0.3, 0.6 and then 1.
            pending.op->progress_ =
                0.9f * static_cast<float>(pending.framesTotal - pending.framesLeft) / pending.framesTotal;
            ++i;
            continue;
        }
        // Taken out of the list before it is carried out, because builders and callbacks may queue
        // more loads and move the storage. The next load slides into position i, so i stays.
        PendingLoad load = std::move(pending);
        s.loads.erase(s.loads.begin() + static_cast<std::ptrdiff_t>(i));
        if (load.unload) {
            // Searched from the back, so of two scenes with the same name the one loaded last
            // goes.
            auto it = std::find_if(s.scenes.rbegin(), s.scenes.rend(),
                                   [&](const std::unique_ptr<Scene>& sc) { return sc->name_ == load.name; });
            if (it != s.scenes.rend()) {
                Scene* scene = it->get();
                DestroyAllRoots(*scene);
                std::unique_ptr<Scene> owned = std::move(*it);
                // The base of a reverse iterator lies one past its element, hence the step: for
                // the last of three scenes it.base() is position 3, and std::next(it).base() is
                // position 2, the scene itself.
                s.scenes.erase(std::next(it).base());
                if (s.active == scene) SetActive(s.scenes.empty() ? nullptr : s.scenes.front().get());
                Guard(nullptr, [&] { s.sceneUnloaded.Raise(load.name); });
            } else {
                Debug::LogError("Scene '" + load.name + "' is not loaded and cannot be unloaded");
            }
        } else {
            LoadNow(load.name, load.mode);
        }
        // Reached after a failed load or unload as well, so whatever waits for the operation goes
        // on. Progress and done_ are set first, so that handlers see it finished.
        if (load.op) {
            load.op->progress_ = 1;
            load.op->done_ = true;
            Guard(nullptr, [&] { load.op->completed_.Raise(); });
        }
        // Carries out the destroys requested during this load before the next one begins.
        RunDestroys();
    }
}

void World::LoadNow(const std::string& name, LoadSceneMode mode) {
    State& s = S();
    auto builderIt = s.sceneBuilders.find(name);
    if (builderIt == s.sceneBuilders.end()) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    // A copy, so that the callable lives on if the builder changes the map it came from.
    const SceneManager::Builder builder = builderIt->second;
    if (mode == LoadSceneMode::Single) {
        // The persistent scene is kept outside s.scenes, so its objects outlive a Single load.
        std::vector<std::unique_ptr<Scene>> old = std::move(s.scenes);
        s.scenes.clear();
        s.active = nullptr;
        for (auto& scene : old) {
            DestroyAllRoots(*scene);
            scene->loaded_ = false;
            Guard(nullptr, [&] { s.sceneUnloaded.Raise(scene->name_); });
        }
    }
    auto owned = std::make_unique<Scene>();
    Scene* scene = owned.get();
    scene->name_ = name;
    s.scenes.push_back(std::move(owned));
    // Remembered so that a load run from inside another scene's builder hands new objects back to
    // the outer scene afterwards.
    Scene* previous = s.building;
    s.building = scene;
    Guard(nullptr, [&] { builder(*scene); });
    s.building = previous;
    // Only now can the scene's objects become active. RefreshActive below then wakes the roots
    // together, after SetActive, so that in a Single load Awake already finds this scene active.
    scene->loaded_ = true;
    if (mode == LoadSceneMode::Single || !s.active) SetActive(scene);
    std::vector<Ref<GameObject>> roots;
    for (auto& r : scene->roots_) roots.emplace_back(r.get());
    RefreshActive(roots);
    Guard(nullptr, [&] { s.sceneLoaded.Raise(name, mode); });
}

// Raises the event only for a real change to another scene; going to nullptr, when none is left,
// is silent.
void World::SetActive(Scene* scene) {
    State& s = S();
    if (s.active == scene) return;
    s.active = scene;
    if (scene) Guard(nullptr, [&] { s.activeSceneChanged.Raise(scene->name_); });
}

void World::MakePersistent(GameObject& root) {
    State& s = S();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>();
        s.persistent->name_ = "DontDestroyOnLoad";
        s.persistent->loaded_ = true;
        s.persistent->persistent_ = true;
    }
    if (root.scene_ == s.persistent.get()) return;
    std::unique_ptr<GameObject> owned = Detach(root);
    if (owned) AddRoot(*s.persistent, std::move(owned));
}

// ---- templates and clones ----

GameObject* World::BeginConstruction(std::string name) {
    GameObject* go = GameObject::Create(std::move(name));
    go->suspended_ = true;
    // Create may have returned the object already active; this takes it back, so that components
    // attached until EndConstruction do not wake.
    if (go->activeInHierarchy_) RefreshActive(*go);
    return go;
}

void World::EndConstruction(GameObject& go, Transform* parent, bool worldPositionStays) {
    // Read before the parent is set. With worldPositionStays these values are applied as world
    // ones: an object built at (1, 2, 3) stands at world (1, 2, 3) whatever its parent. The scale
    // is not treated this way.
    const Vector3 pos = go.transform_.localPosition();
    const Vector3 euler = go.transform_.localEulerAngles();
    if (parent) {
        go.transform_.SetParent(parent, false);
        if (worldPositionStays) {
            go.transform_.SetPosition(pos);
            go.transform_.SetEulerAngles(euler);
        }
    }
    // Released only once parent and place are final, so that Awake and OnEnable see them.
    go.suspended_ = false;
    RefreshActive(go);
}

// Copies the object and everything below it that is not dying. A clone without a parent comes back
// suspended, so nothing in it wakes until the caller releases it, as EndConstruction does.
GameObject* World::CloneTree(const GameObject& original, Transform* parent) {
    GameObject* copy = GameObject::Create(original.name_, parent);
    copy->suspended_ = parent == nullptr;  // only the root is suspended; children follow it
    copy->activeSelf_ = original.activeSelf_;
    copy->layer_ = original.layer_;
    copy->tag_ = original.tag_;
    copy->transform_.localPosition_ = original.transform_.localPosition_;
    copy->transform_.localEuler_ = original.transform_.localEuler_;
    copy->transform_.localScale_ = original.transform_.localScale_;
    copy->transform_.Moved();
    if (original.transform_.rect_)
        copy->transform_.rect_ = std::make_unique<RectData>(*original.transform_.rect_);
    // The flags were set after Create, so the stored state is brought up to date before any
    // component is attached.
    RefreshActive(*copy);
    for (const auto& c : original.components_) {
        if (c->dying_) continue;
        std::unique_ptr<Component> cloned = c->Clone();
        if (!cloned) {
            Debug::LogWarning("A component of '" + original.name_ + "' cannot be cloned and is left out");
            continue;
        }
        copy->Attach(std::move(cloned));
    }
    for (const auto& child : original.children_)
        if (!child->dying_) CloneTree(*child, &copy->transform_);
    return copy;
}

void World::Reset() {
    State& s = S();
    Routines::Reset();
    // Plain pointers to the scenes, since a callback that makes an object may add a scene and move
    // the storage of s.scenes; the scenes themselves stay where they are.
    std::vector<Scene*> scenes;
    for (auto& scene : s.scenes) scenes.push_back(scene.get());
    if (s.persistent) scenes.push_back(s.persistent.get());
    for (Scene* scene : scenes) DestroyAllRoots(*scene);
    s.scenes.clear();
    s.persistent.reset();
    s.active = nullptr;
    s.building = nullptr;
    // Cleared after the destroys, which still unregister components from these lists and whose
    // callbacks may queue more.
    s.components.Clear();
    s.updaters.Clear();
    s.lateUpdaters.Clear();
    s.fixedUpdaters.Clear();
    s.startQueue.Clear();
    s.destroyQueue.clear();
    s.loads.clear();
    s.sceneBuilders.clear();
    s.templates.clear();
    s.asyncFrames = 2;
    s.activeSceneChanged.Clear();
    s.sceneLoaded.Clear();
    s.sceneUnloaded.Clear();
    s.physicsMoved.clear();
    // The searches stay registered and are only made to forget their results, so the next Find
    // walks again.
    for (ActiveSearch* search : s.searches) {
        search->found_ = {};
        search->none_ = false;
    }
    // A second time, because the callbacks run by the destroys above may have started new
    // routines.
    Routines::Reset();
}

}  // namespace Engine::detail
