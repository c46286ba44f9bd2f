#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"
#include "island/BuildingInteractModifier.h"

// A walk to a building: one of its stages, drawn by weight, goes to one of the target characters, whose queue
// it replaces; its walk to a named point is sent to pointName, facing directionToLook.
class BuildingInteractGoToModifier : public BuildingInteractModifier {
public:
    static constexpr std::string_view ClassName = "BuildingInteractGoToModifier";

    void Action() override;

    std::string pointName;
    int directionToLook = 0;
    std::vector<std::string> targets;

    ENGINE_JSON_FIELDS(objectName, pointName, directionToLook, targets)

private:
    bool noTargetsLogged_ = false;
};

// A walk to a building as a record.
struct BuildingActionData {
    std::string Name;
    std::string NavigationPointName;
    int DirectionToLook = 0;
};
