#pragma once

#include "engine/Application.h"
#include "support/EngineTest.h"

namespace TestSupport {

// An engine test whose built-in resources are the shipped ones.
class ShippedResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Application::SetResourcesPath({});
    }
};

}  // namespace TestSupport
