#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonRecord.h"

class ActionStage;
namespace Assets::Scripts::Cutscene {
class IdleObject;
}

// A building-side source of character actions: the stages of its interaction graph, drawn by weight.
class BuildingInteractModifier : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "BuildingInteractModifier";
    static constexpr const char* kGraphFolder = "BuildingInteractScriptableObjects";

    // Init, then Action when it succeeds.
    virtual void StartInteract();
    // Reads the graph objectName into the stages and the weighted draw list; false, logged, without the
    // graph, without stages or when the weights sum to 0.
    bool Init();
    virtual void Action() {}

    std::string objectName;
    std::shared_ptr<Assets::Scripts::Cutscene::IdleObject> idleObject;
    std::vector<std::shared_ptr<ActionStage>> stages;
    // Each stage as often as its weight, in list order.
    std::vector<std::shared_ptr<ActionStage>> stagesByWeight;

    ENGINE_JSON_FIELDS(objectName)

private:
    bool noStagesLogged_ = false;
};
