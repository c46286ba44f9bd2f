#include "island/BuildingInteract.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/tween/Ease.h"

namespace {

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

void BuildingInteract::Awake() {
    if (sprites.empty())
        for (Engine::SpriteRenderer* sprite :
             gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
            sprites.emplace_back(sprite);
}

void BuildingInteract::JellyAnimations(bool isNeedFall) {
    Engine::Transform& part = transform();
    if (!_isDefaultPosSaved) {
        _defaultPos = part.localPosition();
        _isDefaultPosSaved = true;
    }
    const Engine::Vector3 rest = _defaultPos;
    if (isNeedFall) part.SetLocalPosition({rest.x, rest.y + 0.5f, rest.z});
    if (_sequence_JellyAnimations && _sequence_JellyAnimations.IsActive())
        _sequence_JellyAnimations.Complete();
    Engine::Sequence jelly = Engine::Tweens::CreateSequence();
    if (isNeedFall)
        jelly.Append(Engine::Tweens::LocalMoveY(part, rest.y - 0.05f, 0.2f).SetEase(Engine::Ease::InCirc));
    jelly.Append(Engine::Tweens::Scale(part, {1.05f, 0.95f, 1}, 0.2f))
        .Append(Engine::Tweens::LocalMoveY(part, rest.y + 0.05f, 0))
        .Append(Engine::Tweens::Scale(part, {0.95f, 1.05f, 1}, 0.2f))
        .Append(Engine::Tweens::LocalMoveY(part, rest.y, 0.1f))
        .Append(Engine::Tweens::Scale(part, {1, 1, 1}, 0.05f));
    Engine::Ref<BuildingInteract> self(this);
    jelly.SetTarget(&gameObject()).OnComplete([self, rest] {
        if (self) self->transform().SetLocalPosition(rest);
    });
    _sequence_JellyAnimations = jelly;
}

void BuildingInteract::CacheAlpha() {
    if (sprites.empty() || !sprites.front()) return;
    color = WithAlpha(sprites.front()->color(), 0);
    a_arr.resize(sprites.size(), 1.0f);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (!sprites[i]) continue;
        a_arr[i] = sprites[i]->color().a;
        sprites[i]->SetColor(color);
    }
}

void BuildingInteract::PlayAnimationRoutine() {
    if (isAnimated) {
        StopRoutine(_animate);
        _animate = StartRoutine(AnimateRoutine(), "AnimateRoutine");
    } else {
        StopRoutine(_fade);
        _fade = StartRoutine(FadeIn(), "FadeIn");
    }
}

Engine::Routine BuildingInteract::AnimateRoutine() {
    Engine::Transform& part = transform();
    const Engine::Vector3 start = part.localPosition();
    if (animationDelay > 0) co_await Engine::WaitForSeconds(animationDelay);
    part.SetLocalPosition({start.x, start.y + 0.8f, start.z});
    while (true) {
        const float dt = Engine::Time::deltaTime();
        const Engine::Vector3 now = part.localPosition();
        part.SetLocalPosition({start.x, MoveTowards(now.y, start.y, speedAnimation * dt), start.z});
        for (std::size_t i = 0; i < sprites.size(); ++i)
            if (sprites[i])
                sprites[i]->SetColor(
                    WithAlpha(color, MoveTowards(sprites[i]->color().a, CachedAlpha(i), 2 * dt)));
        if (part.localPosition().y < start.y + dt) break;
        co_await Engine::EndOfFrame();
    }
    part.SetLocalPosition(start);
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i]) sprites[i]->SetColor(WithAlpha(color, CachedAlpha(i)));
    if (OnCompleteAnimation) OnCompleteAnimation();
}

Engine::Routine BuildingInteract::FadeIn() {
    while (!sprites.empty() && sprites.front() && sprites.front()->color().a < 1) {
        color.a += 0.01f;
        for (auto& sprite : sprites)
            if (sprite) sprite->SetColor(color);
        co_await Engine::NextFrame();
    }
}
