#include "island/CharacterInteract.h"

#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/UIBuildingIconsContainer.h"
#include "island/UICustomizeBuildingWindow.h"
#include "ui/UIGameController.h"

void CharacterInteract::OnClick(Engine::PointerEventData& e) {
    InteractableObject3D::OnClick(e);
    if (!uiCustomizeBuilding && UIGameController::HasInstance())
        uiCustomizeBuilding = UIGameController::Instance()->GetWindow<UICustomizeBuildingWindow>();
    using State = UIBaseWindow::WindowState;
    if (uiCustomizeBuilding && (uiCustomizeBuilding->CurrentState == State::Open ||
                                uiCustomizeBuilding->CurrentState == State::OpenAnimation))
        return;
    const Locations* island = Locations::Instance();
    if (island && island->LC && island->LC->ActionManager()->IsRunning) return;
    if (!targetCharacter) return;
    targetCharacter->OnCharacterClick("lookCamera");
    OnCharacterClick();
}

void CharacterInteract::OnBreakPress(Engine::PointerEventData& e) {
    isOpened = false;
    InteractableObject3D::OnBreakPress(e);
    if (targetCharacter && UIBuildingIconsContainer::HasInstance())
        UIBuildingIconsContainer::Instance()->HidePressArrow(*this);
}
