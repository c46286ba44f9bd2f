#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/UIPopupWindow.h"

// One level of the siege's map: its active mark and the path piece leading to it.
class UISiegeMapCheckpoint : public Engine::Component {
public:
    void ActivateCheckpoint(bool state) {
        if (_activeCheckpoint) _activeCheckpoint->SetActive(state);
        if (_pathPiece) _pathPiece->SetActive(state);
    }
    bool IsActive() const { return _activeCheckpoint && _activeCheckpoint->activeSelf(); }

    Engine::Ref<Engine::GameObject> _activeCheckpoint;
    Engine::Ref<Engine::GameObject> _pathPiece;
};

// The siege's map window: a checkpoint per siege level, in playing order.
class UIEventSiegePopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIEventSiegePopup";
    static constexpr int kCheckpoints = 5;

    const std::vector<Engine::Ref<UISiegeMapCheckpoint>>& GetCheckpoints() const { return _checkpoints; }

    std::vector<Engine::Ref<UISiegeMapCheckpoint>> _checkpoints;
};
