#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/PoolManager.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/Kite.h"
#include "support/FieldTest.h"

namespace {

using Bubble::Mechanics::Logic::Kite;
using TestSupport::Step;

constexpr float kFrame = 1.0f / 60;

// The sweep as written: rows outer, lines inner, repeated until nothing changes; the first cell reached on
// a line above the best one becomes the best.
ItemPosition LiteralSweep(const std::map<int, std::vector<int>>& empty, ItemPosition kite) {
    const int deepest = empty.empty() ? -1 : empty.rbegin()->first;
    const int D = std::max(deepest, kite.line);
    std::vector<std::vector<bool>> open(D + 2, std::vector<bool>(11, false));
    std::vector<std::vector<bool>> reached(D + 2, std::vector<bool>(11, false));
    for (const auto& [line, rows] : empty)
        for (int row : rows) open[line][row] = true;
    for (int line = deepest + 1; line <= D; ++line) open[line].assign(11, true);
    const auto exists = [D](int line, int row) {
        return line >= 0 && line <= D && row >= 0 && row < SlotCount(line);
    };
    reached[kite.line][kite.row] = true;
    ItemPosition best = kite;
    for (bool changed = true; changed;) {
        changed = false;
        for (int row = 0; row <= 10; ++row)
            for (int line = 0; line <= D; ++line) {
                if (!exists(line, row) || !open[line][row] || reached[line][row]) continue;
                bool near = false;
                for (const ItemPosition n : NeighbourPlaces(line, row))
                    near = near || (exists(n.line, n.row) && reached[n.line][n.row]);
                if (!near) continue;
                reached[line][row] = true;
                changed = true;
                if (line < best.line) best = {line, row};
            }
    }
    return best;
}

class KiteTest : public TestSupport::FieldTest {
protected:
    void BeforeField() override {
        TestSupport::RegisterEffects(
            {Bubble::EffectsEnum::BubbleDestroy, Bubble::EffectsEnum::BubbleDestroyKite});
    }
    void SetUp() override {
        FieldTest::SetUp();
        hud = &LevelHud::Build(nullptr);
    }

    // A kite level from a picture, line 0 first: '.' a free slot, 'o' a bubble; the field adds an empty line
    // below, where the kite starts, and the nodes reach one line further.
    Kite& Load(const std::vector<std::string>& picture) {
        std::string grid;
        for (std::size_t line = 0; line < picture.size(); ++line) {
            std::string items;
            for (std::size_t row = 0; row < picture[line].size(); ++row)
                if (picture[line][row] == 'o')
                    items += std::string(items.empty() ? "" : ", ") + R"({"row": )" + std::to_string(row) +
                             R"(, "mechanics": [{"id": "RegularBubbles", "data": {"color": 0}}]})";
            grid += std::string(line ? ", " : "") + R"({"line": )" + std::to_string(line) +
                    R"(, "items": [)" + items + "]}";
        }
        field->DestroyAllItems();
        field->nodes.clear();
        const std::string text =
            R"({"levelSettings": {"stepsCount": 5, "allowedColors": [1]}, "target": {"id": "Kite"},)"
            R"( "mechanicsSettings": [], "field": [)" +
            grid + "]}";
        EXPECT_EQ(field->LoadLevel(text, "fixture", nullptr), LevelLoadResult::Loaded);
        goal = dynamic_cast<Bubble::Target::KiteTarget*>(field->Target->targetLogic.get());
        kite = goal->kite;
        // The initial scroll over.
        Step(kFrame, 120);
        return *kite;
    }
    // A full field of `lines` lines but for the free slots.
    static std::vector<std::string> Full(int lines, const std::vector<ItemPosition>& free) {
        std::vector<std::string> picture;
        for (int line = 0; line < lines; ++line) picture.push_back(std::string(SlotCount(line), 'o'));
        for (const ItemPosition& slot : free) picture[slot.line][slot.row] = '.';
        return picture;
    }
    // One walk step; steps until the line is reported (at most `limit` frames).
    int Move(int limit = 600) {
        completed = 0;
        lines.clear();
        kite->MoveToHighestPoint([this] { ++completed; }, [this](int line) { lines.push_back(line); });
        int frames = 0;
        while (lines.empty() && frames < limit) {
            Step(kFrame);
            ++frames;
        }
        return frames;
    }

