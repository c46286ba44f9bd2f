/*
 * Turns a tap on a character into a look at the camera and then tells the OnCharacterClick
 * listeners. The base class handles each tap first, even one that is then ignored.
 */
#include "island/CharacterInteract.h"

#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/UIBuildingIconsContainer.h"
#include "island/UICustomizeBuildingWindow.h"
#include "ui/UIGameController.h"

void CharacterInteract::OnClick(Engine::PointerEventData& e) {
    InteractableObject3D::OnClick(e);
    // Looked up on the first tap that finds the UI and then kept; while there is no window, it
    // blocks nothing.
    if (!uiCustomizeBuilding && UIGameController::HasInstance())
        uiCustomizeBuilding = UIGameController::Instance()->GetWindow<UICustomizeBuildingWindow>();
    using State = UIBaseWindow::WindowState;
    if (uiCustomizeBuilding && (uiCustomizeBuilding->CurrentState == State::Open ||
                                uiCustomizeBuilding->CurrentState == State::OpenAnimation))
        return;
    if (Locations::CutSceneRuns()) return;
    if (!targetCharacter) return;
    targetCharacter->OnCharacterClick("lookCamera");
    OnCharacterClick();
}

void CharacterInteract::OnBreakPress(Engine::PointerEventData& e) {
    // Cleared even without a target; only hiding the arrow needs one.
    isOpened = false;
    InteractableObject3D::OnBreakPress(e);
    if (targetCharacter && UIBuildingIconsContainer::HasInstance())
        UIBuildingIconsContainer::Instance()->HidePressArrow(*this);
}
