/*
 * Turns every hit on a vine into one layer less. A touching shot and a chain popping next door
 * both end in SetLayers, which either strips the outer picture with sound and effect or destroys
 * the layer in its cell.
 */
#include "bubble/mechanics/VineBubble.h"

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/PoolManager.h"

namespace Bubble::Mechanics::Logic {

std::shared_ptr<IMechanic> VineBubble::FromData(const Engine::Json& data) {
    const Engine::JsonNode node(data);
    return std::make_shared<VineBubble>(node["layers"].Exists() ? node["layers"].AsInt() : 1);
}

void VineBubble::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    Instantiate();
    // Hidden directly, because SetLayers(1) would also play the peeling sound and effect while the
    // field is being built.
    if (layers == 1)
        if (Engine::GameObject* outer = OuterLayer()) outer->SetActive(false);
}

Engine::GameObject* VineBubble::OuterLayer() const {
    // The outer picture has child index 1, so at least two children are needed; callers take null
    // as nothing to hide.
    if (!graphics || graphics->transform().childCount() < 2) return nullptr;
    return &graphics->transform().GetChild(1)->gameObject();
}

void VineBubble::SetLayers(int value) {
    layers = value;
    Mechanic* wrapper = mech();
    const FieldItem* cell = wrapper ? wrapper->Item() : nullptr;
    if (layers == 1) {
        if (Engine::GameObject* outer = OuterLayer()) outer->SetActive(false);
        FieldController::RequestSound("Vine_sfx");
        if (PoolManager* pool = PoolManager::Instance(); pool && cell) {
            const Engine::Vector2 at = cell->Position();
            pool->Activate(EffectsEnum::Vine_destraction, {at.x, at.y, 0}, 0);
        }
        return;
    }
    // Two hits in one move take a two-layer vine from 2 to 1, then to 0, which ends here. A
    // non-null cell also proves the wrapper non-null.
    if (layers <= 0 && cell) wrapper->Destroy();
}

void VineBubble::TryCrush(int /*shotColor*/) {
    SetLayers(layers - 1);
}

void VineBubble::OnNeighborActivated(Mechanic* /*activator*/,
                                     std::vector<Base::MechanicPtr>& /*chainLayers*/) {
    SetLayers(layers - 1);
}

}  // namespace Bubble::Mechanics::Logic
