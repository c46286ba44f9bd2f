/*
 * Removes a layer of leaves when a shot or a booster projectile enters its trigger.
 * CacheComponents gives the trigger component its cell, and OnTriggerEnter2D later uses that link
 * to reach the cell's top layer.
 */
#include "bubble/mechanics/Leaves.h"

#include <array>
#include <string_view>

#include "bubble/field/FieldItem.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Bubble::Mechanics::Logic {

namespace {

// Objects whose entry takes the leaves away: a flying shot's bubble and the boosters' projectiles.
bool PassesThrough(const Engine::GameObject& object) {
    constexpr std::array<std::string_view, 4> kProjectiles{"DragonsBreath", "NorvanesPower", "WindFlow",
                                                           "NorvanesBolt"};
    const std::string& name = object.name();
    // The name alone does not count: the bubble must also hang under the shot's parent object, and
    // one without a parent is ignored.
    if (name == "RegularBubbles") {
        const Engine::Transform* parent = object.transform().parent();
        return parent && parent->gameObject().name() == "item_prefab(Clone)";
    }
    for (std::string_view projectile : kProjectiles)
        if (name == projectile) return true;
    return false;
}

}  // namespace

void Leaves::CacheComponents() {
    const Mechanic* wrapper = mech();
    if (auto* trigger = graphics->GetComponent<LeaveMech>(); trigger && wrapper)
        trigger->item = wrapper->ItemPtr();
}

void LeaveMech::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!PassesThrough(other.gameObject())) return;
    if (FieldItem* cell = item.Get())
        if (Mechanic* top = cell->CurrentMech()) top->Destroy();
    // The trigger's object goes even when the cell or its top layer no longer exists.
    Engine::Destroy(&gameObject());
}

}  // namespace Bubble::Mechanics::Logic
