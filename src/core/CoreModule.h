/*
 * Declares the module through which core hands over its services, island sound objects and save
 * blocks.
 */
#pragma once

#include "core/modules/GameModule.h"

class CoreModule : public GameModule {
public:
    std::string_view Name() const override { return "core"; }
    void RegisterServices(ServiceRegistry& services) override;
    void BuildScenePart(SceneSlots& slots) override;
    void RegisterSaveBlocks(SaveBlockRegistry& blocks) override;
};
