/*
 * Implements the object tree: parents own their children through ObjectList, children point back
 * with plain pointers, and World holds the roots and the state shared by the whole tree.
 * Transforms store local values and work out world values through their parents. The world matrix
 * is cached on reading, and the reader lists itself with its parent, so that Moved can later drop
 * the caches below a change. Code that changes a local value therefore has to call Moved. Changes
 * of parent or of the active flag end in World::RefreshActive.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/detail/World.h"

namespace Engine {

using detail::World;

namespace {
// Empty parts are dropped: "a//b/" gives "a" and "b", and "/" gives nothing. The parts are views
// into `path`, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}
}  // namespace

// ---- ObjectList ----

namespace detail {

ObjectList::ObjectList() = default;
ObjectList::~ObjectList() = default;

// Closing the holes first makes the index count objects rather than slots.
GameObject* ObjectList::at(std::size_t index) const {
    Close();
    return index < slots_.size() ? slots_[index].get() : nullptr;
}

// `go` must be in this list; nothing here checks it. The stored number counts from base_, so the
// base is subtracted.
std::size_t ObjectList::IndexOf(const GameObject& go) const {
    Close();
    return go.siblingSlot_ - base_;
}

// Existing holes may stay: the number refers to the slot, and holes count as slots.
void ObjectList::push_back(Owned go) {
    go->siblingSlot_ = base_ + slots_.size();
    slots_.push_back(std::move(go));
}

void ObjectList::insert(std::size_t index, Owned go) {
    Close();
    index = std::min(index, slots_.size());
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(go));
    // The insertion moved everything behind it by one slot, so those numbers are stale.
    Renumber(index);
}

// Hands ownership to the caller, or gives null when the object is not in this list. An emptied
// slot in the middle stays as a hole, so the other numbers remain valid and nothing has to shift.
ObjectList::Owned ObjectList::Remove(GameObject& go) {
    const std::size_t slot = go.siblingSlot_ - base_;  // wraps past the end for a number below the base
    if (slot >= slots_.size() || slots_[slot].get() != &go) return nullptr;
    Owned owned = std::move(slots_[slot]);
    if (slot + 1 == slots_.size())
        slots_.pop_back();
    else
        ++holes_;
    // Closing waits until holes are numerous and fill over half the slots, which spreads its cost
    // over many removals. With 17 holes, 33 slots are closed up (34 > 33) but 34 slots are not.
    if (holes_ > 16 && holes_ * 2 > slots_.size()) Close();
    return owned;
}

// Rotates the range between the two positions, so the others keep their order. With A B C D,
// moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C. An index out of range changes
// nothing.
void ObjectList::Move(std::size_t from, std::size_t to) {
    Close();
    if (from >= slots_.size() || to >= slots_.size() || from == to) return;
    const auto first = slots_.begin();
    if (from < to)
        std::rotate(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(from) + 1,
                    first + static_cast<std::ptrdiff_t>(to) + 1);
    else
        std::rotate(first + static_cast<std::ptrdiff_t>(to), first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1);
    Renumber(std::min(from, to));
}

void ObjectList::clear() {
    slots_.clear();
    holes_ = 0;
    base_ = 0;
}

// Const because the order of the objects stays the same; only slots and numbers change. The
// callback stores each new number in its object.
void ObjectList::Close() const {
    if (holes_ == 0) return;
    CloseSlots(slots_, base_, [](GameObject& go, std::size_t number) { go.siblingSlot_ = number; });
    holes_ = 0;
}

// Needs a list without holes, since it dereferences the slots; insert and Move close the list
// first.
void ObjectList::Renumber(std::size_t from) const {
    for (std::size_t i = from; i < slots_.size(); ++i) slots_[i]->siblingSlot_ = base_ + i;
}

}  // namespace detail

// ---- Transform ----

Transform* Transform::parent() const {
    return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

Transform& Transform::root() {
    GameObject* go = owner_;
    while (go->parent_) go = go->parent_;
    return go->transform_;
}

// Moves the object, with its subtree, under a new parent or, for null, to the roots. With
// worldPositionStays the local values are recomputed from the world values; otherwise they are
// kept and the object may jump in the world.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& go = *owner_;
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    // Without a parent, the object counts as already placed only if it has a scene; otherwise it
    // goes on to be added as a root.
    if (target == go.parent_ && (target || go.scene_)) return;
    // Walks up from the target itself, so making an object its own parent is refused too. A cycle
    // would make every walk to the root endless.
    for (GameObject* p = target; p; p = p->parent_)
        if (p == &go) {
            Debug::LogError("Cannot make '" + go.name() + "' a child of its own descendant");
            return;
        }
    // These values and the scene depend on the old ancestors, so they must be read before Detach.
    const Vector3 worldPos = position();
    const Vector3 worldEuler = eulerAngles();
    const Vector3 worldScale = lossyScale();
    Scene* keepScene = go.scene();

    std::unique_ptr<GameObject> owned = World::Detach(go);
    if (target) {
        go.parent_ = target;
        target->children_.push_back(std::move(owned));
    } else {
        World::AddRoot(keepScene ? *keepScene : World::SceneForNewObject(), std::move(owned));
    }
    if (worldPositionStays) {
        const Transform* p = target ? &target->transform_ : nullptr;
        localPosition_ = p ? p->InverseTransformPoint(worldPos) : worldPos;
        localEuler_ = p ? worldEuler - p->eulerAngles() : worldEuler;
        const Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // A parent scale near zero cannot be divided out, so the world scale is used as it is: 6
        // under a parent scale of 2 gives 3, under 0 it stays 6.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Needed even when the local values are unchanged, because cached world values came from the
    // old parent.
    Moved();
    World::RefreshActive(go);
}

int Transform::childCount() const {
    return static_cast<int>(owner_->children_.size());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &owner_->children_.at(static_cast<size_t>(index))->transform_;
}

// Takes the first living match at each level and does not go back: with two children "a" of which
// only the second has "b", "a/b" gives null. Inactive children are found as well. A path without
// names gives null, not this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    for (std::string_view part : SplitPath(path)) {
        const Transform* next = nullptr;
        for (const auto& child : cur->owner_->children_)
            if (!child->dying_ && child->name_ == part) {
                next = &child->transform_;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

// The walk starts at the object itself, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const GameObject* p = owner_; p; p = p->parent_)
        if (p == other.owner_) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& list = World::Siblings(*owner_);
    const size_t index = list.IndexOf(*owner_);
    // Confirms that the slot really holds this object; if it is not in the list, the result is 0.
    return list.at(index) == owner_ ? static_cast<int>(index) : 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = World::Siblings(*owner_);
    if (list.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    list.Move(static_cast<size_t>(GetSiblingIndex()), static_cast<size_t>(index));
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to bring the large number down to the last index.
    SetSiblingIndex(1 << 30);
}

// Computing this matrix also caches those of the ancestors, so a known transform has known
// ancestors. Moved depends on that to stop early.
Matrix4x4 Transform::localToWorldMatrix() const {
    if (!worldKnown_) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localEuler_, localScale_);
        const Transform* p = parent();
        world_ = p ? p->localToWorldMatrix() * local : local;
        worldKnown_ = true;
        // A transform that moved by itself is still listed with its parent; the slot check keeps
        // it from being listed twice.
        if (p && worldKnownSlot_ < 0) {
            worldKnownSlot_ = static_cast<std::int32_t>(p->worldKnownChildren_.size());
            p->worldKnownChildren_.push_back(const_cast<Transform*>(this));
        }
    }
    return world_;
}

// Gives the same matrix without filling caches or lists on the way, except that a known transform
// or the physics frame answers through localToWorldMatrix.
Matrix4x4 Transform::PeekWorldMatrix() const {
    if (worldKnown_ || physicsFrame_) return localToWorldMatrix();
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localEuler_, localScale_);
    const Transform* p = parent();
    return p ? p->PeekWorldMatrix() * local : local;
}

Transform::~Transform() {
    if (physicsFrame_ && World::S().physicsFrame == this) World::S().physicsFrame = nullptr;
}

// Drops what was cached here and passes the change down the lists of children that had read it.
// frameMoved says that the move came from the physics frame above, in which case the physics state
// here stays valid. If nothing here is known, nothing below needs telling and the walk ends.
void Transform::Moved(bool frameMoved) {
    const bool physics = physicsKnown_ && !frameMoved;
    if (!worldKnown_ && !physics) return;
    if (physics) {
        if (physicsUsers_) QueueForPhysics();
        physicsKnown_ = false;
    }
    worldKnown_ = false;
    const bool childFrameMoved = frameMoved || physicsFrame_;
    // Below the frame, what the physics read stays known when the frame moves.
    for (Transform* child : worldKnownChildren_) {
        // The slot is reset before the list is cleared, so the child can list itself again at its
        // next read.
        child->worldKnownSlot_ = -1;
        child->Moved(childFrameMoved);
    }
    worldKnownChildren_.clear();
    if (childFrameMoved) return;
    // Reaches children that the physics read but whose world matrix was not cached. One already
    // handled by the loop above returns at once.
    for (Transform* child : physicsKnownChildren_) {
        child->physicsKnownSlot_ = -1;
        child->Moved(false);
    }
    physicsKnownChildren_.clear();
}

void Transform::QueueForPhysics() {
    // physicsSlot_ is the index in the shared list; a value of 0 or more means already queued, so
    // repeated moves add one entry.
    if (physicsSlot_ >= 0) return;
    auto& moved = World::S().physicsMoved;
    physicsSlot_ = static_cast<std::int32_t>(moved.size());
    moved.push_back(this);
}

// Marks this transform and its ancestors as read, up to the first one already marked, and lists
// each with its parent so that a later move of the parent reaches it.
void Transform::PhysicsRead() {
    for (Transform* t = this; t && !t->physicsKnown_;) {
        t->physicsKnown_ = true;
        Transform* p = t->parent();
        if (p && t->physicsKnownSlot_ < 0) {
            t->physicsKnownSlot_ = static_cast<std::int32_t>(p->physicsKnownChildren_.size());
            p->physicsKnownChildren_.push_back(t);
        }
        t = p;
    }
}

// Must run while the old parent is still set, since the lists to leave are found through it.
void Transform::Unlist() {
    Transform* p = parent();
    if (!p) return;
    // Removes in constant time by putting the last entry in the freed slot: B leaving A B C gives
    // A C, with C now in slot 1. The reset to -1 has to come last, because the last entry may be
    // this transform itself.
    const auto drop = [this](std::vector<Transform*>& list, std::int32_t Transform::*slot) {
        if (this->*slot < 0) return;
        Transform* last = list.back();
        list[static_cast<std::size_t>(this->*slot)] = last;
        last->*slot = this->*slot;
        list.pop_back();
        this->*slot = -1;
    };
    drop(p->worldKnownChildren_, &Transform::worldKnownSlot_);
    drop(p->physicsKnownChildren_, &Transform::physicsKnownSlot_);
}

Vector3 Transform::position() const {
    if (const Transform* p = parent()) return p->TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(Vector3 worldPosition) {
    if (const Transform* p = parent())
        localPosition_ = p->InverseTransformPoint(worldPosition);
    else
        localPosition_ = worldPosition;
    Moved();
}

// Angles add up per axis along the chain: 30 on the parent and 45 here give 75. SetEulerAngles and
// SetParent undo this by subtracting, so the three must change together.
Vector3 Transform::eulerAngles() const {
    if (const Transform* p = parent()) return p->eulerAngles() + localEuler_;
    return localEuler_;
}

void Transform::SetEulerAngles(Vector3 world) {
    if (const Transform* p = parent())
        localEuler_ = world - p->eulerAngles();
    else
        localEuler_ = world;
    Moved();
}

// Multiplies per axis up the chain: parent 2 and local 3 give 6.
Vector3 Transform::lossyScale() const {
    if (const Transform* p = parent()) return Vector3::Scale(p->lossyScale(), localScale_);
    return localScale_;
}

RectData& Transform::MakeRect() {
    if (!rect_) rect_ = std::make_unique<RectData>();
    return *rect_;
}

// Transforms without rect data share one default, so reading does not create any; MakeRect does.
const RectData& Transform::rect() const {
    static const RectData none{};
    return rect_ ? *rect_ : none;
}

// ---- GameObject ----

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

#if ENGINE_POOLED_BLOCKS
namespace {
detail::BlockPool& ObjectPool() {
    static detail::NoDestructor<detail::BlockPool> pool(sizeof(GameObject));
    return *pool;
}
}  // namespace

void* GameObject::operator new(std::size_t size) {
    // The pool's blocks fit exactly one GameObject, so any other size, as from a larger derived
    // class, goes to the global allocator. operator delete makes the same test, which returns
    // memory to where it came from.
    return size == sizeof(GameObject) ? ObjectPool().Allocate() : ::operator new(size);
}

void GameObject::operator delete(void* memory, std::size_t size) {
    if (!memory) return;
    if (size == sizeof(GameObject))
        ObjectPool().Free(memory);
    else
        ::operator delete(memory);
}
#else
void* GameObject::operator new(std::size_t size) {
    return ::operator new(size);
}

void GameObject::operator delete(void* memory, std::size_t /*size*/) {
    ::operator delete(memory);
}
#endif

