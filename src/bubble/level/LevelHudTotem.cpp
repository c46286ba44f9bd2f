#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/TotemLogic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/PopupTemplates.h"

// The totem's side of the level HUD's template: the gauge right of the booster buttons, its particles and the
// energy a tap sends to it.

namespace LevelHud {

namespace {

// Canvas units and shares of the canvas width: the totem at the bottom right, over the booster row.
constexpr float kTotemLeft = 0.82f;
constexpr float kTotemRight = 0.97f;
constexpr float kTotemBottom = 16;
constexpr float kTotemHeight = 220;

Engine::ParticleSystem* AddParticles(Engine::Transform& parent, const char* name) {
    auto* system = Engine::GameObject::Create(name, &parent)->AddComponent<Engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetLoop(false);
    return system;
}

}  // namespace

void AddTotem(HUDController& hud, Engine::Transform& canvas) {
    Engine::GameObject* root = Engine::GameObject::Create("Totem", &canvas);
    PopupTemplates::Place(root->transform(), {kTotemLeft, 0}, {kTotemRight, 0}, {0, kTotemBottom},
                          {0, kTotemBottom + kTotemHeight});
    auto* totem = root->AddComponent<TotemLogic>();
    Engine::GameObject* slider = Engine::GameObject::Create("TotemSlider", &root->transform());
    PopupTemplates::Fill(slider->transform());
    totem->totemSlider = PopupTemplates::AddPanel(*slider, "totem_fill");
    totem->totemSlider->material().SetFloat(TotemLogic::kProgress, 0);
    auto* button = root->AddComponent<Engine::UI::Button>();
    button->onClick().Subscribe([target = Engine::Ref<TotemLogic>(totem)] {
        if (TotemLogic* t = target.Get()) t->OnTotemClick();
    });
    totem->particles = AddParticles(root->transform(), "Particles");
    totem->flyEnergy = AddParticles(root->transform(), "FlyEnergy");
    totem->flyEnergy->gameObject().SetActive(false);
    totem->pos = Engine::GameObject::Create("Pos", &root->transform());
    hud.totem = totem;
}

}  // namespace LevelHud
