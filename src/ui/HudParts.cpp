/*
 * Builds and places the buttons, labels and counter heads of the HUD. Positions are given as
 * anchors, fractions of the parent, plus offsets in canvas units. AddCounterHead and
 * PlaceUnderHead share the same constants, so a counter's value lines up below its label and
 * beside its icon.
 */
#include "ui/HudParts.h"

#include "engine/ui/Button.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace HudParts {

// The result is dereferenced unchecked, so the slot must already sit under an object with a
// UIGameController.
UIGameController& Hud(Engine::Transform& slot) {
    return *slot.gameObject().GetComponentInParent<UIGameController>();
}

Engine::GameObject* AddButton(Engine::Transform& bar, const std::string& name, float left, float width,
                              void (UIGameController::*onClick)()) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &bar);
    // The sign of left picks the edge that the button is anchored to, with 0 counting from the
    // left. A left of -30 and a width of 200 span -230 to -30 from the right edge.
    const float x = left >= 0 ? 0 : 1;
    const float from = left >= 0 ? left : left - width;
    PopupTemplates::Place(object->transform(), {x, 0.5f}, {x, 0.5f}, {from, -kButton / 2},
                          {from + width, kButton / 2});
    auto* button = object->AddComponent<Engine::UI::Button>();
    PopupTemplates::AddPanel(*object, name);
    // The click handler holds a Ref and not a plain reference, so a click after the HUD is gone
    // does nothing.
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

namespace {

// Canvas units: the icon's side and the gap around it; the label's share of the button's height.
constexpr float kIcon = 80;
constexpr float kGap = 10;
constexpr float kHead = 0.36f;
constexpr int kLabelFont = 34;

}  // namespace

Engine::UI::Text* AddCounterHead(Engine::GameObject& button, const std::string& iconSprite,
                                 const std::string& key, Engine::GameObject* icon) {
    if (!icon) icon = Engine::GameObject::Create("Icon", &button.transform());
    PopupTemplates::Place(icon->transform(), {0, 0.5f}, {0, 0.5f}, {kGap, -kIcon / 2},
                          {kGap + kIcon, kIcon / 2});
    icon->AddComponent<Engine::UI::Image>()->SetSprite(iconSprite);
    // The label starts at 2 * 10 + 80 = 100 units, past the icon and a gap on either side of it.
    Engine::UI::Text* label = PopupTemplates::AddLocalizedLabel(button, "Label", key);
    PopupTemplates::Place(label->transform(), {0, 1 - kHead}, {1, 1}, {2 * kGap + kIcon, 0},
                          {-kGap, -kGap / 2});
    PopupTemplates::Style(*label, kLabelFont);
    return label;
}

// Fractions run from the bottom up and are scaled to the 0.64 of the height that the head leaves
// free: 0 to 0.5 covers 0 to 0.32 of the button.
void PlaceUnderHead(Engine::Transform& part, float from, float to) {
    PopupTemplates::Place(part, {0, from * (1 - kHead)}, {1, to * (1 - kHead)}, {2 * kGap + kIcon, 0},
                          {-kGap, 0});
}

}  // namespace HudParts
