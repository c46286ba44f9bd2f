/*
 * Gives mechanic logics their shared behaviour: creation by class name through a registry, the
 * link to the wrapping layer, the graphic under the cell, matching against an activator and the
 * default destruction. Init has to run before Instantiate, which finds the graphic's parent
 * through the wrapper. The default destruction completes the layer first, then removes the graphic
 * and plays the sound and effect that DestroyRowFor gives for the kind.
 */
#include "bubble/mechanics/MechanicBase.h"

#include <optional>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/PoolManager.h"
#include "engine/ClassRegistry.h"
#include "engine/Templates.h"

namespace Bubble::Mechanics::Logic {

namespace {

using LogicRegistry = Engine::ClassRegistry<IMechanic, const Engine::Json&>;

// Sound and effect of a kind's default destruction, and of its fall.
struct DestroyRow {
    // A field left out stays null or empty, which DestroyWithTable takes as no sound or no effect.
    const char* sound = nullptr;
    std::optional<EffectsEnum> effect;
    const char* fallSound = nullptr;
    std::optional<EffectsEnum> fallEffect;
};

// The values of a row are sound, effect, fall sound and fall effect, in that order.
// HorizontalLineBlast, for one, is destroyed with "HorizontalBang" and its own effect, but falls
// without a sound and with the ordinary bubble effect.
DestroyRow DestroyRowFor(MechType kind) {
    using enum MechType;
    using E = EffectsEnum;
    switch (kind) {
        case Kite:
            // A falling kite has neither sound nor effect.
            return {"RegularBubble", E::BubbleDestroy, nullptr, std::nullopt};
        case HorizontalLineBlast:
            return {"HorizontalBang", E::HorizontalLineBlast_Destroy, nullptr, E::BubbleDestroy};
        case VerticalLineBlast:
            return {"HorizontalBang", E::VerticalLineBlast_Destroy, nullptr, E::BubbleDestroy};
        case LightMagicalBubble:
            return {"LightMegicBubble", E::LightMagicalBubble_Destroy, nullptr, E::BubbleDestroy};
        case BombBubble:
            return {"Bomb", E::Bomb_explosion, "Bomb", E::Bomb_explosion};
        case GroupOfSpirits:
            return {"GroupOfSpirit", E::BubbleDestroy, "GroupOfSpirit", E::BubbleDestroy};
        case OrcBubble:
            return {"Chest", E::Chest_Destroy, "Chest", E::Chest_Destroy};
        case StoneBubble:
            return {"Stone", E::StoneCrush, "Stone", E::StoneCrush};
        case FogBubble:
            return {nullptr, E::Fog, nullptr, E::Fog};
        case Ice:
            return {"Ice", E::Ice_explosion, "Ice", E::Ice_explosion};
        case RandomBlocker:
            return {"BottleBreak", E::potion_explosion, "BottleBreak", E::potion_explosion};
        case FlowerBubble:
            return {nullptr, E::Flower_Destruction, nullptr, E::Flower_Destruction};
        case SoapBubble:
            return {"Soap", E::Soap_Bubble_Destroy, "Soap", E::Soap_Bubble_Destroy};
        case JellyfishBubble:
            // Destroyed, the jellyfish has a sound and no effect from here; falling, it has the
            // effect and no sound.
            return {"JellyFish", std::nullopt, nullptr, E::BubbleDestroy};
        case VortexBubble:
            return {"VortexDisappear", E::Vorttex_Destr, "VortexDisappear", E::Vorttex_Destr};
        case SpinyBubble:
            return {"SpinyBubble", E::SpinyBubbleExplosion, nullptr, E::SpinyBubbleExplosion};
        case VineBubble:
            return {"Vine_sfx", E::Vine_destraction, "Vine_sfx", E::Vine_destraction};
        case DuplicateBubble:
        case NorvanesBolt:
        case Bandit:
        case BanditBubbles:
        case SproutBubble:
        case KattleBubble:
            // These kinds lose their graphic without sound or effect. The case is needed for those
            // numbered within 1 to 58, such as DuplicateBubble with 22, which would otherwise get
            // the ordinary burst below.
            return {};
        default:
            break;
    }
    const int value = static_cast<int>(kind);
    // The other named kinds up to 58 get the ordinary burst. The value 0, used when the wrapper is
    // gone, gets the empty row, and so does a value above 58: a kind added as 61 stays silent
    // until it has a case of its own.
    if (value < 1 || value > 58 || value == 4 || value == 53) return {};
    return {"RegularBubble", E::BubbleDestroy, nullptr, E::BubbleDestroy};
}

// The registry, filled with every logic class on first use.
void EnsureRegistered() {
    // The static's initialiser runs once, on the first call, and the comma gives it a value to
    // hold. Create and Exists both come through here first, so neither looks into an unfilled
    // registry.
    static const bool registered = (RegisterLogicClasses(), true);
    (void)registered;
}

}  // namespace

std::shared_ptr<IMechanic> MechanicBase::Create(std::string_view id, const Engine::Json& data) {
    EnsureRegistered();
    // The id is the bare class name: "MagicAxes" is looked up as
    // "Bubble.Mechanics.Logic.MagicAxes".
    return LogicRegistry::Create("Bubble.Mechanics.Logic." + std::string(id), data);
}

bool MechanicBase::Exists(std::string_view id) {
    EnsureRegistered();
    return LogicRegistry::Has("Bubble.Mechanics.Logic." + std::string(id));
}

void MechanicBase::Init(Mechanic& wrapper) {
    // Weak, because the layer owns the logic: a shared pointer back would form a cycle and keep
    // both alive.
    mech_ = wrapper.weak_from_this();
}

void MechanicBase::Instantiate() {
    const std::string prefab = GetPrefabName();
    // A kind without a template has no graphic, and DestroyWithTable then also skips its sound and
    // effect.
    if (!Engine::Templates::Has(prefab)) return;
    const Mechanic* wrapper = mech();
    const FieldItem* item = wrapper ? wrapper->Item() : nullptr;
    // Without a cell, or without the cell's transform, the object is made with no parent.
    Engine::Transform* parent = item && item->TR() ? &item->TR()->transform() : nullptr;
    Engine::GameObject* object = Engine::Instantiate(prefab, parent, false);
    if (!object) return;
    object->SetName(std::string(ClassName()));
    object->transform().SetLocalPosition({0, 0, 0});
    graphics = object;
    CacheComponents();
}

std::vector<Engine::Ref<Engine::GameObject>> MechanicBase::GraphicsChildren() const {
    // The list is a snapshot, so a caller may move children out of the graphic while walking it
    // without upsetting the indices.
    std::vector<Engine::Ref<Engine::GameObject>> children;
    if (!graphics) return children;
    Engine::Transform& t = graphics->transform();
    for (int i = 0; i < t.childCount(); ++i) children.emplace_back(&t.GetChild(i)->gameObject());
    return children;
}

std::string MechanicBase::GetPrefabName() const {
    return "MechPrefabs/" + std::string(ClassName());
}

bool MechanicBase::CompareData(MechType t, IMechanic* activator) {
    switch (t) {
        case MechType::HorizontalLineBlast:
        case MechType::VerticalLineBlast:
        case MechType::LightMagicalBubble:
        case MechType::MagicSpears:
        case MechType::GroupOfSpirits:
            // An activator of these five kinds matches whatever this layer holds, without asking
            // Compare.
            return true;
        case MechType::BanditBubbles:
        case MechType::SproutBubble:
            // Bandit bubbles and sprouts never match as activators under this default.
            return false;
        default:
            return Compare(activator);
    }
}

void MechanicBase::Activate(std::function<void()> OnComplete) {
    if (OnComplete) OnComplete();
}

void MechanicBase::Destroy(std::function<void()> OnComplete) {
    DestroyWithTable(OnComplete, false);
}

void MechanicBase::Destroy(std::function<void()> OnComplete, bool /*fromFall*/) {
    DestroyWithTable(OnComplete, true);
}

void MechanicBase::DestroyWithTable(const std::function<void()>& OnComplete, bool fromFall) {
    // The kind is read before the completion: the wrapper may let go of this logic on it.
    const Mechanic* wrapper = mech();
    const MechType kind = wrapper ? wrapper->MechanicId() : MechType{};  // 0 names no kind
    // The wrapper may drop its logic here. Mechanic::DestroyWith keeps its own share until the
    // logic's Destroy returns, so the members used below are still alive when it is the caller.
    if (OnComplete) OnComplete();
    if (!graphics) return;
    // Saved before the object is destroyed, since the effect is placed only afterwards.
    effectPos = graphics->transform().position();
    Engine::Destroy(graphics.Get());
    graphics.Reset();
    const DestroyRow row = DestroyRowFor(kind);
    const char* sound = fromFall ? row.fallSound : row.sound;
    const std::optional<EffectsEnum> effect = fromFall ? row.fallEffect : row.effect;
    if (sound) FieldController::RequestSound(sound);
    if (effect)
        if (PoolManager* pool = PoolManager::Instance()) pool->Activate(*effect, effectPos, 0);
}

// Reads index 1 of the stack in the activator's own cell. The result is null when the activator is
// no MechanicBase, has no wrapper or cell, or its cell holds fewer than two layers.
const Mechanic* SecondLayer(IMechanic* activator) {
    const auto* logic = dynamic_cast<MechanicBase*>(activator);
    const Mechanic* wrapper = logic ? logic->mech() : nullptr;
    const FieldItem* item = wrapper ? wrapper->Item() : nullptr;
    if (!item || item->Mechanics().size() < 2) return nullptr;
    return item->Mechanics()[1].get();
}

void MechanicBase::ReplaceInPlace(FieldItem& cell, Mechanic& layer, const Base::MechanicPtr& to) {
    // The old logic's move hook and graphic are taken away directly, with no sound or effect,
    // before the cell exchanges the layer. A logic not derived from MechanicBase skips this step
    // and is only exchanged.
    if (auto* logic = layer.LogicAs<MechanicBase>()) {
        logic->UnhookFieldMove();
        logic->DestroyGraphic();
    }
    cell.ChangeMechanic(&layer, to);
}

// The default acts on the whole cell, not just on this layer. A kind that should react in another
// way overrides it, as MagicAxes does.
void MechanicBase::OnBoosterBlast(BlastContext& blast) {
    blast.cell.DestroyMechanics();
}

void MechanicBase::OnGiftOpened(BlastContext& blast) {
    blast.cell.DestroyImmidiate(false);
}

void MechanicBase::OnBanditBlast(BlastContext& blast) {
    blast.cell.DestroyMechanics();
}

// Removes the graphic without completion, sound or effect. The reference is reset each time, so a
// repeated call does nothing.
void MechanicBase::DestroyGraphic() {
    if (graphics) Engine::Destroy(graphics.Get());
    graphics.Reset();
}

}  // namespace Bubble::Mechanics::Logic
