#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace FUE_OLD::FUEEditor {

class TargetViewPanelController;

// One target path of the targets menu, marked found or not found, with a preview of its object.
class UITargetElement : public Engine::Component {
public:
    // Fills the field, tests a path that is not empty, and keeps the callback of the end of an edit.
    void Init(const std::string& targetPath, std::function<void()> targetPathWasChangedCallback);
    const std::string& Path() const;
    void CheckTargetPath();
    void ViewTarget();
    // The end of editing the field: the path is tested, then the callback runs.
    void TargetPathUpdate();

    Engine::Ref<Engine::UI::InputField> _targetPathInput;
    Engine::Ref<TargetViewPanelController> _viewController;
    Engine::Ref<Engine::UI::Text> _targetStatusLabel;
    Engine::Ref<Engine::UI::Image> _targetStatusImage;
    Engine::Color _targetNotFoundColor{0.80f, 0.25f, 0.22f, 1};
    Engine::Color _targetFoundColor{0.25f, 0.68f, 0.35f, 1};
    std::function<void()> _targetPathWasChangedAction;
};

}  // namespace FUE_OLD::FUEEditor
