/*
 * Holds the colour rule shared by the coloured bubbles and the plain bubble that takes its colour
 * from its cell. SetColor gets a colour through GeneratedColor, refreshes the cell's chain key and
 * then creates the graphics. TurnIntoRegular goes through the same call to put a plain bubble in
 * place of another layer. Each change of colour has to be followed by ColorChanged, or the cell's
 * key would still stand for the old colour.
 */
#include "bubble/mechanics/RegularBubbles.h"

#include <optional>
#include <stdexcept>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "engine/Random.h"

namespace Bubble::Mechanics::Logic {

namespace {

int ColorOf(const Mechanic& layer) {
    // A layer without a colour role gives -1, apart from 0, which stands for no colour.
    const auto* colorizable = layer.LogicAs<Base::IColorizable>();
    return colorizable ? colorizable->Color() : -1;
}

}  // namespace

int DrawColor(const std::vector<int>& colors) {
    if (colors.empty()) return 0;
    return colors[Engine::Random::Range(0, static_cast<int>(colors.size()))];
}

int GeneratedColor(const Mechanic* wrapper) {
    const FieldController* field = FieldController::Instance();
    const FieldItem* item = wrapper ? wrapper->Item() : nullptr;
    if (!field) return 0;
    // A generated colour of 0 means none. Then, if the gun deals {2, 5}, the result is 2 or 5; if
    // it deals nothing, one of the level's allowed colours; and 0 if that list is empty too.
    const int color = item ? field->GetItemColor(item->line, item->row) : 0;
    if (color != 0) return color;
    const std::vector<int> dealt = field->gun ? field->gun->avaliableColors : std::vector<int>{};
    return DrawColor(dealt.empty() ? field->LevelSettings.allowedColors : dealt);
}

bool MatchesColor(int ownColor, MechType t, IMechanic* activator) {
    using enum MechType;
    // The activator's own colour when it is no colourable kind; only some kinds ask for it.
    auto activatorColor = [activator]() -> std::optional<int> {
        // A null activator also ends here, as dynamic_cast of null gives null.
        const auto* base = dynamic_cast<MechanicBase*>(activator);
        if (!base) return std::nullopt;
        return base->ActivatorColor();
    };
    // Handled before the switch, so these kinds do not reach its default, which refuses.
    if (IsColorKind(t)) {
        const Base::IColorizable* colorizable = activator ? activator->AsColorizable() : nullptr;
        return colorizable && colorizable->Color() == ownColor;
    }
    switch (t) {
        case DuplicateBubble: {
            const std::optional<int> color = activatorColor();
            // Colour 0 is refused, or a duplicate with no colour would match a bubble with none.
            return color && *color != 0 && *color == ownColor;
        }
        case DoubleBubble:
            // An empty optional does not equal an int, so an activator without the base logic does
            // not match.
            return activatorColor() == ownColor;
        case OrcBubble: {
            // An orc is judged by the layer under it: over a regular bubble of colour 3 it matches
            // own colour 3. A double bubble has no colour role here and is asked for its activator
            // colour instead.
            const Mechanic* second = SecondLayer(activator);
            if (!second) return false;
            if (second->LogicAs<Base::IColorizable>()) return ColorOf(*second) == ownColor;
            const auto* secondBase = second->LogicAs<MechanicBase>();
            return second->MechanicId() == DoubleBubble && secondBase &&
                   secondBase->ActivatorColor() == ownColor;
        }
        case FogBubble: {
            // Fog is also judged by the layer under it, but only four kinds count; anything else
            // under fog does not match.
            const Mechanic* second = SecondLayer(activator);
            if (!second) return false;
            const MechType kind = second->MechanicId();
            return (kind == RegularBubbles || kind == Turtles || kind == CapturedSpirits ||
                    kind == JellyfishBubble) &&
                   ColorOf(*second) == ownColor;
        }
        case HorizontalLineBlast:
        case VerticalLineBlast:
        case LightMagicalBubble:
        case MagicSpears:
        case GroupOfSpirits:
            // These match whatever the colour, and the activator is not looked at.
            return true;
        default:
            return false;
    }
}

bool IsColorKind(MechType t) {
    using enum MechType;
    return t == RegularBubbles || t == Turtles || t == CapturedSpirits || t == WingedBubbles ||
           t == JellyfishBubble;
}

void TurnIntoRegular(Mechanic& layer, int color) {
    const FieldItemPtr item = layer.ItemPtr();
    if (!item) return;
    // Group -1 makes SetColor skip the generator, so the colour passed in is kept and only the
    // graphics are created.
    const Base::MechanicPtr turned = Mechanic::Create(item, std::make_shared<RegularBubbles>(color, -1));
    turned->LogicAs<RegularBubbles>()->SetColor();
    MechanicBase::ReplaceInPlace(*item, layer, turned);
}

std::shared_ptr<IMechanic> RegularBubbles::FromData(const Engine::Json& data) {
    const Engine::JsonNode node(data);
    return std::make_shared<RegularBubbles>(node["color"].AsInt(), node["group"].AsInt());
}

void RegularBubbles::Color(int value) {
    color = value;
    ColorChanged();
}

void RegularBubbles::SetColor() {
    // The colour must be settled before Instantiate, as the template's name is built from it: a
    // group 2 bubble in a cell generated as 4 shows RegularBubbles_4.
    if (group >= 0) {
        color = GeneratedColor(mech());
        ColorChanged();
    }
    Instantiate();
}

void RegularBubbles::ColorChanged() const {
    if (const Mechanic* wrapper = mech())
        if (const FieldItem* item = wrapper->Item()) item->UpdateChainKey();
}

void RegularBubbles::SetColor(int /*color*/) {
    throw std::logic_error("RegularBubbles.SetColor(int) is not implemented");
}

std::string RegularBubbles::GetPrefabName() const {
    return "MechPrefabs/RegularBubbles_" + std::to_string(color);
}

bool RegularBubbles::CompareData(MechType t, IMechanic* activator) {
    return MatchesColor(color, t, activator);
}

void RegularBubbles::Activate(std::function<void()> OnComplete) {
    // The completion may let go of this logic, so only a static counter is touched after it.
    if (OnComplete) OnComplete();
    ++FieldController::DestroyBubblesCount;
}

}  // namespace Bubble::Mechanics::Logic
