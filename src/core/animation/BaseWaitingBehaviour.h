#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

// A state behaviour that counts waitingTime down (scaled seconds) from the entry of its state and then calls
// Action: once, or every waitingTime seconds with loop.
class BaseWaitingBehaviour : public Engine::StateMachineBehaviour {
public:
    float waitingTime = 10;
    bool loop = false;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;

protected:
    virtual void Action(Engine::Animator& /*animator*/, const Engine::AnimatorStateInfo& /*stateInfo*/,
                        int /*layerIndex*/) {}

private:
    float left_ = 0;
    bool done_ = false;
};
