/*
 * Pins the order in which the engine's systems run within a frame, and the state a reset gives
 * back. The registered systems are filtered down to the names in a fixed list and compared with
 * that same list, so a missing, repeated or moved system fails. Touching the systems in opposite
 * orders shows that first use does not decide their place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Both the filter and the expected result. An engine system whose name is not entered here, at its
// place in the frame, is filtered out and goes unchecked.
const std::vector<std::string> kEngineOrder = {"input",     "event-system",    "WebRequest", "AssetBundle",
                                               "physics2d", "tweens",          "Animators",  "Animations",
                                               "Skeletons", "ParticleSystems", "Audio",      "ui"};

// The engine's systems in the order a frame runs them, without those of the layers above.
std::vector<std::string> EngineSystemsInFrameOrder() {
    std::vector<std::string> names = Application::FrameSystems();
    // Erasing keeps the remaining names in their original order, which the comparison depends on.
    std::erase_if(names, [](const std::string& name) {
        return std::find(kEngineOrder.begin(), kEngineOrder.end(), name) == kEngineOrder.end();
    });
    return names;
}

}  // namespace

class FrameSystemsTest : public TestSupport::EngineTest {};

TEST_F(FrameSystemsTest, TheOrderIsFixedWhateverCodeRunsFirst) {
    const std::vector<std::function<void()>> touches = {
        [] {
            UI::SpriteTable::Register("coin", {64, 32});
        },
        [] { GameObject::Create("Audio")->AddComponent<AudioSource>()->Play(); },
        [] { GameObject::Create("Particles")->AddComponent<ParticleSystem>(); },
        [] { GameObject::Create("Animation")->AddComponent<Animation>(); },
        [] { GameObject::Create("Animator")->AddComponent<Animator>(); },
        [] { GameObject::Create("Body")->AddComponent<Rigidbody2D>(); },
        [] { Input::InjectKeyPress(KeyCode::Escape); },
    };
    EXPECT_EQ(EngineSystemsInFrameOrder(), kEngineOrder);
    // Last to first, then first to last, each on a fresh engine.
    for (bool reversed : {true, false}) {
        // Without a reset here the second pass would find the systems already touched by the
        // first, and its order would prove nothing.
        Application::Reset();
        if (reversed)
            std::for_each(touches.rbegin(), touches.rend(), [](const auto& touch) { touch(); });
        else
            std::for_each(touches.begin(), touches.end(), [](const auto& touch) { touch(); });
        // Runs a frame before checking, so the order must also hold once the touched systems have
        // done work.
        TestSupport::Step();
        EXPECT_EQ(EngineSystemsInFrameOrder(), kEngineOrder);
    }
}

TEST_F(FrameSystemsTest, ResetClearsTheSystemsStateAndTheLogSwitch) {
    UI::SpriteTable::Register("coin", {64, 32});
    LayerMask::SetLayerName(8, "Field");
    Debug::SetEnabled(false);

    Application::Reset();
    EXPECT_FALSE(UI::SpriteTable::Size("coin"));
    // -1 is the answer for a name that no layer has.
    EXPECT_EQ(LayerMask::NameToLayer("Field"), -1);
    EXPECT_TRUE(Debug::IsEnabled());
    EXPECT_EQ(EngineSystemsInFrameOrder(), kEngineOrder);
}
