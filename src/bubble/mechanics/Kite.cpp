#include "bubble/mechanics/Kite.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "engine/GameObject.h"

namespace Bubble::Mechanics::Logic {

void Kite::Init(FieldController& FC) {
    currPos = {std::max(FC.LinesCount() - 1, 0), kStartRow};
    Engine::GameObject* graphic = Engine::GameObject::Create("Kite", &FC.TR());
    const Engine::Vector2 place = CellLocalPosition(currPos.line, currPos.row);
    graphic->transform().SetLocalPosition({place.x, place.y, 0});
    sprite = graphic->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite("Kite");
}

void Kite::Destroy() {
    if (sprite) Engine::Destroy(&sprite->gameObject());
    sprite = nullptr;
}

}  // namespace Bubble::Mechanics::Logic
