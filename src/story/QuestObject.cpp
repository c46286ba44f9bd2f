/*
 * Turns quest and idle graph documents into graph objects, builds run-time stages from those
 * objects, and writes them back as JSON. RegisterGraphAssets hands the asset reader one function
 * per graph type; each goes through ReadGraph, which calls ReadStage or ReadIdle per entry, and
 * these use ReadNodes to make the nodes through NodeRegistry. One broken element fails the whole
 * graph, with an error text put together on the way up. The graphs keep owning their nodes, and
 * SetActions passes those same nodes to a stage, so stages made from one entry share node state.
 * FindGraph is the lookup by folder and name.
 */
#include "story/QuestObject.h"

#include <exception>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "story/ActionStage.h"
#include "story/AnimationNode.h"
#include "story/BubbleNodes.h"
#include "story/BuildingNodes.h"
#include "story/ChapterRewardNode.h"
#include "story/CharacterNodes.h"
#include "story/DialogueNodes.h"
#include "story/FeatureNodes.h"
#include "story/FlowNodes.h"
#include "story/GoToNodes.h"
#include "story/NodeRegistry.h"
#include "story/QuestNodes.h"
#include "story/SceneNodes.h"
#include "story/TrackQuestCompletedNode.h"
#include "story/UnlockNodes.h"

