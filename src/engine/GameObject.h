#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/detail/BlockPool.h"
#include "engine/detail/ComponentList.h"
#include "engine/detail/NoDestructor.h"
#include "engine/detail/ObjectList.h"

namespace Engine {

class Scene;
class GameObject;
namespace detail {
class World2D;

// The component (or none) as a T, or nullptr. A final class has no subclasses, so its exact type is compared:
// cheaper than a cast.
template <typename T, typename C>
T* As(C* c) {
    if constexpr (std::is_final_v<T>)
        return c && typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}
}  // namespace detail

// Rect-transform data of UI objects.
struct RectData {
    Vector2 anchoredPosition{0, 0};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
};

// Placement of one game object in its hierarchy. Owned by the object; the hierarchy lives in GameObject.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    ~Transform();

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;
    // worldPositionStays keeps the world placement; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();

    int childCount() const;
    Transform* GetChild(int index) const;
    // A child by name or by a path of names ("Panel/Button"), inactive children included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Moved();
    }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) {
        localEuler_ = e;
        Moved();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Moved();
    }

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    // World Euler angles as the sum along the parent chain (exact for rotations about one axis).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    // The same matrix, kept only where it is already known and at the physics frame and above: the physics
    // reads what lies below the frame this way, so that a move of the frame has nothing of it to forget.
    Matrix4x4 PeekWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return localToWorldMatrix().MultiplyVector(local); }

    // Rect-transform variant: present on UI objects (MakeRect or any rect setter adds it).
    bool IsRect() const { return rect_ != nullptr; }
    RectData& MakeRect();
    const RectData& rect() const;
    Vector2 anchoredPosition() const { return rect().anchoredPosition; }
    void SetAnchoredPosition(Vector2 p) { MakeRect().anchoredPosition = p; }
    Vector2 anchorMin() const { return rect().anchorMin; }
    void SetAnchorMin(Vector2 v) { MakeRect().anchorMin = v; }
    Vector2 anchorMax() const { return rect().anchorMax; }
    void SetAnchorMax(Vector2 v) { MakeRect().anchorMax = v; }
    Vector2 sizeDelta() const { return rect().sizeDelta; }
    void SetSizeDelta(Vector2 v) { MakeRect().sizeDelta = v; }
    Vector2 pivot() const { return rect().pivot; }
    void SetPivot(Vector2 v) { MakeRect().pivot = v; }

private:
    friend class detail::World;
    friend class detail::World2D;
    // The placement changed: the cached world matrices of this transform and its descendants are out of date,
    // and so is what the physics last read of them. A transform whose matrix is out of date has descendants
    // whose matrices are too; the same holds for what the physics read. A transform of a collider or body
    // whose read placement goes out of date is listed in World::State::physicsMoved. Below the physics frame
    // (World::State::physicsFrame) the physics reads placements relative to the frame: a move of the frame or
    // above it leaves what it read of them (not their matrices) up to date.
    void Moved(bool frameMoved = false);
    // Lists the transform in World::State::physicsMoved, once.
    void QueueForPhysics();
    // The physics has read this placement (and so the ones above it).
    void PhysicsRead();
    // The transform leaves its parent: its parent's lists of known children drop it.
    void Unlist();

    GameObject* owner_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    std::unique_ptr<RectData> rect_;  // UI objects only
    mutable Matrix4x4 world_;
    mutable bool worldKnown_ = false;
    bool physicsKnown_ = false;
    bool physicsFrame_ = false;         // the physics frame
    std::uint16_t physicsUsers_ = 0;    // colliders and bodies in the physics world on this object
    std::int32_t physicsSlot_ = -1;     // in World::State::physicsMoved, or -1
    std::int32_t physicsCarried_ = -1;  // see World2D::CarriedSlot
    // The children that may have their matrix, or what the physics read of them, known since the last move:
    // a move visits only these. A child is listed when it becomes known and stays listed until the next move
    // or until it leaves; its slot in the list is kept, or -1.
    mutable std::vector<Transform*> worldKnownChildren_;
    std::vector<Transform*> physicsKnownChildren_;
    mutable std::int32_t worldKnownSlot_ = -1;
    std::int32_t physicsKnownSlot_ = -1;
};

