/*
 * Finds the ship's location under the island root by name and fires triggers on its animator,
 * keeping both references so that later calls skip the search.
 */
#include "journal/JournalHudElements.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Core.h"
#include "core/interfaces/IIslandScene.h"
#include "engine/Log.h"

namespace {

// The first object of that name under the island root, nearest first.
Engine::GameObject* FindLocation(const std::string& name) {
    const IIslandScene* island = Core::HasInstance() ? Core::Instance()->Service<IIslandScene>() : nullptr;
    Engine::Component* root = island ? island->Root() : nullptr;
    if (!root) return nullptr;
    // Breadth-first, one list per depth: a child of the root wins over a same-named object deeper
    // down, and the root's own name is not compared.
    std::vector<Engine::Transform*> level{&root->transform()};
    while (!level.empty()) {
        std::vector<Engine::Transform*> next;
        for (Engine::Transform* parent : level)
            for (int i = 0; i < parent->childCount(); ++i) {
                Engine::Transform* child = parent->GetChild(i);
                if (child->gameObject().name() == name) return &child->gameObject();
                next.push_back(child);
            }
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace

void ShowDrakkar::PlayAnimationTrigger(const std::string& locationName, const std::string& trigger) {
    // A failed lookup is not remembered, so the next call searches again once the location exists.
    if (!_targetLocation) _targetLocation = FindLocation(locationName);
    if (!_animator && _targetLocation) _animator = _targetLocation->GetComponent<Engine::Animator>();
    if (!_animator) {
        // exchange returns the old flag, so only the first failure is logged.
        if (!std::exchange(_loggedMissing, true))
            Engine::Debug::LogError("[x] ShowDrakkar >> no " +
                                    std::string(_targetLocation ? "animator on " : "") + "location " +
                                    locationName + "; the drakkar stays as it is");
        return;
    }
    _animator->SetTrigger(trigger);
}
