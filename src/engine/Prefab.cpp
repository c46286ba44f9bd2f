#include "engine/Prefab.h"

#include <unordered_map>

#include "engine/detail/NoDestructor.h"
#include "engine/detail/World.h"

namespace Engine {

using detail::World;

namespace {

using Entries = std::map<std::string, std::shared_ptr<const ComponentTypes::Entry>, std::less<>>;

Entries& Registered() {
    static detail::NoDestructor<Entries> entries;
    return *entries;
}

// Checks a whole file into the template's tables. Each component is made detached and read, so that a field
// of the wrong kind is found here, and kept as the sample that instances copy; references are matched against
// the samples once the tree is complete. The paths that messages name are made only for a message.
class Reader {
public:
    Reader(std::vector<Prefab::Node>& nodes, std::vector<Prefab::Part>& parts, std::vector<bool>& named,
           std::vector<Prefab::Link>& links)
        : nodes_(nodes), parts_(parts), named_(named), links_(links) {}

    bool Read(const Json& root) { return ReadNode(root, 0) && Link(); }
    const std::string& Error() const { return error_; }

private:
    struct Pending {
        size_t part, ref;
        std::string_view path;  // in the file's JSON
        bool empty = false;     // a null list entry
    };
    struct ChildKey {
        size_t parent;
        std::string_view name;
        bool operator==(const ChildKey&) const = default;
    };
    struct ChildHash {
        size_t operator()(const ChildKey& key) const {
            return std::hash<std::string_view>()(key.name) ^ (key.parent * 0x9e3779b97f4a7c15ull);
        }
    };

    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    std::string PathOf(size_t node) const {
        return node == 0 ? nodes_[0].name : PathOf(nodes_[node].parent) + "/" + nodes_[node].name;
    }

    bool ReadNode(const Json& json, size_t parent) {
        const size_t index = nodes_.size();
        const auto under = [&] { return index == 0 ? std::string() : PathOf(parent); };
        if (!json.is_object()) return Fail("object under '" + under() + "' is not a JSON object");
        auto& node = nodes_.emplace_back();
        std::string error;
        if (!ReadJson(json, node, &error)) return Fail("object under '" + under() + "': " + error);
        node.parent = parent;
        node.firstPart = parts_.size();

        const auto notArray = [&](const char* what) {
            const std::string path = PathOf(index);
            return Fail("'" + path + "': " + what + " is not an array");
        };
        const auto components = json.find("components");
        if (components != json.end() && !components->is_null()) {
            if (!components->is_array()) return notArray("components");
            for (size_t i = 0; i < components->size(); ++i)
                if (!ReadPart((*components)[i], index, i)) return false;
        }
        nodes_[index].partCount = parts_.size() - nodes_[index].firstPart;
        const auto children = json.find("children");
        if (children != json.end() && !children->is_null()) {
            if (!children->is_array()) return notArray("children");
            for (const Json& child : *children)
                if (!ReadNode(child, index)) return false;
        }
        return true;
    }

    bool ReadPart(const Json& json, size_t node, size_t index) {
        const auto where = [&] { return PathOf(node) + " component " + std::to_string(index); };
        if (!json.is_object()) return Fail(where() + " is not a JSON object");
        const auto type = json.find("$type");
        if (type == json.end() || !type->is_string()) return Fail(where() + " has no \"$type\"");
        const auto& className = type->get_ref<const std::string&>();
        auto entry = ComponentTypes::Find(className);
        if (!entry) return Fail(where() + " names the unknown component class " + className);
        auto sample = entry->make();
        std::string error;
        if (!entry->read(json, *sample, error)) return Fail(where() + " (" + className + "): " + error);
        const auto refs = entry->refs(*sample);
        const size_t part = parts_.size();
        for (size_t r = 0; r < refs.size(); ++r) {
            const auto value = json.find(refs[r].key);
            if (value == json.end() || value->is_null()) continue;
            if (!refs[r].list) {
                if (!ReadRef(*value, part, r))
                    return Fail(where() + " (" + className + "): " + refs[r].key +
                                " is not a {\"$ref\": path}");
                continue;
            }
            if (!value->is_array())
                return Fail(where() + " (" + className + "): " + refs[r].key + " is not an array");
            for (const Json& entry : *value)
                if (!ReadRef(entry, part, r))
                    return Fail(where() + " (" + className + "): an entry of " + refs[r].key +
                                " is neither null nor a {\"$ref\": path}");
        }
        const size_t firstNamed = named_.size();
        entry->named(json, *sample, named_);
        parts_.push_back({std::move(entry), std::move(sample), firstNamed});
        return true;
    }

