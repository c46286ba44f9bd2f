#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "story/DialogueNodes.h"
#include "story/Node.h"

class BuildingGameObject;
class UIAreaRewardPopup;

namespace Assets::Scripts::Cutscene {

// A node about the island building named BuildingName.
class BuildingBaseNode : public ActionNode {
public:
    // The building; none, logged, for a name the island lacks, and none off the island.
    BuildingGameObject* Building() const;
    // The speed-up popup for the stage's quest, with a callback that does nothing.
    void OpenSpeedUpWindow();

    std::string BuildingName;
};

// Shows the next stage of a building: at once without a build time, else on the quest's build timer with
// the animated change; a skipped scene does the same.
class BuildingProgressNode : public BuildingBaseNode {
public:
    static constexpr std::string_view ClassName = "BuildingProgressNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::BUILDING};

    void Start() override;
    void ForceFinish() override;

    int ProgressSkin = 0;
    ENGINE_JSON_FIELDS(BuildingName, ProgressSkin)

private:
    void Progress();
};

// Lets the player choose a new building's look for free; the quest's build timer starts when the window
// closes. A building the island lacks ends the node at once.
class BuildingCustomizeNode : public BuildingBaseNode {
public:
    static constexpr std::string_view ClassName = "BuildingCustomizeNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::BUILDING};

    void Start() override;
    void Finish() override;
    // The window opens anyway and its close still starts the timer.
    void ForceFinish() override;

    ENGINE_JSON_FIELDS(BuildingName)

private:
    // False without a building.
    bool Customize(bool finishOnClose);
    void StartQuestTimer();

    LifeToken _life;
};

// Celebrates a renovated area: its achievement and the reward popup with its photograph; done when the
// popup closes.
class AreaRenovateNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "AreaRenovateNode";
    static constexpr NodeGroupAttribute Group{};

    void Start() override;
    void Finish() override;
    void ForceFinish() override;

    std::string LocName;
    std::string QuestName;
    ENGINE_JSON_FIELDS(LocName, QuestName)

    Engine::Ref<UIAreaRewardPopup> popup;

private:
    void Unsubscribe();

    Engine::Subscription _completed = 0;
    LifeToken _life;
};

}  // namespace Assets::Scripts::Cutscene