GameObject::~GameObject() {
    if (World::S().refreshing > 0) World::S().freedInRefresh.insert(GetInstanceID());
    // Unregisters the whole set before the first component is destroyed, so World no longer lists
    // any of them while their destructors run.
    for (auto& c : components_) World::UnregisterComponent(*c);
    // The components go first, then the children, while the transform, name and tag are still there.
    components_.clear();
    children_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    // The plain pointer stays valid because moving the unique_ptr does not move the object.
    GameObject* go = owned.get();
    if (parent) {
        GameObject& p = parent->gameObject();
        go->parent_ = &p;
        p.children_.push_back(std::move(owned));
    } else {
        World::AddRoot(World::SceneForNewObject(), std::move(owned));
    }
    // Under an inactive parent the new object stays inactive: there is nothing to tell.
    if (!go->parent_ || go->parent_->activeInHierarchy_) World::RefreshActive(*go);
    return go;
}

// Only the root's scene_ is consulted, so a subtree changes scene together with its root.
Scene* GameObject::scene() const {
    const GameObject* go = this;
    while (go->parent_) go = go->parent_;
    return go->scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::RefreshActive(*this);
}

// The component gets its object and its owner before it is registered, and is activated last, so
// activation finds it fully attached. On an inactive object activation is left out.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    World::RegisterComponent(*c);
    if (activeInHierarchy_) {
        World::Appeared(*c);
        World::ActivateComponent(*c);
    }
    return c;
}