namespace Assets::Scripts::Cutscene {

namespace {

using Engine::Json;

// The plain fields of a quest stage, used for both reading and writing. The "action" list is
// handled apart because its elements are of many classes and go through NodeRegistry. WriteGraph
// fills this struct by position, so the member order matters there.
struct StageFields {
    std::string name;
    bool enable = true;
    std::string stageName = "stage";
    ENGINE_JSON_FIELDS(name, enable, stageName)
};

// The same for an idle entry, again filled by position in WriteGraph; "condition" and "action" are
// handled apart.
struct IdleFields {
    std::string name;
    std::string stageName = "idle";
    int weight = 1;
    ENGINE_JSON_FIELDS(name, stageName, weight)
};

// The list `key` of `entry` (absent or null: empty), each element none or a node of kind T. False with
// `error` naming the element ("action 5: ...") when one is not.
template <class T>
bool ReadNodes(const Json& entry, const char* key, std::vector<std::shared_ptr<T>>& nodes,
               std::string& error) {
    const auto list = entry.find(key);
    // Success with `nodes` left as it was, so an entry without the list is valid and gets no
    // nodes.
    if (list == entry.end() || list->is_null()) return true;
    if (!list->is_array()) {
        error = std::string(key) + " is not a list";
        return false;
    }
    nodes.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& element = (*list)[i];
        // A null keeps its place as an empty pointer, so later elements keep their positions and
        // WriteNodes can put the null back.
        if (element.is_null()) {
            nodes.emplace_back();
            continue;
        }
        std::string problem;
        // T limits what the element may be: a condition list asks for ConditionNode, an action
        // list for ActionNode.
        auto node = NodeRegistry::Make<T>(element, problem);
        if (!node) {
            // The index counts from 0 and the message from 1, nulls included: in [null, broken]
            // under "action" the second element is reported as "action 2: ...".
            error = std::string(key) + " " + std::to_string(i + 1) + ": " + problem;
            return false;
        }
        nodes.push_back(std::move(node));
    }
    return true;
}

// Reads the fields F of an entry whose "$type" must be the class `className`.
template <class F>
bool ReadEntry(const Json& entry, std::string_view className, F& fields, std::string& error) {
    // The error texts here carry no place, because ReadGraph puts "stage N, " in front of them.
    if (!entry.is_object()) {
        error = "is not an object";
        return false;
    }
    const auto type = entry.find("$type");
    // The tests run in this order because get_ref needs a value that is known to be a string. The
    // comparison is exact, case included.
    if (type == entry.end() || !type->is_string() || type->get_ref<const std::string&>() != className) {
        error = "is not an " + std::string(className);
        return false;
    }
    // The fields are read into a separate object, so the caller's `fields` change only when the
    // whole read succeeds.
    auto read = Engine::FromJson<F>(entry, &error);
    if (!read) return false;
    fields = std::move(*read);
    return true;
}

// Builds a stage entry or returns null with `error` set. A stage whose node list breaks halfway is
// dropped with the nodes already read, so no half-filled entry reaches the graph.
std::shared_ptr<ActionStageNode> ReadStage(const Json& entry, std::string& error) {
    StageFields fields;
    if (!ReadEntry(entry, ActionStageNode::ClassName, fields, error)) return nullptr;
    auto stage = std::make_shared<ActionStageNode>();
    stage->name = fields.name;
    stage->enable = fields.enable;
    stage->stageName = fields.stageName;
    if (!ReadNodes(entry, "action", stage->action, error)) return nullptr;
    return stage;
}

// Like ReadStage, with a weight and two node lists. Conditions are read first, so when both lists
// are broken the error names the condition.
std::shared_ptr<ActionIdleNode> ReadIdle(const Json& entry, std::string& error) {
    IdleFields fields;
    if (!ReadEntry(entry, ActionIdleNode::ClassName, fields, error)) return nullptr;
    auto idle = std::make_shared<ActionIdleNode>();
    idle->name = fields.name;
    idle->stageName = fields.stageName;
    idle->weight = fields.weight;
    if (!ReadNodes(entry, "condition", idle->condition, error)) return nullptr;
    if (!ReadNodes(entry, "action", idle->action, error)) return nullptr;
    return idle;
}

// A graph G whose "stage" list holds entries made by `read`; none, with `error` naming the place ("stage 2,
// action 5: ..."), when anything in it is broken.
template <class G, class Read>
std::shared_ptr<Engine::SettingsAsset> ReadGraph(const Json& doc, std::string& error, Read read) {
    auto graph = std::make_shared<G>();
    const auto list = doc.find("stage");
    // A document without stages is a valid, empty graph, not an error.
    if (list == doc.end() || list->is_null()) return graph;
    if (!list->is_array()) {
        error = "stage is not a list";
        return nullptr;
    }
    graph->stage.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& element = (*list)[i];
        // Null entries stay as empty pointers, which is why each loop over `stage` tests the entry
        // before using it.
        if (element.is_null()) {
            graph->stage.emplace_back();
            continue;
        }
        std::string problem;
        auto entry = read(element, problem);
        if (!entry) {
            // Joins the place to the inner error: for the element at index 1 with the problem
            // "action 5: x" the result is "stage 2, action 5: x".
            error = "stage " + std::to_string(i + 1) + ", " + problem;
            return nullptr;
        }
        graph->stage.push_back(std::move(entry));
    }
    return graph;
}

// The counterpart of ReadNodes: an empty pointer becomes a JSON null, so the list has the same
// length and order when read again.
template <class T>
Json WriteNodes(const std::vector<std::shared_ptr<T>>& nodes) {
    Json list = Json::array();
    for (const auto& node : nodes) list.push_back(node ? NodeRegistry::Write(*node) : Json(nullptr));
    return list;
}

// Builds the outer document for both graph kinds; `write` makes the JSON of one entry, and empty
// entries become nulls. "$type" gets the TypeName under which RegisterGraphAssets registers the
// reader.
template <class G, class WriteEntry>
Json WriteEntries(const G& graph, WriteEntry write) {
    Json doc = Json::object();
    doc["$type"] = G::TypeName;
    // A reference into `doc`, so the entries pushed below land in the returned document.
    Json& list = doc["stage"] = Json::array();
    for (const auto& entry : graph.stage) list.push_back(entry ? write(*entry) : Json(nullptr));
    return doc;
}

