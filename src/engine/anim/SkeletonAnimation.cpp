/*
 * Connects a component to skeleton data and advances its animation state in the frame loop. Awake
 * loads the text resource, parses and registers it, then goes through SetSkeletonData, the same
 * path callers use to choose data by name. Enabling and disabling add the component to, and remove
 * it from, one shared list that Tick walks.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/anim/TickList.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"
#include "engine/detail/World.h"

namespace Engine {

namespace {

detail::TickList<SkeletonAnimation>& Skeletons() {
    static detail::NoDestructor<detail::TickList<SkeletonAnimation>> list;
    return *list;
}

}  // namespace

bool Skeleton::SetSkin(std::string_view skinName) {
    // An empty name skips the lookup, so a skin can be removed even without data; any other name
    // fails while data_ is null.
    if (!skinName.empty() && !(data_ && data_->HasSkin(skinName))) {
        Debug::LogError("Skeleton '" + (data_ ? data_->name : std::string()) +
                        "': skin not found: " + std::string(skinName));
        return false;
    }
    skin_ = skinName;
    return true;
}

// A state without data exists from the start, since animationState() dereferences the pointer
// without a check.
SkeletonAnimation::SkeletonAnimation() : state_(std::make_unique<AnimationState>()) {}

SkeletonAnimation::~SkeletonAnimation() {
    Skeletons().Remove(*this);
}

void SkeletonAnimation::Tick() {
    Skeletons().ForEach(
        [](SkeletonAnimation& s) { detail::World::Guard(&s, [&] { s.state_->Update(Time::deltaTime()); }); });
}

detail::FrameSystem detail::SkeletonFrameSystem() {
    return {FramePhase::Animation, "Skeletons", &SkeletonAnimation::Tick, [] { Skeletons().Clear(); }};
}

void SkeletonAnimation::Awake() {
    if (skeletonDataAsset.empty()) return;
    const auto text = Resources::Load<TextAsset>(skeletonDataAsset);
    if (!text) {
        Debug::LogError("Skeleton animation on '" + gameObject().name() + "': no skeleton data file '" +
                            skeletonDataAsset + "'",
                        this);
        return;
    }
    std::shared_ptr<const SkeletonData> data = SkeletonData::Parse(text->Text());
    if (!data) return;
    // Registered under the name inside the JSON, not the asset's name; SetSkeletonData looks that
    // name up, so this must come first.
    SkeletonData::Register(data);
    SetSkeletonData(data->name);
}

void SkeletonAnimation::OnEnable() {
    Skeletons().Add(*this);
}

void SkeletonAnimation::OnDisable() {
    Skeletons().Remove(*this);
}

bool SkeletonAnimation::SetSkeletonData(std::string_view dataName) {
    auto data = SkeletonData::Find(dataName);
    if (!data)
        Debug::LogError("Skeleton animation on '" + gameObject().name() + "': no skeleton data named '" +
                            std::string(dataName) + "'",
                        this);
    // Copied here because the next line moves data away. That line also destroys the old state,
    // and with it what references from animationState() point to.
    skeleton_ = Skeleton(data);
    state_ = std::make_unique<AnimationState>(std::move(data));
    return valid();
}

}  // namespace Engine
