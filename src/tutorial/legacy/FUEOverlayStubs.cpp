// Placeholder bodies so the interfaces link; replaced by the overlay's and the engine's own sources.
#include "tutorial/legacy/FUEBGController.h"
#include "tutorial/legacy/FUEPointerController.h"
#include "tutorial/legacy/FUEPopupController.h"
#include "tutorial/legacy/FUETargetController.h"

namespace FUE_OLD {
// The text is ignored and no state changes, so opening and closing may repeat or come in any
// order.
void FUEPopup::Open(const std::string&) {}
void FUEPopup::Close() {}
void FUEPointer::PointTo(Engine::GameObject&, float) {}
// The callback is taken by value and destroyed on return without being called, so nothing chained
// to it runs.
void FUEPointer::StopPointing(float, std::function<void()>) {}
void FUETarget::Lightup(float, bool, Engine::GameObject&, std::function<void()>) {}
void FUETarget::Lightdown(float, std::function<void()>) {}
void FUETarget::OnClick() {}
}  // namespace FUE_OLD

namespace FUE {
void FUEBGController::ShowBG() {}
void FUEBGController::HideBG() {}
void VisualFUEPopup::Open(const std::string&, const std::string&, bool) {}
void VisualFUEPopup::Close() {}
void VisualFUEPopup::ClickOnPlay() {}
void FUEPopupController::ShowTextPopup(const std::string&, float) {}
void FUEPopupController::ShowVisualPopup(const std::string&, const std::string&, float, bool) {}
void FUEPopupController::HidePopup() {}
// Constantly false, so a caller that waits for the popup to settle goes on at its first check.
bool FUEPopupController::Busy() const {
    return false;
}
void FUEPointerController::PointTo(const std::vector<Engine::GameObject*>&, Engine::GameObject&, float) {}
void FUEPointerController::PointWithArrow(const std::vector<Engine::GameObject*>&, float) {}
void FUEPointerController::PointWithHand(const std::vector<Engine::GameObject*>&, float) {}
void FUEPointerController::StopPointing(bool) {}
bool FUEPointerController::Busy() const {
    return false;
}
void FUETargetController::Lightup(const std::vector<Engine::GameObject*>&, bool, std::function<void()>) {}
void FUETargetController::Lightdown(bool) {}
// The pointers are neither read nor stored, so the list may be empty and its objects may be
// destroyed afterwards.
void FUETargetController::SetTargetOnPress(const std::vector<Engine::GameObject*>&, std::function<void()>) {}
void FUETargetController::ClearTargetsEvents() {}
// Agrees with the lighting methods above, which start no animation to wait for.
bool FUETargetController::Busy() const {
    return false;
}
// Returns a new empty list by value, so a loop over the clones makes no passes; check for
// emptiness before taking an element.
std::vector<FUE_OLD::FUETarget*> FUETargetController::Clones() const {
    return {};
}
void FUESpriteTargetEvents::HoldTarget(Engine::GameObject&, std::function<void()>) {}
}  // namespace FUE
