#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "story/DialogueNodes.h"
#include "story/Node.h"

class UIQuestNotificationController;

namespace Assets::Scripts::Quests {
class Quest;
}

namespace Assets::Scripts::Cutscene {

// Replaces the running cut-scene with another graph, played for a plain quest; a graph that cannot be read
// leaves the queue as it is.
class AddQuesNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "AddQuesNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::QUESTS};

    void Start() override;

    std::string questName;
    ENGINE_JSON_FIELDS(questName)
};

// Announces new tasks: the journal button's "!" badge, then one flying card per quest; done when the last
// card has flown, or at once while the journal's current card is the content's last quest. Quests already
// Complete are left out, and with every quest left out it announces nothing. Skipped while its
// cards fly, it is done and their end calls nothing; skipped before its turn, it announces them still.
class AddQuestNotificationNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "AddQuestNotificationNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::QUESTS};
    enum class AnimationType : std::int32_t { Left = 0, Right = 1 };

    void Start() override;
    void Finish() override;
    void ForceFinish() override;

    std::vector<std::string> questNames{""};
    // The editor's; the cards take their look and timing from the HUD.
    std::string newQuestName;
    float duration = 2;
    AnimationType animationType = AnimationType::Left;
    ENGINE_JSON_FIELDS(questNames, newQuestName, duration, animationType)

    Engine::Ref<UIQuestNotificationController> notController;

private:
    // Guards the callback of its cards: a skip while they fly replaces it, so that their end calls nothing.
    LifeToken _batch;
};

// Completes a quest by id, or reports it as available.
class ChangeQuestStatusNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "ChangeQuestStatusNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::QUESTS};
    enum class QuestStatus : std::int32_t { Available = 0, Completed = 1 };

    void Start() override;

    std::string _questName;
    QuestStatus _status = QuestStatus::Available;
    ENGINE_JSON_FIELDS(_questName, _status)
};

// Completes the quest of the journal's current task card; an additional quest's node only closes the run.
class CompleteQuestNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "CompleteQuestNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::QUESTS};

    void Start() override;

    bool isAdditionalQuest = false;
    ENGINE_JSON_FIELDS(isAdditionalQuest)
};

// Records the latest quest the content offers.
class LatestAvailableQuestNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "LatestAvailableQuestNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::QUESTS};

    void Start() override;

    std::string QuestID;
    ENGINE_JSON_FIELDS(QuestID)
};

// A character's skin called for by a finished quest.
struct SkinQuestData {
    std::string characterName;
    std::string skinName;
    std::string questId;
    ENGINE_JSON_FIELDS(characterName, skinName, questId)
};

// Gives characters the skins their finished quests call for, also when skipped.
class SetSkinByQuestNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "SetSkinByQuestNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::QUESTS};

    void Start() override;
    void ForceFinish() override;

    std::vector<SkinQuestData> skinDatas;
    ENGINE_JSON_FIELDS(skinDatas)
};

// The quest is offered (Available or Building) on the current day.
class AvaliableQuestConditionNode : public ConditionNode {
public:
    static constexpr std::string_view ClassName = "AvaliableQuestConditionNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::QUESTS};

    void Update() override;

    std::string NextQuestName;
    ENGINE_JSON_FIELDS(NextQuestName)
};

enum class CompareType : std::int32_t { Greater = 0, Equal = 1, Less = 2 };

// The player's bubble level compares with LevelCount; another comparison keeps the state.
class BubbleLevelConditionNode : public ConditionNode {
public:
    static constexpr std::string_view ClassName = "BubbleLevelConditionNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::QUESTS};

    void Update() override;

    std::int32_t LevelCount = 0;
    CompareType _CompareType = CompareType::Greater;
    ENGINE_JSON_FIELDS(LevelCount, _CompareType)
};

// The quest's completion matches isComplete; a quest the story lacks satisfies it.
class CompleteQuestConditionNode : public ConditionNode {
public:
    static constexpr std::string_view ClassName = "CompleteQuestConditionNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::QUESTS};

    void Update() override;

    std::string QuestName;
    bool isComplete = true;
    ENGINE_JSON_FIELDS(QuestName, isComplete)

    bool res = false;
    Quests::Quest* quest = nullptr;
};

}  // namespace Assets::Scripts::Cutscene
