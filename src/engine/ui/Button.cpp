/*
 * Counts accepted clicks, so a simulated tap can tell from the count whether it landed here.
 */
#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Systems.h"

namespace Engine::UI {

bool Button::Press() {
    if (!gameObject().activeInHierarchy()) return false;
    // OnPointerClick runs inside DispatchTap, so the count has changed by its return.
    const int before = clicks_;
    detail::DispatchTap(RectTransformUtility::ScreenRect(transform()).center());
    return clicks_ != before;
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    ++clicks_;
    onClick_.Raise();
}

}  // namespace Engine::UI
