#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"

class FieldController;
class GunController;

// The level scene's field geometry, decided here once: a row is 1 unit wide and a line 0.875 high, odd lines
// shifted half a row right; the field root starts at (-5, 16, 1); a cell's collider is a circle of radius
// 0.5; the side walls are colliders named "Border" under the root at x = -5.5 and x = 5.5; the ceiling
// ("TopBorder") runs along the top edge of line 0; the shot starts at (0, 2); falling cells are done below
// y = -1.
namespace LevelScene {

constexpr float kRowWidth = 1.0f;
constexpr float kLineHeight = 0.875f;
constexpr Engine::Vector3 kFieldRootStart{-5, 16, 1};
// World x of row 0 of an even line; equals the root's x.
constexpr float kFieldLeft = -5.0f;
constexpr float kCellRadius = 0.5f;
constexpr float kBorderX = 5.5f;
constexpr Engine::Vector2 kShotStart{0, 2};
constexpr float kBottomBorder = -1.0f;
// The sprites of the borders' lines and of the aim's marker.
constexpr const char* kBorderSprite = "BorderLine";
constexpr const char* kTargetSprite = "AimTarget";
constexpr float kViewTop = 17.5f;
// The collision layer of everything the aim may strike: cells, walls and the ceiling.
constexpr int kFieldLayerIndex = 8;
constexpr const char* kFieldLayer = "Field";
// Name of the cell template; a flying shot is its clone, "item_prefab(Clone)", until it lands.
constexpr const char* kCellTemplate = "item_prefab";
// Radius of the triggers by which a flying bubble takes away the leaves it passes through: a bubble's and
// the leaves' triggers overlap only when their centres come closer than two neighbouring cells are.
constexpr float kPassRadius = 0.45f;
// Name of the kite path node template.
constexpr const char* kKiteNodeTemplate = "KitePathNode";

// Registers the cell template (a bubble object with its circle collider and a first child shown on landing),
// the kite path node template, the regular bubbles' templates (a trigger the size of the bubble), the
// leaves' template (a trigger with its LeaveMech, on a weightless body), the plain
// templates of the covers, blockers and vortexes, the turtles' (each with its hidden "FlyParticles") with
// the pictures of their flight, the orc's two looks, the kettle's steam and the extra-moves bubble's energy.
void RegisterTemplates();
// The field root with its FieldController, borders, ceiling, ray target and effect pool (with the turtles'
// flight pictures), at the start place, and the HUD's goal image.
FieldController& BuildField(Engine::Transform* parent = nullptr);
// The level camera and the gun at the shot's start with its hand images, anchors and totem image; the field's
// gun.
GunController& BuildGun(FieldController& field, Engine::Transform* parent = nullptr);

}  // namespace LevelScene