    // One reference, or a null list entry, queued for Link.
    bool ReadRef(const Json& value, size_t part, size_t ref) {
        if (value.is_null()) {
            pending_.push_back({part, ref, {}, true});
            return true;
        }
        const auto path = value.is_object() ? value.find("$ref") : value.end();
        if (path == value.end() || !path->is_string()) return false;
        pending_.push_back({part, ref, path->get_ref<const std::string&>()});
        return true;
    }

    // The node at a path from the root; nodes_.size() when there is none.
    size_t FindNode(std::string_view path) {
        if (firstChild_.empty() && nodes_.size() > 1) {
            firstChild_.reserve(nodes_.size());
            for (size_t i = nodes_.size() - 1; i > 0; --i)  // from the end, so the first of a name stays
                firstChild_[{nodes_[i].parent, nodes_[i].name}] = i;
        }
        size_t at = 0;
        while (!path.empty()) {
            const auto slash = path.find('/');
            const auto found = firstChild_.find({at, path.substr(0, slash)});
            if (found == firstChild_.end()) return nodes_.size();
            at = found->second;
            if (slash == std::string_view::npos) break;
            path = path.substr(slash + 1);
            if (path.empty()) return nodes_.size();
        }
        return at;
    }

    bool Link() {
        for (const Pending& p : pending_) {
            if (p.empty) {
                links_.push_back({p.part, p.ref});
                continue;
            }
            const Prefab::Part& part = parts_[p.part];
            const auto ref = part.type->refs(*part.sample)[p.ref];
            const auto where = [&] { return part.type->className + "." + ref.key; };
            const size_t target = FindNode(p.path);
            if (target == nodes_.size())
                return Fail(where() + " names no object at '" + std::string(p.path) + "'");
            Prefab::Link link{p.part, p.ref, target};
            if (ref.takes) {
                const Prefab::Node& node = nodes_[target];
                for (size_t c = node.firstPart; c < node.firstPart + node.partCount; ++c)
                    if (ref.takes(*parts_[c].sample)) {
                        link.target = c;
                        break;
                    }
                if (link.target == Prefab::kNone)
                    return Fail(where() + ": the object at '" + std::string(p.path) +
                                "' has no component it takes");
            }
            links_.push_back(link);
        }
        return true;
    }

    std::vector<Prefab::Node>& nodes_;
    std::vector<Prefab::Part>& parts_;
    std::vector<bool>& named_;
    std::vector<Prefab::Link>& links_;
    std::unordered_map<ChildKey, size_t, ChildHash> firstChild_;  // each object's first child of a name
    std::vector<Pending> pending_;
    std::string error_;
};

}  // namespace

void ComponentTypes::Add(Entry entry) {
    auto name = entry.className;
    Registered()[std::move(name)] = std::make_shared<const Entry>(std::move(entry));
}

bool ComponentTypes::Has(std::string_view className) {
    return Registered().contains(className);
}

std::shared_ptr<const ComponentTypes::Entry> ComponentTypes::Find(std::string_view className) {
    const auto found = Registered().find(className);
    return found == Registered().end() ? nullptr : found->second;
}

std::shared_ptr<Prefab> Prefab::Read(std::string_view text, std::string& error) {
    const auto json = ParseJson(text, &error);
    if (!json) return nullptr;
    auto prefab = std::make_shared<Prefab>();
    Reader reader(prefab->nodes_, prefab->parts_, prefab->named_, prefab->links_);
    if (!reader.Read(*json)) {
        error = reader.Error();
        return nullptr;
    }
    return prefab;
}

GameObject* Prefab::Instantiate(Transform* parent, bool worldPositionStays) const {
    std::vector<GameObject*> objects(nodes_.size());
    std::vector<Component*> components(parts_.size());
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        GameObject* go = i == 0 ? World::BeginConstruction(node.name + "(Clone)")
                                : GameObject::Create(node.name, &objects[node.parent]->transform());
        objects[i] = go;
        go->SetLayer(node.layer);
        if (!node.tag.empty()) go->SetTag(node.tag);
        go->transform().SetLocalPosition(node.position);
        go->transform().SetLocalEulerAngles(node.eulerAngles);
        go->transform().SetLocalScale(node.scale);
        if (!node.active) go->SetActive(false);
        for (size_t p = node.firstPart; p < node.firstPart + node.partCount; ++p) {
            const Part& part = parts_[p];
            Component* component = part.type->add(*go);
            part.type->copy(*part.sample, *component, named_, part.firstNamed);
            components[p] = component;
        }
    }
    for (const Link& link : links_)
        parts_[link.part].type->link(*components[link.part], link.ref,
                                     link.node == kNone ? nullptr : objects[link.node],
                                     link.target == kNone ? nullptr : components[link.target]);
    World::EndConstruction(*objects[0], parent, worldPositionStays);
    return objects[0];
}

}  // namespace Engine
