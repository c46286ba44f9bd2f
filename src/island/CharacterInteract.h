#pragma once

#include <string_view>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "island/BaseInteractableGameobject.h"

class MainCharacterAI;
class UICustomizeBuildingWindow;

// The touch target of a character: a tap makes its AI look at the camera, unless the customisation window
// is open or opening or a cut-scene runs.
class CharacterInteract : public InteractableObject3D {
public:
    static constexpr std::string_view ClassName = "CharacterInteract";

    void OnClick(Engine::PointerEventData& e) override;
    void OnPress(Engine::PointerEventData&, float) override {}
    void OnBreakPress(Engine::PointerEventData& e) override;

    Engine::Event<> OnCharacterClick;
    Engine::Ref<MainCharacterAI> targetCharacter;
    Engine::Ref<Engine::GameObject> arrowIconAttachPoint;
    bool isOpened = false;

    ENGINE_PREFAB_REFS(targetCharacter, arrowIconAttachPoint)

private:
    Engine::Ref<UICustomizeBuildingWindow> uiCustomizeBuilding;
};
