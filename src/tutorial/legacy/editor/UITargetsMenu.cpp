/*
 * Lists a step's target paths as editable rows and keeps the step in line with them. Row i stands
 * for path i, so adding and deleting change both lists together, and an edit in any row writes all
 * rows back by position.
 */
#include "tutorial/legacy/editor/UITargetsMenu.h"

#include <string>

#include "tutorial/legacy/editor/EditorWidgets.h"
#include "tutorial/legacy/editor/StepElement.h"
#include "tutorial/legacy/editor/TargetViewPanelController.h"
#include "tutorial/legacy/editor/UITargetElement.h"

namespace FUE_OLD::FUEEditor {

void UITargetsMenu::Awake() {
    // Read at wake-up, before Open or Close can slide the menu away from its closed place.
    _closedXPos = transform().anchoredPosition().x;
    _openXPos = 0;
}

void UITargetsMenu::Open(StepElement& step) {
    _step = &step;
    Widgets::RemoveRows(_targets);
    const std::vector<std::string> paths = step.TargetPaths();
    for (const std::string& path : paths) MakeRow(path);
    KeepAddButtonLast();
    Widgets::Slide(*this, _openXPos, _fadeDuration);
}

void UITargetsMenu::Close() {
    Widgets::Slide(*this, _closedXPos, _fadeDuration);
}

void UITargetsMenu::AddTarget() {
    if (!_step) return;
    // The row comes first: if none can be made, the step gets no path without a row.
    if (!MakeRow("")) return;
    _step->AddTargetPath();
    KeepAddButtonLast();
}

void UITargetsMenu::DeleteTarget(UITargetElement& target) {
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        if (_targets[i].Get() != &target) continue;
        // Path and row go at the same index. Deleting row 1 of three moves row 2 to index 1 in
        // both lists, so later edits still reach their own path.
        if (_step) _step->DeleteTarget(static_cast<int>(i));
        _targets.erase(_targets.begin() + static_cast<std::ptrdiff_t>(i));
        Engine::Destroy(target.gameObject());
        return;
    }
}

void UITargetsMenu::UpdateTargetPaths() {
    // An empty reference is skipped but keeps its index, so the rows after it are not shifted.
    for (std::size_t i = 0; i < _targets.size(); ++i)
        if (_step && _targets[i]) _step->UpdateTargetPath(static_cast<int>(i), _targets[i]->Path());
}

UITargetElement* UITargetsMenu::MakeRow(const std::string& path) {
    UITargetElement* row =
        Widgets::MakeRow<UITargetElement>(_targetElementTemplate, _targetsContent.Get(), "target row");
    if (!row) return nullptr;
    row->_viewController = gameObject().GetComponentInChildren<TargetViewPanelController>(true);
    row->Init(path, Widgets::Call(*this, &UITargetsMenu::UpdateTargetPaths));
    _targets.emplace_back(row);
    return row;
}

void UITargetsMenu::KeepAddButtonLast() {
    if (_addTargetBtn) _addTargetBtn->transform().SetAsLastSibling();
}

}  // namespace FUE_OLD::FUEEditor
