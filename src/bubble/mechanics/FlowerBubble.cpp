/*
 * Grows sprouts over the bubbles around a flower and clears them when the flower is activated.
 * Each field move runs Grow, which picks a nearby cell at random and either covers it with a
 * one-layer sprout or thickens a sprout already there. Flower and sprouts know each other through
 * weak pointers, so neither keeps the other alive, and a sprout strikes itself off the flower's
 * list as it goes. SetLayers is the common path for growing, crushing and clearing.
 */
#include "bubble/mechanics/FlowerBubble.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"

namespace Bubble::Mechanics::Logic {

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

std::shared_ptr<IMechanic> SproutBubble::FromData(const Engine::Json& data) {
    const Engine::JsonNode node(data);
    // A missing count means one layer, while a count given as 0 is kept as 0.
    const int layers = node["layers"].Exists() ? node["layers"].AsInt() : 1;
    return std::make_shared<SproutBubble>(node["color"].AsInt(), layers);
}

void SproutBubble::OnBoosterBlast(BlastContext& blast) {
    const std::vector<Base::MechanicPtr>& layers = blast.cell.Mechanics();
    // Layers run from the top, so index 1 lies directly under the sprout. The copied pointer keeps
    // that layer alive while the sprout above it is destroyed.
    const Base::MechanicPtr under = layers.size() > 1 ? layers[1] : nullptr;
    if (under &&
        (under->MechanicId() == MechType::Turtles || under->MechanicId() == MechType::CapturedSpirits)) {
        // A turtle or a captured spirit underneath is activated instead of being destroyed with
        // the cell.
        blast.layer->Destroy();
        under->Activate();
    } else {
        blast.cell.DestroyMechanics();
    }
}

void SproutBubble::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    Instantiate();
    ShowLook();
}

void SproutBubble::ShowLook() {
    if (!graphics) return;
    Engine::Transform& t = graphics->transform();
    if (t.childCount() < 2) return;
    t.GetChild(0)->gameObject().SetActive(layers < 2);
    t.GetChild(1)->gameObject().SetActive(layers >= 2);
}

// A sprout stays locked while it has a layer. Crushed from 2, it stores 1 and changes its look;
// crushed again, it stores 0, leaves its flower, unlocks and is destroyed.
void SproutBubble::SetLayers(int value) {
    layers = value;
    Mechanic* wrapper = mech();
    if (layers >= 1) {
        if (wrapper) wrapper->IsLocked = true;
        ShowLook();
        return;
    }
    if (!wrapper || !wrapper->Item()) return;
    LeaveFlower();
    wrapper->IsLocked = false;
    wrapper->Destroy();
}

void SproutBubble::TryCrush(int /*shotColor*/) {
    SetLayers(layers - 1);
}

// Entries of sprouts already gone are swept out too. A repeated call finds nothing more to remove,
// so several ways of destruction may each make it.
void SproutBubble::LeaveFlower() {
    if (const auto grower = flower.lock())
        std::erase_if(grower->sprouts, [this](const std::weak_ptr<SproutBubble>& sprout) {
            const auto held = sprout.lock();
            return !held || held.get() == this;
        });
}

// Both overloads unlock and leave the flower first, so the list stays right whichever one is
// called.
void SproutBubble::Destroy(std::function<void()> OnComplete) {
    if (Mechanic* wrapper = mech()) wrapper->IsLocked = false;
    LeaveFlower();
    MechanicBase::Destroy(std::move(OnComplete));
}

void SproutBubble::Destroy(std::function<void()> OnComplete, bool fromFall) {
    if (Mechanic* wrapper = mech()) wrapper->IsLocked = false;
    LeaveFlower();
    MechanicBase::Destroy(std::move(OnComplete), fromFall);
}

void FlowerBubble::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    Instantiate();
    // Undone by UnhookFieldMove in Activate, which ends the growth.
    HookFieldMove(&FlowerBubble::Grow);
}

