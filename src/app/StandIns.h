#pragma once

#include <optional>
#include <string>

#include "engine/render/SceneRenderer.h"

namespace Game {

// The art the content does not ship, as simple shapes. Each mechanic graphics template that the level scene
// registers ("MechPrefabs/" + its class, with "_" + colour for a kind drawn in a colour) also gets a sprite
// renderer whose sprite names it; StandInShape says how such a sprite is drawn. Once until
// Application::Reset.
void RegisterStandIns();

// A regular bubble: a filled circle of its colour. A booster of the gun: a marked circle of its own colour,
// and its "<booster>Glow" decoration a ring of that colour. A cover (ice, crow, sprout, fog, leaves, ivy,
// shield, soap, rope): a ring over the layer below. A blocker (stones, mill, barrel, bucket, skull, random
// blocker): a grey square. Any other kind: a circle of its colour (grey without one) marked with the start of
// its name. An island character's skin ("Character/<initials>/<skin>"): a circle of the renderer's colour
// marked with the initials. The HUD counters' icons, the level HUD's goal, currency and booster badges, the
// daily bonus's cards and a booster button's picture ("booster_<booster>"): a marked shape each. Nothing for
// other sprites.
std::optional<Engine::Render::SpriteShape> StandInShape(const std::string& sprite);
// The same shapes with the island characters' circles left without their initials.
std::optional<Engine::Render::SpriteShape> StandInShapeUnmarkedCharacters(const std::string& sprite);

// The colour a regular bubble of that colour number is drawn in (grey for a number that names none).
Engine::Color BubbleColor(int color);

}  // namespace Game
