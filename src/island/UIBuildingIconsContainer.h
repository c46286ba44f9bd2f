#pragma once

#include "core/helpers/MonoSingleton.h"

// The island HUD's icons over buildings and characters; for now the press arrow's hiding.
class UIBuildingIconsContainer : public MonoSingleton<UIBuildingIconsContainer> {
public:
    static constexpr const char* kClassName = "UIBuildingIconsContainer";

    void HidePressArrow() { isPressArrowShown = false; }

    bool isPressArrowShown = false;
};
