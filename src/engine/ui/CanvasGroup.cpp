/*
 * Answers both group queries with one upward walk, which a pointer to member directs at the flag
 * in question.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace Engine::UI {

bool CanvasGroup::Allows(const GameObject& go, bool CanvasGroup::*flag) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!(group->*flag)) return false;
            // Ancestors are skipped only after this object's remaining groups are checked, so a
            // sibling group can still refuse.
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) return true;
    }
    return true;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    return Allows(go, &CanvasGroup::interactable_);
}

bool CanvasGroup::AllowsRaycasts(const GameObject& go) {
    return Allows(go, &CanvasGroup::blocksRaycasts_);
}

}  // namespace Engine::UI
