#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "island/BuildingGameObject.h"
#include "island/Location.h"
#include "island/Locations.h"
#include "story/ActionManager.h"
#include "story/NodeRegistry.h"
#include "story/QuestObject.h"
#include "story/QuestSystem.h"
#include "support/StartedCoreFixture.h"

namespace StoryTest {

using Assets::Scripts::Cutscene::ActionNode;
using Assets::Scripts::Cutscene::ConditionNode;
using Assets::Scripts::Cutscene::NodeGroupAttribute;

// The step (frame) the test is on; nodes note when they start.
inline int currentStep = 0;

// A node that notes its start step and how often Finish and ForceFinish ran.
class RecordingNode : public ActionNode {
public:
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override {
        startedAt = currentStep;
        ActionNode::Start();
    }
    void Finish() override {
        ++finishes;
        ActionNode::Finish();
    }
    void ForceFinish() override {
        ++forceFinishes;
        ActionNode::ForceFinish();
    }

    int startedAt = 0;
    int finishes = 0;
    int forceFinishes = 0;
};

// Done at once.
class TestInstantNode : public RecordingNode {
public:
    static constexpr std::string_view ClassName = "TestInstantNode";
    void Start() override {
        RecordingNode::Start();
        Finish();
    }
};

// Done on its `steps`-th update.
class TestWaitNode : public RecordingNode {
public:
    static constexpr std::string_view ClassName = "TestWaitNode";
    void Update() override {
        if (++updates >= steps) Finish();
    }

    int steps = 1;
    int updates = 0;
    ENGINE_JSON_FIELDS(steps)
};

// Done when `Done` is raised after it started.
class TestEventNode : public RecordingNode {
public:
    static constexpr std::string_view ClassName = "TestEventNode";
    static inline Engine::Event<> Done;

    void Start() override {
        RecordingNode::Start();
        subscription = Done.Subscribe([this] { Finish(); });
    }
    void Finish() override {
        Done.Unsubscribe(subscription);
        RecordingNode::Finish();
    }

    Engine::Subscription subscription = 0;
};

// Throws out of the operation `when` names.
class TestThrowNode : public RecordingNode {
public:
    static constexpr std::string_view ClassName = "TestThrowNode";
    void Start() override {
        RecordingNode::Start();
        if (when == "Start") throw std::runtime_error("no start");
    }
    void Update() override {
        if (when == "Update") throw std::runtime_error("no update");
    }

    std::string when;
    ENGINE_JSON_FIELDS(when)
};

// Holds when `holds` is set; counts its evaluations.
class TestCondition : public ConditionNode {
public:
    static constexpr std::string_view ClassName = "TestCondition";
    static constexpr NodeGroupAttribute Group{};

    void Update() override {
        ++evaluations;
        _state = holds;
    }

