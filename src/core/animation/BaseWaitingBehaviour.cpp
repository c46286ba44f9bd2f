#include "core/animation/BaseWaitingBehaviour.h"

#include "engine/Application.h"

void BaseWaitingBehaviour::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    left_ = waitingTime;
    done_ = false;
}

void BaseWaitingBehaviour::OnStateUpdate(Engine::Animator& animator,
                                         const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    if (done_) return;
    left_ -= Engine::Time::deltaTime();
    if (left_ > 0) return;
    // A wait of 0 or less with loop would fire every frame; it fires once a frame at most.
    if (loop && waitingTime > 0)
        left_ += waitingTime;
    else
        done_ = !loop;
    Action(animator, stateInfo, layerIndex);
}
