/*
 * Holds one editable target path and marks whether the view controller finds it. Init fills the
 * row; the end of an edit tests the path again and then tells the owner through the callback.
 */
#include "tutorial/legacy/editor/UITargetElement.h"

#include "engine/Log.h"
#include "tutorial/legacy/editor/TargetViewPanelController.h"

namespace FUE_OLD::FUEEditor {

void UITargetElement::Init(const std::string& targetPath,
                           std::function<void()> targetPathWasChangedCallback) {
    _targetPathWasChangedAction = std::move(targetPathWasChangedCallback);
    if (_targetPathInput) _targetPathInput->SetText(targetPath);
    // A new, empty row is not tested, as the test would log an error before anything was typed.
    if (!targetPath.empty()) CheckTargetPath();
}

const std::string& UITargetElement::Path() const {
    // Static, so the returned reference stays valid when there is no field.
    static const std::string none;
    return _targetPathInput ? _targetPathInput->text() : none;
}

void UITargetElement::CheckTargetPath() {
    const std::string& path = Path();
    bool found = false;
    if (path.empty())
        Engine::Debug::LogError("Target path cannot be empty!");
    else
        found = _viewController && _viewController->IsTargetPathOkay(path);
    // A cleared path is not left marked with the mark of the path it had.
    if (_targetStatusLabel) _targetStatusLabel->SetText(found ? "Target found" : "Target not found");
    if (_targetStatusImage) _targetStatusImage->SetColor(found ? _targetFoundColor : _targetNotFoundColor);
}

void UITargetElement::ViewTarget() {
    if (_viewController) _viewController->ViewTarget(Path());
}

void UITargetElement::TargetPathUpdate() {
    CheckTargetPath();
    // Runs whether or not the target was found, so a path not found is still reported to the
    // owner.
    if (_targetPathWasChangedAction) _targetPathWasChangedAction();
}

}  // namespace FUE_OLD::FUEEditor
