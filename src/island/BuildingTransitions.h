#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/audio/AudioManager.h"
#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/particles/ParticleSystem.h"

// The kinds of building transitions.
enum class BuildingTransitionType : std::int32_t {
    None = 0,
    Progress = 1,
    FreeCustomization = 2,
    MakeCustomizable = 3,
};

// An effect played when a building's skin changes.
class BuildingTransitionAnimation : public Engine::Component {
public:
    virtual void PlayAnimation() = 0;
};

// Plays an interface sound: the named clip of the named sound table for Custom, else the type's own.
class BuildingAudioTransition : public BuildingTransitionAnimation {
public:
    static constexpr std::string_view ClassName = "BuildingAudioTransition";

    // Nothing while no AudioManager exists.
    void PlayAnimation() override {
        AudioManager::PlayUISoundOf(clipType, customClipContainerName, customClipName);
    }

    AudioClipType clipType = AudioClipType::Custom;
    std::string customClipContainerName;
    std::string customClipName;

    ENGINE_JSON_FIELDS(clipType, customClipContainerName, customClipName)
};

// Plays its particle system, when it has one.
class BuildingParticlesTransition : public BuildingTransitionAnimation {
public:
    static constexpr std::string_view ClassName = "BuildingParticlesTransition";

    void PlayAnimation() override {
        if (targetParticleSystem) targetParticleSystem->Play();
    }

    Engine::Ref<Engine::ParticleSystem> targetParticleSystem;

    ENGINE_PREFAB_REFS(targetParticleSystem)
};

// Marks a skin whose change is a tween; it has no behaviour of its own.
class BuildingTweenTransition : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "BuildingTweenTransition";
};
