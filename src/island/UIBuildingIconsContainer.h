#pragma once

#include "core/helpers/MonoSingleton.h"
#include "engine/Object.h"
#include "island/BuildingInteract.h"

// The island HUD's icons over buildings and characters; for now the press arrow, pinned to the part pressed.
class UIBuildingIconsContainer : public MonoSingleton<UIBuildingIconsContainer> {
public:
    static constexpr const char* kClassName = "UIBuildingIconsContainer";

    void ShowPressArrow(BuildingInteract& part) {
        isPressArrowShown = true;
        pressArrowTarget = &part;
    }
    // Whatever the arrow is pinned to.
    void HidePressArrow() {
        isPressArrowShown = false;
        pressArrowTarget = nullptr;
    }

    bool isPressArrowShown = false;
    Engine::Ref<BuildingInteract> pressArrowTarget;
};
