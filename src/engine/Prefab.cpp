#include "engine/Prefab.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/Log.h"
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

class StreamReader;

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
    friend class StreamReader;

    struct Pending {
        size_t part, ref;
        std::string path;    // in the file
        bool empty = false;  // a null list entry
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

    // An object from its own members (`json`'s others are ignored), at `index`; its components follow, then
    // CloseParts.
    bool OpenNode(const Json& json, size_t parent, size_t& index) {
        index = nodes_.size();
        const auto under = [&] { return index == 0 ? std::string() : PathOf(parent); };
        if (!json.is_object()) return Fail("object under '" + under() + "' is not a JSON object");
        auto& node = nodes_.emplace_back();
        std::string error;
        if (!ReadJson(json, node, &error)) return Fail("object under '" + under() + "': " + error);
        node.parent = parent;
        node.firstPart = parts_.size();
        return true;
    }
    void CloseParts(size_t index) { nodes_[index].partCount = parts_.size() - nodes_[index].firstPart; }
    // More own members of the object at `index`, read after it was made. A fault here is named by the
    // reading of the whole file.
    bool ReadOwn(const Json& json, size_t index) {
        std::string error;
        return ReadJson(json, nodes_[index], &error);
    }

    bool ReadNode(const Json& json, size_t parent) {
        size_t index = 0;
        if (!OpenNode(json, parent, index)) return false;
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
        CloseParts(index);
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
            if (target == nodes_.size()) return Fail(where() + " names no object at '" + p.path + "'");
            Prefab::Link link{p.part, p.ref, target};
            if (ref.takes) {
                const Prefab::Node& node = nodes_[target];
                for (size_t c = node.firstPart; c < node.firstPart + node.partCount; ++c)
                    if (ref.takes(*parts_[c].sample)) {
                        link.target = c;
                        break;
                    }
                if (link.target == Prefab::kNone)
                    return Fail(where() + ": the object at '" + p.path + "' has no component it takes");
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

// Reads a file as Reader does without making the whole file's tree: each object's own members and each
// component are made as small trees in turn. An object's members may come in any order but "components"
// after "children", and an own member named both before and after the object was made (at its first list);
// there, and at any fault, it stops, and the file is then read whole.
class StreamReader final : public nlohmann::json_sax<Json> {
public:
    explicit StreamReader(Reader& reader) : reader_(reader) {}

    // The whole file, its references matched.
    bool Read(std::string_view text) { return StreamJson(text, *this) && done_ && reader_.Link(); }

    bool null() override {
        return Scalar(true, [](Dom& dom) { return dom.null(); });
    }
    bool boolean(bool value) override {
        return Scalar(false, [&](Dom& dom) { return dom.boolean(value); });
    }
    bool number_integer(number_integer_t value) override {
        return Scalar(false, [&](Dom& dom) { return dom.number_integer(value); });
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Scalar(false, [&](Dom& dom) { return dom.number_unsigned(value); });
    }
    bool number_float(number_float_t value, const string_t& text) override {
        return Scalar(false, [&](Dom& dom) { return dom.number_float(value, text); });
    }
    bool string(string_t& value) override {
        return Scalar(false, [&](Dom& dom) { return dom.string(value); });
    }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    bool start_object(std::size_t size) override {
        const auto open = [&](Dom& dom) { return dom.start_object(size); };
        if (capture_) return Open(open);
        switch (std::exchange(expect_, Expect::Element)) {
            case Expect::Own:
                BeginOwn();
                return Open(open);
            case Expect::Components:
            case Expect::Children:
                return false;
            case Expect::Element:
                break;
        }
        if (frames_.empty()) {
            if (done_) return false;
            frames_.emplace_back(Frame::Node, 0);
            return true;
        }
        const Frame::Kind list = frames_.back().kind;
        if (list == Frame::Children) {
            const size_t parent = frames_.back().node;
            frames_.emplace_back(Frame::Node, parent);
            return true;
        }
        if (list != Frame::Components) return false;
        part_ = Json();
        capture_.emplace(part_, false);
        return Open(open);
    }

    bool key(string_t& name) override {
        if (capture_) return capture_->key(name);
        Frame& node = frames_.back();
        if (name == "components") {
            if (node.components || node.children || !Make(node)) return false;
            node.components = true;
            expect_ = Expect::Components;
        } else if (name == "children") {
            if (node.children || !Make(node)) return false;
            reader_.CloseParts(node.node);
            node.children = true;
            expect_ = Expect::Children;
        } else {
            ownKey_ = std::move(name);
            expect_ = Expect::Own;
        }
        return true;
    }

    bool end_object() override {
        if (capture_) return Close([](Dom& dom) { return dom.end_object(); });
        Frame& node = frames_.back();
        if (!Make(node)) return false;
        if (!node.children) reader_.CloseParts(node.node);
        // Members after the object was made: none of them named before.
        if (!node.late.is_null()) {
            for (const auto& member : node.late.items())
                if (node.own.contains(member.key())) return false;
            if (!reader_.ReadOwn(node.late, node.node)) return false;
        }
        frames_.pop_back();
        done_ = frames_.empty();
        return true;
    }

    bool start_array(std::size_t size) override {
        const auto open = [&](Dom& dom) { return dom.start_array(size); };
        if (capture_) return Open(open);
        const Expect expected = std::exchange(expect_, Expect::Element);
        switch (expected) {
            case Expect::Own:
                BeginOwn();
                return Open(open);
            case Expect::Components:
            case Expect::Children: {
                const size_t node = frames_.back().node;
                frames_.emplace_back(expected == Expect::Components ? Frame::Components : Frame::Children,
                                     node);
                return true;
            }
            case Expect::Element:
                break;
        }
        return false;
    }

    bool end_array() override {
        if (capture_) return Close([](Dom& dom) { return dom.end_array(); });
        frames_.pop_back();
        return true;
    }

private:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;
    // What the next value is: an own member's, the value of "components" or "children", or an element of
    // the open list.
    enum class Expect { Element, Own, Components, Children };
    struct Frame {
        enum Kind { Node, Components, Children };
        Frame(Kind kind, size_t node) : kind(kind), node(node) {}

        Kind kind;
        size_t node;       // the object's (its parent's until it is made), or a list's object
        size_t parts = 0;  // a component list's components read
        bool made = false;
        bool components = false;
        bool children = false;
        Json own = Json::object();  // the members before the object was made
        Json late;                  // and after
    };

    // An own member's value is captured into its object's members.
    void BeginOwn() {
        Frame& node = frames_.back();
        capture_.emplace(node.made ? node.late[ownKey_] : node.own[ownKey_], false);
        capturingOwn_ = true;
    }
    // A value that is no array or object: inside a captured value, an own member's whole value, or the null
    // that stands for no list.
    template <class Event>
    bool Scalar(bool null, Event event) {
        if (capture_) return event(*capture_);
        switch (std::exchange(expect_, Expect::Element)) {
            case Expect::Own:
                BeginOwn();
                return event(*capture_) && Finish();
            case Expect::Components:
            case Expect::Children:
                return null;
            case Expect::Element:
                break;
        }
        return false;
    }
    template <class Event>
    bool Open(Event event) {
        ++depth_;
        return event(*capture_);
    }
    template <class Event>
    bool Close(Event event) {
        --depth_;
        return event(*capture_) && (depth_ > 0 || Finish());
    }
    // A captured value is whole: an own member stays with its object's members, a component is read.
    bool Finish() {
        capture_.reset();
        if (std::exchange(capturingOwn_, false)) return true;
        Frame& list = frames_.back();
        return reader_.ReadPart(part_, list.node, list.parts++);
    }
    // The object from its members so far, once.
    bool Make(Frame& node) {
        if (node.made) return true;
        node.made = true;
        const size_t parent = node.node;
        return reader_.OpenNode(node.own, parent, node.node);
    }

    Reader& reader_;
    std::vector<Frame> frames_;
    Expect expect_ = Expect::Element;
    std::string ownKey_;
    std::optional<Dom> capture_;
    bool capturingOwn_ = false;
    int depth_ = 0;  // within the captured value
    Json part_;
    bool done_ = false;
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
    {
        // What the components log as they are read is said once, by the pass that keeps them.
        LogHold said;
        auto prefab = std::make_shared<Prefab>();
        Reader reader(prefab->nodes_, prefab->parts_, prefab->named_, prefab->links_);
        if (StreamReader(reader).Read(text)) {
            said.Release();
            return prefab;
        }
    }
    // An order of members the stream does not take, or a fault, which the whole tree finds and names.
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
