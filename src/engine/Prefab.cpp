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

// Checks a whole file into its nodes. Each component is made detached and read, so that a field of the wrong
// kind is found here, and kept as the sample that instances copy; references are matched against the samples
// once the tree is complete.
class Reader {
public:
    explicit Reader(std::vector<Prefab::Node>& nodes) : nodes_(nodes) {}

    bool Read(const Json& root) { return ReadNode(root, 0, "") && Link(); }
    const std::string& Error() const { return error_; }

private:
    struct Pending {
        size_t node, part, ref;
        std::string path;
        bool empty = false;  // a null list entry
    };

    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    bool ReadNode(const Json& json, size_t parent, const std::string& parentPath) {
        if (!json.is_object()) return Fail("object under '" + parentPath + "' is not a JSON object");
        const size_t index = nodes_.size();
        auto& node = nodes_.emplace_back();
        std::string error;
        if (!ReadJson(json, node, &error)) return Fail("object under '" + parentPath + "': " + error);
        node.parent = parent;
        const std::string path = index == 0 ? node.name : parentPath + "/" + node.name;

        const auto components = json.find("components");
        if (components != json.end() && !components->is_null()) {
            if (!components->is_array()) return Fail("'" + path + "': components is not an array");
            for (size_t i = 0; i < components->size(); ++i)
                if (!ReadPart((*components)[i], index, path + " component " + std::to_string(i)))
                    return false;
        }
        const auto children = json.find("children");
        if (children != json.end() && !children->is_null()) {
            if (!children->is_array()) return Fail("'" + path + "': children is not an array");
            for (const Json& child : *children)
                if (!ReadNode(child, index, path)) return false;
        }
        return true;
    }

    bool ReadPart(const Json& json, size_t node, const std::string& where) {
        if (!json.is_object()) return Fail(where + " is not a JSON object");
        const auto type = json.find("$type");
        if (type == json.end() || !type->is_string()) return Fail(where + " has no \"$type\"");
        const auto& className = type->get_ref<const std::string&>();
        auto entry = ComponentTypes::Find(className);
        if (!entry) return Fail(where + " names the unknown component class " + className);
        auto sample = entry->make();
        std::string error;
        if (!entry->read(json, *sample, error)) return Fail(where + " (" + className + "): " + error);
        auto named = entry->named(json, *sample);
        const auto refs = entry->refs(*sample);
        const size_t part = nodes_[node].parts.size();
        for (size_t r = 0; r < refs.size(); ++r) {
            const auto value = json.find(refs[r].key);
            if (value == json.end() || value->is_null()) continue;
            if (!refs[r].list) {
                if (!ReadRef(*value, node, part, r))
                    return Fail(where + " (" + className + "): " + refs[r].key +
                                " is not a {\"$ref\": path}");
                continue;
            }
            if (!value->is_array())
                return Fail(where + " (" + className + "): " + refs[r].key + " is not an array");
            for (const Json& entry : *value)
                if (!ReadRef(entry, node, part, r))
                    return Fail(where + " (" + className + "): an entry of " + refs[r].key +
                                " is neither null nor a {\"$ref\": path}");
        }
        nodes_[node].parts.push_back({std::move(entry), std::move(sample), std::move(named), {}});
        return true;
    }

    // One reference, or a null list entry, queued for Link.
    bool ReadRef(const Json& value, size_t node, size_t part, size_t ref) {
        if (value.is_null()) {
            pending_.push_back({node, part, ref, {}, true});
            return true;
        }
        const auto path = value.is_object() ? value.find("$ref") : value.end();
        if (path == value.end() || !path->is_string()) return false;
        pending_.push_back({node, part, ref, path->get<std::string>()});
        return true;
    }

    // The node at a path from the root; nodes_.size() when there is none.
    size_t FindNode(std::string_view path) {
        if (firstChild_.empty() && nodes_.size() > 1)
            for (size_t i = nodes_.size() - 1; i > 0; --i)  // from the end, so the first of a name stays
                firstChild_[ChildKey(nodes_[i].parent, nodes_[i].name)] = i;
        size_t at = 0;
        while (!path.empty()) {
            const auto slash = path.find('/');
            const auto found = firstChild_.find(ChildKey(at, path.substr(0, slash)));
            if (found == firstChild_.end()) return nodes_.size();
            at = found->second;
            if (slash == std::string_view::npos) break;
            path = path.substr(slash + 1);
            if (path.empty()) return nodes_.size();
        }
        return at;
    }

    static std::string ChildKey(size_t parent, std::string_view name) {
        std::string key = std::to_string(parent);
        key += '/';
        key += name;
        return key;
    }

    bool Link() {
        for (const Pending& p : pending_) {
            auto& part = nodes_[p.node].parts[p.part];
            if (p.empty) {
                part.links.push_back({p.ref, Prefab::kNoNode, -1});
                continue;
            }
            const auto ref = part.type->refs(*part.sample)[p.ref];
            const std::string where = part.type->className + "." + ref.key;
            const size_t target = FindNode(p.path);
            if (target == nodes_.size()) return Fail(where + " names no object at '" + p.path + "'");
            Prefab::Link link{p.ref, target, -1};
            if (ref.takes) {
                const auto& candidates = nodes_[target].parts;
                for (size_t c = 0; c < candidates.size() && link.component < 0; ++c)
                    if (ref.takes(*candidates[c].sample)) link.component = static_cast<int>(c);
                if (link.component < 0)
                    return Fail(where + ": the object at '" + p.path + "' has no component it takes");
            }
            part.links.push_back(link);
        }
        return true;
    }

    std::vector<Prefab::Node>& nodes_;
    std::unordered_map<std::string, size_t> firstChild_;  // "<parent>/<name>": its first child of the name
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
    Reader reader(prefab->nodes_);
    if (!reader.Read(*json)) {
        error = reader.Error();
        return nullptr;
    }
    for (Node& node : prefab->nodes_) {
        node.firstPart = prefab->partCount_;
        prefab->partCount_ += node.parts.size();
    }
    return prefab;
}

GameObject* Prefab::Instantiate(Transform* parent, bool worldPositionStays) const {
    std::vector<GameObject*> objects(nodes_.size());
    std::vector<Component*> components(partCount_);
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
        for (size_t p = 0; p < node.parts.size(); ++p) {
            const Part& part = node.parts[p];
            Component* component = part.type->add(*go);
            part.type->copy(*part.sample, *component, part.named);
            components[node.firstPart + p] = component;
        }
    }
    for (size_t i = 0; i < nodes_.size(); ++i)
        for (size_t p = 0; p < nodes_[i].parts.size(); ++p) {
            const Part& part = nodes_[i].parts[p];
            if (part.links.empty()) continue;
            Component& component = *components[nodes_[i].firstPart + p];
            for (const Link& link : part.links) {
                if (link.node == kNoNode) {
                    part.type->link(component, link.ref, nullptr, nullptr);
                    continue;
                }
                part.type->link(
                    component, link.ref, objects[link.node],
                    link.component < 0 ? nullptr : components[nodes_[link.node].firstPart + link.component]);
            }
        }
    World::EndConstruction(*objects[0], parent, worldPositionStays);
    return objects[0];
}

}  // namespace Engine
