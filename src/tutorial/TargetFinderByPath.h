#pragma once

#include <string>
#include <vector>

#include "tutorial/TutorialComponents.h"

namespace FUE {

// Finds interface and island elements of the active scene by a path of object names: "Root/Child/[1]Btn".
// The first segment begins a root's name (case-sensitive), each further one a child's (any case); "[n]" with
// one digit before a name picks the n-th such child, counting from 0.
class TargetFinderByPath : public UI::TargetFinder {
public:
    std::vector<Engine::GameObject*> GetTargets(const std::vector<std::string>& targetKeys) override;
    Engine::GameObject* GetTarget(const std::string& targetKey) override;

    // The object at the path, none (logged) when nothing matches; `excluded` objects are never picked.
    static Engine::GameObject* FindTargetOnScene(const std::string& path, bool onlyActive,
                                                 const std::vector<Engine::GameObject*>& excluded);
};

}  // namespace FUE
