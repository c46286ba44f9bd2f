#pragma once

#include <map>
#include <string>

#include "core/helpers/MonoSingleton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "island/UIBuildingIcons.h"

class BuildingGameObject;
class BuildingInteract;
class CharacterInteract;

// The island HUD's icons over buildings and characters: at most one state icon per building, made from the
// icon templates under iconsRoot, and the one press arrow.
class UIBuildingIconsContainer : public MonoSingleton<UIBuildingIconsContainer> {
public:
    static constexpr const char* kClassName = "UIBuildingIconsContainer";
    static constexpr const char* kBuildingStateIcon = "UIBuildingIconBuildingState";
    static constexpr const char* kWaitingForButtonIcon = "UIBuildingIconWaitingForButtonState";

    // The HUD's container over the whole canvas, with its icon templates and the press arrow of three
    // segments; the HUD keeps it as iconsContainer.
    static void BuildHudPart(Engine::Transform& canvas);

    // A new icon of the type, unless the building has one of that type already; one of another type is
    // replaced and destroyed.
    void AddBuildingIcon(BuildingGameObject& building, BuildingIconType type);
    // Destroys the building's icon, if it has one.
    void RemoveBuildingIcon(BuildingGameObject& building);
    // An icon from the type's template under iconsRoot, projected into the container's rect; none (logged)
    // when the type has no template.
    UIBuildingIconBase* CreateBuildingIcon(BuildingIconType type);
    void DestoryBuildingIcon(UIBuildingIconBase& icon);
    // Hides and shows iconsRoot, so that its layout is made again.
    void MakeDirtyIconsRoot();
    // The building's state icon; none when it has none.
    UIBuildingIconBase* GetBuildingIcon(const BuildingGameObject& building) const;

    void ShowPressArrow(BuildingInteract& part);
    void ShowPressArrow(CharacterInteract& character);
    // Whatever the arrow is pinned to.
    void HidePressArrow(BuildingInteract& part);
    void HidePressArrow(CharacterInteract& character);

    // Template names.
    std::string buildingStatePrefab;
    std::string waitingForButtonStatePrefab;
    Engine::Ref<Engine::GameObject> iconsRoot;
    Engine::Ref<UIBuildingArrowIcon> buildingArrowIcon;

private:
    const std::string& PrefabOf(BuildingIconType type) const {
        return type == BuildingIconType::BuildingState ? buildingStatePrefab : waitingForButtonStatePrefab;
    }
    void HideArrow();

    std::map<std::string, Engine::Ref<UIBuildingIconBase>> _icons;
};
