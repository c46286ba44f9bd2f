#pragma once

#include <string>
#include <string_view>

#include "core/modules/SceneSlots.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIGameController.h"

// Pieces of the island HUD's parts, which the modules add to the HUD's slots.
namespace HudParts {

// Canvas units (PopupTemplates::kReferenceResolution): the margin of the bars, their buttons' height and the
// HUD's font.
inline constexpr float kMargin = 30;
inline constexpr float kButton = 160;
inline constexpr int kFont = 56;

// The HUD whose canvas holds the slot.
UIGameController& Hud(Engine::Transform& slot);
// A button drawn as a panel of its name, `left` units in from the left of its bar (from the right when
// negative), that runs the HUD's handler.
Engine::GameObject* AddButton(Engine::Transform& bar, const std::string& name, float left, float width,
                              void (UIGameController::*onClick)());
// A label filling its object's rect.
Engine::UI::Text* AddFilledText(Engine::GameObject& parent, const std::string& name, int fontSize);

// Adds to the slot a part that is an object of its name with a T, which the HUD keeps in `field` when one is
// given.
template <class T>
void AddElement(SceneSlots& slots, std::string_view slot, const std::string& name,
                Engine::Ref<T> UIGameController::*field, std::string_view before = {}) {
    slots.Add(
        slot, name,
        [name, field](Engine::Transform* parent) {
            T* element = Engine::GameObject::Create(name, parent)->AddComponent<T>();
            if (field) Hud(*parent).*field = element;
        },
        before);
}

}  // namespace HudParts
