#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/detail/FrameSystems.h"

namespace Engine {

// The posed instance of skeleton data; here only its skin.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr) : data_(std::move(data)) {}

    const SkeletonData* data() const { return data_.get(); }
    // Empty while no skin is set.
    const std::string& skinName() const { return skin_; }
    // An unknown skin is logged and leaves the skin as it was; an empty name removes the skin.
    bool SetSkin(std::string_view skinName);

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
};

// A skeletal-animation object: skeleton data registered by name, its skeleton and an animation state that the
// frame loop advances in scaled time while the component is enabled.
class SkeletonAnimation : public Component {
public:
    static constexpr std::string_view ClassName = "SkeletonAnimation";

    // A template's skeleton data: the built-in resource read and registered under its name as the
    // component wakes; empty leaves the data to SetSkeletonData.
    std::string skeletonDataAsset;
    ENGINE_JSON_FIELDS(skeletonDataAsset)

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    // Takes the skeleton data registered under that name with a fresh skeleton and animation state. An
    // unknown name is logged and leaves the component without data (every animation then reads as unknown).
    bool SetSkeletonData(std::string_view dataName);
    // True once skeleton data is set.
    bool valid() const { return skeleton_.data() != nullptr; }
    const SkeletonData* skeletonData() const { return skeleton_.data(); }

    Skeleton& skeleton() { return skeleton_; }
    AnimationState& animationState() { return *state_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend detail::FrameSystem detail::SkeletonFrameSystem();
    static void Tick();

    Skeleton skeleton_;
    std::unique_ptr<AnimationState> state_;
};

}  // namespace Engine
