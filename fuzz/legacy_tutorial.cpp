// Any bytes as a legacy tutorial's JSON text, as a file of the tutorial folder among a good one, and as a
// target path over a fixed scene tree. A tutorial is read whole or refused, and what is read writes back to a
// text that reads as the same tutorial; the folder's listing holds the good file and the bytes' file exactly
// when they are a tutorial. A path finds
// nothing or an object whose way up to its root passes no excluded object and, when only active objects
// count, only active ones below the root.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "tutorial/legacy/FUEUtils.h"
#include "tutorial/legacy/TutorialData.h"
#include "tutorial/legacy/TutorialFolder.h"

namespace {

Engine::GameObject* Child(Engine::GameObject* parent, const char* name, bool active = true) {
    Engine::GameObject* child = Engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    child->SetActive(active);
    return child;
}

// An inactive root, buttons in several cases, a hidden one, a bracketed name and two levels; the second
// "Bar" and one button are excluded.
std::vector<Engine::GameObject*> BuildTree() {
    Child(Child(nullptr, "Hidden", false), "Inner");
    Engine::GameObject* hud = Child(nullptr, "HUD");
    Engine::GameObject* bar = Child(hud, "Bar");
    Child(bar, "Btn");
    Child(bar, "btn", false);
    Engine::GameObject* loud = Child(bar, "BTN");
    Child(bar, "[x]Btn");
    Engine::GameObject* barrel = Child(hud, "Barrel");
    Child(Child(barrel, "Btn"), "Icon");
    Child(nullptr, "HUD2");
    return {barrel, loud};
}

void CheckFound(const std::string& path, bool onlyActive, const std::vector<Engine::GameObject*>* excluded) {
    Engine::GameObject* found = FUE::FUEUtils::FindTargetByPath(path, onlyActive, excluded);
    for (Engine::Transform* t = found ? &found->transform() : nullptr; t; t = t->parent()) {
        if (excluded)
            for (const Engine::GameObject* object : *excluded) FUZZ_CHECK(&t->gameObject() != object);
        if (onlyActive && t->parent()) FUZZ_CHECK(t->gameObject().activeSelf());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    static const std::vector<Engine::GameObject*> excluded = BuildTree();
    const std::string text(Fuzz::AsText(data, size));

    const std::optional<FUE_OLD::TutorialData> tutorial = FUE_OLD::TutorialData::FromJSON(text);
    if (tutorial) {
        const std::string written = Engine::ToJsonText(*tutorial);
        const std::optional<FUE_OLD::TutorialData> again = FUE_OLD::TutorialData::FromJSON(written);
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(Engine::ToJsonText(*again) == written);
    }

    // The folder under the run's own data folder: "a_good.json" sorts before "b_input.json".
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path = FUE_OLD::TutorialFolder::Path();
        std::filesystem::create_directories(path);
        std::ofstream(path / "a_good.json") << R"({"key":"good","stepsData":[{"stepType":"UI"}]})";
        return path;
    }();
    std::ofstream(folder / "b_input.json", std::ios::binary | std::ios::trunc) << text;
    const std::vector<FUE_OLD::TutorialData> listed = FUE_OLD::TutorialFolder::List();
    FUZZ_CHECK(listed.size() == (tutorial ? 2u : 1u));
    FUZZ_CHECK(listed[0].key == "good");
    if (tutorial) FUZZ_CHECK(Engine::ToJsonText(listed[1]) == Engine::ToJsonText(*tutorial));

    CheckFound(text, true, nullptr);
    CheckFound(text, false, &excluded);
    CheckFound(text, true, &excluded);
    return 0;
}
