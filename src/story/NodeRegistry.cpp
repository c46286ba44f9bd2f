/*
 * Reads, writes, copies and names story nodes by means of one table that Add fills. Make goes from
 * the "$type" in the JSON to a class's entry; Write, Clone and ClassName get there from the node's
 * dynamic type. A class therefore has to be added before its nodes can be used.
 */
#include "story/NodeRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/detail/NoDestructor.h"

namespace Assets::Scripts::Cutscene {

namespace {

struct Entry {
    std::string className;
    NodeKind kind;
    std::function<std::shared_ptr<Node>(const Engine::Json&, std::string&)> read;
    std::function<Engine::Json(const Node&)> write;
};

// byType points at the values inside byName. Inserting into a std::map does not move its elements,
// so the pointers hold as long as no entry is erased.
struct Classes {
    std::map<std::string, Entry, std::less<>> byName;
    std::unordered_map<std::type_index, const Entry*> byType;
};

Classes& Registered() {
    static Engine::detail::NoDestructor<Classes> classes;
    return *classes;
}

// Matches the exact dynamic type: a class derived from a registered one has no entry until it is
// added itself.
const Entry* EntryOf(const Node& node) {
    const auto& byType = Registered().byType;
    const auto found = byType.find(typeid(node));
    return found == byType.end() ? nullptr : found->second;
}

const char* KindName(NodeKind kind) {
    switch (kind) {
        case NodeKind::Action:
            return "an action node";
        case NodeKind::Condition:
            return "a condition node";
        case NodeKind::Gift:
            return "a gift";
        case NodeKind::Tooltip:
            break;
    }
    return "a tooltip";
}

}  // namespace

void NodeRegistry::Add(std::string className, NodeKind kind, std::type_index type, Read read,
                       WriteFields write) {
    Classes& classes = Registered();
    auto [entry, added] =
        classes.byName.try_emplace(className, Entry{className, kind, std::move(read), std::move(write)});
    // For a name already taken, the first entry stays and the new type is not linked to it.
    if (added) classes.byType.emplace(type, &entry->second);
}

std::shared_ptr<Node> NodeRegistry::Make(const Engine::Json& json, NodeKind kind, std::string& error) {
    if (!json.is_object()) {
        error = "is not an object";
        return nullptr;
    }
    const auto type = json.find("$type");
    if (type == json.end() || !type->is_string()) {
        error = "has no \"$type\"";
        return nullptr;
    }
    const auto& className = type->get_ref<const std::string&>();
    const auto& byName = Registered().byName;
    const auto found = byName.find(className);
    if (found == byName.end()) {
        error = "names the unknown node class " + className;
        return nullptr;
    }
    // Checked before reading, so no node of the wrong kind is built. A gift in a list of actions
    // is reported as "is a gift, not an action node".
    if (found->second.kind != kind) {
        error = className + " is " + KindName(found->second.kind) + ", not " + KindName(kind);
        return nullptr;
    }
    std::string problem;
    auto node = found->second.read(json, problem);
    if (!node) error = className + ": " + problem;
    return node;
}

Engine::Json NodeRegistry::Write(const Node& node) {
    const Entry* entry = EntryOf(node);
    // An unregistered class becomes a JSON null.
    if (!entry) return nullptr;
    Engine::Json json = entry->write(node);
    json["$type"] = entry->className;
    return json;
}

std::shared_ptr<Node> NodeRegistry::Clone(const Node& node) {
    const Entry* entry = EntryOf(node);
    if (!entry) return nullptr;
    std::string unused;
    // The copy is a round trip through the class's own writer and reader, so it carries over just
    // what these two handle. The class is already known, so "$type" is not needed.
    return entry->read(entry->write(node), unused);
}

std::string NodeRegistry::ClassName(const Node& node) {
    const Entry* entry = EntryOf(node);
    return entry ? entry->className : typeid(node).name();
}

}  // namespace Assets::Scripts::Cutscene
