/*
 * Checks how a touch becomes a shot: the aim line from the gun with its bounces, the slot next to
 * the struck cell, and the flight, landing and move that follow. HitElement proposes a slot from
 * the struck side, AdjustCandidate pulls it onto the line or gives none, and AIM leaves its
 * results in the gun for the tests to read. StartLevel must run before the gun is used; the
 * snapping tests need only the field and place their cells themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/TestLogics.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "support/FieldTest.h"

namespace {

using Bubble::Mechanics::Logic::RegularBubbles;
using Engine::Vector2;
using TestSupport::Step;

constexpr float kPi = 3.14159265f;

class Aim : public TestSupport::FieldTest {
protected:
    // Lines 0 to `lines` - 1 full of colour 1, and a level of colours 1 and 2 with the gun ready.
    void StartLevel(int lines) {
        for (int line = 0; line < lines; ++line)
            for (int row = 0; row < SlotCount(line); ++row) AddBubble(line, row, 1);
        // With `lines` at 0 there is nothing at (0, 0) yet, so the first add gives
        // DestroyImmidiate an item to remove. The second leaves a bubble of colour 2 in either
        // case, and even a level of 0 lines has one bubble.
        AddBubble(0, 0, 2);
        field->GetItemByIds(0, 0)->DestroyImmidiate(false);
        AddBubble(0, 0, 2);
        field->LevelSettings.allowedColors = {1, 2};
        field->LevelSettings.stepsCount = 10;
        gun->Init(*field);
        field->OpenPlay();
    }
    // The point where a shot coming from below at `degrees` from straight down strikes the cell's circle.
    Vector2 Strike(ItemPosition cell, float degrees, int side) const {
        // The cell's radius is 0.5. An angle of 0 is its lowest point, where `side` makes no
        // difference, and 90 is level with its centre; 30 on the right gives 0.25 right of the
        // centre and 0.433 below it.
        const Vector2 c = field->GetWorldPos(cell.line, cell.row);
        const float a = degrees * kPi / 180;
        return {c.x + side * 0.5f * std::sin(a), c.y - 0.5f * std::cos(a)};
    }
    ItemPosition Snap(ItemPosition cell, float degrees, int side) const {
        return field->HitElement(cell, field->GetWorldPos(cell.line, cell.row), Strike(cell, degrees, side));
    }
    Vector2 Screen(Vector2 world) const {
        const Engine::Vector3 s = gun->cam->WorldToScreenPoint(Engine::Vector3(world));
        return {s.x, s.y};
    }
    // The injected touch is read by the frame that Step runs; without it the gun would not have
    // seen the press yet.
    void Press(Vector2 world) {
        Engine::Input::InjectPointerDown(Screen(world));
        Step();
    }
    void Release(Vector2 world) {
        Engine::Input::InjectPointerUp(Screen(world));
        Step();
    }
};

TEST_F(Aim, SnappingTakesTheFreeSlotOnTheStruckSide) {
    for (int row = 0; row < 11; ++row) AddBubble(2, row, 1);
    for (int row = 0; row < 10; ++row) AddBubble(3, row, 1);
    field->TryCreateNewFieldLine(4);
    for (int row = 0; row < 10; ++row) field->GetItemByIds(3, row)->DestroyImmidiate(false);
    AddBubble(3, 9, 1);

    // Below: the lower right of an even-line cell, then its other neighbour below.
    EXPECT_EQ(Snap({2, 4}, 30, 1), ItemPosition::Create(3, 4));
    EXPECT_EQ(Snap({2, 4}, 30, -1), ItemPosition::Create(3, 3));
    EXPECT_EQ(Snap({2, 4}, 0, 1), ItemPosition::Create(3, 4));  // straight below counts as the right side
    AddBubble(3, 4, 2);
    EXPECT_EQ(Snap({2, 4}, 30, 1), ItemPosition::Create(3, 3));
    AddBubble(3, 3, 2);
    // Both slots below and both beside are taken now. The answer stays (3, 3), so a result of
    // HitElement may be an occupied cell.
    EXPECT_EQ(Snap({2, 4}, 30, 1), ItemPosition::Create(3, 3));
    field->GetItemByIds(2, 5)->DestroyImmidiate(false);
    // Leaves with nothing under them count as free.
    AddCell(2, 5, {TestLogics::Make("Leaves")});
    EXPECT_EQ(Snap({2, 4}, 30, 1), ItemPosition::Create(2, 5));
    field->GetItemByIds(2, 5)->DestroyImmidiate(false);
    AddCell(2, 5, {TestLogics::Make("Leaves"), TestLogics::Make("RegularBubbles")});
    EXPECT_EQ(Snap({2, 4}, 30, 1), ItemPosition::Create(3, 3)) << "leaves over a bubble are no free slot";

    // Above: the upper left of an odd-line cell, or beside it when the line above is taken.
    field->GetItemByIds(2, 3)->DestroyImmidiate(false);
    EXPECT_EQ(Snap({3, 3}, 150, -1), ItemPosition::Create(2, 3));
    EXPECT_EQ(Snap({3, 4}, 150, -1), ItemPosition::Create(3, 3));
    // Beside: row 10 does not exist on an odd line, so the shot goes below.
    EXPECT_EQ(Snap({3, 9}, 90, 1), ItemPosition::Create(4, 10));
    EXPECT_EQ(Snap({3, 9}, 90, -1), ItemPosition::Create(3, 8));
}

TEST_F(Aim, AShotGrazingTheTopOfTheCeilingLineStaysOnTheField) {
    for (int row = 0; row < 11; ++row) AddBubble(0, row, 1);
    field->GetItemByIds(0, 3)->DestroyImmidiate(false);
    EXPECT_EQ(Snap({0, 4}, 150, -1), ItemPosition::Create(0, 3));
    AddBubble(0, 3, 1);
    // There is no line above the ceiling, and with the slot beside taken the shot drops to the
    // lower left.
    EXPECT_EQ(Snap({0, 4}, 150, -1), ItemPosition::Create(1, 3));
    EXPECT_EQ(Snap({0, 4}, 150, 1), ItemPosition::Create(1, 4));
}

TEST_F(Aim, CandidatesOutsideTheirLineArePulledBack) {
    StartLevel(0);
    field->TryCreateNewFieldLine(4);
    EXPECT_EQ(gun->AdjustCandidate({3, 10}), ItemPosition::Create(3, 9));
    AddBubble(3, 9, 1);
    EXPECT_EQ(gun->AdjustCandidate({3, 10}), ItemPosition::Create(4, 10));
    AddBubble(4, 10, 1);
    EXPECT_EQ(gun->AdjustCandidate({3, 10}), std::nullopt);
    EXPECT_EQ(gun->AdjustCandidate({3, -1}), ItemPosition::Create(3, 0));
    // A taken slot inside its line gives none; it is not moved to (4, 9), although that is free.
    EXPECT_EQ(gun->AdjustCandidate({3, 9}), std::nullopt);
    AddCell(2, 2, {TestLogics::Make("Leaves")});
    EXPECT_EQ(gun->AdjustCandidate({2, 2}), ItemPosition::Create(2, 2));
    // Leaves over a bubble: the passing shot takes the leaves and the bubble keeps the slot.
    AddCell(2, 4, {TestLogics::Make("Leaves"), TestLogics::Make("RegularBubbles")});
    EXPECT_EQ(gun->AdjustCandidate({2, 4}), std::nullopt);
}

TEST_F(Aim, TheAimBouncesOffEitherWall) {
    StartLevel(3);
    for (int side : {-1, 1}) {
        SCOPED_TRACE(side);
        gun->isAIMing = true;
        // 30 degrees from straight up: the wall at y = 2 + 5.5 / tan 30.
        gun->AIM({side * 1.0f, 2 + 1.0f / std::tan(30 * kPi / 180)});
        EXPECT_TRUE(gun->isRico);
        EXPECT_FALSE(gun->isDouble);
        EXPECT_FALSE(gun->isNoTarget);
        // Start, bounce and end: one bounce adds one point, held 0.01 inside the wall at 5.5.
        ASSERT_EQ(gun->ShootPositions.size(), 3u);
        EXPECT_NEAR(gun->ShootPositions[1].x, side * (5.5f - 0.01f), 1e-3);
        EXPECT_NEAR(gun->ShootPositions[1].y, 2 + 5.5f / std::tan(30 * kPi / 180), 1e-2);
        ASSERT_TRUE(gun->targetItemPos);
        EXPECT_EQ(gun->targetItemPos->line, 3);
        EXPECT_EQ(field->target->transform().position().y, field->GetLinePosWorld(3));
    }
}

TEST_F(Aim, ARayThatStrikesNothingGivesNoTarget) {
    StartLevel(0);
    // The ceiling would stop the ray otherwise; the one bubble, at (0, 0), is far to the side.
    field->topBorder->SetActive(false);
    gun->isAIMing = true;
    gun->AIM({0, 10});
    EXPECT_TRUE(gun->isNoTarget);
    EXPECT_FALSE(gun->targetItemPos);
    EXPECT_EQ(field->target->transform().position(), Engine::Vector3(0, -10, 0));
}

TEST_F(Aim, AShotAtTheBareCeilingTakesTheSlotUnderIt) {
    StartLevel(0);
    gun->isAIMing = true;
    gun->AIM({2.2f, 10});
    ASSERT_TRUE(gun->targetItemPos);
    EXPECT_EQ(gun->targetItemPos->line, 0);
    EXPECT_EQ(*gun->targetItemPos, *gun->HITPos);
    // From (0, 2) towards (2.2, 10) the line reaches the ceiling at 16.5 after 14.5 up, so x is
    // about 3.99; the slot's centre lies within half a cell of it.
    EXPECT_NEAR(field->GetWorldPos(0, gun->targetItemPos->row).x, (16.5f - 2) * 2.2f / 8, 0.5f);
}

TEST_F(Aim, AimingLowOrTooFarSidewaysFiresNothing) {
    StartLevel(2);
    Press({0, 2.5f});
    EXPECT_FALSE(gun->isAIMing);
    Release({0, 2.5f});
    EXPECT_EQ(gun->StepsCount(), 10);
    Press({0, 10});
    EXPECT_TRUE(gun->isAIMing);
    gun->AIM({-8, 3});  // 80 degrees: beyond the 67 of a valid aim
    EXPECT_TRUE(gun->isNoTarget);
    Engine::Input::InjectPointerUp(Screen({-8, 3}));
    Step();
    EXPECT_EQ(gun->StepsCount(), 10);
    EXPECT_FALSE(gun->isAIMing);
}

TEST_F(Aim, AShotAimedByTouchLandsWhereTheSnappingRuleSays) {
    StartLevel(1);
    // Taken before the shot, since the check below wants the very same object in the landed cell
    // and not a copy.
    const auto front = gun->VisibleElements.front();
    Press({0, 10});
    ASSERT_TRUE(gun->isAIMing);
    ASSERT_TRUE(gun->targetItemPos);
    // Straight up strikes cell (0, 5) exactly below its centre: the right side, below.
    EXPECT_EQ(*gun->HITPos, ItemPosition::Create(0, 5));
    EXPECT_EQ(*gun->targetItemPos, ItemPosition::Create(1, 5));
    Release({0, 10});
    EXPECT_FALSE(field->isFieldReady());
    EXPECT_EQ(TestSupport::LevelSounds().back().name, "Shot");

    Step(0.1f, 3);
    FieldItem* landed = field->GetItemByIds(1, 5);
    ASSERT_NE(landed, nullptr);
    EXPECT_EQ(landed->CurrentMech()->LogicPtr(),
              std::dynamic_pointer_cast<Bubble::Mechanics::Base::IMechanic>(front));
    // Row 5 plus the half cell by which odd lines are shifted, and one line of 0.875 down.
    EXPECT_EQ(landed->LocalPos(), Vector2(5.5f, -0.875f));
    EXPECT_EQ(landed->TR()->name(), "1_5");
    EXPECT_EQ(gun->StepsCount(), 9);
    EXPECT_FALSE(gun->isShoot);
}

TEST_F(Aim, AShotWithoutASlotFliesOffCostsAMoveAndEndsTheTurn) {
    StartLevel(1);
    field->Target = TargetHandler::Create(*field, {"DestroyAllBubbles"});
    field->Target->Init([this] { field->MoveField(); });
    gun->isAIMing = true;
    gun->AIM({0, 10});
    // AIM has found a slot; clearing it makes a valid aim that has nowhere to land.
    gun->targetItemPos.reset();
    gun->RegularInput();
    EXPECT_FALSE(field->isFieldReady());
    Step(0.1f, 4);
    EXPECT_EQ(gun->StepsCount(), 9);
    EXPECT_EQ(field->GetItemByIds(1, 5), nullptr);
    EXPECT_TRUE(TestSupport::StepUntil([&] { return field->isFieldReady(); }, 200));
}

}  // namespace
