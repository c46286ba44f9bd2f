#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace FUE_OLD::FUEEditor {

class StepElement;
class UITargetElement;

// The target paths of a step, a row each in path order, and a button that adds one. Each edit writes the
// paths into the step, which saves its tutorial. The menu slides in from the side.
class UITargetsMenu : public Engine::Component {
public:
    void Open(StepElement& step);
    void Close();
    void AddTarget();
    void DeleteTarget(UITargetElement& target);
    // Each row's text becomes the step's path at the row's position.
    void UpdateTargetPaths();

    float _fadeDuration = 0.25f;
    // The row template's name; rows are made under _targetsContent, before the add button.
    std::string _targetElementTemplate;
    Engine::Ref<Engine::GameObject> _targetsContent;
    Engine::Ref<Engine::GameObject> _addTargetBtn;
    float _closedXPos = 0;
    float _openXPos = 0;
    Engine::Ref<StepElement> _step;
    std::vector<Engine::Ref<UITargetElement>> _targets;

protected:
    void Awake() override;

private:
    // A shown row for the path, after the others; none when the template makes no row.
    UITargetElement* MakeRow(const std::string& path);
    void KeepAddButtonLast();
};

}  // namespace FUE_OLD::FUEEditor
