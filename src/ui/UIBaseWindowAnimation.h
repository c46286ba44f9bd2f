#pragma once

#include <functional>

#include "core/audio/AudioManager.h"
#include "engine/Component.h"
#include "engine/Object.h"

class UIBaseWindow;

// Plays a window's open and close effects; the window hands over the completion callback, which runs when
// the effect has ended and the window has reached its resting state.
class UIBaseWindowAnimation : public Engine::Component {
public:
    virtual void Init(UIBaseWindow* window) { _window = window; }
    virtual void PlayOpenAnimation() = 0;
    virtual void PlayOpenAnimation(std::function<void()> onWinOpened) = 0;
    virtual void PlayCloseAnimation() = 0;
    virtual void PlayCloseAnimation(std::function<void()> onWinClosed) = 0;
    virtual void UpdateAnimation() = 0;
    virtual bool IsAnimationPlaying() const = 0;
    // Jumps to the closed look.
    virtual void HideImmediately() = 0;
    // Finishes the running effects at once.
    virtual void StopAnimation() = 0;

    // The window sounds, when the audio manager exists.
    void PlayOpenAudio() const { PlayAudio(openClipType); }
    void PlayCloseAudio() const { PlayAudio(closeClipType); }

    AudioClipType openClipType = AudioClipType::DefaultWindowOpen;
    AudioClipType closeClipType = AudioClipType::DefaultWindowClose;

protected:
    Engine::Ref<UIBaseWindow> _window;

private:
    static void PlayAudio(AudioClipType clipType) {
        if (AudioManager::HasInstance()) AudioManager::Instance()->PlayDefaultUISound(clipType);
    }
};
