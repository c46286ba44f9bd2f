#include "ui/HudParts.h"

#include "engine/ui/Button.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace HudParts {

UIGameController& Hud(Engine::Transform& slot) {
    return *slot.gameObject().GetComponentInParent<UIGameController>();
}

Engine::GameObject* AddButton(Engine::Transform& bar, const std::string& name, float left, float width,
                              void (UIGameController::*onClick)()) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &bar);
    const float x = left >= 0 ? 0 : 1;
    const float from = left >= 0 ? left : left - width;
    PopupTemplates::Place(object->transform(), {x, 0.5f}, {x, 0.5f}, {from, -kButton / 2},
                          {from + width, kButton / 2});
    auto* button = object->AddComponent<Engine::UI::Button>();
    PopupTemplates::AddPanel(*object, name);
    button->onClick().Subscribe([hud = Engine::Ref<UIGameController>(&Hud(bar)), onClick] {
        if (UIGameController* open = hud.Get()) (open->*onClick)();
    });
    return object;
}

Engine::UI::Text* AddFilledText(Engine::GameObject& parent, const std::string& name, int fontSize) {
    Engine::UI::Text* text = PopupTemplates::AddLabel(parent, name);
    PopupTemplates::Fill(text->transform());
    return PopupTemplates::Style(*text, fontSize);
}

}  // namespace HudParts
