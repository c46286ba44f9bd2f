#pragma once

#include "core/modules/GameModule.h"

class TutorialModule : public GameModule {
public:
    std::string_view Name() const override { return "tutorial"; }
    void BuildScenePart(SceneSlots& slots) override;
};