// The label that tells where a stage came from: graph "intro" with entry "start" gives "graph
// intro, stage start".
std::string OriginOf(const Engine::Asset& graph, const std::string& stageName) {
    return "graph " + graph.Name() + ", stage " + stageName;
}

}  // namespace

// Queues the graph's own nodes, not clones. Calling this again for the same entry sets those nodes
// back to Waiting and points them at the newer stage.
void ActionStageNode::SetActions(ActionStage& stage) {
    for (const auto& node : action) {
        if (!node) continue;
        node->CurrentState = ActionNode::State::Waiting;
        stage.ActionQueue.push_back(node);
        // weak_from_this gives an empty pointer unless a shared_ptr already owns the stage, so
        // callers create it with make_shared before calling. Being weak, the link does not keep
        // the stage alive.
        node->ParentStage = stage.weak_from_this();
    }
}

// Conditions and actions go to separate lists of the stage, and both kinds get the link to it. As
// with quest stages, the nodes are the graph's own and the stage must already be owned by a
// shared_ptr.
void ActionIdleNode::SetActions(ActionStage& stage) {
    for (const auto& node : condition) {
        if (!node) continue;
        stage.Conditions.push_back(node);
        node->ParentStage = stage.weak_from_this();
    }
    for (const auto& node : action) {
        if (!node) continue;
        stage.ActionQueue.push_back(node);
        node->ParentStage = stage.weak_from_this();
    }
}

void QuestObject::GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) {
    for (const auto& entry : stage) {
        // Skipped entries leave no gap: with A enabled, B disabled and C enabled, two stages are
        // appended, so a position in the result need not match one in `stage`.
        if (!entry || !entry->enable) continue;
        auto made = std::make_shared<ActionStage>();
        made->Origin = OriginOf(*this, entry->stageName);
        entry->SetActions(*made);
        stages.push_back(std::move(made));
    }
}

// Searches in list order and stops at the first match, so a later entry with the same stageName
// cannot be reached by name. Each call makes a new stage around the same nodes.
std::shared_ptr<ActionStage> QuestObject::GetStageByName(const std::string& stageName) {
    for (const auto& entry : stage) {
        if (!entry || entry->stageName != stageName) continue;
        auto made = std::make_shared<ActionStage>();
        made->Origin = OriginOf(*this, stageName);
        entry->SetActions(*made);
        made->Name = entry->stageName;
        return made;
    }
    Engine::Debug::LogError("Graph " + Name() + " has no stage " + stageName);
    return nullptr;
}

// Idle entries have no enable flag, so each non-empty one yields a stage. The weight is passed on
// as read, without a range check here.
void IdleObject::GetActionStages(std::vector<std::shared_ptr<ActionStage>>& stages) {
    for (const auto& entry : stage) {
        if (!entry) continue;
        auto made = std::make_shared<ActionStage>();
        made->Origin = OriginOf(*this, entry->stageName);
        entry->SetActions(*made);
        made->Weight = entry->weight;
        made->Name = entry->stageName;
        stages.push_back(std::move(made));
    }
}

std::shared_ptr<ActionStage> IdleObject::GetStageByName(const std::string& stageName) {
    for (const auto& entry : stage) {
        // An exact comparison; empty entries are skipped before their name is read.
        if (!entry || entry->stageName != stageName) continue;
        auto made = std::make_shared<ActionStage>();
        made->Origin = OriginOf(*this, stageName);
        entry->SetActions(*made);
        made->Name = entry->stageName;
        // The weight is set here too, so a stage fetched by name carries the same weight as one
        // from GetActionStages.
        made->Weight = entry->weight;
        return made;
    }
    Engine::Debug::LogError("Graph " + Name() + " has no stage " + stageName);
    return nullptr;
}

