#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

// Rebuilds the layout group on its object by switching the object off and on.
class UIAdvancedLayoutGroup : public Engine::Component {
public:
    void RebuildLayout() {
        gameObject().SetActive(false);
        gameObject().SetActive(true);
    }
};
