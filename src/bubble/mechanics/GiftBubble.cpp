/*
 * Opens a gift into a freshly made layer drawn from the gift set that shares its key. Init borrows
 * the field's gift sets, and Activate finds the set, draws an entry, builds a new logic of the
 * entry's kind through OpenedFrom, binds it to the gift's cell and colours it before the cell
 * swaps its layers. The entries in the set serve as patterns and stay unbound, so one entry can be
 * drawn for several gifts. An opening that yields no layer is logged and ends through OnComplete
 * instead.
 */
#include "bubble/mechanics/GiftBubble.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/CapturedSpirits.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/GiftController.h"
#include "bubble/mechanics/JellyfishBubble.h"
#include "bubble/mechanics/PlusMoves.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/Strikes.h"
#include "bubble/mechanics/VortexBubble.h"
#include "bubble/mechanics/VortexController.h"
#include "bubble/mechanics/WingedBubbles.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Bubble::Mechanics::Logic {

namespace {

// Used both as the bound of the drawn index and as the length of the positions list, so the index,
// 0 to 7, lies inside the list.
constexpr int kSpearDirections = 8;

// A colour kind made with the entry's colour and group.
template <class Kind>
std::shared_ptr<IMechanic> Colored(IMechanic& entry) {
    // An entry without the colour role gives null, which Activate then treats as an entry no gift
    // turns into.
    const Base::IColorizable* colorizable = entry.AsColorizable();
    if (!colorizable) return nullptr;
    return std::make_shared<Kind>(colorizable->Color(), colorizable->Group());
}

// A spear pointing in a random direction, free to turn to every one.
std::shared_ptr<IMechanic> Spear() {
    Engine::Json data = {{"index", Engine::Random::Range(0, kSpearDirections)}, {"rotation", 0}};
    data["positions"] = Engine::Json::array();
    for (int i = 0; i < kSpearDirections; ++i) data["positions"].push_back(true);
    return MechanicBase::Create("MagicSpears", data);
}

// The opened layer takes its colour: the colour kinds theirs (from the entry, the colour grid or the gun),
// the two-colour bubble its own two.
void ApplyColor(IMechanic& logic) {
    // Must run on a logic already bound to its layer: a jellyfish, for one, generates its colour
    // from its wrapper. A group of spirits has an empty SetColor and so keeps -1 here until
    // something sets it off.
    if (Base::IColorizable* colorizable = logic.AsColorizable())
        colorizable->SetColor();
    else if (auto* twoColour = dynamic_cast<DoubleBubble*>(&logic))
        twoColour->SetColor();
}

// What a gift turns into for an entry of its set: a new logic, not yet bound to a cell; null for an entry of
// a kind no gift turns into (or whose class is not registered).
std::shared_ptr<IMechanic> OpenedFrom(IMechanic& entry) {
    // The kind comes from the class name, so an entry whose name maps to no MechType ends here
    // with null.
    const auto kind = Base::MechTypeFromName(entry.ClassName());
    if (!kind) return nullptr;
    switch (*kind) {
        case MechType::RegularBubbles:
            return Colored<RegularBubbles>(entry);
        case MechType::CapturedSpirits:
            return Colored<CapturedSpirits>(entry);
        case MechType::JellyfishBubble:
            return Colored<JellyfishBubble>(entry);
        case MechType::WingedBubbles:
            return Colored<WingedBubbles>(entry);
        case MechType::PlusMoves: {
            // The number of moves is carried over from the entry, so an entry worth 5 moves opens
            // into a bubble worth 5.
            const auto* plus = dynamic_cast<const PlusMoves*>(&entry);
            return plus ? std::make_shared<PlusMoves>(plus->movesCount) : nullptr;
        }
        case MechType::MagicSpears:
            return Spear();
        case MechType::VortexBubble:
            return std::make_shared<VortexBubble>();
        // Kinds made with their defaults; a group of spirits' default colour is -1.
        case MechType::DoubleBubble:
        case MechType::GroupOfSpirits:
        case MechType::DuplicateBubble:
        case MechType::VerticalLineBlast:
        case MechType::HorizontalLineBlast:
        case MechType::LightMagicalBubble:
        case MechType::MagicAxes:
        case MechType::Normalizer:
        case MechType::BombBubble:
        case MechType::BlowballBubble:
        case MechType::SoapBubble:
        case MechType::ExplosiveBarrel:
        case MechType::RandomBlocker:
        case MechType::SpinyBubble:
        case MechType::StoneBubble:
            // Made by name without level data, so nothing of the entry but its kind reaches the
            // new layer.
            return MechanicBase::Create(entry.ClassName());
        default:
            return nullptr;
    }
}

}  // namespace

