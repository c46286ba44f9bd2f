#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonRecord.h"

// ENGINE_PREFAB_REFS(members...) inside a component class lists the references that prefab files set by path:
// members of type Ref<GameObject> or Ref<C> for a component class C, or lists of them (std::vector).
#define ENGINE_PREFAB_REFS(...)                                    \
    template <class Self, class Visit>                             \
    static void PrefabRefs(Self& self, Visit&& visit) {            \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__) \
    }

namespace Engine {

// A reference member of a component, seen through its type: its key and what it may point at.
struct PrefabRef {
    const char* key;
    // Whether a component is one the member takes; null for a reference to an object.
    bool (*takes)(const Component&);
    // A list takes an array of references, each appended in turn; a null entry appends an empty one.
    bool list = false;
};

// The component classes that prefab files name in "$type". A class T derives from Component and has
// `static constexpr std::string_view ClassName`; its authored fields are its ENGINE_JSON_FIELDS and its
// references its ENGINE_PREFAB_REFS (either list may be absent). A later registration replaces an earlier
// one.
class ComponentTypes {
public:
    struct Entry {
        std::string className;
        std::function<std::unique_ptr<Component>()> make;  // a detached instance, for checking a file
        std::function<Component*(GameObject&)> add;
        std::function<bool(const Json&, Component&, std::string&)> read;
        // Appends, for each of the class's authored fields in the order of its field list, whether the JSON
        // sets it.
        std::function<void(const Json&, Component&, std::vector<bool>& named)> named;
        // Copies the fields of `from` that `named` marks from `first` on into `to`, a component of the same
        // class.
        std::function<void(const Component& from, Component& to, const std::vector<bool>& named,
                           std::size_t first)>
            copy;
        std::function<std::vector<PrefabRef>(Component&)> refs;
        // Points the component's reference at index `ref` (of `refs`) at the object, or at `target` when the
        // reference takes a component; a list appends it. Both are null for an empty list entry.
        std::function<void(Component&, std::size_t ref, GameObject* object, Component* target)> link;
    };

    template <class T>
    static void Register() {
        static_assert(std::is_base_of_v<Component, T>);
        Add(Entry{std::string(T::ClassName), [] { return std::unique_ptr<Component>(new T()); },
                  [](GameObject& go) -> Component* { return go.AddComponent<T>(); },
                  [](const Json& json, Component& c, std::string& error) {
                      if constexpr (detail::JsonRecord<T>)
                          return ReadJson(json, static_cast<T&>(c), &error);
                      else
                          return true;
                  },
                  [](const Json& json, Component& c, std::vector<bool>& named) {
                      if constexpr (detail::JsonRecord<T>)
                          T::JsonVisit(static_cast<T&>(c), [&](const char* key, auto&) {
                              const auto found = json.find(key);
                              named.push_back(found != json.end() && !found->is_null());
                          });
                  },
                  [](const Component& from, Component& to, const std::vector<bool>& named, size_t first) {
                      if constexpr (detail::JsonRecord<T>)
                          CopyFields(static_cast<const T&>(from), static_cast<T&>(to), named, first);
                  },
                  [](Component& c) {
                      std::vector<PrefabRef> refs;
                      if constexpr (HasRefs<T>)
                          T::PrefabRefs(static_cast<T&>(c), [&refs](const char* key, auto& member) {
                              refs.push_back(RefOf(key, member));
                          });
                      return refs;
                  },
                  [](Component& c, std::size_t ref, GameObject* object, Component* target) {
                      if constexpr (HasRefs<T>) {
                          std::size_t k = 0;
                          T::PrefabRefs(static_cast<T&>(c), [&](const char*, auto& member) {
                              if (k++ == ref) Point(member, object, target);
                          });
                      }
                  }});
    }
    static bool Has(std::string_view className);
    static std::shared_ptr<const Entry> Find(std::string_view className);

private:
    template <class T>
    static constexpr bool HasRefs = requires(T& t) {
        T::PrefabRefs(t, [](const char*, auto&) {});
    };

