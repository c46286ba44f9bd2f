// Any text as a tutorial target's path over a fixed scene tree. What is found lies as deep as the path has
// segments, is active, and each object on the way up begins with its segment: the root as written, the others
// in any case, a "[n]" in front of a name (one digit) left out.

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/GameObject.h"
#include "tutorial/TargetFinderByPath.h"

namespace {

bool Begins(std::string_view name, std::string_view segment, bool anyCase) {
    if (name.size() < segment.size()) return false;
    for (std::size_t i = 0; i < segment.size(); ++i) {
        const auto a = static_cast<unsigned char>(name[i]);
        const auto b = static_cast<unsigned char>(segment[i]);
        if (anyCase ? std::tolower(a) != std::tolower(b) : a != b) return false;
    }
    return true;
}

Engine::GameObject* Child(Engine::GameObject& parent, const char* name, bool active = true) {
    Engine::GameObject* child = Engine::GameObject::Create(name, &parent.transform());
    child->SetActive(active);
    return child;
}

// Two roots, buttons in any case, a hidden one, a bracketed name and a second level.
void BuildTree() {
    Engine::GameObject* hud = Engine::GameObject::Create("UIGameController");
    Engine::GameObject::Create("UIGame");
    Engine::GameObject* bar = Child(*hud, "Bottom");
    Child(*bar, "BtnPlay");
    Child(*bar, "btnHidden", false);
    Engine::GameObject* journal = Child(*bar, "btnJournal");
    Child(*bar, "[x]Panel");
    Child(*bar, "BTN");
    Child(*journal, "Tab");
    Child(*journal, "tab2");
    Child(*hud, "Top");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    static const bool built = (BuildTree(), true);
    (void)built;
    const std::string path(Fuzz::AsText(data, size));
    Engine::GameObject* found = FUE::TargetFinderByPath::FindTargetOnScene(path, true, {});
    if (!found) return 0;

    std::vector<std::string_view> segments;
    for (std::size_t at = 0;;) {
        const std::size_t slash = path.find('/', at);
        segments.push_back(
            std::string_view(path).substr(at, slash == std::string::npos ? path.npos : slash - at));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    Engine::Transform* t = &found->transform();
    for (std::size_t s = segments.size(); s-- > 0;) {
        FUZZ_CHECK(t != nullptr);
        FUZZ_CHECK(t->gameObject().activeSelf());
        std::string_view segment = segments[s];
        if (s > 0 && segment.size() >= 3 && segment[0] == '[' && segment[2] == ']' &&
            std::isdigit(static_cast<unsigned char>(segment[1])))
            segment.remove_prefix(3);
        FUZZ_CHECK(Begins(t->gameObject().name(), segment, s > 0));
        t = t->parent();
    }
    FUZZ_CHECK(t == nullptr);
    return 0;
}