    HUDController* hud = nullptr;
    Bubble::Target::KiteTarget* goal = nullptr;
    std::shared_ptr<Kite> kite;
    int completed = 0;
    std::vector<int> lines;
};

TEST_F(KiteTest, AKiteWhoseCellIsTakenStepsLeftRightThenDown) {
    Load(Full(7, {}));
    struct Case {
        const char* what;
        ItemPosition at;
        std::vector<ItemPosition> free;  // besides the kite's own cell, all of line 0 to 6 is occupied
        ItemPosition expected;
    };
    // Line 7 (odd) is the empty line below the grid; the cases sit on lines 4 (even) and 5 (odd).
    const Case cases[] = {
        {"even: left first", {4, 5}, {{4, 4}, {4, 6}, {5, 4}, {5, 5}}, {4, 4}},
        {"even: then right", {4, 5}, {{4, 6}, {5, 4}, {5, 5}}, {4, 6}},
        {"even: then lower left", {4, 5}, {{5, 4}, {5, 5}}, {5, 4}},
        {"even: then lower right", {4, 5}, {{5, 5}}, {5, 5}},
        {"even row 0: no left", {4, 0}, {{4, 1}}, {4, 1}},
        {"even row 10: no lower right", {4, 10}, {}, {4, 10}},
        {"odd: left first", {5, 5}, {{5, 4}, {5, 6}, {6, 5}, {6, 6}}, {5, 4}},
        {"odd: then lower left", {5, 5}, {{6, 5}, {6, 6}}, {6, 5}},
        {"odd: then lower right", {5, 5}, {{6, 6}}, {6, 6}},
        {"odd row 9: no right, no lower right at row 10", {5, 9}, {{6, 10}}, {5, 9}},
        {"odd row 9: lower left", {5, 9}, {{6, 9}}, {6, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(Full(7, c.free));
        kite->SetPosImmidiatly(c.at);
        ASSERT_TRUE(field->GetItemByIds(c.at.line, c.at.row));
        kite->MoveToHighestPoint([] {}, [](int) {});
        EXPECT_EQ(kite->currPos, c.expected);
    }
}

TEST_F(KiteTest, TheSearchFindsTheFirstHighestReachableCellAsTheSweepsDo) {
    // A corridor from the line below up to line 3, then two ways to line 2, and a pocket on line 1 that is
    // not connected. A sweep climbs one line of a row at a time but runs along a line to larger rows: (2, 6)
    // is reached in the fifth sweep and (2, 3) only in the seventh, so the first reached wins.
    Load(Full(8, {{7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}, {3, 3}, {3, 4}, {2, 3}, {2, 6}, {1, 8}}));
    EXPECT_EQ(kite->currPos, (ItemPosition{8, 5}));
    EXPECT_EQ(kite->CalculateKitePath(), (ItemPosition{2, 6}));
    EXPECT_EQ(kite->CalculateKitePath(), LiteralSweep(field->FieldEmptyPositions(), kite->currPos));
    // Both cells above the kite are reached in the first sweep: the smaller row wins.
    kite->SetPosImmidiatly({3, 5});
    Load(Full(8, {{3, 5}, {2, 5}, {2, 6}}));
    kite->SetPosImmidiatly({3, 5});
    EXPECT_EQ(kite->CalculateKitePath(), (ItemPosition{2, 5}));

    // Nothing higher: the kite's own cell.
    Load(Full(6, {{5, 3}}));
    kite->SetPosImmidiatly({5, 8});
    EXPECT_EQ(kite->CalculateKitePath(), (ItemPosition{5, 8}));

    // Random fields agree with the sweeps as written, ties included.
    std::mt19937 random(41);
    for (int round = 0; round < 60; ++round) {
        std::vector<std::string> picture;
        for (int line = 0; line < 9; ++line) {
            std::string text;
            for (int row = 0; row < SlotCount(line); ++row) text += random() % 100 < 45 ? '.' : 'o';
            picture.push_back(text);
        }
        Load(picture);
        kite->SetPosImmidiatly({static_cast<int>(random() % 10), static_cast<int>(random() % 10)});
        EXPECT_EQ(kite->CalculateKitePath(), LiteralSweep(field->FieldEmptyPositions(), kite->currPos))
            << "round " << round;
    }
}

TEST_F(KiteTest, ACorridorIsWalkedInOneTurnAtAFifthOfASecondACell) {
    Load(Full(8, {{7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}}));
    const int frames = Move();
    // The search's 0.1 s, then 5 cells at 0.2 s each.
    EXPECT_NEAR(frames * kFrame, 0.1 + 5 * 0.2, 3 * kFrame);
    EXPECT_EQ(lines, (std::vector<int>{3}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(kite->currPos, (ItemPosition{3, 5}));
    EXPECT_EQ(kite->currentPath.size(), 5u);
    EXPECT_FALSE(kite->isMoving);
    const Engine::Vector3 place = kite->graphics->transform().localPosition();
    EXPECT_NEAR(place.x, 5.5f, 1e-4f);
    EXPECT_NEAR(place.y, -0.875f * 3, 1e-4f);
}

TEST_F(KiteTest, OnlyAPathThatEndsHigherMovesTheKite) {
    struct Case {
        const char* what;
        std::vector<ItemPosition> free;
        ItemPosition at;
        bool moves;
        ItemPosition end;
    };
    const Case cases[] = {
        {"a neighbour one line up: two nodes", {{5, 4}}, {6, 4}, true, {5, 4}},
        {"one line up after a step aside: three nodes", {{6, 3}, {5, 2}}, {6, 4}, true, {5, 2}},
        {"nothing higher", {{6, 3}, {6, 2}}, {6, 4}, false, {6, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ItemPosition> free = c.free;
        free.push_back(c.at);
        Load(Full(7, free));
        kite->SetPosImmidiatly(c.at);
        field->isFieldUpdated = false;
        Move();
        EXPECT_EQ(lines, (std::vector<int>{c.end.line}));
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(kite->currPos, c.end);
        EXPECT_EQ(kite->m_Path.m_Nodes.size() > 1, c.moves);
        // Without a move the field scrolls as usual.
        if (!c.moves) {
            EXPECT_TRUE(field->isFieldUpdated);
        }
    }
}

// Passing the line five above the field's last one scrolls the field to the height of the path's last
// line, and clears the lines four below it and further, one every 0.15 s; lines 0 to 9 stay.
TEST_F(KiteTest, TheWalkScrollsTheFieldAndClearsTheLinesFarBelow) {
    struct Case {
        int end;
        float height;
        float markerDrop;
    };
    for (const Case c : {Case{5, 15, 0.5f}, Case{6, 16.375f, 0}}) {
        SCOPED_TRACE("to line " + std::to_string(c.end));
        std::vector<ItemPosition> corridor;
        for (int line = c.end; line < 14; ++line) corridor.push_back({line, 5});
        Load(Full(14, corridor));
        ASSERT_EQ(kite->currPos, (ItemPosition{14, 5}));
        const float marker = hud->bottomLine->transform().position().y;
        Move();
        EXPECT_EQ(lines, (std::vector<int>{c.end}));
        EXPECT_EQ(kite->bottomLineNumber, 14 - 5);
        EXPECT_EQ(kite->lineToDestroy, c.end + 4);
        Step(kFrame, 60);
        EXPECT_NEAR(field->TR().position().y, c.height, 1e-3f);
        EXPECT_NEAR(marker - hud->bottomLine->transform().position().y, c.markerDrop, 1e-4f);
        // The cleared lines are trimmed at the end of the walk.
        const int kept = std::max(c.end + 4, 9) + 1;
        EXPECT_EQ(field->LinesCount(), kept);
        for (int line = 0; line < kept; ++line) EXPECT_TRUE(field->GetItemByIds(line, 0)) << line;
        hud->bottomLine->transform().SetPosition({0, marker, 0});
    }
}

TEST_F(KiteTest, TheLinesBelowAreClearedOneEvery015SecondsFromTheBottom) {
    // A walk from line 20 to line 8 on a field of 20 lines (21 with the one below): calls for lines 19 down
    // to 13, each clearing its line and all below it.
    std::vector<ItemPosition> corridor;
    for (int line = 8; line < 20; ++line) corridor.push_back({line, 5});
    Load(Full(20, corridor));
    std::map<int, int> clearedAt;
    kite->MoveToHighestPoint([] {}, [](int) {});
    for (int frame = 0; frame < 400; ++frame) {
        Step(kFrame);
        for (int line = 0; line < 20; ++line)
            if (!clearedAt.contains(line) && !field->GetItemByIds(line, 0)) clearedAt[line] = frame;
    }
    EXPECT_FALSE(clearedAt.contains(12));
    for (int line = 13; line <= 19; ++line) ASSERT_TRUE(clearedAt.contains(line)) << line;
    for (int line = 13; line < 18; ++line)
        EXPECT_NEAR((clearedAt[line] - clearedAt[line + 1]) * kFrame, 0.15f, 1.5f * kFrame) << line;

    // To line 0 on 14 lines: lines 12 down to 10 are cleared, and the routine still waits for 9 down to 5.
    corridor.clear();
    for (int line = 0; line < 14; ++line) corridor.push_back({line, 5});
    Load(Full(14, corridor));
    kite->MoveToHighestPoint([] {}, [](int) {});
    int lastClear = -1;
    int routineEnd = -1;
    for (int frame = 0; frame < 600 && routineEnd < 0; ++frame) {
        Step(kFrame);
        if (lastClear < 0 && !field->GetItemByIds(10, 0)) lastClear = frame;
        if (lastClear >= 0 && !kite->destroy.IsRunning()) routineEnd = frame;
    }
    EXPECT_NEAR((routineEnd - lastClear) * kFrame, 6 * 0.15f, 2 * kFrame) << "10's wait, then 9 to 5";
    for (int line = 0; line <= 9; ++line) EXPECT_TRUE(field->GetItemByIds(line, 0)) << line;
}

TEST_F(KiteTest, TheKiteOnLineZeroWinsAndFliesOff) {
    Load(Full(3, {{0, 5}, {1, 5}, {2, 5}}));
    int reached = 0;
    goal->OnTargetReached.Subscribe([&] { ++reached; });
    field->Target->UpdateTargetProgress();
    EXPECT_FALSE(field->isKiteMovementComplete);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return reached > 0; }, 120, kFrame));
    EXPECT_TRUE(field->isKiteMovementComplete);
    EXPECT_EQ(kite->currPos.line, 0);
    EXPECT_TRUE(gun->isCompleteTarget);
    EXPECT_EQ(TestSupport::Playing(Bubble::EffectsEnum::BubbleDestroyKite), 1);
    Step(kFrame);
    EXPECT_FALSE(kite->graphics);
    Step(kFrame, 7);
    EXPECT_TRUE(TestSupport::Heard({"KiteFly", 7}));
    ASSERT_TRUE(hud->Kite->gameObject().activeSelf());
    EXPECT_EQ(hud->Kite->animationState().GetCurrent(0)->animationName(), "Kite");
    Step(kFrame, 125);
    EXPECT_FALSE(hud->Kite->gameObject().activeSelf());
    // On line 0 the goal's update does nothing.
    field->Target->UpdateTargetProgress();
    EXPECT_TRUE(field->isKiteMovementComplete);
}

// A kite on a cell without a node (nodes cover the field as read, plus one line) stays, reports its line
// and lets the turn go on; the goal's fade stops with the goal.
TEST_F(KiteTest, AKiteWithoutANodeStaysAndTheTurnGoesOn) {
    Load(Full(3, {}));
    kite->SetPosImmidiatly({6, 2});
    log->Clear();
    Move(5);
    EXPECT_EQ(lines, (std::vector<int>{6}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log->ContainsSubstring("[x] Kite >> MoveToHighestPoint(): no path node at line 6 row 2"));

    EXPECT_TRUE(goal->aimFade.IsRunning());
    field->Target->Destroy();
    EXPECT_FALSE(goal->aimFade.IsRunning());
}

TEST_F(KiteTest, AMissingTemplateIsLoggedAndTheKiteStillWalks) {
    Engine::Templates::Unregister("MechPrefabs/Kite");
    log->Clear();
    Load(Full(4, {{3, 5}, {2, 5}}));
    EXPECT_TRUE(log->ContainsSubstring("[x] Kite >> the class Kite has no template MechPrefabs/Kite"));
    EXPECT_FALSE(kite->graphics);
    const int frames = Move();
    EXPECT_EQ(lines, (std::vector<int>{2}));
    EXPECT_NEAR(frames * kFrame, 0.1 + 2 * 0.2, 3 * kFrame);
}

}  // namespace
