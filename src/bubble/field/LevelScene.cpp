#include "bubble/field/LevelScene.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "bubble/field/DragAndDropTest.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/field/KitePath.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/Leaves.h"
#include "bubble/mechanics/MagicSpears.h"
#include "bubble/mechanics/TurtleEyeAnimationController.h"
#include "bubble/mechanics/Turtles.h"
#include "bubble/mechanics/WingedBubbles.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/physics/Rigidbody2D.h"

namespace LevelScene {

namespace {

// The walls lie in the field root's space, so that they stay put in the physics' moving frame. Wherever the
// root stands with a field of up to 999 lines, they reach from y = -50 to 500 of the world and beyond.
constexpr float kWallBottom = -1000.0f;
constexpr float kWallTop = 500.0f;
constexpr float kBorderLineWidth = 0.05f;
constexpr int kIgnoreRaycastLayer = 2;
constexpr Engine::Vector3 kParkedMarker{0, -10, 0};
// The level camera sees the field from y = -0.5 to 19.5.
constexpr Engine::Vector3 kCameraPosition{0, 9.5f, -10};
constexpr float kCameraSize = 10.0f;
// The HUD's goal image sits at the top left of the view.
constexpr Engine::Vector3 kGoalImagePosition{-4, 19, 0};
constexpr const char* kTurtleOpening = "TurtleEffectOpen";
constexpr const char* kTurtleBubbles = "TurtleBubbles";
constexpr float kWingsFoldSeconds = 0.3f;

std::string FlyingTurtle(int color) {
    return "Turtles_" + std::to_string(color) + "_Flying";
}

// The arrow of an explosive barrel's shot.
constexpr const char* kWhirlArrowTemplate = "WhirlArrow";
// Extra-moves bubbles have templates for the counts 0 to this.
constexpr int kMostExtraMoves = 9;
// The energy an extra-moves bubble sends to the gun.
constexpr const char* kFlyEnergyTemplate = "FlyEnergy";
constexpr const char* kSpiritArrowTemplate = "SpiritArrow";

// The hand images keep the units of the gun's canvas, 100 to a world unit: at the gun's startY an image
// stands on its place, and it sinks below it while the player aims.
constexpr float kCanvasUnitsPerWorldUnit = 100;
// The radius around the front of the hand that a tap swaps.
constexpr float kTapRadius = 0.6f;
// Above the gun's own sprite, the hand; above the hand, its decorations.
constexpr int kHandOrder = 1;
constexpr int kDecorationOrder = 2;
// The kite and the bandits lie over the cells.
constexpr int kKiteOrder = 3;
constexpr float kDecorationScale = 1.3f;
// Aim line colours: boosters and uncoloured bubbles, then the bubble colours 1 to 5.
constexpr Engine::Color kAimColors[] = {{1, 1, 1, 1},         {1, 0.45f, 0.42f, 1},    {1, 0.9f, 0.4f, 1},
                                        {0.45f, 0.65f, 1, 1}, {0.45f, 0.92f, 0.5f, 1}, {0.82f, 0.55f, 1, 1}};
// Decorations of the front image: the totem's booster, then NorvanesBolt, WindFlow and DragonsBreath; the
// other images carry only the first.
constexpr const char* kDecoratedBoosters[] = {DragAndDropTest::kTotemBooster, "NorvanesBolt", "WindFlow",
                                              "DragonsBreath"};
constexpr const char* kTotemIdleClip = "NorvanesPowerIdle";
constexpr float kLeavesShakeSeconds = 0.5f;

void BuildCell(Engine::GameObject& cell) {
    cell.SetLayer(kFieldLayerIndex);
    cell.AddComponent<Engine::CircleCollider2D>()->SetRadius(kCellRadius);
    Engine::GameObject::Create("Landed", &cell.transform())->SetActive(false);
}

void AddPassTrigger(Engine::GameObject& object) {
    object.SetLayer(kIgnoreRaycastLayer);
    auto* trigger = object.AddComponent<Engine::CircleCollider2D>();
    trigger->SetRadius(kPassRadius);
    trigger->SetIsTrigger(true);
}

void BuildLeaves(Engine::GameObject& leaves) {
    AddPassTrigger(leaves);
    // A body, so that the trigger hears the shot and the projectiles, which have none.
    auto* body = leaves.AddComponent<Engine::Rigidbody2D>();
    body->SetGravityScale(0);
    leaves.AddComponent<Bubble::Mechanics::Logic::LeaveMech>();
}

// Two halves, each showing its colour's sprite.
void BuildDoubleBubble(Engine::GameObject& bubble) {
    for (const char* half : {"LeftHalf", "RightHalf"})
        Engine::GameObject::Create(half, &bubble.transform())->AddComponent<Engine::SpriteRenderer>();
}

// A turtle with its relocation particles, hidden until it hops, and its blinking eyes.
void BuildTurtle(Engine::GameObject& turtle) {
    AddPassTrigger(turtle);
    Engine::GameObject::Create("FlyParticles", &turtle.transform())->SetActive(false);
    turtle.AddComponent<Engine::Animation>()->AddClip(
        {"TurtleEye", Bubble::Target::TurtleEyeAnimationController::kBlinkSeconds});
    turtle.AddComponent<Bubble::Target::TurtleEyeAnimationController>();
}

// The flying turtle of a save, which opens before it flies.
void BuildFlyingTurtle(Engine::GameObject& turtle) {
    turtle.AddComponent<Engine::Animation>()->AddClip(
        {"TurtleOpen", Bubble::Mechanics::Logic::Turtles::kOpenSeconds});
}

// Children of these names: the looks that a logic shows and hides.
void AddLooks(Engine::GameObject& object, std::initializer_list<const char*> looks) {
    for (const char* look : looks) Engine::GameObject::Create(look, &object.transform());
}

// Wings that fly and fold, on the first child.
void BuildWingedBubble(Engine::GameObject& bubble) {
    AddPassTrigger(bubble);
    auto* wings = Engine::GameObject::Create("Wings", &bubble.transform())->AddComponent<Engine::Animation>();
    wings->AddClip({"WingsFly", Bubble::Mechanics::Logic::WingedBubbles::kRelocateSeconds});
    wings->AddClip({"WingsFromFly", kWingsFoldSeconds});
}

// The three whole knots and, under "Pieces", the cut ends of the right, left and bottom knots.
void BuildRope(Engine::GameObject& rope) {
    AddLooks(rope, {"Rope_TopLeft_Part", "Rope_TopRight_Part", "Rope_BottomCenter_Part"});
    AddLooks(*Engine::GameObject::Create("Pieces", &rope.transform()),
             {"RightPiece", "LeftPiece", "BottomPiece"});
}

void Register(const std::string& name, const Engine::Templates::Builder& builder) {
    if (!Engine::Templates::Has(name)) Engine::Templates::Register(name, builder);
}

// The hand's display on the gun: three places with an image each, the images' decorations and totem
// animation, the sprites of every shot, and the tap area over the front.
void BuildHand(GunController& gun) {
    Engine::GameObject& object = gun.gameObject();
    auto* display = object.AddComponent<DragAndDropTest>();
    gun.dragAndDrop = display;
    for (int color = 1; color <= 5; ++color)
        display->sprites.push_back("RegularBubbles_" + std::to_string(color));
    for (const char* booster : kDecoratedBoosters) display->sprites.emplace_back(booster);
    for (int i = 0; i < 3; ++i) {
        const std::string index = std::to_string(i);
        Engine::GameObject* place = Engine::GameObject::Create("HandPlace" + index, &object.transform());
        Engine::GameObject* units = Engine::GameObject::Create("CanvasUnits", &place->transform());
        units->transform().SetLocalPosition({0, -gun.startY / kCanvasUnitsPerWorldUnit, 0});
        units->transform().SetLocalScale(Engine::Vector3::one() * (1 / kCanvasUnitsPerWorldUnit));
        Engine::GameObject* image =
            Engine::GameObject::Create("ShootableBubble" + index, &units->transform());
        image->transform().SetLocalPosition({0, gun.startY, 0});
        image->transform().SetLocalScale(Engine::Vector3::one() * kCanvasUnitsPerWorldUnit);
        image->AddComponent<Engine::SpriteRenderer>()->SetSortingOrder(kHandOrder);
        auto* idle = image->AddComponent<Engine::Animation>();
        idle->AddClip({kTotemIdleClip, 1, Engine::WrapMode::Loop});
        idle->SetPlayAutomatically(false);
        for (int d = 0; d < (i == 0 ? 4 : 1); ++d) {
            const std::string booster = kDecoratedBoosters[d];
            Engine::GameObject* decoration =
                Engine::GameObject::Create(booster + "Glow", &image->transform());
            decoration->transform().SetLocalScale(Engine::Vector3::one() * kDecorationScale);
            auto* renderer = decoration->AddComponent<Engine::SpriteRenderer>();
            renderer->SetSprite(booster + "Glow");
            renderer->SetSortingOrder(kDecorationOrder);
            decoration->SetActive(false);
        }
        display->shootableBubbleImages.emplace_back(image);
        gun.shootableImages.emplace_back(place);
    }
    gun.shotBubble = display->shootableBubbleImages.front();
    Engine::GameObject* tap = Engine::GameObject::Create("HandTap", &object.transform());
    tap->SetLayer(kIgnoreRaycastLayer);
    auto* area = tap->AddComponent<Engine::CircleCollider2D>();
    area->SetRadius(kTapRadius);
    area->SetIsTrigger(true);
}

// A border's thin line, a sprite of that name stretched from `from` to `to` (local points).
void AddBorderLine(Engine::Transform& border, Engine::Vector2 from, Engine::Vector2 to) {
    Engine::GameObject* line = Engine::GameObject::Create("Line", &border);
    line->transform().SetLocalPosition(Engine::Vector3((from + to) * 0.5f));
    line->transform().SetLocalScale(
        {std::max(kBorderLineWidth, to.x - from.x), std::max(kBorderLineWidth, to.y - from.y), 1});
    line->AddComponent<Engine::SpriteRenderer>()->SetSprite(kBorderSprite);
}

// A wall at world x on the root, which never moves sideways.
void AddWall(Engine::Transform& root, float worldX) {
    const float x = worldX - kFieldRootStart.x;
    Engine::GameObject* wall = Engine::GameObject::Create("Border", &root);
    wall->SetLayer(kFieldLayerIndex);
    wall->AddComponent<Engine::EdgeCollider2D>()->SetPoints({{x, kWallBottom}, {x, kWallTop}});
    AddBorderLine(wall->transform(), {x, kWallBottom}, {x, kWallTop});
}

}  // namespace

// The bandit's picture: seven parts over its centre cell and the six around it, and the animated figure
// under child 7.
void BuildBandit(Engine::GameObject& bandit) {
    const Engine::Vector2 parts[] = {{0, 0},         {-1, 0},          {1, 0},         {-0.5f, 0.875f},
                                     {0.5f, 0.875f}, {-0.5f, -0.875f}, {0.5f, -0.875f}};
    for (int i = 0; i < 7; ++i) {
        Engine::GameObject* part =
            Engine::GameObject::Create("Part" + std::to_string(i), &bandit.transform());
        part->transform().SetLocalPosition({parts[i].x, parts[i].y, 0});
        part->AddComponent<Engine::SpriteRenderer>()->SetSortingOrder(kKiteOrder);
    }
    auto data = std::make_shared<Engine::SkeletonData>();
    data->name = "BanditFigure";
    data->animations.push_back({"fly_away", 1, {}});
    Engine::SkeletonData::Register(std::move(data));
    Engine::GameObject* figure = Engine::GameObject::Create("Figure", &bandit.transform());
    figure->AddComponent<Engine::SkeletonAnimation>()->SetSkeletonData("BanditFigure");
}

void RegisterTemplates() {
    Engine::LayerMask::SetLayerName(kFieldLayerIndex, kFieldLayer);
    Register(kCellTemplate, BuildCell);
    Register(kKiteNodeTemplate, [](Engine::GameObject& node) { node.AddComponent<KitePath::Node>(); });
    Register("MechPrefabs/Bandit", BuildBandit);
    Register("MechPrefabs/BanditBubbles", [](Engine::GameObject&) {});
    Register("MechPrefabs/Kite", [](Engine::GameObject& kite) {
        auto* image = kite.AddComponent<Engine::SpriteRenderer>();
        image->SetSprite("Kite");
        image->SetSortingOrder(kKiteOrder);
    });
    for (int color = 1; color <= 5; ++color)
        Register("MechPrefabs/RegularBubbles_" + std::to_string(color), AddPassTrigger);
    Register("MechPrefabs/Leaves", BuildLeaves);
    for (const char* shown :
         {"FogBubble", "Ice", "RandomBlocker", "StoneBubble", "SpinyBubble", "VortexBubble",
          "HorizontalLineBlast", "VerticalLineBlast", "DuplicateBubble", "LightMagicalBubble", "BombBubble"})
        Register(std::string("MechPrefabs/") + shown, [](Engine::GameObject&) {});
    for (int color = 1; color <= 5; ++color)
        Register("MechPrefabs/JellyfishBubble_" + std::to_string(color), [](Engine::GameObject&) {});
    Register("MechPrefabs/DoubleBubble", BuildDoubleBubble);
    for (int color = 1; color <= 5; ++color)
        Register("MechPrefabs/Turtles_" + std::to_string(color), BuildTurtle);
    for (int color = 0; color <= 5; ++color) Register(FlyingTurtle(color), BuildFlyingTurtle);
    Register(kTurtleOpening, [](Engine::GameObject&) {});
    Register(kTurtleBubbles, [](Engine::GameObject&) {});
    // The whole barrel, then the damaged one.
    Register("MechPrefabs/ExplosiveBarrel", [](Engine::GameObject& barrel) {
        AddLooks(barrel, {"TwoLayers", "OneLayer"});
    });
    Register(kWhirlArrowTemplate, [](Engine::GameObject&) {});
    Register("MechPrefabs/MagicAxes", [](Engine::GameObject&) {});
    for (const char* shown : {"FlowerBubble", "BlowballBubble", "SoapBubble", "GiftBubble"})
        Register(std::string("MechPrefabs/") + shown, [](Engine::GameObject&) {});
    Register("MechPrefabs/SproutBubble", [](Engine::GameObject& sprout) {
        AddLooks(sprout, {"OneLayer", "TwoLayers"});
    });
    Register("MechPrefabs/VineBubble", [](Engine::GameObject& vine) { AddLooks(vine, {"Inner", "Outer"}); });
    Register("MechPrefabs/OrcBubble", [](Engine::GameObject& orc) { AddLooks(orc, {"Opened", "Closed"}); });
    for (int count = 0; count <= kMostExtraMoves; ++count)
        Register("MechPrefabs/PlusMoves_" + std::to_string(count), [](Engine::GameObject&) {});
    for (const char* variant : {"True", "False"})
        Register(std::string("MechPrefabs/KattleBubble_") + variant,
                 [](Engine::GameObject& kettle) { AddLooks(kettle, {"Steam"}); });
    Register("MechPrefabs/SnakeBubble", [](Engine::GameObject&) {});
    Register(kFlyEnergyTemplate, [](Engine::GameObject&) {});
    for (int color = 1; color <= 5; ++color)
        Register("MechPrefabs/CapturedSpirits_" + std::to_string(color), AddPassTrigger);
    Register("MechPrefabs/GroupOfSpirits", [](Engine::GameObject&) {});
    for (int index = 0; index < Bubble::Mechanics::Logic::MagicSpears::kDirections; ++index)
        Register("MechPrefabs/MagicSpears_" + std::to_string(index), [](Engine::GameObject&) {});
    Register(kSpiritArrowTemplate, [](Engine::GameObject&) {});
    for (int color = 1; color <= 5; ++color)
        Register("MechPrefabs/WingedBubbles_" + std::to_string(color), BuildWingedBubble);
    for (const std::string rope : {"MechPrefabs/Rope", "MechPrefabs/Rope_Alt"}) Register(rope, BuildRope);
    Register("MechPrefabs/Normalizer", [](Engine::GameObject&) {});
}

FieldController& BuildField(Engine::Transform* parent) {
    RegisterTemplates();
    Engine::GameObject* root = Engine::GameObject::Create("Field", parent);
    root->transform().SetPosition(kFieldRootStart);
    AddWall(root->transform(), -kBorderX);
    AddWall(root->transform(), kBorderX);
    // The field scrolls: the physics keeps the cells' colliders where they lie in it.
    Engine::Physics2D::SetMovingFrame(&root->transform());
    auto* field = root->AddComponent<FieldController>();
    field->itemPrefab = kCellTemplate;
    field->node = kKiteNodeTemplate;
    field->bottomBorder = kBottomBorder;
    for (const char* stem : {"half-red-", "half-green-", "half-blue-", "half-purple-", "half-yellow-"})
        for (const char* side : {"a", "b"}) field->_sprites.push_back(std::string(stem) + side);

    // The ceiling: along the top edge of line 0, moving with the root.
    Engine::GameObject* top = Engine::GameObject::Create("TopBorder", &root->transform());
    top->SetLayer(kFieldLayerIndex);
    top->AddComponent<Engine::EdgeCollider2D>()->SetPoints(
        {{-kCellRadius, kCellRadius}, {SlotCount(0) - kCellRadius, kCellRadius}});
    AddBorderLine(top->transform(), {-kCellRadius, kCellRadius}, {SlotCount(0) - kCellRadius, kCellRadius});
    field->topBorder = top;
    field->others = Engine::GameObject::Create("Others", parent);

    // The snapping ray's target: a cell-sized circle that the aim's rays do not see.
    Engine::GameObject* col = Engine::GameObject::Create("col", &root->transform());
    col->SetLayer(kIgnoreRaycastLayer);
    col->AddComponent<Engine::CircleCollider2D>()->SetRadius(kCellRadius);
    field->_collider = col;
    Engine::GameObject* marker = Engine::GameObject::Create("Target", parent);
    marker->transform().SetPosition(kParkedMarker);
    marker->AddComponent<Engine::SpriteRenderer>()->SetSprite(kTargetSprite);
    field->target = marker;

    // The effect pool holds every effect whose template is registered.
    Engine::GameObject* poolObject = Engine::GameObject::Create("PoolManager", &root->transform());
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<Bubble::PoolManager>();
    for (int i = 0; i <= static_cast<int>(Bubble::EffectsEnum::Flower_Destruction); ++i) {
        const std::string name(Bubble::ToString(static_cast<Bubble::EffectsEnum>(i)));
        if (Engine::Templates::Has(name)) pool->prefabs.push_back(name);
    }
    for (int color = 0; color <= 5; ++color) pool->turtlesDestroy.push_back(FlyingTurtle(color));
    pool->turtleEffectOpen = kTurtleOpening;
    pool->turtleBubbles = kTurtleBubbles;
    pool->whirlArrows.push_back(kWhirlArrowTemplate);
    pool->flyEnergy = kFlyEnergyTemplate;
    pool->spiritArrows.push_back(kSpiritArrowTemplate);
    poolObject->SetActive(true);

    // The HUD's goal image, where saved turtles fly.
    Engine::GameObject::Create(Bubble::Mechanics::Logic::Turtles::kGoalImage, parent)
        ->transform()
        .SetPosition(kGoalImagePosition);
    return *field;
}

GunController& BuildGun(FieldController& field, Engine::Transform* parent) {
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera", parent);
    camera->SetTag("MainCamera");
    camera->transform().SetPosition(kCameraPosition);
    camera->AddComponent<Engine::Camera>()->SetOrthographicSize(kCameraSize);
    // Taps on the level's objects: the hand's swap.
    camera->AddComponent<Engine::Physics2DRaycaster>();

    Engine::GameObject* object = Engine::GameObject::Create("Gun", parent);
    object->transform().SetPosition(Engine::Vector3(kShotStart));
    auto* gun = object->AddComponent<GunController>();
    gun->SR = object->AddComponent<Engine::SpriteRenderer>();
    gun->LR = object->AddComponent<Engine::LineRenderer>();
    gun->cam = camera->GetComponent<Engine::Camera>();
    auto* barrel = object->AddComponent<Engine::Animation>();
    for (const char* clip : {"CanvasBS_Shot", "CanvasBS_Reset", "CanvasBS_Shot_Complete",
                             "CanvasBS_GetBubble", "CanvasBS_LvlWin"})
        barrel->AddClip({clip, 0.2f});
    barrel->SetPlayAutomatically(false);
    gun->barreAniml = barrel;
    auto* leaves =
        Engine::GameObject::Create("FrontLeaves", &object->transform())->AddComponent<Engine::Animation>();
    leaves->AddClip({"Front_leaves_anim", kLeavesShakeSeconds});
    leaves->SetPlayAutomatically(false);
    gun->frontLeeves = leaves;
    gun->particles = Engine::GameObject::Create("AimParticles", &object->transform());
    gun->particles->SetActive(false);
    // The hand's anchor points around the gun, and its three images.
    constexpr Engine::Vector2 kTotemRest{-1.5f, 0};
    const std::pair<const char*, Engine::Vector2> anchors[] = {{"Pos1", {0, 0}},
                                                               {"Pos2", {1.2f, -0.4f}},
                                                               {"PosInBox", {1.2f, -1.2f}},
                                                               {"Pos2Left", {1.0f, -0.4f}},
                                                               {"Pos3", {1.8f, -0.4f}},
                                                               {"PosTotem", kTotemRest},
                                                               {"Curve2Right", {0.6f, 0.4f}},
                                                               {"Curve2Left", {0.6f, -0.6f}},
                                                               {"Curve3RightTop", {1.0f, 0.4f}},
                                                               {"Curve3LeftTop", {0.6f, 0.3f}},
                                                               {"Curve3Down", {1.0f, -0.8f}}};
    for (const auto& [name, offset] : anchors) {
        Engine::GameObject* anchor = Engine::GameObject::Create(name, &object->transform());
        anchor->transform().SetLocalPosition(Engine::Vector3(offset));
        gun->ballPositions.emplace_back(anchor);
    }
    gun->aimColors.assign(std::begin(kAimColors), std::end(kAimColors));
    BuildHand(*gun);
    // The totem booster's image, hidden at its anchor until it flies into the hand.
    Engine::GameObject* totem = Engine::GameObject::Create("ShotTotem", &object->transform());
    totem->AddComponent<Engine::SpriteRenderer>()->SetSprite("NorvanesPower");
    totem->transform().SetLocalPosition(Engine::Vector3(kTotemRest));
    totem->SetActive(false);
    gun->shotTotem = totem;
    gun->totemParticles = Engine::GameObject::Create("TotemParticles", &totem->transform());
    gun->totemParticles->SetActive(false);
    field.gun = gun;
    return *gun;
}

}  // namespace LevelScene
