#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

// An animated part of a building's skin: it appears by falling into place while its sprites fade in, and
// reports the end of that appearance.
class BuildingInteract : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "BuildingInteract";

    // The jelly wobble, first dropped from 0.5 above its resting place with isNeedFall.
    void JellyAnimations(bool isNeedFall);
    // Takes each sprite's alpha and hides the sprites until the appearance brings them back.
    void CacheAlpha();
    // Plays the appearance: the falling routine when animated (which runs OnCompleteAnimation at its end),
    // else a plain fade-in that reports nothing.
    void PlayAnimationRoutine();

    // Run when the falling appearance ends; the building sets it when it switches skins.
    std::function<void()> OnCompleteAnimation;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    bool isAnimated = true;
    float speedAnimation = 1.5f;
    float animationDelay = 0;
    Engine::Color color;
    std::vector<float> a_arr;

    ENGINE_JSON_FIELDS(isAnimated, speedAnimation, animationDelay)

protected:
    void Awake() override;

private:
    Engine::Routine AnimateRoutine();
    Engine::Routine FadeIn();
    float CachedAlpha(std::size_t i) const { return i < a_arr.size() ? a_arr[i] : 1.0f; }

    Engine::RoutineHandle _animate;
    Engine::RoutineHandle _fade;
    Engine::Sequence _sequence_JellyAnimations;
    Engine::Vector3 _defaultPos;
    bool _isDefaultPosSaved = false;
};
