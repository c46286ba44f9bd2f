/*
 * Shows a copy of the object that a target path names, centred in the preview area and shrunk if
 * it is too large. ViewTarget drops the former copy before it looks the path up, so there is at
 * most one, held in _selectedTarget; a failed look-up closes the preview again. IsTargetPathOkay
 * makes the same look-up, so both agree on which paths are found.
 */
#include "tutorial/legacy/editor/TargetViewPanelController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "tutorial/legacy/FUEOverlay.h"
#include "tutorial/legacy/FUEUtils.h"

namespace FUE_OLD::FUEEditor {

namespace {

using Engine::UI::RectTransformUtility;

// The copy at the target's drawn size (a stretched target's own size is only its offset from its parent's),
// scaled down to fit the area when larger.
void FitDrawnSize(Engine::Transform& copy, const Engine::Transform& target, const Engine::Transform& area) {
    if (!target.IsRect()) return;
    // The drawn size is in screen pixels and is turned into the area's units: 300 pixels at 2 per
    // unit give 150. A ratio of zero gives size 0 instead of a division by zero.
    const Engine::Vector2 perUnit = RectTransformUtility::PixelsPerUnit(area);
    const Engine::Vector2 drawn = RectTransformUtility::ScreenRect(target).size();
    const Engine::Vector2 size{perUnit.x != 0 ? drawn.x / perUnit.x : 0,
                               perUnit.y != 0 ? drawn.y / perUnit.y : 0};
    copy.SetSizeDelta(size);
    const Engine::Vector2 room = RectTransformUtility::GetRect(area).size();
    // The smaller ratio is used for both axes, which keeps the proportions. A copy of 800 by 300
    // in a room of 400 by 200 gets min(0.5, 0.67) = 0.5, while one that fits stays at 1.
    float scale = 1;
    if (size.x > room.x) scale = std::min(scale, room.x / size.x);
    if (size.y > room.y) scale = std::min(scale, room.y / size.y);
    copy.SetLocalScale({scale, scale, 1});
}

}  // namespace

void TargetViewPanelController::ViewTarget(const std::string& targetPath) {
    if (_selectedTarget) Engine::Destroy(*_selectedTarget);
    _selectedTarget.Reset();
    if (!_targetViewRoot) return;
    _targetViewRoot->SetActive(true);
    Engine::GameObject* target = FUE::FUEUtils::FindTargetByPath(targetPath, false, nullptr);
    if (!target) {
        Engine::Debug::LogError("View Target cannot be found! Check Target path.");
        ClosePreviewPanel();
        return;
    }
    Engine::Transform& area = _targetViewRoot->transform();
    Engine::GameObject& copy = FUE::CopyWithLabels(*target, area);
    copy.SetActive(true);
    // A target that is faded out at the moment would otherwise give an invisible copy.
    if (auto* group = copy.GetComponent<Engine::UI::CanvasGroup>()) group->SetAlpha(1);
    Engine::Transform& rect = copy.transform();
    // Under the area's caption and close button.
    rect.SetAsFirstSibling();
    // Both anchors go to one point before the sizing, because a size delta equals the size only
    // when the anchors coincide.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    FitDrawnSize(rect, target->transform(), area);
    rect.SetAnchoredPosition({0, 0});
    _selectedTarget = &copy;
}

void TargetViewPanelController::ClosePreviewPanel() {
    if (_targetViewRoot) _targetViewRoot->SetActive(false);
    if (_selectedTarget) Engine::Destroy(*_selectedTarget);
    _selectedTarget.Reset();
}

bool TargetViewPanelController::IsTargetPathOkay(const std::string& path) const {
    return FUE::FUEUtils::FindTargetByPath(path, false, nullptr) != nullptr;
}

}  // namespace FUE_OLD::FUEEditor
