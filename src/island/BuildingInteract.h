#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/AudioManager.h"
#include "engine/Event.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "island/BaseInteractableGameobject.h"

class BuildingGameObject;
class UICustomizeBuildingWindow;

// An interactable part of a building's skin. A tap wobbles it and runs the building's tap action; a long
// press on a customisable building shows the press arrow after 0.25 s and opens the customisation window
// after 1.35 s. It also plays the part's appearance when its skin is switched on: a fall into place with its
// sprites fading or growing in, a skeleton animation, or a plain fade-in, then particles and sound.
class BuildingInteract : public InteractableObject3D {
public:
    static constexpr std::string_view ClassName = "BuildingInteract";

    void OnClick(Engine::PointerEventData& e) override;
    void OnPress(Engine::PointerEventData& e, float pressDuration) override;
    void OnBreakPress(Engine::PointerEventData& e) override;

    // The jelly wobble, first dropped from 0.5 above its resting place with isNeedFall.
    void JellyAnimations(bool isNeedFall);
    // Takes each sprite's alpha and hides the sprites until the appearance brings them back.
    void CacheAlpha();
    // Plays the appearance: the falling routine when animated (which runs OnCompleteAnimation at its end),
    // else the skeleton when there is one, else a plain fade-in; the last two report nothing.
    void PlayAnimationRoutine();
    void PlayParcticlesAndSound();
    void PlayUISound();

    // Run after a long press has opened the customisation window.
    Engine::Event<> OnPressComplete;
    // Run when the falling appearance ends; the building sets it when it switches skins.
    std::function<void()> OnCompleteAnimation;
    Engine::Ref<BuildingGameObject> targetBuilding;
    // Where the press arrow is pinned; the part itself when missing.
    Engine::Ref<Engine::GameObject> arrowIconAttachPoint;
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    bool isAnimated = true;
    float speedAnimation = 1.5f;
    bool isSlowScale = false;
    float speedSlowScale = 2;
    float animationDelay = 0;
    Engine::Color color;
    std::vector<float> a_arr;
    AudioClipType clipType = AudioClipType::Custom;
    std::string customClipContainerName;
    std::string customClipName;
    Engine::Ref<Engine::ParticleSystem> targetParticleSystem;

    ENGINE_JSON_FIELDS(maxClickDuration, maxPressDuration, handlePressEvent, isAnimated, speedAnimation,
                       isSlowScale, speedSlowScale, animationDelay, clipType, customClipContainerName,
                       customClipName)
    ENGINE_PREFAB_REFS(targetBuilding, arrowIconAttachPoint, skeleton, targetParticleSystem)

protected:
    void Awake() override;

private:
    // The customisation window, fetched again once the cached one is gone; none without the island's HUD.
    UICustomizeBuildingWindow* CustomizeWindow();
    bool TargetIsCustomizable() const;
    Engine::Routine AnimateRoutine();
    Engine::Routine SlowScale();
    Engine::Routine FadeOut();
    float CachedAlpha(std::size_t i) const { return i < a_arr.size() ? a_arr[i] : 1.0f; }

    Engine::Ref<UICustomizeBuildingWindow> uiCustomizeBuilding;
    Engine::RoutineHandle animate;
    Engine::RoutineHandle fade;
    Engine::Sequence _sequence_JellyAnimations;
    Engine::Vector3 _defaultPos;
    bool _isDefaultPosSaved = false;
};
