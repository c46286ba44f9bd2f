/*
 * Plays two skeleton animations in a row: enabling starts the first, and a timed routine starts
 * the second. The change goes by the animation's stored duration, not by a signal from the
 * skeleton, so a looping first animation is replaced too.
 */
#include "journal/SailSpineAnimate.h"

#include <utility>

#include "core/Core.h"
#include "core/audio/QuestsSoundsManager.h"
#include "engine/Log.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"

void SailSpineAnimate::OnEnable() {
    if (skeleton) skeleton->gameObject().SetActive(true);
    // Without a first animation the second isn't started either, since only the wait leads to
    // Complete.
    if (animationName_1.empty() || !skeleton) return;
    skeleton->animationState().SetAnimation(0, animationName_1, isLoop1stAnim);
    if (animationName_1 == kAppear && Core::HasInstance() && QuestsSoundsManager::HasInstance())
        QuestsSoundsManager::Instance()->PlayQuestSound(kAppearSound);
    EndOfAnimation(animationName_1, [this] { Complete(); });
}

void SailSpineAnimate::EndOfAnimation(const std::string& animationName, std::function<void()> complete) {
    // Stopped before anything else, so that an earlier wait can't replace the animation just
    // started.
    StopRoutine(_waiting);
    const Engine::SkeletonData* data = skeleton ? skeleton->skeletonData() : nullptr;
    const Engine::SkeletalAnimation* played = data ? data->FindAnimation(animationName) : nullptr;
    if (!played) {
        Engine::Debug::LogError("[x] SailSpineAnimate >> " + gameObject().name() + " has no animation " +
                                animationName + "; it goes on at once");
        complete();
        return;
    }
    _waiting = StartRoutine(WaitForAnimationComplete(played->duration, std::move(complete)));
}

Engine::Routine SailSpineAnimate::WaitForAnimationComplete(float duration, std::function<void()> complete) {
    co_await Engine::WaitForSeconds(duration);
    complete();
}

void SailSpineAnimate::Complete() {
    // With no second name the first animation stays on the track.
    if (skeleton && !animationName_2.empty())
        skeleton->animationState().SetAnimation(0, animationName_2, isLoop2ndAnim);
}