    bool holds = false;
    int evaluations = 0;
    ENGINE_JSON_FIELDS(holds)
};

inline void RegisterTestNodes() {
    using Assets::Scripts::Cutscene::NodeRegistry;
    NodeRegistry::Register<TestInstantNode>();
    NodeRegistry::Register<TestWaitNode>();
    NodeRegistry::Register<TestEventNode>();
    NodeRegistry::Register<TestThrowNode>();
    NodeRegistry::Register<TestCondition>();
}

inline std::string ReadFixture(const std::string& name) {
    std::ifstream file(std::filesystem::path(NORVANES_SOURCE_DIR "/tests/fixtures/story") / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Records the storage controller's calls to the game server: the session save that ends SaveAll and the
// upload of SaveGlobal.
class SavesRecorder : public IGameServerSaves {
public:
    void UploadSave(const SaveUserData&) override { calls.push_back("SaveGlobal"); }
    void SaveSession() override { calls.push_back("SaveAll"); }

    std::vector<std::string> calls;
};

}  // namespace StoryTest

// A started Core whose bundle "settings" holds the sample graphs of tests/fixtures/story (quest graphs in
// "ActionsScriptableObjects", the idle graph in "CharacterActionsScriptableObjects") and its quest file, and
// the island root with its model, whose cut-scene runner steps once per frame. Saves are recorded, not sent.
class StoryFixture : public StartedCoreFixture {
protected:
    static constexpr const char* kQuestFolder = "Assets/SettingsBundles/ActionsScriptableObjects/";
    static constexpr const char* kIdleFolder = "Assets/SettingsBundles/CharacterActionsScriptableObjects/";
    static constexpr const char* kQuestGraphs[] = {
        "ThreeStages",  "Steps",        "Waiting",           "EmptyStage", "Throwing",
        "NotJson",      "UnknownNode",  "ConditionInAction", "WrongField", "QuestOnAvailable",
        "QuestOnStart", "QuestOnFinish"};

    void SetUp() override {
        StoryTest::RegisterTestNodes();
        StoryTest::currentStep = 0;
        ASSERT_NO_FATAL_FAILURE(StartedCoreFixture::SetUp());
        core->StorageController()->SetGameServer(&saves);
        StartIsland();
        log->Clear();
    }
    void TearDown() override {
        StoryTest::TestEventNode::Done.Clear();
        StartedCoreFixture::TearDown();
    }

    std::map<std::string, std::string> MoreSettingsAssets() const override {
        std::map<std::string, std::string> assets;
        for (const char* graph : kQuestGraphs)
            assets[kQuestFolder + std::string(graph) + ".asset"] =
                StoryTest::ReadFixture(graph + std::string(".asset"));
        assets[kIdleFolder + std::string("IdleWeights.asset")] = StoryTest::ReadFixture("IdleWeights.asset");
        assets["Assets/SettingsBundles/quests.xml"] = StoryTest::ReadFixture("quests.xml");
        return assets;
    }

    // The graph as the loader gives it.
    std::shared_ptr<Assets::Scripts::Cutscene::IStagesContainer> Graph(
        const std::string& name, const std::string& folder = ActionManager::kGraphFolder) {
        return core->AssetBundlesLoader()->GetActionAsset(folder, name);
    }
    // Reads the graph (clearing the queue) and starts the runner.
    void Play(const std::string& name, Assets::Scripts::Quests::Quest* quest = nullptr) {
        ASSERT_TRUE(runner->ReadFromScriptableObject(name, quest, true));
        ASSERT_TRUE(runner->DoStart());
    }
    // The island's quest system.
    Assets::Scripts::Quests::QuestSystem& Quests() { return island->LC->QuestSystem(); }
    Assets::Scripts::Quests::Quest& QuestNamed(const std::string& id) {
        Assets::Scripts::Quests::Quest* quest = Quests().GetQuestByName(id);
        if (!quest) throw std::runtime_error("no quest " + id);
        return *quest;
    }
    // Reads the story into the island's quest system and makes the chapter current.
    void Load(std::string_view text, const std::string& chapter) {
        ASSERT_TRUE(Quests().ReadXml(text));
        Quests().CurrentChaperId = chapter;
        ASSERT_NE(Quests().GetCurrentChapter(), nullptr);
    }
    // A new island root over the buildings of the scene, started: the next island start on the save as it is.
    void StartIsland() {
        Engine::GameObject* root = Engine::GameObject::Create("Locations");
        Engine::GameObject* location = Engine::GameObject::Create("Location", &root->transform());
        for (BuildingGameObject* building : Engine::FindObjectsOfType<BuildingGameObject>(true))
            building->transform().SetParent(&location->transform());
        if (island) Engine::DestroyImmediate(&island->gameObject());
        location->AddComponent<Location>();
        island = root->AddComponent<Locations>();
        island->Init();
        runner = island->LC->ActionManager();
    }
    // A building of the island's scene, known to the island.
    BuildingGameObject* AddBuilding(const std::string& name) {
        auto* building = Engine::GameObject::Create(name)->AddComponent<BuildingGameObject>();
        building->buildingName = name;
        island->bgoDict[name] = building;
        return building;
    }
    // One frame: the runner's step.
    void NextStep() {
        ++StoryTest::currentStep;
        TestSupport::Step();
    }
    // The node of that name in the first stage's queue; none when it has left.
    std::shared_ptr<StoryTest::ActionNode> Queued(const std::string& name) const {
        if (runner->StageQueue.empty()) return nullptr;
        for (const auto& node : runner->StageQueue.front()->ActionQueue)
            if (node->name == name) return node;
        return nullptr;
    }

    StoryTest::SavesRecorder saves;
    Locations* island = nullptr;
    ActionManager* runner = nullptr;
};