void GameObject::SendMessage(std::string_view message, const MessageArg& arg) {
    // Receivers are gathered first, as references that notice destruction, because a handler may
    // add or destroy components and upset a loop over components_.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : components_)
        if (!c->dying_ && c->messages_ && c->messages_->count(message)) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        Component* c = r.Get();
        if (!c) continue;
        // Looked up again, since an earlier handler may have removed this one. The copy below
        // keeps the function alive if it is replaced while running.
        auto it = c->messages_->find(message);
        if (it == c->messages_->end()) continue;
        MessageHandler handler = it->second;
        World::Guard(c, [&] { handler(arg); });
    }
}

void GameObject::BroadcastMessage(std::string_view message, const MessageArg& arg) {
    if (!activeInHierarchy_) return;
    Ref<GameObject> self(this);
    SendMessage(message, arg);
    // A handler may have destroyed this object, after which children_ must not be touched.
    if (!self) return;
    std::vector<Ref<GameObject>> refs;
    for (auto& child : children_) refs.emplace_back(child.get());
    for (auto& r : refs)
        if (GameObject* child = r.Get()) child->BroadcastMessage(message, arg);
}

// Finds active, living objects only. A slash ties the search to the roots: "/Foo" matches a root
// named Foo, while "Foo" matches at any depth.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    const auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) {
        World::ForEachRoot([&](GameObject& root) {
            if (found || !root.activeInHierarchy_ || root.dying_ || root.name_ != parts[0]) return;
            GameObject* cur = &root;
            for (size_t i = 1; i < parts.size() && cur; ++i) {
                GameObject* next = nullptr;
                for (auto& child : cur->children_)
                    if (child->activeInHierarchy_ && !child->dying_ && child->name_ == parts[i]) {
                        next = child.get();
                        break;
                    }
                cur = next;
            }
            // Null if the path breaks off under this root, so a later root of the same name still
            // gets its turn.
            found = cur;
        });
        return found;
    }
    // Searches depth first, with an object ahead of its children. The lambda receives itself as an
    // argument because it cannot name itself in its own body.
    const auto visit = [&](const auto& self, GameObject& go) -> void {
        if (found || !go.activeInHierarchy_ || go.dying_) return;
        if (go.name_ == nameOrPath) {
            found = &go;
            return;
        }
        for (auto& child : go.children_) self(self, *child);
    };
    World::ForEachRoot([&](GameObject& root) { visit(visit, root); });
    return found;
}

// ---- free functions ----

void Destroy(Object* object) {
    if (object && !object->IsDestroyed()) World::QueueDestroy(*object);
}

// Destroys within the call, where Destroy only queues. An object that is neither a GameObject nor
// a Component is left alone.
void DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        World::DestroyNow(*go);
    else if (auto* c = dynamic_cast<Component*>(object))
        World::DestroyNow(*c);
}

namespace detail {

// Each call adds another search to the shared list, so callers should keep the reference rather
// than ask again.
ActiveSearch& ActiveSearch::Of(Test isA) {
    auto* search = new ActiveSearch(isA);
    World::S().searches.push_back(search);
    return *search;
}

Component* ActiveSearch::Find() {
    return World::Find(*this);
}

}  // namespace detail

// The result is a snapshot of plain pointers, which dangle once their components are freed.
std::vector<Component*> AllComponents(bool includeInactive) {
    std::vector<Component*> out;
    World::ForEachComponent(includeInactive, [&](Component& c) { out.push_back(&c); });
    return out;
}

}  // namespace Engine