// A scene object: name, active flag, layer, tag, transform, components and children. Owned by its parent or,
// for root objects, by its scene.
class GameObject : public Object {
public:
    // A new object in the scene being built, else the active scene; under `parent` when given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    // Objects lie together in one pool, except under the address sanitizer (see AddComponent).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;

    // The components of one type made here lie together (one pool per type), except under the address
    // sanitizer, which is to see each one as a heap block of its own.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
#if ENGINE_POOLED_BLOCKS
        static detail::NoDestructor<detail::BlockPool> pool(sizeof(T) + Component::kPoolHeader);
        return static_cast<T*>(
            Attach(std::unique_ptr<Component>(new (*pool) T(std::forward<Args>(args)...))));
#else
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
#endif
    }
    Component* Attach(std::unique_ptr<Component> component);

    // First live component of type T (a class or an interface), or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyQueued_)
                if (auto* t = detail::As<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        CollectHere(out);
        return out;
    }
    // This object and its descendants, depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // The same, appended to `out`.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        CollectInChildren(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const detail::ComponentList& components() const {
        return components_;
    }

    // Calls the handlers registered for `message` on this object's components.
    void SendMessage(std::string_view message, const MessageArg& arg = {});
    // Same, on this object and every active descendant.
    void BroadcastMessage(std::string_view message, const MessageArg& arg = {});

    // An active object by name, or by a path of names from a root ("Canvas/Panel/Button").
    static GameObject* Find(std::string_view nameOrPath);

private:
    friend class Transform;
    friend class Scene;
    friend class detail::World;
    friend class detail::ObjectList;

    explicit GameObject(std::string name);
    template <typename T>
    void CollectHere(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (!c->destroyQueued_)
                if (auto* t = detail::As<T>(c.get())) out.push_back(t);
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        CollectHere(out);
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    // What a walk over the hierarchy reads comes first, next to the liveness record.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    bool dying_ = false;
    bool suspended_ = false;  // under construction (template or scene build): not yet active
    int layer_ = 0;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    detail::ObjectList children_;
    detail::ComponentList components_;
    std::size_t siblingSlot_ = 0;  // in the list that holds it (detail::ObjectList)
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_{*this};
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// Destroys an object (with its children and components) or one component at the end of the frame.
void Destroy(Object* object);
inline void Destroy(GameObject& object) {
    Destroy(&object);
}
// Destroys at once. For tests and tear-down; never on an object whose method is running.
void DestroyImmediate(Object* object);
// Moves the object's root into the scene that survives single scene loads.
void DontDestroyOnLoad(GameObject* object);

// Every live component of type T across all loaded scenes, in scene and hierarchy order.
std::vector<Component*> AllComponents(bool includeInactive);
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : AllComponents(includeInactive))
        if (auto* t = detail::As<T>(c)) out.push_back(t);
    return out;
}
namespace detail {
// FindObjectOfType's last answer for one type among the active objects: the component found stays the answer
// while it is there, and "none" stands until a component of the type appears on an active object.
class ActiveSearch {
public:
    using Test = bool (*)(const Component*);
    // Made once per type and never freed, so that objects destroyed at exit can still be checked against it.
    static ActiveSearch& Of(Test isA);
    Component* Find();

private:
    friend class World;
    explicit ActiveSearch(Test isA) : isA_(isA) {}
    Test isA_;
    Ref<Component> found_;
    bool none_ = false;
    // The type of the last component that came while there was none and was not one: its kind comes often.
    const std::type_info* lastMiss_ = nullptr;
};
}  // namespace detail

// The first live component of type T in scene and hierarchy order; among the active objects the answer is
// kept (see detail::ActiveSearch), so asking every frame costs nothing while nothing of the type comes or
// goes.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    if (!includeInactive) {
        static detail::ActiveSearch& search =
            detail::ActiveSearch::Of([](const Component* c) { return detail::As<const T>(c) != nullptr; });
        return detail::As<T>(search.Find());
    }
    for (Component* c : AllComponents(includeInactive))
        if (auto* t = detail::As<T>(c)) return t;
    return nullptr;
}

}  // namespace Engine