std::shared_ptr<IMechanic> GiftBubble::FromData(const Engine::Json& data) {
    return std::make_shared<GiftBubble>(Engine::JsonNode(data)["giftKey"].AsString());
}

void GiftBubble::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    Instantiate();
    const FieldController* field = FieldController::Instance();
    // A borrowed pointer: the field keeps ownership, and without a field it is null, which
    // Activate checks before it searches.
    GC = field ? field->GiftController.get() : nullptr;
}

void GiftBubble::Activate(std::function<void()> OnComplete) {
    ++FieldController::DestroyBubblesCount;
    Mechanic* wrapper = mech();
    const FieldItemPtr cell = wrapper ? wrapper->ItemPtr() : nullptr;
    // With no cell the effect plays at the origin; the missing cell is reported further down.
    const Engine::Vector2 at = cell ? cell->Position() : Engine::Vector2{};
    FieldController::RequestSound("GiftBrake");
    if (PoolManager* pool = PoolManager::Instance())
        pool->Activate(EffectsEnum::GiftBubbleDestr, {at.x, at.y, 0}, 0);
    DestroyGraphic();

    const GiftController::GiftData* set = nullptr;
    if (GC) {
        // If two sets share a key, the first one is taken.
        const auto found = std::find_if(GC->gifts.begin(), GC->gifts.end(),
                                        [this](const auto& gift) { return gift.giftKey == giftKey; });
        if (found != GC->gifts.end()) set = &*found;
    }
    // Ice goes before the draw, so it shatters even when the gift then opens into nothing. Ice
    // counts just as a neighbour's top layer; under another layer it stays.
    if (cell)
        for (const FieldItemPtr& neighbour : Strikes::Around(*cell))
            if (Mechanic* top = neighbour->CurrentMech(); top && top->MechanicId() == MechType::Ice)
                top->Destroy();

    // The checks run in an order where each one makes the next safe to ask, and the first that
    // fails gives the logged reason.
    std::string fault;
    Base::MechanicPtr opened;
    if (!cell) {
        fault = "it lies in no cell";
    } else if (!set) {
        fault = "no gift set has the key";
    } else if (set->mechanics.empty()) {
        fault = "its gift set is empty";
    } else {
        // The index relies on Range leaving out its upper bound: a set of 3 entries needs 0, 1 or
        // 2. An empty set has been ruled out above.
        const auto& entry = set->mechanics[Engine::Random::Range(0, static_cast<int>(set->mechanics.size()))];
        // A null entry in the set is tolerated: it yields no logic, and the log then shows an
        // empty name for it.
        if (std::shared_ptr<IMechanic> logic = entry ? OpenedFrom(*entry) : nullptr)
            opened = Mechanic::Create(cell, std::move(logic));
        if (!opened)
            fault =
                "no gift turns into its entry " + (entry ? std::string(entry->ClassName()) : std::string());
    }
    if (!opened) {
        // Nothing to become: the gift's layer goes rather than stay invisible and unclearable.
        Engine::Debug::LogError("[x] GiftBubble >> Activate(): the gift \"" + giftKey + "\" at " +
                                (cell ? cell->ToString() : std::string("no cell")) +
                                " opens into nothing: " + fault);
        // Calling back tells the wrapper that the gift's layer is to be destroyed. The path that
        // opens into a layer never calls it, because there ChangeFromGift replaces the layers.
        if (OnComplete) OnComplete();
        return;
    }
    // Colouring comes after Mechanic::Create has bound the logic and before the cell takes the
    // layer in.
    ApplyColor(*opened->Logic());
    // A vortex made here did not come with the level's own layers, so it is added to the
    // controller's list by hand. The list receives the same logic object that the new layer holds.
    if (auto vortex = std::dynamic_pointer_cast<VortexBubble>(opened->LogicPtr()))
        if (FieldController* field = FieldController::Instance(); field && field->VortexController)
            field->VortexController->vortexes.push_back(std::move(vortex));
    cell->ChangeFromGift(opened);
}

}  // namespace Bubble::Mechanics::Logic
