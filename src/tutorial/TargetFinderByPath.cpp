/*
 * Walks the active scene's hierarchy from a root downwards, one path segment per level, comparing
 * names by prefix. Each level takes the first fitting object and never returns to try a sibling,
 * so a dead end deeper down fails the whole path. A lookup of several keys passes along the
 * objects already found, which lets a repeated key reach the next match.
 */
#include "tutorial/TargetFinderByPath.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace FUE {

namespace {

// The views point into the caller's string, which must outlive them. An empty path gives one empty
// segment, so `front()` is valid on the result.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> segments;
    for (std::size_t at = 0;;) {
        const std::size_t slash = path.find('/', at);
        segments.push_back(path.substr(at, slash == std::string_view::npos ? path.npos : slash - at));
        if (slash == std::string_view::npos) return segments;
        at = slash + 1;
    }
}

bool StartsWith(std::string_view name, std::string_view prefix, bool anyCase) {
    if (name.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // `std::tolower` is undefined for negative values other than EOF, which a plain char may
        // hold for non-ASCII bytes.
        const auto a = static_cast<unsigned char>(name[i]);
        const auto b = static_cast<unsigned char>(prefix[i]);
        if (anyCase ? std::tolower(a) != std::tolower(b) : a != b) return false;
    }
    return true;
}

bool Excluded(const Engine::GameObject* object, const std::vector<Engine::GameObject*>& excluded) {
    return std::find(excluded.begin(), excluded.end(), object) != excluded.end();
}

}  // namespace

Engine::GameObject* TargetFinderByPath::FindTargetOnScene(const std::string& path, bool onlyActive,
                                                          const std::vector<Engine::GameObject*>& excluded) {
    const std::vector<std::string_view> segments = Segments(path);
    Engine::GameObject* current = nullptr;
    if (const Engine::Scene* scene = Engine::SceneManager::GetActiveScene())
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            if (StartsWith(root->name(), segments.front(), false) && !Excluded(root, excluded)) {
                current = root;
                break;
            }
    if (!current) {
        Engine::Debug::LogError("There is no target element with path - " + path);
        return nullptr;
    }
    for (std::size_t s = 1; s < segments.size(); ++s) {
        std::string_view name = segments[s];
        int skip = 0;
        if (name.size() >= 3 && name[0] == '[' && name[2] == ']' &&
            std::isdigit(static_cast<unsigned char>(name[1]))) {
            skip = name[1] - '0';
            name.remove_prefix(3);
        }
        Engine::GameObject* picked = nullptr;
        Engine::Transform& parent = current->transform();
        for (int c = 0; c < parent.childCount() && !picked; ++c) {
            Engine::GameObject& child = parent.GetChild(c)->gameObject();
            if (!StartsWith(child.name(), name, true) || (onlyActive && !child.activeSelf()) ||
                Excluded(&child, excluded))
                continue;
            // Only fitting children count down: for "[1]Btn" over BtnA, Panel and BtnB, BtnA
            // lowers the counter from 1 to 0, Panel leaves it alone and BtnB is picked.
            if (skip-- == 0) picked = &child;
        }
        if (!picked) {
            Engine::Debug::LogError("Path to target is invalid!");
            return nullptr;
        }
        current = picked;
    }
    return current;
}

Engine::GameObject* TargetFinderByPath::GetTarget(const std::string& targetKey) {
    return FindTargetOnScene(targetKey, true, {});
}

std::vector<Engine::GameObject*> TargetFinderByPath::GetTargets(const std::vector<std::string>& targetKeys) {
    std::vector<Engine::GameObject*> targets(targetKeys.size(), nullptr);
    std::vector<Engine::GameObject*> found;
    for (std::size_t i = 0; i < targetKeys.size(); ++i) {
        // An empty segment begins every name, so an empty key would pick a root; its entry stays
        // null instead.
        if (targetKeys[i].empty()) continue;
        // "Root/Btn" given twice over children Btn1 and Btn2 yields Btn1, then Btn2. The exclusion
        // also holds for objects on the way, so a later key does not lead through an earlier
        // target.
        targets[i] = FindTargetOnScene(targetKeys[i], true, found);
        if (targets[i]) found.push_back(targets[i]);
    }
    return targets;
}

}  // namespace FUE
