#pragma once

#include <curl/curl.h>

#include <functional>

#include "engine/Application.h"
#include "engine/WebRequest.h"

namespace TestSupport {

// Steps frames of `dt` until the condition holds (false if it still fails after maxFrames). Before each frame
// it lets the loopback server answer by waiting up to 20 ms for activity on the engine's transfers; the
// frame clock only moves by dt.
inline bool StepUntilNetwork(const std::function<bool()>& condition, int maxFrames = 500,
                             float dt = 1.0f / 60.0f) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        curl_multi_poll(Engine::WebRequest::MultiHandle(), nullptr, 0, 20, nullptr);
        Engine::Application::Frame(dt);
    }
    return condition();
}

}  // namespace TestSupport
