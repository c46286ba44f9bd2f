#pragma once

#include <vector>

#include "analytics/backoffice/DragonTricks_Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIPopupWindow.h"

class UIDragonTricksFrame;
class UILayoutGroupElements;

// The dragon's tricks: a carousel of six trick frames, unlocked one by one by the training counter, whose
// taps have the dragon perform them; the pointing arrow marks a newly learnt trick.
class UIDragonTricksPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIDragonTricksPopup";
    static constexpr const char* kDragon = "Dragon";
    static constexpr const char* kLookCamera = "lookCamera";
    using Action = Norvanes::Analytics::BackOfficeAnalytics::DragonTricksActionId;
    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    Engine::Ref<Engine::GameObject> Arrow;
    Engine::Ref<UILayoutGroupElements> layoutGroupElements;
    std::vector<Engine::Ref<UIDragonTricksFrame>> dragonTricksFrames;
    bool IsOtherAnimationNow = false;

    // Shows the frames locked or with their pictures by the counter, the carousel fitted to the island
    // canvas, and hides the HUD's top and bottom.
    void OpenWindow() override;
    // Closes and is destroyed once closed; the carousel goes back to its start, the dragon's AI resumes and
    // the camera lets it go.
    void CloseWindow() override;
    // Points the arrow at trick 2 to 6 and scrolls the carousel to tricks 3 to 5.
    void MoveToElement(int id);

    static void SendAction(Action action);
    // The popup's layout: the carousel of six frames between its arrows, the close button and the arrow.
    static void BuildTemplate(Engine::GameObject& root, UIDragonTricksPopup& popup);

private:
    Engine::Routine RefreshSlotsSoon();
};
