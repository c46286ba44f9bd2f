#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"

namespace Engine {
class Camera;
}

namespace Engine::Render {

// How a sprite that is not shipped is drawn: a panel (a filled rectangle with an outline), a filled circle
// or a ring, in the fill colour (tinted by the sprite's or image's colour), with a short mark in the middle.
struct SpriteShape {
    enum class Kind { Panel, Circle, Ring };
    Kind kind = Kind::Panel;
    Color fill = Color::white();
    Color outline = Color::clear();
    std::string mark;
};
// The shape of a named sprite; nothing for the default panel.
using SpriteShapes = std::function<std::optional<SpriteShape>(const std::string& sprite)>;

// Draws the model of the loaded scenes: through each enabled camera (by depth) the sprite renderers, line
// renderers and particle systems of the layers it sees, of its own scene and the surviving objects, ordered
// by sorting order; then the canvases' images, texts, sliders and focused input fields, canvas by canvas in
// sorting order and, within a canvas, in hierarchy order, clipped to the scroll views they are in and faded
// by their canvas groups. An image whose sprite is the path of a PNG file shows that file.
class SceneRenderer {
public:
    // A world sprite is one world unit across at scale 1; lines are this wide.
    static constexpr float kLineWidth = 0.08f;

    SceneRenderer(SDL_Renderer* renderer, int pixelWidth, int pixelHeight);

    void SetSpriteShapes(SpriteShapes shapes) { shapes_ = std::move(shapes); }
    void SetBackground(Color color) { background_ = color; }
    // Draws the world through that camera alone and no canvases; none: every camera and the canvases.
    void SetOnlyCamera(const Camera* camera) { onlyCamera_ = camera; }
    const Camera* onlyCamera() const { return onlyCamera_; }
    Color background() const { return background_; }
    void Resize(int pixelWidth, int pixelHeight);
    Painter& painter() { return painter_; }

    // One frame into the renderer's target (not presented), unless it would draw what the target holds from
    // the last one: false then, and nothing is drawn.
    bool Draw();
    // The next Draw draws, though the target seems to hold its frame (it was shown over, or lost).
    void Invalidate() { stale_ = true; }

    // What the last drawn frame showed, for checks of what a person sees, kept only once asked for: its texts
    // as drawn and the scenes its world objects belong to.
    void KeepDrawnTexts(bool keep) { keepModel_ = keep; }
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }
    const std::set<std::string>& worldScenes() const { return worldScenes_; }

    // The shape a sprite is drawn as: the shapes given, else a panel of a muted colour of the name's own.
    SpriteShape ShapeOf(const std::string& sprite) const;

private:
    Painter painter_;
    SpriteShapes shapes_;
    Color background_{0.08f, 0.1f, 0.14f, 1};
    const Camera* onlyCamera_ = nullptr;
    // The frame being made and the last one drawn.
    DrawList frame_, shown_;
    bool stale_ = true;
    bool keepModel_ = false;
    std::vector<DrawnText> drawnTexts_;
    std::set<std::string> worldScenes_;
};

}  // namespace Engine::Render
