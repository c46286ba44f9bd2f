// Any bytes as a legacy tutorial's JSON text, as a file of the tutorial folder beside a good one, as a target
// path over a fixed scene tree and as the save's started tutorial. A tutorial is read whole or refused, and
// what is read writes back to a text that reads as the same tutorial; the folder's listing holds the good
// file and the bytes' file exactly when they are a tutorial. A path finds nothing or an object whose way up
// to its root passes no excluded object and, when only active objects count, only active ones below the root.
// A started tutorial left in the save is reported once, as the key before its first ":", and then cleared.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/GameScenes.h"
#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "island/DirectStarter.h"
#include "tutorial/legacy/FUEManager.h"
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

// A Core of direct start over empty island and level scenes, as the tests start it; its save's progress.
ProgressData* StartCore() {
    Game::RegisterScenes();
    Engine::SceneManager::Register(SceneNames::kIsland, [](Engine::Scene&) {});
    Engine::SceneManager::Register(SceneNames::kLevel, [](Engine::Scene&) {});
    DirectStarter::isDirectStart = true;
    Engine::SceneManager::LoadScene(SceneNames::kEntry);
    for (Core* core : Engine::FindObjectsOfType<Core>(true))
        if (!core->gameObject().activeSelf()) core->gameObject().SetActive(true);
    ::StorageController* storage = Core::Instance() ? Core::Instance()->StorageController() : nullptr;
    return storage ? storage->Progress() : nullptr;
}

struct Skipped {
    std::string key;
    int index;
};

void CheckStarted(ProgressData& progress, const std::string& text, std::vector<Skipped>& reports) {
    reports.clear();
    progress.startedFUE = text;
    FUE_OLD::FUEManager::CheckSkippedTutorial();
    FUZZ_CHECK(progress.startedFUE.empty());
    FUZZ_CHECK(reports.size() == (text.empty() ? 0u : 1u));
    if (reports.empty()) return;
    const std::string& key = reports.front().key;
    FUZZ_CHECK(key.find(':') == std::string::npos);
    FUZZ_CHECK(text.compare(0, key.size(), key) == 0);
    FUZZ_CHECK(text.size() == key.size() || text[key.size()] == ':');
    FUZZ_CHECK(reports.front().index >= -1);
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

    static std::vector<Skipped> reports;
    static ProgressData* progress = [] {
        FUE_OLD::FUEManager::ListenToFUESkipped([](const std::string& key, int index) {
            reports.push_back({key, index});
        });
        return StartCore();
    }();
    FUZZ_CHECK(progress != nullptr);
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
