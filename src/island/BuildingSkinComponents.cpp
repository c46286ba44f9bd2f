/*
 * Switches building skins by toggling objects, recolouring renderers and running tweens. SetSkin
 * is the animated path in most components, while ForceSetSkin reaches its result without a tween.
 * Tweens read and write the component's own colour or scale, and the setters pass each new value
 * on to the renderers or children. Several components call OnComplete from a tween's end, so the
 * work done there waits for the delay and duration.
 */
#include "island/BuildingSkinComponents.h"

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

// With revert set the object shows for the opposite value: true hides it and false shows it.
void BuildingSkinComponent::Switch(bool value) {
    gameObject().SetActive(value != revert);
    OnComplete();
}

// The colour is stored as well as applied because the tween in SetSkin reads its starting value
// from _currentColor.
void BuildingLocationComponent::SetCurrentColor(Engine::Color color) {
    _currentColor = color;
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetColor(color);
}

void BuildingLocationComponent::SetSkin(bool value) {
    Switch(value);
    SetCurrentColor(value ? toColor : fromColor);
    Engine::Tweens::To<Engine::Color>([this] { return _currentColor; },
                                      [this](Engine::Color color) { SetCurrentColor(color); }, toColor,
                                      duration)
        .SetDelay(delayDuration)
        .SetEase(ease)
        .SetTarget(this);
    ShowValue(value);
}

void BuildingLocationComponent::ForceSetSkin(bool value) {
    Switch(value);
    SetCurrentColor(value ? fromColor : toColor);
    ShowValue(value);
}

// Takes one level of children only; clearing first keeps a repeated call from listing them twice.
void BuildingSkinChildItem::TakeDirectChildren() {
    childs.clear();
    Engine::Transform& own = transform();
    for (int i = 0; i < own.childCount(); ++i) childs.emplace_back(&own.GetChild(i)->gameObject());
}

void BuildingSkinChildItem::SetSkin(bool value) {
    for (const auto& child : childs)
        if (child) child->SetActive(value);
}

// Collected on first use and kept, so sprites added below the object later are not included. The
// optional tells "not collected yet" from "collected, none found", which an empty vector could
// not.
const std::vector<Engine::Ref<Engine::SpriteRenderer>>& BuildingSkinHideChildItem::Renderers() {
    if (!_renderers) {
        _renderers.emplace();
        for (Engine::SpriteRenderer* renderer :
             gameObject().GetComponentsInChildren<Engine::SpriteRenderer>())
            _renderers->emplace_back(renderer);
    }
    return *_renderers;
}

// An unchanged colour is skipped, which saves passing it to every renderer again.
void BuildingSkinHideChildItem::SetColor(Engine::Color value) {
    if (value == color) return;
    color = value;
    Apply();
}

void BuildingSkinHideChildItem::Apply() {
    for (const auto& renderer : Renderers())
        if (renderer) renderer->SetColor(color);
}

void BuildingSkinHideChildItem::SetSkin(bool value) {
    _value = value;
    gameObject().SetActive(true);
    // The alpha setting decides the end of the fade unless dependentWithState is set. Then value
    // decides both ends: true fades from 0 to 1, false from 1 to 0.
    float target = alpha == Visible::visible ? 1.0f : 0.0f;
    if (dependentWithState) {
        SetColor(value ? Engine::Color{1, 1, 1, 0} : Engine::Color::white());
        target = value ? 1.0f : 0.0f;
    }
    // Needed because SetColor does nothing for an equal colour, and without dependentWithState it
    // is not called before the tween; the renderers could still show another colour.
    Apply();
    Engine::Tweens::To<float>([this] { return color.a; },
                              [this](float a) {
                                  Engine::Color next = color;
                                  next.a = a;
                                  SetColor(next);
                              },
                              target, duration)
        .SetDelay(delayDuration)
        .SetEase(ease)
        .SetTarget(this)
        .OnComplete([this] { OnComplete(); });
}

