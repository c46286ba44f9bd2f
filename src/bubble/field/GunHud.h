#pragma once

#include <functional>
#include <string>

// The part of the level HUD that the gun and its hand drive: the progress panel's fade while the player
// aims, the hero and the bandit hiding from the aim line, and the armed booster leaving the hand.
class GunHud {
public:
    // The level progress panel at 0.3 opacity (true) or full (false).
    virtual void SetHalphAlpha(bool isHide) = 0;
    // Plays an animation of the hero (the bandit) on track 0.
    virtual void PlayHero(const std::string& animation, bool loop) = 0;
    virtual void PlayBandit(const std::string& animation, bool loop) = 0;
    // OnComplete runs once the named animation of the hero (the bandit) has had time to play once.
    virtual void EndOfCharacterAnimation(const std::string& animName, std::function<void()> OnComplete) = 0;
    virtual void EndOfBanditAnimation(const std::string& animName, std::function<void()> OnComplete) = 0;
    // The front of the hand was swapped away: a booster armed from the HUD's buttons (its cancel button
    // shown) starts its flight.
    virtual void BoosterLeftHand() = 0;

protected:
    ~GunHud() = default;
};
