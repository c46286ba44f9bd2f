/*
 * Fades the dimming image in and out. ShowBG and HideBG both go through Switch, which prepares the
 * image on first use and ignores a call that repeats the current state.
 */
#include "tutorial/legacy/FUEBGController.h"

#include "tutorial/legacy/FUEOverlay.h"

namespace FUE {

void FUEBGController::ShowBG() {
    Switch(true);
}

void FUEBGController::HideBG() {
    Switch(false);
}

void FUEBGController::Initialize() {
    if (_initialized) return;
    _initialized = true;
    _bgIsActive = false;
    if (!_bgImage) return;
    _bgImage->SetRaycastTarget(false);
    SetAlpha(*_bgImage, _minAlphaValue);
}

void FUEBGController::Switch(bool show) {
    Initialize();
    if (_bgIsActive == show) return;
    _bgIsActive = show;
    if (!_bgImage) return;
    // A fade still running would fight the new one.
    _fade.Kill();
    // Each fade starts from its full opposite end, so with the default values hiding during a
    // half-done fade first jumps to 0.75.
    SetAlpha(*_bgImage, show ? _minAlphaValue : _maxAlphaValue);
    _fade = Engine::Tweens::Fade(*_bgImage, show ? _maxAlphaValue : _minAlphaValue, _fadeDuration);
    _bgImage->SetRaycastTarget(show);
}

}  // namespace FUE
