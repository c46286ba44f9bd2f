#include "bubble/field/LevelScene.h"

#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/field/PoolManager.h"
#include "engine/Templates.h"
#include "engine/physics/Collider2D.h"

namespace LevelScene {

namespace {

// Walls reach far above and below anything a level shows.
constexpr float kWallBottom = -50.0f;
constexpr float kWallTop = 500.0f;

void BuildCell(Engine::GameObject& cell) {
    cell.AddComponent<Engine::CircleCollider2D>()->SetRadius(kCellRadius);
    Engine::GameObject::Create("Landed", &cell.transform())->SetActive(false);
}

void AddWall(Engine::Transform* parent, float x) {
    Engine::GameObject* wall = Engine::GameObject::Create("Border", parent);
    wall->AddComponent<Engine::EdgeCollider2D>()->SetPoints({{x, kWallBottom}, {x, kWallTop}});
}

}  // namespace

void RegisterTemplates() {
    if (!Engine::Templates::Has(kCellTemplate)) Engine::Templates::Register(kCellTemplate, BuildCell);
}

FieldController& BuildField(Engine::Transform* parent) {
    RegisterTemplates();
    AddWall(parent, -kBorderX);
    AddWall(parent, kBorderX);

    Engine::GameObject* root = Engine::GameObject::Create("Field", parent);
    root->transform().SetPosition(kFieldRootStart);
    auto* field = root->AddComponent<FieldController>();
    field->itemPrefab = kCellTemplate;

    // The ceiling: along the top edge of line 0, moving with the root.
    Engine::GameObject* top = Engine::GameObject::Create("TopBorder", &root->transform());
    top->AddComponent<Engine::EdgeCollider2D>()->SetPoints(
        {{-kCellRadius, kCellRadius}, {SlotCount(0) - kCellRadius, kCellRadius}});
    field->topBorder = top;
    field->others = Engine::GameObject::Create("Others", parent);

    // The effect pool holds every effect whose template is registered.
    Engine::GameObject* poolObject = Engine::GameObject::Create("PoolManager", &root->transform());
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<Bubble::PoolManager>();
    for (int i = 0; i <= static_cast<int>(Bubble::EffectsEnum::Flower_Destruction); ++i) {
        const std::string name(Bubble::ToString(static_cast<Bubble::EffectsEnum>(i)));
        if (Engine::Templates::Has(name)) pool->prefabs.push_back(name);
    }
    poolObject->SetActive(true);
    return *field;
}

}  // namespace LevelScene
