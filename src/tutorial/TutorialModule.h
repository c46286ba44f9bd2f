#pragma once

#include "core/modules/GameModule.h"

class TutorialModule : public GameModule {
public:
    std::string_view Name() const override { return "tutorial"; }
    // Registers the canvas template that the tutorial system makes in a scene without a canvas.
    void RegisterServices(ServiceRegistry& services) override;
    void BuildScenePart(SceneSlots& slots) override;
};
