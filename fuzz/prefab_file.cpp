// An object template file: checked whole by the template reader, then made; the made tree has one object per
// object of the file, and components of each sort with fields and references stand in for the game's, beside
// the engine's animator, whose controller is read with the template. The reader streams the file; the same
// file read through its whole tree is refused or made alike.

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "FuzzSupport.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/anim/Animator.h"

namespace {

struct Fields : Engine::Component {
    static constexpr std::string_view ClassName = "Fuzz.Fields";
    float speed = 5;
    int count = 0;
    bool flag = false;
    std::string label;
    std::vector<float> values;
    Engine::Vector3 point;
    ENGINE_JSON_FIELDS(speed, count, flag, label, values, point)
};
struct Links : Engine::Component {
    static constexpr std::string_view ClassName = "Fuzz.Links";
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<Fields> fields;
    Engine::Ref<Links> links;
    std::vector<Engine::Ref<Fields>> many;
    ENGINE_PREFAB_REFS(object, fields, links, many)
};
struct Bare : Engine::Component {
    static constexpr std::string_view ClassName = "Fuzz.Bare";
};

void Register() {
    static const bool done = [] {
        Engine::ComponentTypes::Register<Fields>();
        Engine::ComponentTypes::Register<Links>();
        Engine::ComponentTypes::Register<Bare>();
        Engine::ComponentTypes::Register<Engine::Animator>();
        return true;
    }();
    (void)done;
}

// The file with its root naming "children" and "components" first, null, so that the file's own ones stand:
// a reader that cannot stream that order reads it through the whole tree. Empty when the text is no object.
std::string Whole(std::string_view text) {
    const size_t open = text.find_first_not_of(" \t\r\n");
    if (open == std::string_view::npos || text[open] != '{') return {};
    const size_t next = text.find_first_not_of(" \t\r\n", open + 1);
    const bool empty = next != std::string_view::npos && text[next] == '}';
    return std::string(R"({"children": null, "components": null)") + (empty ? "" : ",") +
           std::string(text.substr(open + 1));
}

std::string PathTo(const Engine::GameObject* object, const Engine::Transform& root) {
    if (!object) return "-";
    std::string path;
    for (const Engine::Transform* t = &object->transform(); t && t != &root; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// One made tree as text: each object's state and placement, and its components with what they hold.
std::string Describe(const Engine::GameObject& object, const Engine::Transform& root) {
    const Engine::Transform& t = object.transform();
    const auto vector = [](const Engine::Vector3& v) {
        return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + " ";
    };
    std::string text = object.name() + (object.activeSelf() ? " on " : " off ") +
                       std::to_string(object.layer()) + object.tag() + " " + vector(t.localPosition()) +
                       vector(t.localEulerAngles()) + vector(t.localScale()) + "[";
    for (const auto& owned : object.components()) {
        const Engine::Component* component = owned.get();
        text += std::string(typeid(*component).name()) + " ";
        if (const auto* fields = dynamic_cast<const Fields*>(component)) {
            text += std::to_string(fields->speed) + "," + std::to_string(fields->count) + "," +
                    (fields->flag ? "1" : "0") + fields->label + "," + vector(fields->point);
            for (float value : fields->values) text += std::to_string(value) + ",";
        }
        if (const auto* links = dynamic_cast<const Links*>(component)) {
            text += PathTo(links->object.Get(), root) + " " +
                    PathTo(links->fields ? &links->fields->gameObject() : nullptr, root) + " " +
                    PathTo(links->links ? &links->links->gameObject() : nullptr, root) + " ";
            for (const auto& fields : links->many)
                text += PathTo(fields ? &fields->gameObject() : nullptr, root) + ",";
        }
    }
    text += "] {";
    for (int i = 0; i < t.childCount(); ++i) text += Describe(t.GetChild(i)->gameObject(), root) + ";";
    return text + "}";
}

size_t CountTree(const Engine::Transform& t) {
    size_t count = 1;
    for (int i = 0; i < t.childCount(); ++i) count += CountTree(*t.GetChild(i));
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    Register();
    const std::string_view text = Fuzz::AsText(data, size);
    const auto asset = Engine::AssetTypes::Make("Object.prefab", std::string(text), "input");
    const auto prefab = std::dynamic_pointer_cast<Engine::Prefab>(asset);
    FUZZ_CHECK(asset == nullptr || prefab != nullptr);
    if (const std::string whole = Whole(text); !whole.empty()) {
        std::string error;
        const auto read = Engine::Prefab::Read(whole, error);
        FUZZ_CHECK((read == nullptr) == (prefab == nullptr));
        if (read && prefab) {
            Engine::GameObject* streamed = prefab->Instantiate();
            Engine::GameObject* other = read->Instantiate();
            FUZZ_CHECK(Describe(*streamed, streamed->transform()) == Describe(*other, other->transform()));
            Engine::DestroyImmediate(streamed);
            Engine::DestroyImmediate(other);
        }
    }
    if (!prefab) return 0;
    Engine::GameObject* root = prefab->Instantiate();
    FUZZ_CHECK(root != nullptr);
    FUZZ_CHECK(CountTree(root->transform()) == prefab->ObjectCount());
    for (const auto* links : root->GetComponentsInChildren<Links>(true)) {
        if (links->fields) FUZZ_CHECK(&links->fields->transform().root() == &root->transform());
        for (const auto& fields : links->many)
            if (fields) FUZZ_CHECK(&fields->transform().root() == &root->transform());
    }
    Engine::DestroyImmediate(root);
    return 0;
}
