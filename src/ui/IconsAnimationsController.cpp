/*
 * Plays the slot icons' animations one after another in two independent endless routines, one for
 * the top, left and right groups and one for the bottom group. PlayAnimation returns the number of
 * seconds to wait, which keeps the icons of one routine from overlapping. Starting while a cycle
 * runs changes nothing, and stopping drops both handles so that a new start begins from the first
 * delay.
 */
#include "ui/IconsAnimationsController.h"

namespace Norvanes::InterfaceAnimations {

void IconsAnimationsController::StartAnimationsCicle() {
    if (_isCycling) return;
    StopAnimationsCycle();
    _mainCycle = StartRoutine(MainCycle(kCycleDelay));
    _bottomCycle = StartRoutine(BottomCycle(kCycleDelay));
    _isCycling = true;
}

void IconsAnimationsController::StopAnimationsCycle() {
    if (_mainCycle) StopRoutine(_mainCycle);
    if (_bottomCycle) StopRoutine(_bottomCycle);
    _mainCycle = {};
    _bottomCycle = {};
    _isCycling = false;
}

void IconsAnimationsController::ShowCenterIcons() {
    SetCenterIcons(true);
}
void IconsAnimationsController::HideCenterIcons() {
    SetCenterIcons(false);
}

// Alpha alone would leave invisible icons open to clicks, so interaction and raycasts are switched
// with it.
void IconsAnimationsController::SetCenterIcons(bool shown) {
    for (const auto& group : {_canvasGroupLeft, _canvasGroupRight}) {
        if (!group) continue;
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
}

Engine::Routine IconsAnimationsController::PlayEach(const std::vector<Engine::Ref<SlotIcon>>& icons) {
    // Entries whose icon no longer exists are skipped without a wait. The size is read again after
    // each wait, and the list is held by reference, so it has to outlive the routine.
    for (size_t i = 0; i < icons.size(); ++i)
        if (SlotIcon* icon = icons[i].Get()) co_await Engine::WaitForSeconds(icon->PlayAnimation());
}

Engine::Routine IconsAnimationsController::MainCycle(float delay) {
    while (true) {
        co_await Engine::WaitForSeconds(delay);
        co_await PlayEach(_iconsTop);
        co_await Engine::WaitForSeconds(1);
        co_await PlayEach(_iconsLeft);
        co_await Engine::WaitForSeconds(1);
        co_await PlayEach(_iconsRight);
    }
}

Engine::Routine IconsAnimationsController::BottomCycle(float delay) {
    // Each pass has to wait at least once, or an empty list would loop forever without giving
    // control back.
    while (true) {
        // Without bottom icons the cycle only waits.
        if (_iconsBottom.empty()) co_await Engine::WaitForSeconds(delay);
        for (size_t i = 0; i < _iconsBottom.size(); ++i) {
            // The delay comes before each bottom icon, while MainCycle waits it once per round.
            co_await Engine::WaitForSeconds(delay);
            if (SlotIcon* icon = _iconsBottom[i].Get())
                co_await Engine::WaitForSeconds(icon->PlayAnimation());
        }
    }
}

}  // namespace Norvanes::InterfaceAnimations
