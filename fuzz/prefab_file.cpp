// An object template file: checked whole by the template reader, then made; the made tree has one object per
// object of the file, and components of each sort with fields and references stand in for the game's, beside
// the engine's animator, whose controller is read with the template.

#include <cstdint>
#include <string>
#include <string_view>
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

size_t CountTree(const Engine::Transform& t) {
    size_t count = 1;
    for (int i = 0; i < t.childCount(); ++i) count += CountTree(*t.GetChild(i));
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    Register();
    const auto asset =
        Engine::AssetTypes::Make("Object.prefab", std::string(Fuzz::AsText(data, size)), "input");
    const auto prefab = std::dynamic_pointer_cast<Engine::Prefab>(asset);
    FUZZ_CHECK(asset == nullptr || prefab != nullptr);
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