std::shared_ptr<IStagesContainer> FindGraph(const std::string& folder, const std::string& name) {
    ::AssetBundlesLoader* loader = Core::HasInstance() ? Core::Instance()->AssetBundlesLoader() : nullptr;
    // No loader or an empty name gives null without a log line; only a failed load is logged.
    if (!loader || name.empty()) return nullptr;
    // Load failures arrive as exceptions. They end here as a log line and a null result, so
    // callers have one case to test.
    try {
        return loader->GetActionAsset<IStagesContainer>(folder, name);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
        return nullptr;
    }
}

void RegisterGraphAssets() {
    // The initialiser of a function-local static runs once, even with several threads calling, so
    // repeated calls register nothing twice.
    static const bool registered = [] {
        // From here on a document of this type is read by ReadGraph with ReadStage; a null result
        // with `error` set reports a broken document.
        Engine::AssetTypes::Register(std::string(QuestObject::TypeName),
                                     [](const Json& doc, std::string& error) {
                                         return ReadGraph<QuestObject>(doc, error, ReadStage);
                                     });
        Engine::AssetTypes::Register(
            std::string(IdleObject::TypeName),
            [](const Json& doc, std::string& error) { return ReadGraph<IdleObject>(doc, error, ReadIdle); });
        // The node classes that ReadNodes can make and WriteNodes can write. Actions and
        // conditions share this one registry, so a new node class of either kind is added to this
        // list.
        NodeRegistry::Register<TrackQuestCompletedNode>();
        NodeRegistry::Register<GoToNode>();
        NodeRegistry::Register<GoToAndDeleteNode>();
        NodeRegistry::Register<GoToNamedPointNode>();
        NodeRegistry::Register<GoToRandomNamedPointNode>();
        NodeRegistry::Register<GoToRandomPointNode>();
        NodeRegistry::Register<AnimationNode>();
        NodeRegistry::Register<BoolAnimationNode>();
        NodeRegistry::Register<AddCharacterNode>();
        NodeRegistry::Register<RemoveCharacterNode>();
        NodeRegistry::Register<SetCharacterPosImmidiatlyNode>();
        NodeRegistry::Register<SetDirectionNode>();
        NodeRegistry::Register<IdleAnimationsNode>();
        NodeRegistry::Register<IdleEnableNode>();
        NodeRegistry::Register<CharacterChangeSkinNode>();
        NodeRegistry::Register<AddQuesNode>();
        NodeRegistry::Register<AddQuestNotificationNode>();
        NodeRegistry::Register<ChangeQuestStatusNode>();
        NodeRegistry::Register<CompleteQuestNode>();
        NodeRegistry::Register<LatestAvailableQuestNode>();
        NodeRegistry::Register<SetSkinByQuestNode>();
        NodeRegistry::Register<AvaliableQuestConditionNode>();
        NodeRegistry::Register<BubbleLevelConditionNode>();
        NodeRegistry::Register<CompleteQuestConditionNode>();
        NodeRegistry::Register<ShowCutSceneNode>();
        NodeRegistry::Register<HideCutSceneNode>();
        NodeRegistry::Register<ShowTextNode>();
        NodeRegistry::Register<HideTextNode>();
        NodeRegistry::Register<ChangeDialogueSpriteNode>();
        NodeRegistry::Register<DialogueAnimationNode>();
        NodeRegistry::Register<DialogueZoomNode>();
        NodeRegistry::Register<SetUserStringNode>();
        NodeRegistry::Register<PauseNode>();
        NodeRegistry::Register<ShowBubbleTextNode>();
        NodeRegistry::Register<ShowRandomBubbleTextNode>();
        NodeRegistry::Register<RandomBubbleMotivationTextNode>();
        NodeRegistry::Register<AddActionStageNode>();
        NodeRegistry::Register<CameraNode>();
        NodeRegistry::Register<CameraZoomNode>();
        NodeRegistry::Register<DoScreenShakeNode>();
        NodeRegistry::Register<BlackoutScreenNode>();
        NodeRegistry::Register<HideBlackoutScreenNode>();
        NodeRegistry::Register<CaptureScreenShotNode>();
        NodeRegistry::Register<PlaySoundNode>();
        NodeRegistry::Register<PlayIntroVideoNode>();
        NodeRegistry::Register<StartPlayRainNode>();
        NodeRegistry::Register<StopPlayRainNode>();
        NodeRegistry::Register<KrakenAnimationNode>();
        NodeRegistry::Register<LocationAnimationNode>();
        NodeRegistry::Register<LocationChangeStateNode>();
        NodeRegistry::Register<DragonBornNode>();
        NodeRegistry::Register<BuildingProgressNode>();
        NodeRegistry::Register<BuildingCustomizeNode>();
        NodeRegistry::Register<AreaRenovateNode>();
        NodeRegistry::Register<AnimatorBoolNode>();
        NodeRegistry::Register<CharacterOnSceneConditionNode>();
        NodeRegistry::Register<CharacterSkinConditionNode>();
        NodeRegistry::Register<BuildingCompliteNode>();
        NodeRegistry::Register<BuildingCurrentSkinNode>();
        NodeRegistry::Register<ShowFueNode>();
        NodeRegistry::Register<HideFueNode>();
        NodeRegistry::Register<CheckTutorialV2EndNode>();
        NodeRegistry::Register<TutorSecAnalyticsNode>();
        NodeRegistry::Register<OpenJournalNode>();
        NodeRegistry::Register<ShowDailyBonusPopupNode>();
        NodeRegistry::Register<ShowSpeedupPopupNode>();
        NodeRegistry::Register<StartBubbleLevelNode>();
        NodeRegistry::Register<MagicChestNode>();
        NodeRegistry::Register<GetFindThePigRewardNode>();
        NodeRegistry::Register<DragonTrainingWindowNode>();
        NodeRegistry::Register<CanWatchADNode>();
        NodeRegistry::Register<ShowSailingRewardNode>();
        NodeRegistry::Register<UnlockAchievementNode>();
        NodeRegistry::Register<UnlockAssaultOnTheVillageNode>();
        NodeRegistry::Register<UnlockDragonTrainingNode>();
        NodeRegistry::Register<UnlockDrakkarTabNode>();
        NodeRegistry::Register<
            Norvanes::Journal::Enchancements::Sailing::CompleteDrakkarConditionQuestNode>();
        NodeRegistry::Register<UnlockFindThePigNode>();
        NodeRegistry::Register<UnlockMarketNode>();
        NodeRegistry::Register<UnlockSendingDrakkarsNode>();
        NodeRegistry::Register<UnlockSubordinatesNode>();
        NodeRegistry::Register<ObjectUnlockedNode>();
        NodeRegistry::Register<ChapterRewardNode>();
        return true;
    }();
    (void)registered;
}

// Writes a form that ReadStage accepts: the plain fields from StageFields, then the type name and
// the node list under the key it looks for.
Json WriteGraph(const QuestObject& graph) {
    return WriteEntries(graph, [](const ActionStageNode& entry) {
        Json json = Engine::ToJson(StageFields{entry.name, entry.enable, entry.stageName});
        // "$type" is not among the StageFields, yet ReadEntry rejects an entry without it, so it
        // is added by hand.
        json["$type"] = ActionStageNode::ClassName;
        json["action"] = WriteNodes(entry.action);
        return json;
    });
}

// The idle counterpart, matching ReadIdle. Both node lists are written even when empty, and an
// empty list reads back as no nodes.
Json WriteGraph(const IdleObject& graph) {
    return WriteEntries(graph, [](const ActionIdleNode& entry) {
        Json json = Engine::ToJson(IdleFields{entry.name, entry.stageName, entry.weight});
        json["$type"] = ActionIdleNode::ClassName;
        json["condition"] = WriteNodes(entry.condition);
        json["action"] = WriteNodes(entry.action);
        return json;
    });
}

}  // namespace Assets::Scripts::Cutscene
