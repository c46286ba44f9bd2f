#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace FUE_OLD::FUEEditor {

// The preview of a target path's object: a copy of it in the preview area. The editor's look-up includes
// inactive objects, which a running tutorial passes over.
class TargetViewPanelController : public Engine::Component {
public:
    void ViewTarget(const std::string& targetPath);
    void ClosePreviewPanel();
    bool IsTargetPathOkay(const std::string& path) const;

    Engine::Ref<Engine::GameObject> _targetViewRoot;
    Engine::Ref<Engine::GameObject> _selectedTarget;
};

}  // namespace FUE_OLD::FUEEditor
