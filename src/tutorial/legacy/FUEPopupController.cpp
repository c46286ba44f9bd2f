/*
 * Places one of two popups at a chosen height and remembers it for HidePopup. Both show methods go
 * through Show and open the popup only when it exists.
 */
#include "tutorial/legacy/FUEPopupController.h"

#include "engine/GameObject.h"

namespace FUE {

void FUEPopupController::ShowTextPopup(const std::string& textKey, float bottomMargin) {
    if (!Show(_textPopup.Get(), bottomMargin)) return;
    _textPopup->Open(textKey);
}

void FUEPopupController::ShowVisualPopup(const std::string& textKey, const std::string& tutorialKey,
                                         float bottomMargin, bool other) {
    if (!Show(_visualPopup.Get(), bottomMargin)) return;
    _visualPopup->Open(textKey, tutorialKey, other);
}

bool FUEPopupController::Show(FUE_OLD::FUEPopup* popup, float bottomMargin) {
    if (!popup) return false;
    _activePopup = popup;
    Engine::Transform& rect = popup->transform();
    // Equal anchors make a single point: a bottomMargin of 0.25 is a quarter of the way up the
    // parent, and the zero y offset puts the pivot there.
    rect.SetAnchorMin({0.5f, bottomMargin});
    rect.SetAnchorMax({0.5f, bottomMargin});
    rect.SetAnchoredPosition({rect.anchoredPosition().x, 0});
    Active = true;
    return true;
}

void FUEPopupController::HidePopup() {
    if (!Active) return;
    if (_activePopup) _activePopup->Close();
    // From here on Busy() is false, even while the popup is still closing.
    _activePopup = nullptr;
    Active = false;
}

bool FUEPopupController::Busy() const {
    return _activePopup && _activePopup->Busy;
}

}  // namespace FUE
