#pragma once

#include <memory>
#include <vector>

#include "island/CameraController.h"
#include "story/ActionStage.h"
#include "story/Node.h"
#include "story/Quest.h"
#include "support/IslandFixture.h"

// The shipped island of a new player past its opening, with its camera; nodes run in stages of their own,
// kept for the test's length.
class IslandNodesFixture : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        camera = CameraController::Instance();
        ASSERT_NE(camera, nullptr);
        log->Clear();
    }

    // Starts the node in a new stage of that quest (or of none).
    void Start(const std::shared_ptr<Assets::Scripts::Cutscene::ActionNode>& node,
               Assets::Scripts::Quests::Quest* quest = nullptr) {
        auto stage = std::make_shared<ActionStage>();
        stage->ParentQuest = quest;
        node->ParentStage = stage;
        stages.push_back(stage);
        node->Start();
    }

    CameraController* camera = nullptr;
    std::vector<std::shared_ptr<ActionStage>> stages;
};
