#pragma once

#include "IslandLayout.h"
#include "engine/Application.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "support/StartedCoreFixture.h"

// Core started and the island root over no buildings initialised, with the shipped built-in resources.
class StartedIslandFixture : public StartedCoreFixture {
protected:
    void SetUp() override {
        StartedCoreFixture::SetUp();
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
        root = IslandLayout::Make({});
        root->Init();
    }
    void TearDown() override {
        StartedCoreFixture::TearDown();
        Engine::Application::SetResourcesPath({});
    }

    LocationController& Model() { return *root->LC; }

    Locations* root = nullptr;
};
