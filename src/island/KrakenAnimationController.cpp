/*
 * Turns a requested state into an animation and a sound on the kraken's skeletons. SetState picks
 * a state method, which goes through Play; for a one-shot with a follow-up, Play starts
 * WaitForAnim, and RunFollowUp then enters the looping state. The single handle waitForAndAnim is
 * shared by these waits, so two of them never run side by side.
 */
#include "island/KrakenAnimationController.h"

#include "core/Core.h"
#include "engine/Log.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "island/CharacterAudioController.h"

void KrakenAnimationController::OnEnable() {
    for (const auto& skeleton : krakenAnims) {
        if (!skeleton) continue;
        skeleton->gameObject().SetActive(true);
        // The objects are switched on in any case, but the sound needs Core to exist. Neither the
        // animation nor the marker is touched here.
        if (Core::HasInstance())
            if (auto* sound = skeleton->GetComponent<CharacterAudioController>())
                sound->PlayLoopSound(sleepingSound);
    }
}

void KrakenAnimationController::SetState(State state) {
    switch (state) {
        case State::Appear:
            Appear();
            break;
        case State::Sleeping:
            Sleep();
            break;
        case State::Idle:
            GoToIdle();
            break;
        case State::Dream:
            Dream();
            break;
        case State::Dives:
            Dives();
            break;
    }
}

void KrakenAnimationController::Appear() {
    // The last argument switches the skeleton objects on first, which the other states do not do.
    Play(appear, false, appearSound, Follow::Idle, true);
    ShowMarker(false);
}

void KrakenAnimationController::GoToIdle() {
    Play(idle, true, idleSound, Follow::None);
    ShowMarker(false);
}

void KrakenAnimationController::Sleep() {
    Play(sleeping, true, sleepingSound, Follow::None);
    ShowMarker(true);
}

void KrakenAnimationController::Dream() {
    // The marker stays as it was until the follow-up, Sleep, shows it.
    Play(dream, false, dreamSound, Follow::Sleep);
}

void KrakenAnimationController::Dives() {
    Play(dives, false, divesSound, Follow::None);
}

void KrakenAnimationController::Play(const char* animation, bool loop, const char* sound, Follow follow,
                                     bool activate) {
    bool any = false;
    for (const auto& skeleton : krakenAnims) {
        if (!skeleton) continue;
        any = true;
        if (activate) skeleton->gameObject().SetActive(true);
        skeleton->animationState().SetAnimation(0, animation, loop);
        if (auto* player = skeleton->GetComponent<CharacterAudioController>())
            loop ? player->PlayLoopSound(sound) : player->PlaySingleSound(sound);
    }
    // With no live skeleton there is nothing to time, so no follow-up is started. Past this check
    // the list has at least one entry, which the front() call below relies on.
    if (!any || follow == Follow::None) return;
    StopRoutine(waitForAndAnim);
    // The first entry alone sets the timing. If it is absent while a later one plays, no duration
    // is found and the follow-up runs at once.
    const Engine::SkeletonAnimation* first = krakenAnims.front().Get();
    const Engine::SkeletalAnimation* played =
        first && first->skeletonData() ? first->skeletonData()->FindAnimation(animation) : nullptr;
    if (!played) {
        Engine::Debug::LogError(std::string("Kraken: the first skeleton has no animation ") + animation +
                                "; it goes on at once");
        RunFollowUp(follow);
        return;
    }
    // An animation of 2 seconds used with Follow::Idle leads to GoToIdle 2 seconds from now.
    waitForAndAnim = StartRoutine(WaitForAnim(played->duration, follow));
}

Engine::Routine KrakenAnimationController::WaitForAnim(float seconds, Follow follow) {
    co_await Engine::WaitForSeconds(seconds);
    RunFollowUp(follow);
}

void KrakenAnimationController::RunFollowUp(Follow follow) {
    if (follow == Follow::Idle) GoToIdle();
    if (follow == Follow::Sleep) Sleep();
}

void KrakenAnimationController::ShowMarker(bool shown) {
    if (zzz) zzz->SetActive(shown);
}
