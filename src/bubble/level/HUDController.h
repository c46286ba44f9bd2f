#pragma once

#include <functional>
#include <string>

#include "bubble/level/CallRecord.h"
#include "bubble/level/TotemLogic.h"
#include "core/helpers/MonoSingleton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The level scene's window manager and HUD. No level window exists yet, so the back key closes nothing; the
// progress panel's fades and the two characters' animations are recorded until the HUD shows them.
class HUDController : public MonoSingleton<HUDController> {
public:
    static constexpr const char* kClassName = "HUDController";

    // Closes every open level window through its close-by-button path.
    void CloseAllOpenedWindow() {}

    // The level progress panel at 0.3 opacity (true) or full (false).
    void SetHalphAlpha(bool isHide) { calls.Record(isHide ? "SetHalphAlpha true" : "SetHalphAlpha false"); }
    // Plays an animation of the hero skeleton (or of the bandit boss) on track 0.
    void PlayHero(const std::string& animation, bool loop) { Record("hero", animation, loop); }
    void PlayBandit(const std::string& animation, bool loop) { Record("Bandit", animation, loop); }
    // onComplete runs when the hero's (the bandit's) animation has played.
    void EndOfCharacterAnimation(const std::string& /*animName*/, const std::function<void()>& onComplete) {
        if (onComplete) onComplete();
    }
    void EndOfBanditAnimation(const std::string& /*animName*/, const std::function<void()>& onComplete) {
        if (onComplete) onComplete();
    }

    // A booster of the HUD's buttons has been shot: the loop sound stops and the cancel button hides. The
    // booster buttons are recorded until the HUD shows them.
    void ShotBooster();

    CallRecord<> calls;
    TotemLogic totem;
    // The cancel button of a booster in use.
    Engine::Ref<Engine::GameObject> cancelButton;

private:
    void Record(const std::string& who, const std::string& animation, bool loop) {
        calls.Record(who + " " + animation + (loop ? " loop" : ""));
    }
};
