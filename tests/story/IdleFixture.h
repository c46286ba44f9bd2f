#pragma once

#include <map>
#include <memory>
#include <string>

#include "island/BaseCharacter.h"
#include "island/LocationController.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "story/ActionStage.h"
#include "story/StoryFixture.h"
#include "support/FixtureCharacters.h"
#include "support/WaypointGraphs.h"

// The story fixture with characters made from the fixture template, the Quests zone's waypoints (a line of
// points P0 to P4 at x = 0 to 4, and "Far" at x = 10 reached from none) and the idle and interaction graphs a
// test names, in the story's chapter "training" on day 1.
class IdleFixture : public StoryFixture {
protected:
    static constexpr const char* kInteractFolder =
        "Assets/SettingsBundles/BuildingInteractScriptableObjects/";

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StoryFixture::SetUp());
        auto nodes = TestSupport::Line(5);
        for (int i = 0; i < 5; ++i) nodes[static_cast<std::size_t>(i)].name = "P" + std::to_string(i);
        nodes.push_back({{10, 0, 0}, {}, "Far"});
        TestSupport::ReplaceWaypoints({TestSupport::GraphZone(nodes)});
        ASSERT_NO_FATAL_FAILURE(Load(StoryTest::ReadFixture("quests.xml"), "training"));
        Quests().GetCurrentChapter()->CurrentDayId = 1;
        log->Clear();
    }

    // Graph name -> file text, for folder "CharacterActionsScriptableObjects" and for the interactions.
    virtual std::map<std::string, std::string> IdleGraphs() const { return {}; }
    virtual std::map<std::string, std::string> InteractGraphs() const { return {}; }

    std::map<std::string, std::string> MoreSettingsAssets() const override {
        auto assets = StoryFixture::MoreSettingsAssets();
        for (const auto& [name, text] : IdleGraphs()) assets[kIdleFolder + name + ".asset"] = text;
        for (const auto& [name, text] : InteractGraphs()) assets[kInteractFolder + name + ".asset"] = text;
        return assets;
    }

    // Places the character (idling unless told) at the position.
    BaseCharacter* Place(const std::string& name, Engine::Vector3 position = {}, bool idle = true) {
        island->LC->CreateCharacterInScene(name, position, {}, idle, "idle");
        return island->LC->GetCharacterByName(name);
    }
    MainCharacterAI& AI(const std::string& name) {
        return *island->LC->GetCharacterByName(name)->CharacterAI;
    }

    // A character stage of the nodes, owned by the AI (or none), started.
    static std::shared_ptr<ActionStage> Stage(std::vector<std::shared_ptr<StoryTest::ActionNode>> nodes,
                                              MainCharacterAI* owner = nullptr) {
        auto stage = std::make_shared<ActionStage>();
        stage->Owner = ActionStage::StageType::Character;
        stage->ActionOwner = owner;
        stage->BaseWeight = stage->Weight = 1;
        for (auto& node : nodes) {
            node->ParentStage = stage;
            stage->ActionQueue.push_back(std::move(node));
        }
        stage->Start();
        return stage;
    }
    // Steps the stage with the frames until it has finished; false when it has not after maxFrames.
    static bool Run(ActionStage& stage, int maxFrames = 2000, float dt = 1.0f / 60) {
        return TestSupport::StepUntil(
            [&stage] {
                stage.Update();
                return stage.IsFinished;
            },
            maxFrames, dt);
    }

    TestSupport::ServedCharacters characters;
};
