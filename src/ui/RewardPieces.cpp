/*
 * Locates the HUD elements that rewards fly to and builds the visual parts the reward windows
 * share. The HUD lookups answer null as soon as a link is absent, so callers must check. The
 * builders go through Child, which creates and places an object, and Picture, which adds an image
 * that ignores touches. RegisterFlyer stores a recipe that runs when the template is built, while
 * RewardFace builds its objects at once.
 */
#include "ui/RewardPieces.h"

#include "engine/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/PopupTemplates.h"
#include "ui/UICurrencyController.h"
#include "ui/UIGameController.h"

// The scale is read from the first system's current value, so repeated calls compound: from 2, a
// share of 0.5 sets 1 and returns 2, and the same call again sets 0.5 and returns 1.
float ScaleParticles(Engine::GameObject& flyer, float share) {
    const auto particles = flyer.GetComponentsInChildren<Engine::ParticleSystem>();
    if (particles.empty()) return 0;
    const float first = particles.front()->transform().localScale().x;
    for (Engine::ParticleSystem* system : particles)
        system->transform().SetLocalScale(Engine::Vector3{1, 1, 1} * (first * share));
    return first;
}

// The icon is found as a sibling of the hearts count text, so renaming "Icon" or moving the text
// to another parent makes this return null.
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
    // The first registration of a name wins; a later call with another sprite changes nothing.
    if (Engine::Templates::Has(name)) return;
    Engine::Templates::Register(name, [sprite](Engine::GameObject& root) {
        // Both anchors sit at the parent's centre, so the offsets alone give the size: 120 by 120
        // units.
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

Engine::UI::CanvasGroup* RewardFace(Engine::GameObject& cell, const std::string& name,
                                    const std::string& sprite, const std::string& wordKey,
                                    Engine::Ref<Engine::UI::Image>& picture,
                                    Engine::Ref<Engine::UI::Text>& count) {
    constexpr int kCountFont = 56;
    constexpr int kWordFont = 40;
    Engine::GameObject* item = Child(cell, name, {0, 0}, {1, 1});
    auto* group = item->AddComponent<Engine::UI::CanvasGroup>();
    // Starts invisible; the caller reveals the face through the returned group.
    group->SetAlpha(0);
    // The rows share the height without overlapping: picture from 0.45 up, word from 0.25 to 0.45,
    // count below.
    picture = Picture(*Child(*item, "Picture", {0.1f, 0.45f}, {0.9f, 1}), sprite);
    picture->SetPreserveAspect(true);
    Engine::UI::Text* word = PopupTemplates::AddLocalizedLabel(*item, "Word", wordKey);
    PopupTemplates::Place(word->transform(), {0, 0.25f}, {1, 0.45f});
    PopupTemplates::Style(*word, kWordFont);
    count = PopupTemplates::Style(*PopupTemplates::AddLabel(*item, "Count"), kCountFont);
    PopupTemplates::Place(count->transform(), {0, 0}, {1, 0.25f});
    return group;
}
