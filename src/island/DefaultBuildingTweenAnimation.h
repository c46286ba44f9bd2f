#pragma once

#include <string_view>

#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "island/BuildingAnimation.h"

// The click as a squeeze: animRoot shrinks to minScale of the component's own scale and back, once per
// 2 x animDuration at most.
class DefaultBuildingTweenAnimation : public BuildingAnimation {
public:
    static constexpr std::string_view ClassName = "DefaultBuildingTweenAnimation";

    void AnimateClick() override;

    Engine::Ref<Engine::GameObject> animRoot;
    float animDuration = 0.15f;
    float minScale = 0.94f;

    ENGINE_JSON_FIELDS(animDuration, minScale)
    ENGINE_PREFAB_REFS(animRoot)

protected:
    void Awake() override { _transform = &transform(); }

private:
    double _endAnimTime = 0;
    Engine::Transform* _transform = nullptr;
};
