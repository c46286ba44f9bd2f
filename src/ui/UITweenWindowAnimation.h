#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/TweenAnimation.h"
#include "ui/UIBaseWindowAnimation.h"

// Window effects made of the authored tweens "open" and "close" on the target objects. A watcher checks at
// once and then at the end of every frame until no collected tween plays; it then settles the window and
// calls the callback. Each new effect replaces the watcher of the last one, whose callback never runs.
class UITweenWindowAnimation : public UIBaseWindowAnimation {
public:
    static constexpr const char* OPEN_ANIMATION_NAME = "open";
    static constexpr const char* CLOSE_ANIMATION_NAME = "close";

    // Adds a tween of that id to the object: a linear fade of its canvas group over `seconds` (to 1 for
    // "open", else to 0), started only on request.
    static Engine::TweenAnimation* AddFade(Engine::GameObject& object, const std::string& id, float seconds);
    // Gives the window on `object` its canvas group and, when `animated`, this animation with linear "open"
    // and "close" fades of the given lengths on the object. The window is not initialised.
    static void DressWindow(Engine::GameObject& object, UIBaseWindow& window, bool animated,
                            float openSeconds, float closeSeconds);

    // Binds the window and collects the tween components of every target (again on every call).
    void Init(UIBaseWindow* window) override;
    void PlayOpenAnimation() override;
    void PlayOpenAnimation(std::function<void()> onWinOpened) override;
    void PlayCloseAnimation() override;
    void PlayCloseAnimation(std::function<void()> onWinClosed) override;
    void UpdateAnimation() override {}
    // Whether any collected tween plays, whatever its id.
    bool IsAnimationPlaying() const override;
    // Completes the "close" tweens with their callbacks; a watcher in progress keeps running.
    void HideImmediately() override;
    // Completes the playing tweens without their callbacks.
    void StopAnimation() override;

    std::vector<Engine::Ref<Engine::GameObject>> goTargets;

protected:
    std::vector<Engine::Ref<Engine::TweenAnimation>> _tweenAnimations;
    Engine::RoutineHandle _animCompleteRoutine;

private:
    void PlayEffect(bool open, std::function<void()> callback);
    Engine::Routine CheckAnimationComplete(std::function<void()> callback);
};
