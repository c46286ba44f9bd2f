#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace FUE {

// The popups' animated illustrations: object templates named by the popup key they belong to, each
// playing its own looping clip.
class FUEIllustrations {
public:
    FUEIllustrations() = delete;

    static constexpr const char* kWalls = "FUE.Level3.Walls";
    static constexpr const char* kBubbleSprite = "FueBubble_";
    // Registers the templates (once per run) and gives their names.
    static std::vector<std::string> Register();
};

// Moves a shot along its path, from corner to corner, as the clip on the object plays: the path's points
// are anchors of the illustration's rect.
class IllustrationShot : public Engine::Component {
public:
    void LateUpdate() override;

    std::vector<Engine::Vector2> path;
    Engine::Ref<Engine::GameObject> shot;
};

}  // namespace FUE
