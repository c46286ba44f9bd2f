/*
 * Makes the four boosters available by name: one function fills the class registry that
 * BoostersController::InitBooster creates from, the other registers the templates that
 * BoosterBase::Instantiate looks up. Both build their keys from the same class name, so a name has
 * to agree in the factory, the template and the booster's kind.
 */
#include "bubble/level/Boosters.h"

#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/level/TotemLogic.h"
#include "engine/ClassRegistry.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"

namespace Bubble::Booster {

namespace {

using Registry = Engine::ClassRegistry<BoosterBase, FieldController&>;

// The factory uses make_shared because BoosterBase calls shared_from_this when it is fired, which
// needs a shared owner.
template <class T>
void Add(const char* name) {
    Registry::Register(std::string("Bubble.Booster.") + name,
                       [](FieldController& field) { return std::make_shared<T>(field); });
}

// The stand-in look: the booster's sprite (undrawn until it is fired), a hidden trail shown in flight, and
// the preview: one child per aim cell, each with its marker.
void BuildBooster(Engine::GameObject& root, const std::string& name, std::size_t cells) {
    auto* sprite = root.AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(name);
    sprite->SetEnabled(false);
    // The trail is created first and Pattern second: Instantiate takes Pattern away by its name,
    // and Activate then switches on child 0.
    Engine::GameObject::Create("Trail", &root.transform())->SetActive(false);
    Engine::GameObject* preview = Engine::GameObject::Create("Pattern", &root.transform());
    for (std::size_t i = 0; i < cells; ++i) {
        Engine::GameObject* cell =
            Engine::GameObject::Create("Cell" + std::to_string(i), &preview->transform());
        Engine::GameObject::Create("Marker", &cell->transform())
            ->AddComponent<Engine::SpriteRenderer>()
            ->SetSprite("BoosterMarker");
    }
}

}  // namespace

void NorvanesPower::Activate(int targetLine, int targetRow) {
    if (TotemLogic* totem = TotemLogic::Current()) totem->ResetSlider();
    BoosterBase::Activate(targetLine, targetRow);
}

// NorvanesPower leaves the switch for the last return, which also answers a value outside the
// enum. The kinds are static, so the reference stays valid.
const BoosterKind& KindOf(BoosterType type) {
    switch (type) {
        case BoosterType::DragonsBreath:
            return DragonsBreath::kKind;
        case BoosterType::NorvanesBolt:
            return NorvanesBolt::kKind;
        case BoosterType::WindFlow:
            return WindFlow::kKind;
        case BoosterType::NorvanesPower:
            break;
    }
    return NorvanesPower::kKind;
}

void RegisterBoosterClasses() {
    // The static's initializer runs once, so InitBooster can call this for each new booster.
    static const bool registered = [] {
        Add<DragonsBreath>("DragonsBreath");
        Add<NorvanesBolt>("NorvanesBolt");
        Add<NorvanesPower>("NorvanesPower");
        Add<WindFlow>("WindFlow");
        return true;
    }();
    (void)registered;
}

void RegisterBoosterTemplates() {
    // aimOdd and aimEven have the same size, so one count of preview cells serves both parities.
    const std::pair<const char*, std::size_t> boosters[] = {
        {"DragonsBreath", DragonsBreath::kKind.aimOdd.size()},
        {"NorvanesBolt", NorvanesBolt::kKind.aimOdd.size()},
        {"NorvanesPower", NorvanesPower::kKind.aimOdd.size()},
        {"WindFlow", WindFlow::kKind.aimOdd.size()}};
    for (const auto& booster : boosters) {
        const std::string templateName = std::string("MechPrefabs/") + booster.first;
        if (Engine::Templates::Has(templateName)) continue;
        // The builder captures copies, since it can run after this array is gone.
        Engine::Templates::Register(templateName,
                                    [name = std::string(booster.first), cells = booster.second](
                                        Engine::GameObject& root) { BuildBooster(root, name, cells); });
    }
}

}  // namespace Bubble::Booster
