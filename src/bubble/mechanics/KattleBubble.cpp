/*
 * Runs a blocker whose steam children switch on or off with each field move. Init settles the
 * line's parity first, because GetPrefabName reads it for the template suffix, then hooks
 * ChangeSprite and shows the starting state.
 */
#include "bubble/mechanics/KattleBubble.h"

#include "bubble/field/FieldItem.h"

namespace Bubble::Mechanics::Logic {

std::shared_ptr<IMechanic> KattleBubble::FromData(const Engine::Json& data) {
    return std::make_shared<KattleBubble>(Engine::JsonNode(data)["active"].AsBool());
}

void KattleBubble::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    const FieldItem* item = wrapper.Item();
    isShort = item && item->line % 2 != 0;
    Instantiate();
    HookFieldMove(&KattleBubble::ChangeSprite);
    ShowSteam(active);
}

std::string KattleBubble::GetPrefabName() const {
    return MechanicBase::GetPrefabName() + (isShort ? "_True" : "_False");
}

void KattleBubble::ChangeSprite() {
    Active(!active);
}

void KattleBubble::Active(bool value) {
    active = value;
    const FieldItem* item = mech() ? mech()->Item() : nullptr;
    // On a cell waiting for destruction the steam stays hidden, while active keeps the new value.
    ShowSteam(value && item && !item->waitForDestroy);
}

void KattleBubble::ShowSteam(bool shown) {
    for (const auto& steam : steams)
        if (steam) steam->SetActive(shown);
}

}  // namespace Bubble::Mechanics::Logic
