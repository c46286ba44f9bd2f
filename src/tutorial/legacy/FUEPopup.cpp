/*
 * Fills the popup's label from a text key and scales its box between _closedSize and _openSize.
 * Open and Close share Animate, which cancels the previous run and raises Busy before FUE::Settle
 * takes over; closing also passes a callback that deactivates the object.
 */
#include "core/localization/LocalizedLabel.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "tutorial/legacy/FUEOverlay.h"
#include "tutorial/legacy/FUEPopupController.h"

namespace FUE_OLD {

void FUEPopup::Open(const std::string& textKey) {
    auto* localized = _contentText ? _contentText->GetComponent<LocalizedLabel>() : nullptr;
    if (localized) {
        Engine::Debug::Log(textKey);
        localized->key = textKey;
        localized->OnLanguageSwitch();
    } else {
        Engine::Debug::LogError("There is no TMPLocalize component on this text!");
        if (_contentText) _contentText->SetText(textKey);
    }
    Animate(true);
}

void FUEPopup::Close() {
    Animate(false);
}

void FUEPopup::Animate(bool open) {
    StopAllRoutines();
    _scale.Kill();
    Busy = true;
    // Activation precedes the hierarchy test below, so an opening popup is tweened unless a parent
    // is inactive, in which case the size is set directly.
    if (open) gameObject().SetActive(true);
    if (_popupRect) {
        Engine::Transform& box = _popupRect->transform();
        const Engine::Vector3 size = open ? _openSize : _closedSize;
        if (gameObject().activeInHierarchy())
            _scale = Engine::Tweens::Scale(box, size, _fadeDuration);
        else
            box.SetLocalScale(size);
    }
    std::function<void()> hide;
    if (!open) hide = [this] { gameObject().SetActive(false); };
    FUE::Settle(*this, Busy, _fadeDuration, std::move(hide));
}

}  // namespace FUE_OLD
