#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace TestSupport {

// Runs `frames` frames of `dt` seconds.
void Step(float dt = 1.0f / 60.0f, int frames = 1);
// Steps until the condition holds; false when it still fails after maxFrames.
bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1000, float dt = 1.0f / 60.0f);

// Base fixture: a clean engine per test, a fake device clock, a seeded random source, a log recorder and the
// console echo off.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<Engine::FakeClock> clock;
    std::unique_ptr<Engine::LogCapture> log;
};

}  // namespace TestSupport