void FlowerBubble::Grow() {
    FieldController* field = FieldController::Instance();
    const Mechanic* wrapper = mech();
    FieldItem* cell = wrapper ? wrapper->Item() : nullptr;
    if (!field || !cell) return;
    if (Engine::GameObject* object = cell->TR()) {
        Engine::Transform& t = object->transform();
        Engine::Tweens::Scale(t, kPulseScale, kPulseSeconds)
            .OnComplete(field->ForAttempt([ref = Engine::Ref<Engine::GameObject>(object)] {
                // The object may be gone by the time the first half of the pulse ends.
                if (ref) Engine::Tweens::Scale(ref->transform(), 1.0f, kPulseSeconds);
            }));
    }
    const std::vector<FieldItem*> visibleItems = field->GetVisibleRectItems();
    // A flower out of view still pulses but does not spread.
    if (std::find(visibleItems.begin(), visibleItems.end(), cell) == visibleItems.end()) return;
    // The outer pattern is tried only when the inner one finds nothing. Each attempt clears the
    // candidate and the level flag, so what is read below belongs to the last search.
    if (!IsCanGrowInner(innerPat, innerPat_even) && !IsCanGrowInner(outerPat, outerPat_even)) return;
    FieldItem* candidate = _candidate.Get();
    if (!candidate) return;
    if (isSecondLevel) {
        if (auto* sprout = candidate->CurrentMech()->LogicAs<SproutBubble>())
            sprout->SetLayers(sprout->Layers() + 1);
        return;
    }
    GrowOn(*candidate);
}

template <std::size_t N>
bool FlowerBubble::IsCanGrowInner(const std::array<std::pair<int, int>, N>& odd,
                                  const std::array<std::pair<int, int>, N>& even) {
    isSecondLevel = false;
    _candidate = FieldItemRef();
    const FieldController* field = FieldController::Instance();
    const Mechanic* wrapper = mech();
    const FieldItem* own = wrapper ? wrapper->Item() : nullptr;
    if (!field || !own) return false;
    const auto& table = own->line % 2 != 0 ? odd : even;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const auto [rowOffset, lineOffset] = table[Engine::Random::Range(0, static_cast<int>(N))];
        FieldItem* cell = field->GetItemByIds(own->line + lineOffset, own->row + rowOffset);
        const Mechanic* top = cell ? cell->CurrentMech() : nullptr;
        if (!top) continue;
        if (const auto* sprout = top->LogicAs<SproutBubble>()) {
            // Two layers are the most a flower grows; a full sprout costs one try.
            if (sprout->Layers() >= 2) continue;
            _candidate = cell->shared_from_this();
            isSecondLevel = true;
            return true;
        }
        using enum MechType;
        const MechType kind = top->MechanicId();
        if (kind == RegularBubbles || kind == Turtles || kind == WingedBubbles || kind == DoubleBubble) {
            _candidate = cell->shared_from_this();
            return true;
        }
    }
    return false;
}

void FlowerBubble::GrowOn(FieldItem& cell) {
    const Mechanic* wrapper = mech();
    if (!wrapper) return;
    const auto* colourable = cell.CurrentMech()->LogicAs<Base::IColorizable>();
    auto sprout = std::make_shared<SproutBubble>(colourable ? colourable->Color() : 0, 1);
    sprout->flower = std::static_pointer_cast<FlowerBubble>(wrapper->LogicPtr());
    // Listed before the pointer is moved into the new layer below; afterwards it would be empty.
    sprouts.push_back(sprout);
    const FieldItemPtr held = cell.shared_from_this();
    if (Base::MechanicPtr layer = Mechanic::Create(held, std::move(sprout))) cell.AddSproutMechanic(layer);
    cell.SetLocks();
}

void FlowerBubble::Activate(std::function<void()> OnComplete) {
    UnhookFieldMove();
    // SetLayers(0) erases the sprout from the flower's list, so the loop runs over a separate copy
    // whose strong pointers also keep each sprout alive through its own removal.
    std::vector<std::shared_ptr<SproutBubble>> alive;
    for (const auto& entry : sprouts)
        if (auto sprout = entry.lock(); sprout && sprout->mech()) alive.push_back(std::move(sprout));
    for (const auto& sprout : alive) {
        if (Mechanic* layer = sprout->mech()) layer->IsLocked = false;
        // Goes to zero directly, so a two-layer sprout disappears as fast as a thin one.
        sprout->SetLayers(0);
    }
    sprouts.clear();
    // Locks are refreshed once, after all the sprouts are off.
    if (FieldController* field = FieldController::Instance()) field->UpdateLocks();
    if (OnComplete) OnComplete();
}

}  // namespace Bubble::Mechanics::Logic
