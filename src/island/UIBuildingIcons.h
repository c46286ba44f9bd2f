#pragma once

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "island/UIMapAttachedElement.h"

class BuildingGameObject;
class BuildingInteract;
class CharacterInteract;

enum class BuildingIconType : std::int32_t { BuildingState = 0, WaitingForButton = 1 };

// A state icon pinned over a building; a tap on it runs the building's tap action.
class UIBuildingIconBase : public UIMapAttachedElement {
public:
    virtual BuildingIconType GetIconType() const = 0;
    // Pinned to the building's icon attach point, with no offset.
    void AttachToBuilding(BuildingGameObject& building);
    void OnIconClick();

    Engine::Ref<BuildingGameObject> _parent;
};

// The timed-build icon: its bar fills with the build timer of the building's quest, from minValue up.
class UIBuildingIconBuildingState : public UIBuildingIconBase {
public:
    BuildingIconType GetIconType() const override { return BuildingIconType::BuildingState; }
    void UpdateState() override;

    Engine::Ref<Engine::UI::Image> progressBarImage;
    float minValue = 0.05f;
};

// The icon of a build that waits for the player's button.
class UIBuildingIconWaitingForButtonState : public UIBuildingIconBase {
public:
    BuildingIconType GetIconType() const override { return BuildingIconType::WaitingForButton; }
};

// The press arrow over a held building part or character: its segments light up one by one, every
// _stageDuaration seconds, then all go dark and the cycle starts again.
class UIBuildingArrowIcon : public UIMapAttachedElement {
public:
    // Shown and pinned to the part's arrow attach point, else to the centre of its box collider; the cycle
    // restarts unless the arrow is on that part already.
    void AttachToBuildingInteract(BuildingInteract& part);
    void AttachToBuildingInteract(CharacterInteract& character);
    // Hidden, attached to nothing.
    void DetachIcon();
    void UpdateState() override;

    std::vector<Engine::Ref<Engine::GameObject>> _images;
    float _stageDuaration = 0.3f;
    float _startTime = 0;
    Engine::Ref<BuildingInteract> _buidlingInteract;
    Engine::Ref<CharacterInteract> _characterInteract;

private:
    void Pin(Engine::Transform& target, Engine::Vector3 offset);
};
