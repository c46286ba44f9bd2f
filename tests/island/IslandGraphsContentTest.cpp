/*
 * Checks the shipped island content against the running game, reading file names from the source
 * tree and looking up what the graphs refer to. The fixture reaches the island and places the
 * story characters that are not there yet, because animations and skins are looked up on the live
 * characters. One test covers the idle and building graphs, one lets the characters live for 3600
 * steps and then taps a building, and one covers the quest graphs and the graphs that quests name.
 * File names come from the disk, while the graphs are loaded through FindGraph, so a file that is
 * there but does not load as the expected kind is reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/AssetBundlesLoader.h"
#include "core/localization/Language.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "island/BuildingGameObject.h"
#include "island/BuildingInteract.h"
#include "island/BuildingInteractGoToModifier.h"
#include "island/CharacterAnimatorController.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "island/PathfinderManager.h"
#include "story/ActionManager.h"
#include "story/ActionStage.h"
#include "story/AnimationNode.h"
#include "story/BubbleNodes.h"
#include "story/Chapter.h"
#include "story/CharacterNodes.h"
#include "story/DialogueNodes.h"
#include "story/GoToNodes.h"
#include "story/QuestNodes.h"
#include "story/QuestObject.h"
#include "support/BackgroundLife.h"
#include "support/IslandFixture.h"

namespace {

// Start-up funnel steps sent before the login are lost with this line; no login happens here.
constexpr std::string_view kBackOfficeNotOpen =
    "before sending an event, you need to call the method \"AppOpen\"";

namespace fs = std::filesystem;
using namespace Assets::Scripts::Cutscene;

// The macro must expand to a string literal, since it is joined to the rest of the path by literal
// concatenation. The folders are listed at run time, so a new file in them is covered without a
// change here.
const fs::path kSettings = NORVANES_SOURCE_DIR "/content/bundles/settings/Assets/SettingsBundles";
const fs::path kCharacters =
    NORVANES_SOURCE_DIR "/content/bundles/characters/Assets/Prefabs/ResBundles/Characters";

// Gives each entry's name without its last extension, in whatever order the directory yields. A
// missing folder throws filesystem_error, so it cannot pass for an empty one.
std::vector<std::string> Stems(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(folder)) names.push_back(file.path().stem().string());
    return names;
}

// The story's characters: the shipped templates but the passers' and birds'.
std::vector<std::string> StoryCharacters() {
    // The list is what remains of the folder once the background kinds are taken out. A new
    // template that is not one of those kinds therefore counts as a story character, and the tests
    // hold it to the same rules.
    const std::set<std::string> background = TestSupport::BackgroundKinds();
    std::vector<std::string> names;
    for (const std::string& name : Stems(kCharacters))
        if (!background.contains(name)) names.push_back(name);
    return names;
}

// Whether the graph is one of the passers' or birds' (named after their kind).
bool IsBackgroundGraph(const std::string& graph) {
    // With position 0, rfind can match only at the start, so this is a prefix test: a graph that
    // merely contains a kind further on does not count.
    for (const std::string& kind : TestSupport::BackgroundKinds())
        if (graph.rfind(kind, 0) == 0) return true;
    return false;
}

// The shipped island with every story character on it.
class IslandGraphsContentTest : public IslandFixture {
protected:
    // A failed ASSERT leaves only the function it stands in, so both calls are wrapped. Without
    // that, characters would be created on an island that was never reached.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        // The hero is there since the opening; placing him again would leave his AI paused for a cut-scene.
        float x = 0;
        // x grows only when a character is created, so the newcomers stand at 0, 1, 2 and so on,
        // with no gap for one already present.
        for (const std::string& name : StoryCharacters())
            if (!Model().GetCharacterByName(name))
                Model().CreateCharacterInScene(name, {x++, 0, 0}, {}, true, "idle");
    }
    LocationController& Model() { return *Locations::Instance()->LC; }
    // Null also when the graph exists but is not an IdleObject, because dynamic_pointer_cast
    // yields null for another type.
    std::shared_ptr<IdleObject> Graph(const char* folder, const std::string& name) {
        return std::dynamic_pointer_cast<IdleObject>(FindGraph(folder, name));
    }
    // Every point and animation the graph's nodes name, checked against the zone and the characters.
    void CheckNodes(const IdleObject& graph, const std::vector<std::string>& characters) {
        // The characters passed in must already be on the island, as their animators are read
        // below without a null check. A failed ASSERT ends only this helper, so the calling test
        // goes on to its next graph with the failure recorded.
        ASSERT_FALSE(graph.stage.empty());
        for (const auto& entry : graph.stage) {
            ASSERT_NE(entry, nullptr);
            EXPECT_GT(entry->weight, 0) << entry->stageName;
            ASSERT_FALSE(entry->action.empty()) << entry->stageName;
            for (const auto& node : entry->action) {
                SCOPED_TRACE(entry->stageName + " " + node->ClassName());
                // The walking nodes keep their points in different fields, and these are gathered
                // into one list. For a node that does not walk, the list stays empty and nothing
                // is looked up.
                std::vector<std::string> points;
                if (auto* walk = dynamic_cast<GoToNamedPointNode*>(node.get())) points = {walk->pointName};
                if (auto* walk = dynamic_cast<GoToNode*>(node.get())) points = {walk->PointName};
                if (auto* walk = dynamic_cast<GoToRandomNamedPointNode*>(node.get())) {
                    points = walk->points;
                    // The two lists must be equally long, one direction for each point.
                    EXPECT_EQ(walk->directions.size(), walk->points.size());
                    EXPECT_GT(walk->Speed, 0);
                }
                for (const std::string& point : points)
                    EXPECT_TRUE(
                        PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Quests, point))
                        << point;
                // The animation is checked against the caller's characters, not against a name in
                // the node. With several of them, each must have it as an animator parameter.
                if (auto* animation = dynamic_cast<AnimationNode*>(node.get()))
                    for (const std::string& name : characters) {
                        const auto* animator = Model().GetCharacterByName(name)->AnimController->Animator();
                        bool known = false;
                        for (const auto& parameter : animator->parameters())
                            known = known || parameter.name == animation->Animation;
                        EXPECT_TRUE(known) << name << " has no animation " << animation->Animation;
                    }
            }
        }
    }
};

TEST_F(IslandGraphsContentTest, EveryShippedGraphNamesShippedCharactersPointsAndAnimations) {
    const std::vector<std::string> characters = StoryCharacters();
    // The loops below run over this list, and an empty one would let several of them pass with
    // nothing checked.
    ASSERT_EQ(characters.size(), 4u);
    const std::set<std::string> shipped(characters.begin(), characters.end());

    // The idle graphs, each for the character its name starts with.
    const auto idles = Stems(kSettings / MainCharacterAI::kGraphFolder);
    for (const std::string& name : idles) {
        if (IsBackgroundGraph(name)) continue;  // checked with the passer tables
        SCOPED_TRACE(name);
        const auto graph = Graph(MainCharacterAI::kGraphFolder, name);
        ASSERT_NE(graph, nullptr) << "read whole";
        // Exactly one entry is expected. None means that the graph's name starts with no story
        // character; two would mean that one character's name begins another's, so that the prefix
        // no longer tells whose graph it is.
        std::vector<std::string> owner;
        for (const std::string& character : characters)
            if (name.rfind(character, 0) == 0) owner.push_back(character);
        ASSERT_EQ(owner.size(), 1u) << "made for one shipped character";
        CheckNodes(*graph, owner);
    }
    // Each character idles in every chapter of locations 1 and 2; the hero also starts the game and comes
    // back from a won or a lost level in each.
    ASSERT_EQ(Model().QuestSystem().Chapters.size(), 2u);
    // Graph names are put together from the chapter's Id, so changing an Id without its files
    // fails here. Two chapters and four characters make eight default idles, and the hero adds two
    // graphs for each chapter, four in all.
    for (const auto& [id, chapter] : Model().QuestSystem().Chapters) {
        SCOPED_TRACE(chapter->Id);
        for (const std::string& character : characters)
            EXPECT_NE(Graph(MainCharacterAI::kGraphFolder, character + "DefaultIdle_" + chapter->Id), nullptr)
                << character;
        for (const char* after : {"ZodevOnBubblesWin_", "ZodevOnMatch3Lose_"})
            EXPECT_NE(Graph(MainCharacterAI::kGraphFolder, after + chapter->Id), nullptr) << after;
    }
    EXPECT_NE(Graph(MainCharacterAI::kGraphFolder, "ZodevOnStartGame"), nullptr);

    // The layout: every part of every skin but a souvenir's empty place takes touches through its trigger
    // box, for its own building; the modifiers name shipped graphs, points and characters.
    int parts = 0;
    for (BuildingGameObject* building : Engine::FindObjectsOfType<BuildingGameObject>(true)) {
        SCOPED_TRACE(building->buildingName);
        for (const SkinObject& skin : building->_skinsList) {
            // A skin with no sprites has nothing to touch and needs no parts; a skin with sprites
            // must have at least one.
            if (skin.data.spriteRenderersList.empty()) continue;
            ASSERT_FALSE(skin.data.iteractParts.empty()) << "skin " << skin.id;
            for (const auto& part : skin.data.iteractParts) {
                ++parts;
                // The part must lead back to the very building whose skin lists it, or a touch on
                // it would concern another one.
                EXPECT_EQ(part->targetBuilding.Get(), building);
                const auto* box = part->GetComponent<Engine::BoxCollider>();
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(box->isTrigger());
            }
        }
        // The modifier is optional. Its graph comes from the interaction folder, not the idle one,
        // and its animations are checked against each of the modifier's targets.
        if (auto* modifier = building->GetComponent<BuildingInteractGoToModifier>()) {
            const auto graph = Graph(BuildingInteractModifier::kGraphFolder, modifier->objectName);
            ASSERT_NE(graph, nullptr) << modifier->objectName;
            EXPECT_TRUE(
                PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Quests, modifier->pointName));
            for (const std::string& target : modifier->targets)
                EXPECT_TRUE(shipped.contains(target)) << target;
            CheckNodes(*graph, modifier->targets);
            // Comes after the separate lookups, so a wrong name has already been reported by
            // itself when Init returns a bare false.
            EXPECT_TRUE(modifier->Init());
        }
    }
    // Without this, finding no buildings or parts would pass, since the checks above sit inside
    // the loops.
    EXPECT_GT(parts, 15);
    const auto interactions = Stems(kSettings / BuildingInteractModifier::kGraphFolder);
    EXPECT_FALSE(interactions.empty());
    // Nothing refused or missing (the start-up's debug line of the bundle list aside).
    for (const auto& entry : log->Entries())
        if (entry.type == Engine::LogType::Error && entry.message.rfind("bytes.Length", 0) != 0 &&
            !entry.message.ends_with(kBackOfficeNotOpen))
            ADD_FAILURE() << entry.message;
}

TEST_F(IslandGraphsContentTest,
       TheShippedCharactersIdleAndWalkAndATapOnTheDailyBoardWobblesItAndOpensTheBonus) {
    // Taken before the first step, so the distances below are measured from where each character
    // began and not from the frame before.
    std::map<std::string, Engine::Vector3> start;
    for (const std::string& name : StoryCharacters())
        start[name] = Model().GetCharacterByName(name)->GetPosition();
    // Each walks, and goes on choosing: no stage waits for good.
    std::set<std::string> walked;
    // The addresses serve only to tell stages apart and are never followed.
    std::map<std::string, std::set<const ActionStage*>> played;
    // Runs 3600 steps. Both sets only grow, so a character that walks out and comes back still
    // counts as having walked. The queue can be empty on a given frame, hence the test before
    // front.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        TestSupport::Step();
        for (const auto& [name, position] : start) {
            BaseCharacter* character = Model().GetCharacterByName(name);
            if (Engine::Vector3::Distance(character->GetPosition(), position) > 1) walked.insert(name);
            if (!character->CharacterAI->ActionQueue.empty())
                played[name].insert(character->CharacterAI->ActionQueue.front().get());
        }
    }
    EXPECT_EQ(walked.size(), start.size()) << "each walks";
    for (const auto& [name, position] : start) {
        // Counts different stages, not plays. A stage that never ended would stay at the front of
        // the queue and keep the set from reaching four. A character with no stage seen gets an
        // empty set from played[name] and fails too.
        EXPECT_GE(played[name].size(), 4u) << name << " plays one stage after another";
        EXPECT_FALSE(Model().GetCharacterByName(name)->CharacterAI->AvailableActions.empty()) << name;
    }

    // Through the pointer, as the camera's raycaster finds the daily board's shown part.
    BuildingGameObject* board = Locations::FindBuildingByName("L1_DailyBoard");
    ASSERT_NE(board, nullptr);
    BuildingInteract* part = board->GetCurrentBuildingSkin()->data.iteractParts.front().Get();
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(part->transform().position());
    // A probe at the same screen point comes before the tap. If something else lies in front of
    // the part, the test stops here and names it, which tells a covered board from one that
    // ignores taps.
    Engine::PointerEventData probe;
    probe.position = {screen.x, screen.y};
    const auto hits = Engine::EventSystem::RaycastAll(probe);
    ASSERT_FALSE(hits.empty());
    ASSERT_EQ(hits.front().gameObject.Get(), &part->gameObject())
        << hits.front().gameObject->name() << " " << hits.size();
    // Press and release fall in separate frames, as a real tap would. The extra 0.1 s lets the
    // wobble get under way before the scale is read.
    Engine::Input::InjectPointerDown({screen.x, screen.y});
    TestSupport::Step();
    Engine::Input::InjectPointerUp({screen.x, screen.y});
    TestSupport::Step();
    TestSupport::Step(0.1f);
    EXPECT_NE(part->transform().localScale(), (Engine::Vector3{1, 1, 1})) << "wobbling";
    auto* bonus = hud->GetWindow<UIDailyBonusNewPopup>();
    ASSERT_NE(bonus, nullptr);
    // Tests for not Closed, so a popup that is still opening is accepted.
    EXPECT_NE(bonus->CurrentState, UIBaseWindow::WindowState::Closed);
}

// Every quest graph reads whole, and each character, point, animation, skin, quest (those it announces too),
// graph and line its nodes name is shipped; every graph the quest file names is there.
TEST_F(IslandGraphsContentTest, EveryShippedQuestGraphNamesWhatTheGameShips) {
    const std::vector<std::string> characters = StoryCharacters();
    const std::set<std::string> shipped(characters.begin(), characters.end());
    const auto& story = Model().QuestSystem();
    const auto quest = [&story](const std::string& id) { return story.GetQuestByName(id) != nullptr; };
    // A graph that loads but is not a QuestObject counts as missing, because the cast gives null.
    const auto graph = [](const std::string& name) {
        return std::dynamic_pointer_cast<QuestObject>(FindGraph(ActionManager::kGraphFolder, name)) !=
               nullptr;
    };
    // Works only for a character on the island, since the lookup's result is used unchecked. The
    // branches below therefore ask shipped.contains first; an unknown name is still reported by
    // the later check on named.
    const auto animation = [this](const std::string& character, const std::string& name) {
        for (const auto& parameter :
             Model().GetCharacterByName(character)->AnimController->Animator()->parameters())
            if (parameter.name == name) return true;
        return false;
    };
    // Has the same condition as animation: the character must be on the island.
    const auto skin = [this](const std::string& character, const std::string& name) {
        return Model().GetCharacterByName(character)->skinManager.GetSkin(name) != nullptr;
    };
    const auto point = [](const std::string& name) {
        return PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Quests, name).has_value();
    };
    const auto line = [](const std::string& key) { return Language::Has(key, "Dialogues"); };
    for (const std::string& name : Stems(kSettings / ActionManager::kGraphFolder)) {
        SCOPED_TRACE(name);
        const auto read =
            std::dynamic_pointer_cast<QuestObject>(FindGraph(ActionManager::kGraphFolder, name));
        ASSERT_NE(read, nullptr) << "read whole";
        for (const auto& entry : read->stage) {
            ASSERT_NE(entry, nullptr);
            for (const auto& node : entry->action) {
                ASSERT_NE(node, nullptr);
                SCOPED_TRACE(entry->stageName + " " + node->ClassName());
                // These lists start empty for each node, are filled by the branch for its type and
                // are checked together at the end. A node type without a branch leaves them empty
                // and passes.
                std::vector<std::string> named, points, quests, lines, graphs;
                // Only the first matching branch runs. If one node type derives from another, the
                // derived one has to be tested before its base, or its own fields go unchecked.
                if (auto* add = dynamic_cast<AddCharacterNode*>(node.get())) {
                    named = {add->characterName};
                    // A character may be added without a point, so only a point that is given is
                    // looked up.
                    if (!add->pointName.empty()) points = {add->pointName};
                } else if (auto* walk = dynamic_cast<GoToNamedPointNode*>(node.get())) {
                    named = {walk->CharacterName};
                    points = {walk->pointName};
                } else if (auto* put = dynamic_cast<SetCharacterPosImmidiatlyNode*>(node.get())) {
                    named = {put->CharacterName};
                    points = {put->pointName};
                } else if (auto* animate = dynamic_cast<AnimationNode*>(node.get())) {
                    named = {animate->CharacterName};
                    if (shipped.contains(animate->CharacterName)) {
                        EXPECT_TRUE(animation(animate->CharacterName, animate->Animation))
                            << animate->Animation;
                    }
                } else if (auto* bubble = dynamic_cast<ShowBubbleTextNode*>(node.get())) {
                    named = {bubble->CharacterName};
                    lines = {bubble->TextKey};
                } else if (auto* text = dynamic_cast<ShowTextNode*>(node.get())) {
                    lines = {text->Text};
                } else if (auto* zoom = dynamic_cast<DialogueZoomNode*>(node.get())) {
                    // One node can hold several spoken lines, and each adds both its speaker and
                    // its text key, so a single wrong entry is enough to fail.
                    for (const DialogueElement& spoken : zoom->dialogues) {
                        named.push_back(spoken.character);
                        lines.push_back(spoken.textKey);
                    }
                } else if (auto* idles = dynamic_cast<IdleAnimationsNode*>(node.get())) {
                    named = {idles->Character};
                    // These are idle graphs, which live in another folder. They are looked up here
                    // directly, because the graphs list is checked against the quest folder.
                    for (const std::string& added : idles->ToAdd)
                        EXPECT_NE(Graph(MainCharacterAI::kGraphFolder, added), nullptr) << added;
                } else if (auto* enable = dynamic_cast<IdleEnableNode*>(node.get())) {
                    named = {enable->Character};
                } else if (auto* change = dynamic_cast<CharacterChangeSkinNode*>(node.get())) {
                    named = {change->characterName};
                    if (shipped.contains(change->characterName)) {
                        EXPECT_TRUE(skin(change->characterName, change->skinName)) << change->skinName;
                    }
                } else if (auto* skins = dynamic_cast<SetSkinByQuestNode*>(node.get())) {
                    // Each entry ties a character's skin to a quest, so three names are checked:
                    // the character, the quest and the skin.
                    for (const SkinQuestData& data : skins->skinDatas) {
                        named.push_back(data.characterName);
                        quests.push_back(data.questId);
                        if (shipped.contains(data.characterName)) {
                            EXPECT_TRUE(skin(data.characterName, data.skinName)) << data.skinName;
                        }
                    }
                } else if (auto* status = dynamic_cast<ChangeQuestStatusNode*>(node.get())) {
                    quests = {status->_questName};
                } else if (auto* announce = dynamic_cast<AddQuestNotificationNode*>(node.get())) {
                    // An empty list would pass the loop over quests without a check, so it is
                    // ruled out first.
                    EXPECT_FALSE(announce->questNames.empty());
                    quests = announce->questNames;
                } else if (auto* next = dynamic_cast<AddQuesNode*>(node.get())) {
                    graphs = {next->questName};
                }
                // EXPECT lets the run go on after a missing name, so several can be reported at
                // once. The traces set above add the graph, stage and node type to each failure.
                for (const std::string& character : named)
                    EXPECT_TRUE(shipped.contains(character)) << character;
                for (const std::string& name : points) EXPECT_TRUE(point(name)) << name;
                for (const std::string& id : quests) EXPECT_TRUE(quest(id)) << id;
                for (const std::string& key : lines) EXPECT_TRUE(line(key)) << key;
                for (const std::string& other : graphs) EXPECT_TRUE(graph(other)) << other;
            }
        }
    }
    // Goes from the quests to their graphs. Each quest has three places for a graph name, and an
    // empty one is passed over as naming none. The loop takes pointers to the fields, which avoids
    // copying the strings.
    for (const auto& [id, named] : story.AllQuests)
        for (const std::string* name :
             {&named->ActionsOnAvailable, &named->ActionsOnStart, &named->ActionsOnFinish})
            if (!name->empty()) {
                EXPECT_TRUE(graph(*name)) << id << " names " << *name;
            }
}

}  // namespace