// Later children grow larger: at scale 1, four children get 1, 1.25, 1.5 and 1.75. Their z scale
// is kept. With no children n is 0, but the loop that divides by it never runs.
void BuildingSkinScaleChildItem::SetScale(float value) {
    if (value == scale) return;
    scale = value;
    const float n = static_cast<float>(childs.size());
    for (std::size_t i = 0; i < childs.size(); ++i) {
        if (!childs[i]) continue;
        Engine::Transform& child = childs[i]->transform();
        const float s = scale * (1 + static_cast<float>(i) / n);
        child.SetLocalScale({s, s, child.localScale().z});
    }
}

// Both values animate from the current scale to endScale; value is only remembered.
void BuildingSkinScaleChildItem::SetSkin(bool value) {
    _value = value;
    Engine::Tweens::To<float>([this] { return scale; }, [this](float s) { SetScale(s); }, endScale, duration)
        .SetDelay(delayDuration)
        .SetTarget(this)
        .OnComplete([this] { OnComplete(); });
}

// The object is activated before its items start, so their animations can be seen even if it was
// hidden.
void BuildingSkinWithChildsComponent::SetSkin(bool value) {
    _value = value;
    gameObject().SetActive(true);
    for (const auto& item : buildingSkinChildItems)
        if (item) item->SetSkin(value);
}

// Bypasses the child items and toggles the object as a whole.
void BuildingSkinWithChildsComponent::ForceSetSkin(bool value) {
    _value = value;
    Switch(value);
}

// Turning the skin on completes at once; only turning it off fades. Each sprite heads for
// transparent white, so a tinted one loses its tint on the way out.
void BuildingSkinFadeComponent::SetSkin(bool value) {
    _value = value;
    if (value) {
        OnComplete();
        return;
    }
    // The first fade to end hides the object.
    bool first = true;
    for (const auto& object : renderers) {
        Engine::SpriteRenderer* sprite = object ? object->GetComponent<Engine::SpriteRenderer>() : nullptr;
        if (!sprite) continue;
        Engine::Tween fade =
            Engine::Tweens::To<Engine::Color>([sprite] { return sprite->color(); },
                                              [sprite](Engine::Color c) { sprite->SetColor(c); },
                                              Engine::Color{1, 1, 1, 0}, duration)
                .SetEase(ease)
                .SetTarget(sprite);
        // Only one fade carries the callback, so OnComplete runs once rather than once per sprite.
        if (std::exchange(first, false)) fade.OnComplete([this] { OnComplete(); });
    }
}

void BuildingSkinFadeComponent::ForceSetSkin(bool value) {
    _value = value;
    Switch(value);
}

// Turning the skin off leaves the current material in place.
void BuildingSkinMeshMaterialComponent::SetMaterial(bool value) {
    if (value && targetSkinnedMeshRenderer) targetSkinnedMeshRenderer->SetMaterial(material);
}

void BuildingSkinMeshMaterialComponent::SetSkin(bool value) {
    SetMaterial(value);
    BuildingSkinComponent::SetSkin(value);
}

void BuildingSkinMeshMaterialComponent::ForceSetSkin(bool value) {
    SetMaterial(value);
    OnComplete();
}

// Any state other than Building and WaitingForButton shows goBuildState. Comparing objects rather
// than slots means one used in two slots is not switched off just before being shown.
void BuildingSkinGameObject::UpdateByState(Building::State state) {
    // The two others are hidden before the one of the state is shown.
    Engine::GameObject* shown = goBuildState.Get();
    if (state == Building::State::Building) shown = goBuildingState.Get();
    if (state == Building::State::WaitingForButton) shown = goWaitingForButtonState.Get();
    for (Engine::GameObject* object :
         {goBuildingState.Get(), goWaitingForButtonState.Get(), goBuildState.Get()})
        if (object != shown) SetActiveSafely(object, false);
    SetActiveSafely(shown, true);
}

void BuildingSkinDependencyObjects::DependencysSetActive(bool isActive) {
    for (const auto& object : _GOList)
        if (object) object->SetActive(isActive);
}
