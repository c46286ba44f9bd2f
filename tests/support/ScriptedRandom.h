#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>

#include "engine/Random.h"

namespace TestSupport {

// A random source that yields chosen values of Engine::Random::Value() (in [0, 1]) in order, then 0.
class ScriptedRandom : public Engine::IRandomSource {
public:
    // Installs a source with these values as the engine's random source.
    static std::shared_ptr<ScriptedRandom> Install(std::initializer_list<double> values) {
        auto source = std::make_shared<ScriptedRandom>();
        for (double v : values) source->Push(v);
        Engine::Random::SetSource(source);
        return source;
    }
    void Push(double value) {
        raw_.push_back(static_cast<std::uint32_t>(std::llround(value * 4294967295.0)));
    }
    std::uint32_t Next() override {
        if (raw_.empty()) return 0;
        const std::uint32_t next = raw_.front();
        raw_.pop_front();
        return next;
    }

private:
    std::deque<std::uint32_t> raw_;
};

}  // namespace TestSupport
