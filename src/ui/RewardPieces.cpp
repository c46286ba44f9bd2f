#include "ui/RewardPieces.h"

#include "engine/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/PopupTemplates.h"
#include "ui/UICurrencyController.h"
#include "ui/UIGameController.h"

float ScaleParticles(Engine::GameObject& flyer, float share) {
    const auto particles = flyer.GetComponentsInChildren<Engine::ParticleSystem>();
    if (particles.empty()) return 0;
    const float first = particles.front()->transform().localScale().x;
    for (Engine::ParticleSystem* system : particles)
        system->transform().SetLocalScale(Engine::Vector3{1, 1, 1} * (first * share));
    return first;
}

Engine::GameObject* HeartIcon(const UIGameController& hud) {
    const Engine::Transform* hearts =
        hud.heartsCountTextElement ? hud.heartsCountTextElement->transform().parent() : nullptr;
    Engine::Transform* icon = hearts ? hearts->Find("Icon") : nullptr;
    return icon ? &icon->gameObject() : nullptr;
}

UICurrencyItem* CoinsItem(const UIGameController& hud) {
    return hud.currencyController ? hud.currencyController->GetCurrencyItem(SoftCurrencyType::Coins)
                                  : nullptr;
}

Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name, Engine::Vector2 min,
                          Engine::Vector2 max, Engine::Vector2 offsetMin, Engine::Vector2 offsetMax) {
    Engine::GameObject* child = Engine::GameObject::Create(name, &parent.transform());
    PopupTemplates::Place(child->transform(), min, max, offsetMin, offsetMax);
    return child;
}

Engine::UI::Image* Picture(Engine::GameObject& object, const std::string& sprite) {
    Engine::UI::Image* image = PopupTemplates::AddPanel(object, sprite);
    image->SetRaycastTarget(false);
    return image;
}

void RegisterFlyer(const std::string& name, const std::string& sprite) {
    if (Engine::Templates::Has(name)) return;
    Engine::Templates::Register(name, [sprite](Engine::GameObject& root) {
        PopupTemplates::Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-60, -60}, {60, 60});
        Picture(root, sprite);
        auto* sparkles =
            Engine::GameObject::Create("Sparkles", &root.transform())->AddComponent<Engine::ParticleSystem>();
        sparkles->SetDuration(1);
        sparkles->SetStartLifetime(0.4f);
        sparkles->SetEmissionRate(30);
        sparkles->SetMaxParticles(20);
    });
}
