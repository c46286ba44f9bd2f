/*
 * Checks turtles from set-up to rescue on a field stepped frame by frame. A popped turtle raises
 * turtlesReached at once, while a picture flies to the goal image and reports to the HUD about two
 * seconds later; a turtle left alone hops next to another bubble or is saved on the spot. Random
 * choices are scripted in the order the code draws them, so a changed number or order of draws
 * breaks the expected places. The remaining tests cover the choice and colouring of turtles at
 * set-up, rebuilding the field in mid-flight, and blinking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/JellyfishBubble.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/TurtleEyeAnimationController.h"
#include "bubble/mechanics/Turtles.h"
#include "engine/Json.h"
#include "engine/Templates.h"
#include "engine/anim/Animation.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::JellyfishBubble;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::RegularBubbles;
using Bubble::Mechanics::Logic::StoneBubble;
using Bubble::Mechanics::Logic::Turtles;
using TestSupport::DrawOf;
using TestSupport::ScriptedRandom;

// At this step 120 frames make two seconds, the length of a rescue flight, so the tests below stop
// at 118 to look just before the landing and go past 120 to look after it.
constexpr float kFrame = 1.0f / 60;

class TurtlesTest : public TestSupport::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        field->LevelSettings.allowedColors = {1, 2, 3, 4};
    }

    // A turtle with its graphics, filed by the manager like one read from a level.
    std::shared_ptr<Turtles> AddTurtle(int line, int row, int color, const std::string& extra = "") {
        // The text in extra is spliced in before the closing brace, so it has to begin with a
        // comma, as in ,"isRelocate":true.
        auto logic = std::dynamic_pointer_cast<Turtles>(MechanicBase::Create(
            "Turtles",
            *Engine::ParseJson("{\"color\":" + std::to_string(color) + ",\"group\":-1" + extra + "}")));
        AddCell(line, row, {logic});
        // Follows AddCell, so the logic already sits in its cell when it is coloured.
        logic->SetColor(color);
        return logic;
    }
    // The turtle goal for the turtles placed so far; the HUD's saved counts are kept in `heard`.
    Bubble::Target::TurtlesTarget& TurtleGoal() {
        // Call this after placing the turtles, because the goal's total is taken from those on the
        // field. The returned reference is valid while field->Target keeps this logic.
        field->Target = TargetHandler::Create(*field, {"Turtles"});
        field->Target->Init({});
        auto& goal = *dynamic_cast<Bubble::Target::TurtlesTarget*>(field->Target->targetLogic.get());
        goal.OnTurtlesCount.Subscribe([this](int saved, int of) { heard.emplace_back(saved, of); });
        return goal;
    }
    // Looks the picture up by name in the scene, so colour 2 gives "Turtles_2_Flying(Clone)" and
    // null means no such flight. Two flights of one colour cannot be told apart.
    static Engine::GameObject* FlyingTurtle(int color) {
        return Engine::GameObject::Find("Turtles_" + std::to_string(color) + "_Flying(Clone)");
    }

    std::vector<std::pair<int, int>> heard;
};

TEST_F(TurtlesTest, APoppedTurtleCountsAtOnceAndReachesTheHudTwoSecondsLater) {
    const auto turtle = AddTurtle(0, 4, 2);
    // Kept from before the shot, since the cell can no longer be asked for its layer once it has
    // popped.
    const MechanicPtr layer = field->GetItemByIds(0, 4)->Mechanics()[0];
    AddBubble(0, 5, 2);
    AddBubble(0, 0, 1);
    const auto& goal = TurtleGoal();
    ASSERT_EQ(goal.goalValue, 1);
    // Read while the cell still exists; the picture must start from exactly this spot.
    const Engine::Vector3 start = field->GetItemByIds(0, 4)->TR()->transform().position();

    // The shot joins the turtle at (0, 4) and the bubble at (0, 5), making a chain of three of
    // colour 2. The bubble of colour 1 at (0, 0) is not part of it.
    field->ApplyNewItem(Shot(1, 4, std::make_shared<RegularBubbles>(2, -1)));
    ASSERT_TRUE(TestSupport::StepUntil([&] { return field->turtlesReached == 1; }, 200));
    // Counted in the frame the layer pops, out of the relocatable turtles.
    EXPECT_EQ(layer->Logic(), nullptr);
    // A popped turtle still listed here could be asked to hop after its rescue.
    EXPECT_TRUE(field->MM->relocatableList.empty());
    EXPECT_EQ(Sounds("TurtleDestroy"), 1);
    Engine::GameObject* picture = FlyingTurtle(2);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->transform().position(), start);

    const Engine::Vector3 goalImage = Engine::GameObject::Find(Turtles::kGoalImage)->transform().position();
    // 118 of 120 frames leaves the picture almost at the goal, hence the tolerance of 0.2 instead
    // of an exact match.
    TestSupport::Step(kFrame, 118);
    EXPECT_TRUE(heard.empty()) << "the HUD hears of the save only at the flight's end";
    ASSERT_NE(FlyingTurtle(2), nullptr);
    EXPECT_NEAR(FlyingTurtle(2)->transform().position().x, goalImage.x, 0.2f);
    EXPECT_NEAR(FlyingTurtle(2)->transform().position().y, goalImage.y, 0.2f);
    // Flying up and to the left: turned counter-clockwise.
    EXPECT_GT(FlyingTurtle(2)->transform().eulerAngles().z, 0.0f);
    // Reaches frame 122, just past the landing, when the HUD report, the collect sound and the
    // removal of the picture must all have happened.
    TestSupport::Step(kFrame, 4);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(Sounds("TurtleCollect"), 1);
    EXPECT_EQ(FlyingTurtle(2), nullptr);
}

TEST_F(TurtlesTest, ATurtleSavedAfterTheGoalImageWasReplacedFliesToTheNewOne) {
    AddTurtle(0, 4, 2);
    AddTurtle(0, 6, 3);
    TurtleGoal();
    field->GetItemByIds(0, 4)->Mechanics()[0]->Activate();
    // Removed immediately, so that a lookup by name in this same frame finds the replacement. The
    // first turtle's flight is left without its original target and must survive the following
    // frames.
    Engine::DestroyImmediate(Engine::GameObject::Find(Turtles::kGoalImage));
    const Engine::Vector3 moved{3, 12, 0};
    Engine::GameObject::Create(Turtles::kGoalImage)->transform().SetPosition(moved);
    // This flight starts after the swap, so a goal image remembered from the first flight would
    // send it to the wrong place.
    field->GetItemByIds(0, 6)->Mechanics()[0]->Activate();
    TestSupport::Step(kFrame, 118);
    ASSERT_NE(FlyingTurtle(3), nullptr);
    EXPECT_NEAR(FlyingTurtle(3)->transform().position().x, moved.x, 0.2f);
    EXPECT_NEAR(FlyingTurtle(3)->transform().position().y, moved.y, 0.2f);
}

TEST_F(TurtlesTest, FourTurtlesSavedInOneMoveSoundTheCollectThreeTimes) {
    // The layers are gathered before any is activated, so the loop below does not depend on what
    // the pops do to the grid.
    std::vector<MechanicPtr> layers;
    for (int row = 0; row < 4; ++row) {
        AddTurtle(0, row * 2, 3);
        layers.push_back(field->GetItemByIds(0, row * 2)->Mechanics()[0]);
    }
    TurtleGoal();
    for (const MechanicPtr& layer : layers) layer->Activate();
    EXPECT_EQ(field->turtlesReached, 4);
    TestSupport::Step(kFrame, 125);
    // Four landings give four reports, and each says 4 of 4 because the count had reached 4 before
    // the first picture landed.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{4, 4}, {4, 4}, {4, 4}, {4, 4}}));
    // The fourth landing stays silent: the collect sound is capped at three here, though the HUD
    // reports are not.
    EXPECT_EQ(Sounds("TurtleCollect"), 3);
}

TEST_F(TurtlesTest, WithAnotherGoalTheFlightEndsWithoutTheHud) {
    AddTurtle(0, 4, 1);
    field->Target = TargetHandler::Create(*field, {"DestroyAllBubbles"});
    field->GetItemByIds(0, 4)->Mechanics()[0]->Activate();
    // The rescue is counted whatever the goal is; what depends on the turtle goal is the report
    // and its sound.
    EXPECT_EQ(field->turtlesReached, 1);
    TestSupport::Step(kFrame, 125);
    EXPECT_EQ(FlyingTurtle(1), nullptr);
    EXPECT_EQ(Sounds("TurtleCollect"), 0);
}

// A lone turtle at (4, 2) next to nothing; bubbles at (0, 0) with 2 free neighbours and at (2, 8) with 6.
struct RelocationCase {
    // Shown by SCOPED_TRACE, so a failure inside the loop tells which case it came from.
    const char* name;
    Bubble::PriorityTable priorities;  // empty: the level gives none
    int priorityDraw;                  // 0 to 99
    std::shared_ptr<Bubble::Mechanics::Base::IMechanic> (*corner)();
    std::shared_ptr<Bubble::Mechanics::Base::IMechanic> (*lone)();
    int pick, of;            // the candidate drawn, out of the candidates offered
    ItemPosition wantPlace;  // {-1, -1}: saved where it is
};

// These makers are functions so that a case builds fresh layers when it runs, and no logic is
// shared between two fields.
std::shared_ptr<Bubble::Mechanics::Base::IMechanic> Regular() {
    return std::make_shared<RegularBubbles>(1, -1);
}
std::shared_ptr<Bubble::Mechanics::Base::IMechanic> Blocker() {
    return std::make_shared<JellyfishBubble>(1, -1);
}
std::shared_ptr<Bubble::Mechanics::Base::IMechanic> Stone() {
    return std::make_shared<StoneBubble>();
}

TEST_F(TurtlesTest, ALoneTurtleHopsByTheDrawnPriority) {
    // The weights split the draw from 0 to 99: with single 50 and group 50, a draw of 30 picks
    // single and 70 picks group. Single offers the 6 slots around (2, 8), while group offers those
    // plus the 2 beside the corner, 8 in all. A strategy without candidates passes to another one,
    // as in the third case, where a blocker at (2, 8) leaves the corner's 2 slots. A weight of 10
    // with a draw of 60 picks nothing, and the turtle is saved.
    const std::vector<RelocationCase> cases = {
        {"single: beside the isolated bubble",
         {{"single", 50}, {"group", 50}},
         30,
         Regular,
         Regular,
         2,
         6,
         {2, 7}},
        {"group drawn: beside any bubble",
         {{"single", 50}, {"group", 50}},
         70,
         Regular,
         Regular,
         0,
         8,
         {0, 1}},
        {"single without an isolated bubble falls back to group",
         {{"single", 100}},
         0,
         Regular,
         Blocker,
         1,
         2,
         {1, 0}},
        {"only blockers: blocker", {{"single", 100}}, 0, Blocker, Blocker, 7, 8, {3, 8}},
        {"a stone never takes the turtle", {{"blocker", 100}}, 0, Stone, Regular, 0, 6, {1, 7}},
        {"no priorities: saved", {}, 0, Regular, Regular, 0, 1, {-1, -1}},
        {"a key of no strategy: saved",
         {{"random", 20}, {"unknown", 80}},
         50,
         Regular,
         Regular,
         0,
         1,
         {-1, -1}},
        {"a draw past the weights: saved", {{"single", 10}}, 60, Regular, Regular, 0, 1, {-1, -1}},
    };
    for (const RelocationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one field, so the items, the manager with its priorities and filed
        // turtles, and the rescue count are renewed before the next one is laid out.
        field->DestroyAllItems();
        field->MM = std::make_unique<Bubble::MechanicManager>(*field);
        field->turtlesReached = 0;
        // An empty table is not registered at all, which is how a level without priorities looks
        // to the manager.
        if (!c.priorities.empty()) field->MM->AddPriority("Turtles", c.priorities);
        AddCell(0, 0, {c.corner()});
        AddCell(2, 8, {c.lone()});
        const auto turtle = AddTurtle(4, 2, 2);
        // Holding the cell keeps its address valid for the comparisons below, even after it has
        // left (4, 2).
        const FieldItemPtr cell = field->GetItemByIds(4, 2)->shared_from_this();
        // The first value answers the draw of the priority, the second the draw of the slot among
        // the candidates.
        ScriptedRandom::Install({DrawOf(c.priorityDraw, 100), DrawOf(c.pick, c.of)});

        TestSupport::Step(kFrame);
        // A rescue shows within the single frame stepped above: the count rises and the slot is
        // empty.
        if (c.wantPlace.line < 0) {
            EXPECT_EQ(field->turtlesReached, 1);
            EXPECT_EQ(field->GetItemByIds(4, 2), nullptr);
            continue;
        }
        EXPECT_EQ(field->turtlesReached, 0);
        // The grid holds the cell at its new place from the first frame, while the relocating
        // flags and the particles stay on until the hop is over.
        EXPECT_EQ(field->GetItemByIds(c.wantPlace.line, c.wantPlace.row), cell.get());
        EXPECT_EQ(field->GetItemByIds(4, 2), nullptr);
        EXPECT_TRUE(turtle->isRelocate);
        EXPECT_TRUE(cell->isRelocete);
        ASSERT_TRUE(turtle->flyParticles);
        EXPECT_TRUE(turtle->flyParticles->activeSelf());
        // About a second and a half, enough for the hop to end. The turtle now has a neighbour, so
        // it must not set off again.
        TestSupport::Step(kFrame, 92);
        EXPECT_FALSE(turtle->isRelocate);
        EXPECT_FALSE(turtle->flyParticles->activeSelf());
        EXPECT_EQ(field->GetItemByIds(c.wantPlace.line, c.wantPlace.row), cell.get()) << "it stays put";
    }
}

TEST_F(TurtlesTest, ATurtleMarkedRelocatingNeverMovesAndIsNotSaved) {
    field->MM->AddPriority("Turtles", {{"group", 100}});
    AddBubble(0, 0, 1);
    // There is a priority and a bubble to hop to, so the flag in the data is what keeps this
    // turtle at (4, 2).
    AddTurtle(4, 2, 2, ",\"isRelocate\":true");
    TestSupport::Step(kFrame, 5);
    EXPECT_NE(field->GetItemByIds(4, 2), nullptr);
    EXPECT_EQ(field->turtlesReached, 0);
}

// A shot that strikes away the last neighbour of a turtle on its way (leaves) makes the turtle hop while the
// shot still flies: it must not take the slot the shot lands in.
TEST_F(TurtlesTest, ALoneTurtleNeverHopsIntoTheSlotOfTheShotInFlight) {
    field->MM->AddPriority("Turtles", {{"group", 100}});
    const FieldItemPtr corner = AddBubble(0, 4, 1);
    AddTurtle(4, 2, 2);
    const FieldItemPtr cell = field->GetItemByIds(4, 2)->shared_from_this();
    // Taken before the shot sets off, so the list still contains the slot it will land in.
    const FreePlaces free = field->GetItemEmptyNeighbors(*corner);
    const std::vector<ItemPosition> around(free.begin(), free.end());
    ASSERT_GE(around.size(), 2u);
    const FieldItemPtr shot = Shot(around[0].line, around[0].row, std::make_shared<RegularBubbles>(3, -1));
    // From here the target slot is reserved: the free neighbours asked for again below must lack
    // around[0] and keep the order of the rest.
    shot->MoveToTagetPos(around[0], [] {});
    ASSERT_TRUE(field->ShotFlying());
    EXPECT_EQ(field->GetItemEmptyNeighbors(*corner),
              std::vector<ItemPosition>(around.begin() + 1, around.end()));

    // The first free slot is drawn, as the landing slot would have been.
    ScriptedRandom::Install({DrawOf(0, 100), DrawOf(0, static_cast<int>(around.size()) - 1)});
    TestSupport::Step(kFrame);
    // With the landing slot left out, index 0 means around[1]. If there were 4 free slots, the
    // draw would be 0 out of 3.
    EXPECT_EQ(field->GetItemByIds(around[1].line, around[1].row), cell.get());
    EXPECT_EQ(field->GetItemByIds(around[0].line, around[0].row), nullptr);
}

TEST_F(TurtlesTest, WhenOnlyTheNeededTurtlesAreLeftALoneTurtleIsSavedInsteadOfMoving) {
    // The table would allow a hop beside the pair at (0, 0) and (0, 1), so the rescue has to come
    // from the goal and not from a lack of places.
    field->MM->AddPriority("Turtles", {{"group", 100}});
    AddTurtle(0, 0, 1);
    AddTurtle(0, 1, 1);
    AddTurtle(4, 2, 2);
    TurtleGoal();
    // A static counter keeps its value between tests, so it is cleared before the step that is
    // measured.
    FieldController::DestroyBubblesCount = 0;
    TestSupport::Step(kFrame);
    EXPECT_EQ(field->GetItemByIds(4, 2), nullptr);
    EXPECT_EQ(field->turtlesReached, 1);
    EXPECT_EQ(FieldController::DestroyBubblesCount, 2);
}

TEST_F(TurtlesTest, TheSetUpKeepsOneTurtleOfANumberAndColoursByGroup) {
    // The grid is indexed the other way round from the cells: the row comes first, then the line.
    field->colors = ColorGrid(11, 3, 0);
    field->colors(5, 1) = 4;  // the generator's colours of (1, 5) and (0, 5)
    field->colors(5, 0) = 3;
    // Unlike AddTurtle this sets no colour, since colouring is part of the set-up under test.
    const auto add = [this](int line, int row, const std::string& data) {
        AddCell(line, row, {MechanicBase::Create("Turtles", *Engine::ParseJson(data))});
    };
    // Three turtles share number 7, and one of them may stay. The numbers 1, 2 and 3 below have a
    // single turtle each.
    add(0, 1, R"({"color":1,"number":7,"group":-1})");
    add(0, 3, R"({"color":2,"number":7,"group":-1})");
    add(0, 5, R"({"color":3,"number":7,"group":2})");
    add(1, 1, R"({"color":2,"number":1,"group":0})");
    add(1, 3, R"({"color":2,"number":2,"group":-1})");
    add(1, 5, R"({"number":3,"group":0})");
    ScriptedRandom::Install({DrawOf(1, 3)});
    // The kinds are settled first, so the colouring that follows meets the final layers. The
    // scripted draw of 1 out of 3 counts from 0 and keeps the turtle at (0, 3).
    field->MM->InitRandomMechanics();
    field->MM->InitColorizable();

    const auto kindAt = [this](int line, int row) {
        return field->GetItemByIds(line, row)->CurrentMech()->MechanicId();
    };
    const auto colourAt = [this](int line, int row) {
        return field->GetItemByIds(line, row)
            ->CurrentMech()
            ->LogicAs<Bubble::Mechanics::Base::IColorizable>();
    };
    EXPECT_EQ(kindAt(0, 1), MechType::RegularBubbles);
    EXPECT_EQ(kindAt(0, 3), MechType::Turtles);
    EXPECT_EQ(kindAt(0, 5), MechType::RegularBubbles);
    // The bubbles that replace the other two take over the colour and the group of the turtle they
    // stand for.
    EXPECT_EQ(colourAt(0, 1)->Color(), 1);
    EXPECT_EQ(colourAt(0, 1)->Group(), -1);
    EXPECT_EQ(colourAt(0, 5)->Color(), 3);
    EXPECT_EQ(colourAt(0, 5)->Group(), 2);
    // Six were placed and two replaced, which leaves four.
    EXPECT_EQ(field->MM->relocatableList.size(), 4u) << "the replaced turtles are no longer filed";

    // Alone in their numbers: colour 2 of group 0 and of group -1 kept, colour 0 of group 0 generated.
    EXPECT_EQ(colourAt(1, 1)->Color(), 2);
    EXPECT_EQ(colourAt(1, 3)->Color(), 2);
    // No colour in the data together with group 0 means the colour comes from the grid, where 4
    // was set for this cell.
    EXPECT_EQ(colourAt(1, 5)->Color(), 4);
    const auto* generated = field->GetItemByIds(1, 5)->CurrentMech()->LogicAs<Turtles>();
    ASSERT_TRUE(generated->graphics);
    EXPECT_EQ(generated->graphics->name(), "Turtles");
    EXPECT_FALSE(generated->flyParticles->activeSelf());
}

TEST_F(TurtlesTest, AFlightOrHopOutlivingItsAttemptLeavesTheRebuiltFieldAlone) {
    field->MM->AddPriority("Turtles", {{"group", 100}});
    AddTurtle(0, 4, 2);
    AddBubble(0, 0, 1);
    AddTurtle(4, 2, 3);
    TurtleGoal();
    field->GetItemByIds(0, 4)->Mechanics()[0]->Activate();
    // Half a second in, so both movements still have callbacks to come when the field is cleared.
    TestSupport::Step(kFrame, 30);  // the flight is under way and the lone turtle hopping
    ASSERT_NE(FlyingTurtle(2), nullptr);

    field->ClearAll();
    // The new manager has no priorities and no turtles filed from the old attempt.
    field->MM = std::make_unique<Bubble::MechanicManager>(*field);
    TestSupport::Step(kFrame);
    EXPECT_EQ(FlyingTurtle(2), nullptr) << "the old flight's pictures go with its attempt";
    AddTurtle(0, 2, 2);
    // Stands at (0, 1), one of the two slots beside (0, 0) that the old hop could have been
    // heading for, so a leftover hop that touched the grid could disturb it.
    const FieldItemPtr bubble = AddBubble(0, 1, 1);
    const Engine::Vector3 place = bubble->TR()->transform().position();
    heard.clear();
    TurtleGoal();
    // Two and a half seconds, longer than the rest of the old flight, so a late report or a moved
    // bubble would show by now.
    TestSupport::Step(kFrame, 150);
    EXPECT_TRUE(heard.empty());
    // The rescue before the clearing had raised the count, and the new attempt must start from
    // nothing.
    EXPECT_EQ(field->turtlesReached, 0);
    EXPECT_EQ(bubble->TR()->transform().position(), place);
}

// A turtle blinks after each wait of 2 to 17 s while its graphics are active, drawing nothing from the
// game's random source.
TEST_F(TurtlesTest, ATurtleBlinksEveryFewSecondsWithoutTheGamesDraws) {
    Engine::GameObject* turtle = Engine::Instantiate("MechPrefabs/Turtles_2");
    ASSERT_NE(turtle, nullptr);
    auto* eyes = turtle->GetComponent<Engine::Animation>();
    ASSERT_NE(eyes, nullptr);
    ASSERT_NE(turtle->GetComponent<Bubble::Target::TurtleEyeAnimationController>(), nullptr);
    // One value is loaded and read back at the end; a blink that drew from the game's source would
    // have used it up.
    ScriptedRandom::Install({0.25});
    int blinks = 0;
    bool wasPlaying = false;
    // 2400 frames of a sixtieth of a second, which is 40 seconds.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        TestSupport::Step(1.0f / 60);
        // Counts the change from still to playing, so a blink lasting several frames counts once.
        if (eyes->isPlaying() && !wasPlaying) ++blinks;
        wasPlaying = eyes->isPlaying();
    }
    // The longest wait, 17 seconds, still fits about twice into 40 seconds, and the shortest, 2
    // seconds, fits at most 20 times.
    EXPECT_GE(blinks, 40 / Bubble::Target::TurtleEyeAnimationController::kLongestWait);
    EXPECT_LE(blinks, 40 / Bubble::Target::TurtleEyeAnimationController::kShortestWait);
    EXPECT_NEAR(Engine::Random::Value(), 0.25f, 1e-6f) << "the game's draw is still there";

    turtle->SetActive(false);
    turtle->SetActive(true);
    // One second is less than the shortest wait, so whatever wait was drawn cannot have run out
    // yet.
    TestSupport::Step(1.0f, 1);
    EXPECT_FALSE(eyes->isPlaying()) << "a new wait starts when the graphics show again";
}

TEST(TurtleEyes, WaitWholeSecondsFromTwoToSeventeen) {
    std::set<int> waits;
    // There are 16 whole seconds from 2 to 17, so 2000 draws give about 125 for each if they are
    // spread evenly, and a missing value is then very unlikely.
    for (int i = 0; i < 2000; ++i) waits.insert(Bubble::Target::TurtleEyeAnimationController::NextWait());
    EXPECT_EQ(waits.size(), 16u);
    // The set is sorted, so its first and last elements are the shortest and the longest wait
    // drawn.
    EXPECT_EQ(*waits.begin(), 2);
    EXPECT_EQ(*waits.rbegin(), 17);
}

}  // namespace
