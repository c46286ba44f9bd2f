/*
 * Advances the engine frame by frame for tests and swaps in a fake clock, a fixed seed and log
 * capture around each one.
 */
#include "support/EngineTest.h"

#include "engine/Random.h"

namespace TestSupport {

void Step(float dt, int frames) {
    for (int i = 0; i < frames; ++i) Engine::Application::Frame(dt);
}

bool StepUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Engine::Application::Frame(dt);
    }
    // One last look after the final frame: with maxFrames 0 the condition is still evaluated once
    // and nothing is stepped.
    return condition();
}

void EngineTest::SetUp() {
    Engine::Application::Reset();
    Engine::Debug::SetConsoleOutput(false);
    clock = std::make_shared<Engine::FakeClock>();
    Engine::DeviceClock::Set(clock);
    Engine::Random::Seed(12345);
    log = std::make_unique<Engine::LogCapture>();
}

void EngineTest::TearDown() {
    Engine::Application::Reset();
    log.reset();
    Engine::DeviceClock::Set(nullptr);
    Engine::Debug::SetConsoleOutput(true);
}

}  // namespace TestSupport
