#pragma once

#include <optional>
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

    // An illustration's flat piece between two anchor points of its parent's rect.
    static Engine::GameObject& Piece(Engine::GameObject& parent, const std::string& name,
                                     const std::string& sprite, Engine::Color color,
                                     Engine::Vector2 anchorMin, Engine::Vector2 anchorMax);
    // A bubble of the given colour whose centre is at the anchor point, sized to the rect's width; `aspect`
    // is the rect's width over its height.
    static Engine::GameObject& Bubble(Engine::GameObject& parent, const std::string& name, int color,
                                      Engine::Vector2 centre, float aspect);
};

// Moves a shot along its path, from corner to corner, as the clip on the object plays, or, on an object
// with an animator, while the animator plays `state`: the path's points are anchors of the illustration's
// rect.
class IllustrationShot : public Engine::Component {
public:
    void LateUpdate() override;

    std::vector<Engine::Vector2> path;
    Engine::Ref<Engine::GameObject> shot;
    std::string state;

private:
    // How far the playing clip or state is through its cycle, 0 to 1; none while neither plays.
    std::optional<float> Progress() const;
};

}  // namespace FUE
