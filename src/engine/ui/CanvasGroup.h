#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Groups a UI subtree: its alpha, whether its selectables take input and whether its graphics are hit by
// raycasts. Groups combine up the hierarchy until one that ignores its parent groups; disabled groups count
// for nothing.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Whether the groups over the object (on it and its ancestors) let it take input / be hit by raycasts.
    static bool AllowsInteraction(const GameObject& go);
    static bool AllowsRaycasts(const GameObject& go);

private:
    static bool Allows(const GameObject& go, bool CanvasGroup::*flag);

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine::UI
