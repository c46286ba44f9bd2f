#pragma once

#include "bubble/field/FieldItemRef.h"
#include "bubble/mechanics/PlainKinds.h"
#include "engine/Component.h"
#include "engine/physics/Physics2D.h"

namespace Bubble::Mechanics::Logic {

// Leaves: a layer the aim and the shot treat as free space. Its graphics carry a trigger with LeaveMech, so
// that a shot or a booster's projectile passing through takes the leaves away.
class Leaves final : public ShownKind<"Leaves"> {
private:
    // The trigger learns its cell.
    void CacheComponents() override;
};

// The leaves' trigger: a flying shot ("RegularBubbles" under "item_prefab(Clone)") or a booster projectile
// entering it destroys the top layer of its cell and the trigger's object.
class LeaveMech : public Engine::Component, public Engine::ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    // The leaves' cell.
    FieldItemRef item;
};

}  // namespace Bubble::Mechanics::Logic
