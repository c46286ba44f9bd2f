#include "ui/PopupTemplates.h"

#include <utility>

#include "engine/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UITweenWindowAnimation.h"

namespace PopupTemplates {

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void Dress(Engine::GameObject& root, UIBaseWindow& window, const std::string& nameID) {
    window.nameID = nameID;
    window.group = root.AddComponent<Engine::UI::CanvasGroup>();
    for (const bool opening : {true, false}) {
        auto* fade = root.AddComponent<Engine::TweenAnimation>();
        fade->id = opening ? UITweenWindowAnimation::OPEN_ANIMATION_NAME
                           : UITweenWindowAnimation::CLOSE_ANIMATION_NAME;
        fade->kind = Engine::TweenKind::Fade;
        fade->endFloat = opening ? 1.0f : 0.0f;
        fade->duration = kFadeSeconds;
        fade->autoplay = false;
    }
    auto* animation = root.AddComponent<UITweenWindowAnimation>();
    animation->goTargets.emplace_back(&root);
    window.windowAnimation = animation;
}

Engine::UI::Text* AddLabel(Engine::GameObject& root, const std::string& name) {
    return Engine::GameObject::Create(name, &root.transform())->AddComponent<Engine::UI::Text>();
}

Engine::UI::Button* AddButton(Engine::GameObject& root, UIBaseWindow& window, const std::string& name,
                              std::function<void(UIBaseWindow&)> onClick) {
    auto* button = Engine::GameObject::Create(name, &root.transform())->AddComponent<Engine::UI::Button>();
    button->onClick().Subscribe([target = Engine::Ref<UIBaseWindow>(&window), onClick = std::move(onClick)] {
        if (UIBaseWindow* open = target.Get()) onClick(*open);
    });
    return button;
}

}  // namespace PopupTemplates
