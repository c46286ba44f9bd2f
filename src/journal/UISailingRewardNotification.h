#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"

class DrakkarPacksController;
class StorageController;

// The island marker over the drakkar that shows while a drakkar waits to be met and leads to the meeting.
// From its first Init a check every second shows it once the voyage has ended (and then stops), or hides
// it; afterwards the sailing subtab opens and closes it. Shown and hidden are its alpha, 1 or 0.
class UISailingRewardNotification : public Engine::Component {
public:
    static constexpr const char* kShip = "L2_Drakkar";
    static constexpr float kCheckSeconds = 1;

    // The marker filling `canvas`, which is its CanvasRect: hidden, with its Meet button.
    static UISailingRewardNotification* Build(Engine::Transform& canvas);

    // Once per marker: takes the controllers and starts the check.
    void Init();
    void Open();
    void Close();
    // Stops the check, then closes.
    void ForcedClose();
    // Stops the check; the marker stays as it is.
    void StopCheck();
    // Places UI_Element over WorldObject as the island camera sees it; nothing without that camera.
    void PinToPosition();
    void OnButtonClick_MeetDrakkar();
    bool IsShown() const { return _canvasGroup && _canvasGroup->alpha() >= 1; }

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    // The ship, looked up by name when not set.
    Engine::Ref<Engine::GameObject> WorldObject;
    Engine::Ref<Engine::GameObject> CanvasRect;
    Engine::Ref<Engine::GameObject> UI_Element;

protected:
    void LateUpdate() override { PinToPosition(); }

private:
    Engine::Routine CheckTimer();

    Engine::RoutineHandle _checkTimer;
    bool _isWasInited = false;
    StorageController* _storageController = nullptr;
    DrakkarPacksController* _drakkarPacksController = nullptr;
};