    // The field list has no member pointers, so the source's k-th field is found by walking its list again.
    template <class T>
    static void CopyFields(const T& from, T& to, const std::vector<bool>& named, std::size_t first) {
        std::size_t k = 0;
        T::JsonVisit(to, [&](const char*, auto& member) {
            const std::size_t at = k++;
            if (!named[first + at]) return;
            std::size_t j = 0;
            T::JsonVisit(from, [&](const char*, const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::decay_t<decltype(member)>>)
                    if (j == at) member = value;
                ++j;
            });
        });
    }
    template <class U>
    static bool (*TakesOf())(const Component&) {
        if constexpr (std::is_same_v<U, GameObject>)
            return nullptr;
        else
            return [](const Component& c) { return dynamic_cast<const U*>(&c) != nullptr; };
    }
    template <class U>
    static PrefabRef RefOf(const char* key, Ref<U>&) {
        return {key, TakesOf<U>(), false};
    }
    template <class U>
    static PrefabRef RefOf(const char* key, std::vector<Ref<U>>&) {
        return {key, TakesOf<U>(), true};
    }
    template <class U>
    static U* TargetOf(GameObject* object, Component* target) {
        if constexpr (std::is_same_v<U, GameObject>)
            return object;
        else
            return static_cast<U*>(target);
    }
    template <class U>
    static void Point(Ref<U>& member, GameObject* object, Component* target) {
        member = TargetOf<U>(object, target);
    }
    template <class U>
    static void Point(std::vector<Ref<U>>& member, GameObject* object, Component* target) {
        member.emplace_back(TargetOf<U>(object, target));
    }
    static void Add(Entry entry);
};

// An object template read from a ".prefab" file, a JSON object tree:
//
//   {"name": "Island", "position": {"x": 0, "y": 0, "z": -10},
//    "components": [{"$type": "CameraController", "speed": 5, "inputController": {"$ref": "Input"}}],
//    "children": [{"name": "Input", "components": [{"$type": "KeyboardInputController"}]}]}
//
// An object has "name", "active", "layer", "tag", "position", "eulerAngles" and "scale" (local, all
// optional), "components" and "children". A component names its class in "$type"; its other members are its
// authored fields, and a reference is {"$ref": path}, the path of an object from the root ("" the root, "A/B"
// the child B of the root's child A, the first of a name), taking that object or its first component of the
// member's class; a list of references is an array of them, where null stands for an empty entry. The whole
// file is checked before anything is made.
class Prefab final : public Asset {
public:
    // The template of the text; null, with `error` saying where and why, when any part of it is unsound.
    static std::shared_ptr<Prefab> Read(std::string_view text, std::string& error);

    // A new object tree from the template, its root named "<name>(Clone)", under `parent` (with
    // worldPositionStays the root's placement is world placement). Components wake once the tree is whole,
    // with their fields and references set.
    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
    // Objects in the tree, the root included.
    size_t ObjectCount() const { return nodes_.size(); }

    // The template as flat tables: its objects, parents before their children, and all their components
    // and references in the same order.
    static constexpr size_t kNone = static_cast<size_t>(-1);
    struct Link {
        size_t part;            // the component whose reference it sets
        size_t ref;             // index in the component's references
        size_t node = kNone;    // the object pointed at; kNone for an empty list entry
        size_t target = kNone;  // its component pointed at; kNone for the object itself
    };
    struct Part {
        std::shared_ptr<const ComponentTypes::Entry> type;
        std::unique_ptr<Component> sample;  // read from the file; each instance copies its named fields
        size_t firstNamed = 0;              // its class's fields' flags in named_
    };
    struct Node {
        std::string name = "GameObject";
        bool active = true;
        int layer = 0;
        std::string tag;
        Vector3 position;
        Vector3 eulerAngles;
        Vector3 scale{1, 1, 1};
        ENGINE_JSON_FIELDS(name, active, layer, tag, position, eulerAngles, scale)

        size_t parent = 0;  // the root is its own parent
        size_t firstPart = 0;
        size_t partCount = 0;
    };

private:
    std::vector<Node> nodes_;
    std::vector<Part> parts_;
    std::vector<bool> named_;  // which fields of each part the file sets
    std::vector<Link> links_;
};

}  // namespace Engine
