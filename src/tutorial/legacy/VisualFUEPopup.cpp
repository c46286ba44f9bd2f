/*
 * Shows a text popup together with the listed object whose name equals the tutorial key, then
 * brings in a play button, after a delay if there was a match. Closing hides the listed objects
 * again, and a click on play completes the manager's step.
 */
#include "engine/anim/Animator.h"
#include "tutorial/legacy/FUEManager.h"
#include "tutorial/legacy/FUEPopupController.h"

namespace FUE {

void VisualFUEPopup::Open(const std::string& textKey, const std::string& tutorialKey, bool other) {
    FUE_OLD::FUEPopup::Open(textKey);
    float delay = 0;
    for (const Engine::Ref<Engine::GameObject>& tutorial : _tutorials) {
        if (!tutorial || tutorial->name() != tutorialKey) continue;
        tutorial->SetActive(true);
        if (auto* animator = tutorial->GetComponent<Engine::Animator>()) animator->SetTrigger(tutorialKey);
        delay = _timerBeforePlayBtn;
        break;
    }
    if (_playBtn) _playBtn->SetActive(false);
    if (!other) return;
    // The delay is still 0 when no object matched the key, so the button shows at once. It also
    // does when this object is inactive in the hierarchy, where no routine is started.
    if (delay > 0 && gameObject().activeInHierarchy())
        StartRoutine(ShowPlayButton(delay));
    else if (_playBtn)
        _playBtn->SetActive(true);
}

Engine::Routine VisualFUEPopup::ShowPlayButton(float delay) {
    co_await Engine::WaitForSeconds(delay);
    if (_playBtn) _playBtn->SetActive(true);
}

void VisualFUEPopup::Close() {
    // The text popup's close stops the play button's delay with its other routines.
    FUE_OLD::FUEPopup::Close();
    for (const Engine::Ref<Engine::GameObject>& tutorial : _tutorials)
        if (tutorial) tutorial->SetActive(false);
}

void VisualFUEPopup::ClickOnPlay() {
    FUE_OLD::FUEManager::Instance().CompleteStep();
}

}  // namespace FUE
