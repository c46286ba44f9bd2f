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

// The counters' icons (hearts, runes, coins, level): sprites the stand-in art draws.
inline constexpr const char* kHeartsIcon = "HudHeartsIcon";
inline constexpr const char* kRunesIcon = "HudRunesIcon";
inline constexpr const char* kCoinsIcon = "HudCoinsIcon";
inline constexpr const char* kLevelIcon = "HudLevelIcon";
// The currencies' "?" buttons.
inline constexpr const char* kInfoIcon = "HudInfoIcon";

// A counter's parts on its button: the icon (on the object `icon`, made when missing) at the left, the
// label of the text `key` along the top right of it. Returns the label.
Engine::UI::Text* AddCounterHead(Engine::GameObject& button, const std::string& iconSprite,
                                 const std::string& key, Engine::GameObject* icon = nullptr);
// Places a part of a counter under its label and right of its icon, from the fraction `from` to `to` of
// the area under the label.
void PlaceUnderHead(Engine::Transform& part, float from, float to);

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
