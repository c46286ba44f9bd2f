/*
 * Recolours a bubble at random after field moves while it is in view. SetColor hooks ChangeSprite
 * to the field move; from there ChangeMechanic plays a swirl and starts a routine that waits and
 * then calls Recolour. The bubble may pop or be replaced during that wait, so the routine holds it
 * weakly and Recolour checks its place again. Activate removes the hook.
 */
#include "bubble/mechanics/JellyfishBubble.h"

#include <algorithm>
#include <stdexcept>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/RegularBubbles.h"

namespace Bubble::Mechanics::Logic {

std::shared_ptr<IMechanic> JellyfishBubble::FromData(const Engine::Json& data) {
    const Engine::JsonNode node(data);
    return std::make_shared<JellyfishBubble>(node["color"].AsInt(), node["group"].AsInt());
}

void JellyfishBubble::SetColor() {
    // A negative group keeps the colour it was made with; from 0 up the colour is generated
    // through the wrapper, so the logic must be bound first.
    if (group >= 0) color = GeneratedColor(mech());
    // Comes after the colour is settled, since the prefab name contains it.
    Instantiate();
    HookFieldMove(&JellyfishBubble::ChangeSprite);
}

void JellyfishBubble::SetColor(int /*color*/) {
    throw std::logic_error("JellyfishBubble.SetColor(int) is not implemented");
}

std::string JellyfishBubble::GetPrefabName() const {
    // Colour 3 gives "MechPrefabs/JellyfishBubble_3", so a colour change needs new graphics.
    return "MechPrefabs/JellyfishBubble_" + std::to_string(color);
}

bool JellyfishBubble::CompareData(MechType t, IMechanic* activator) {
    return MatchesColor(color, t, activator);
}

void JellyfishBubble::Activate(std::function<void()> OnComplete) {
    // Unhooked first, so that a later field move starts no colour change on a popping bubble.
    UnhookFieldMove();
    if (color >= 1 && color <= 5 && graphics)
        if (PoolManager* pool = PoolManager::Instance()) {
            // Relies on the five effects standing in colour order in the enum: colour 1 adds 0 to
            // the first, colour 4 adds 3. The range check above keeps other colours out.
            const auto effect =
                static_cast<EffectsEnum>(static_cast<int>(EffectsEnum::JellyfishBubble_1Destr) + color - 1);
            pool->Activate(effect, graphics->transform().position(), 0);
        }
    if (OnComplete) OnComplete();
    // The callback may free this logic, so after it only a static counter is touched.
    ++FieldController::DestroyBubblesCount;
}

void JellyfishBubble::ChangeSprite() {
    FieldController* field = FieldController::Instance();
    if (field && CellAmong(mech(), field->GetVisibleRectItems())) ChangeMechanic();
}

void JellyfishBubble::ChangeMechanic() {
    FieldController* field = FieldController::Instance();
    Mechanic* wrapper = mech();
    if (!field || !wrapper) return;
    if (graphics)
        if (PoolManager* pool = PoolManager::Instance())
            pool->Activate(EffectsEnum::Jellyfish_swirl, graphics->transform().position(), 0);
    // The wrapper's logic pointer becomes a weak one in the routine, so a pending change does not
    // keep a popped jellyfish alive.
    field->StartRoutine(WaitForChange(wrapper->LogicPtr(), wrapper->ItemPtr()));
}

Engine::Routine JellyfishBubble::WaitForChange(std::weak_ptr<IMechanic> logic, FieldItemRef cell) {
    co_await Engine::WaitForSeconds(kChangeSeconds);
    // The lock keeps the logic alive for the whole of Recolour; if it is already gone, nothing
    // happens.
    if (const auto held = logic.lock()) static_cast<JellyfishBubble*>(held.get())->Recolour(cell);
}

void JellyfishBubble::Recolour(const FieldItemRef& cell) {
    // A jellyfish popped, replaced or gone with its cell in the meantime keeps what it has.
    const Mechanic* wrapper = mech();
    FieldItem* item = cell.Get();
    if (!wrapper || wrapper->Logic() != this || !item || wrapper->Item() != item) return;
    const auto& layers = item->Mechanics();
    // Pointing at the cell is not enough: the layer must also still be in the cell's list.
    if (std::none_of(layers.begin(), layers.end(),
                     [wrapper](const auto& layer) { return layer.get() == wrapper; }))
        return;
    const FieldController* field = FieldController::Instance();
    const int next = field ? DrawColor(field->LevelSettings.allowedColors) : 0;
    // A draw of 0 means no colour to take, so the old look stays; this is checked before the
    // graphics are destroyed.
    if (next == 0) return;
    // The order matters: the old graphics go, then the colour changes, then Instantiate builds the
    // look named after it. SetColor is not used, as it would hook the field move again.
    DestroyGraphic();
    color = next;
    Instantiate();
}

}  // namespace Bubble::Mechanics::Logic
