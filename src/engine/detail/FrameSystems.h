#pragma once

// Internal wiring of the engine's facilities into the frame loop. Not for game code.

#include "engine/Application.h"

namespace Engine::detail {

// One facility's part of the frame: its step in its phase and what Application::Reset clears of it.
struct FrameSystem {
    FramePhase phase;
    const char* name;
    Application::SystemTick tick;
    Application::SystemReset reset;
};

// Each facility's system, defined beside its state. Application registers them all when it starts, in the
// order it documents.
FrameSystem InputFrameSystem();
FrameSystem EventSystemFrameSystem();
FrameSystem WebRequestFrameSystem();
FrameSystem AssetBundleFrameSystem();
FrameSystem PhysicsFrameSystem();
FrameSystem TweenFrameSystem();
FrameSystem AnimatorFrameSystem();
FrameSystem AnimationFrameSystem();
FrameSystem SkeletonFrameSystem();
FrameSystem ParticleFrameSystem();
FrameSystem AudioFrameSystem();
FrameSystem UiLayoutFrameSystem();

}  // namespace Engine::detail
