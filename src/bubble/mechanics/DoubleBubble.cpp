/*
 * Settles, shows and matches the two colours of a split bubble. Which half counts as hit is not
 * stored: ActivatorColor works it out from the field's current shot colour on each call, and both
 * matching and the change into a regular bubble depend on it. Colours still 0 are filled in by
 * SetColor or, failing that, while the halves are being drawn.
 */
#include "bubble/mechanics/DoubleBubble.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/Renderer.h"

namespace Bubble::Mechanics::Logic {

namespace {

// Without a field this refers to a static empty list, so callers can hold the reference either
// way.
const std::vector<int>& AllowedColors() {
    static const std::vector<int> none;
    const FieldController* field = FieldController::Instance();
    return field ? field->LevelSettings.allowedColors : none;
}

// A colour drawn from the level's colours other than `other`; 0 when there is none.
int DrawOtherColor(int other) {
    // A copy, so that erasing a colour leaves the level's own list intact.
    std::vector<int> colors = AllowedColors();
    std::erase(colors, other);
    return DrawColor(colors);
}

}  // namespace

std::shared_ptr<IMechanic> DoubleBubble::FromData(const Engine::Json& data) {
    const Engine::JsonNode node(data);
    return std::make_shared<DoubleBubble>(node["color1"].AsInt(), node["color2"].AsInt(),
                                          node["group"].AsInt());
}

// With halves 2 and 4, a shot of 4 gives 4 and a shot of 3 gives -1.
int DoubleBubble::ActivatorColor() const {
    const FieldController* field = FieldController::Instance();
    const int shot = field ? field->ItemColor : -1;
    if (shot == -1) return -1;
    return shot == color1 || shot == color2 ? shot : -1;
}

// Only halves at 0 are filled. With both at 0, a generated cell colour of 2 and level colours 1,
// 2, 3, the left half becomes 2 and the right is drawn from 1 and 3.
void DoubleBubble::SetColor() {
    if (group >= 0) {
        if (color1 == 0 && color2 == 0) {
            const FieldController* field = FieldController::Instance();
            const FieldItem* item = mech() ? mech()->Item() : nullptr;
            color1 = field && item ? field->GetItemColor(item->line, item->row) : 0;
            color2 = DrawOtherColor(color1);
        } else if (color2 == 0) {
            color2 = DrawOtherColor(color1);
        } else if (color1 == 0) {
            color1 = DrawOtherColor(color2);
        }
    }
    // The halves are children of the graphics, so these must exist before ShowHalf looks for them.
    Instantiate();
    ShowHalf("LeftHalf", color1, true);
    ShowHalf("RightHalf", color2, false);
}

void DoubleBubble::ShowHalf(const char* child, int color, bool isLeft) {
    if (!graphics) return;
    Engine::Transform* half = graphics->transform().Find(child);
    auto* sprite = half ? half->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (sprite) sprite->SetSprite(GetSpriteByColor(color, isLeft));
}

// Drawing can change the bubble: a 0 is replaced in color1 or color2 as well as in the name. With
// both at 0 and level colours 1, 2, 3, the left call stores 1 and the right call, now seeing 1,
// stores 2.
std::string DoubleBubble::GetSpriteByColor(int color, bool isLeft) {
    if (color == 0) {
        const std::vector<int>& allowed = AllowedColors();
        const int other = color1 != 0 ? color1 : color2;
        const auto first =
            std::find_if(allowed.begin(), allowed.end(), [other](int c) { return c != other; });
        color = first == allowed.end() ? 0 : *first;
        if (color1 != 0)
            color2 = color;
        else
            color1 = color;
    }
    const FieldController* field = FieldController::Instance();
    std::string name;
    // Colours count from 1, the names from 0: colour 2 on the left gives "half-green-a".
    if (color >= 1 && color <= static_cast<int>(colorsName.size()))
        name = colorsName[color - 1] + (isLeft ? "a" : "b");
    if (!field) return "";
    return field->GetUISpriteByName(name).value_or("");
}

bool DoubleBubble::CompareData(MechType t, IMechanic* activator) {
    const int ac = ActivatorColor();
    switch (t) {
        case MechType::FogBubble:
            return false;
        case MechType::DoubleBubble:
        case MechType::OrcBubble:
            // Two double bubbles that both lack the shot's colour each report -1; the check keeps
            // that from passing as a shared colour.
            return ac != -1 && MatchesColor(ac, t, activator);
        default:
            return MatchesColor(ac, t, activator);
    }
}

void DoubleBubble::Activate(std::function<void()> /*OnComplete*/) {
    ChangeMechanic();
}

void DoubleBubble::ChangeMechanic() {
    // With halves 2 and 4, a shot of 4 leaves 2 and a shot of 2 leaves 4. When the shot is
    // neither, color1 is kept.
    int color = ActivatorColor() == color1 ? color2 : color1;
    if (color == 0) color = DrawColor(AllowedColors());
    if (Mechanic* wrapper = mech()) TurnIntoRegular(*wrapper, color);
}

}  // namespace Bubble::Mechanics::Logic
