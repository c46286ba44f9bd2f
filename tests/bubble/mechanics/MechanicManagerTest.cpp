#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/level/BanditController.h"
#include "bubble/mechanics/BanditBubbles.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/TestLogics.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::BanditBubbles;
using TestLogics::Make;
using TestLogics::Plain;
using TestLogics::Touchable;
using TestLogics::Turtle;
using TestSupport::DrawOf;
using TestSupport::ScriptedRandom;

class Manager : public TestSupport::FieldTest {
protected:
    Bubble::MechanicManager& MM() { return *field->MM; }
    // Draws of GetMechanicPriority for each scripted draw of 0 to 99.
    std::vector<std::string> Draws(const std::string& kind, const std::vector<int>& picks) {
        // Every draw is queued before the first call and used up in order, so the key at place i
        // belongs to pick i.
        auto source = ScriptedRandom::Install({});
        for (int pick : picks) source->Push(DrawOf(pick, 100));
        std::vector<std::string> keys;
        for (size_t i = 0; i < picks.size(); ++i) keys.push_back(MM().GetMechanicPriority(kind));
        return keys;
    }
    // The cell must exist and have a turtle as its current layer; nothing here checks for a
    // missing cell.
    Turtle* TurtleAt(int line, int row) {
        return field->GetItemByIds(line, row)->CurrentMech()->LogicAs<Turtle>();
    }
};

TEST_F(Manager, PriorityDrawsFollowTheRunningTotal) {
    // A draw takes the first key whose running total is not below it. The totals are 30 and 60, so
    // 0 to 30 give "random", 31 to 60 give "target", and 61 to 99 exceed both and give an empty
    // key.
    MM().AddPriority("CapturedSpirits", {{"random", 30}, {"target", 30}});
    EXPECT_EQ(Draws("CapturedSpirits", {0, 30, 31, 60, 61, 99}),
              (std::vector<std::string>{"random", "random", "target", "target", "", ""}));

    // All weights zero: the first key takes everything.
    MM().AddPriority("Turtles", {{"single", 0}, {"group", 0}});
    // The stored table itself is rewritten: "single" gets the full 100 and "group" is dropped.
    EXPECT_EQ(*MM().Priorities("Turtles"), (Bubble::PriorityTable{{"single", 100}}));
    EXPECT_EQ(Draws("Turtles", {0, 99}), (std::vector<std::string>{"single", "single"}));

    // The first table of a kind stays; an empty one stores nothing.
    MM().AddPriority("CapturedSpirits", {{"blocker", 100}});
    MM().AddPriority("MagicAxes", {});
    EXPECT_EQ(MM().Priorities("CapturedSpirits")->front().first, "random");
    // Asking for a kind without a table gives a null pointer, so callers have to check before
    // reading it.
    EXPECT_EQ(MM().Priorities("MagicAxes"), nullptr);

    // A kind without a table draws "random"; a draw of 0 always gives the first key.
    EXPECT_EQ(Draws("MagicAxes", {50}), (std::vector<std::string>{"random"}));
    MM().AddPriority("WingedBubbles", {{"sameColor", 0}, {"single", 100}});
    // The running totals are 0 and 100. A draw of 0 is not above the first total, so even a key of
    // weight 0 wins it; 1 already belongs to "single".
    EXPECT_EQ(Draws("WingedBubbles", {0, 1}), (std::vector<std::string>{"sameColor", "single"}));

    // Reset drops the tables, after which a kind can be given a new one.
    MM().Reset();
    EXPECT_EQ(MM().Priorities("CapturedSpirits"), nullptr);
}

TEST_F(Manager, OneCandidateOfEachNumberStays) {
    // The first argument is the number that groups the turtles: three candidates share number 1,
    // and the one in row 5 is alone with number 2.
    for (int row = 0; row < 3; ++row) AddCell(0, row, {std::make_shared<Turtle>(1, 0)});
    AddCell(0, 5, {std::make_shared<Turtle>(2, 0)});
    // Picks place 1 of 3, counted from 0, which is the turtle in row 1. The losers in rows 0 and 2
    // turn into regular bubbles rather than leaving holes.
    ScriptedRandom::Install({DrawOf(1, 3)});
    MM().InitRandomMechanics();

    EXPECT_EQ(field->GetItemByIds(0, 0)->CurrentMech()->MechanicId(), MechType::RegularBubbles);
    EXPECT_TRUE(TurtleAt(0, 1)->applied);
    EXPECT_EQ(field->GetItemByIds(0, 2)->CurrentMech()->MechanicId(), MechType::RegularBubbles);
    EXPECT_TRUE(TurtleAt(0, 5)->applied);
    // Two entries for the two turtles that are left; the replaced candidates must not remain
    // listed.
    EXPECT_EQ(MM().relocatableList.size(), 2u);
}

TEST_F(Manager, TurtlesKeepTheirOwnColour) {
    AddCell(0, 0, {std::make_shared<Turtle>(1, 0)});
    // The second argument is the turtle's colour. Colouring has to hand back that same value, and
    // a 0 stays 0 instead of being filled with a drawn colour.
    AddCell(0, 1, {std::make_shared<Turtle>(2, 3)});
    MM().InitColorizable();
    EXPECT_EQ(TurtleAt(0, 0)->coloredWith, 0);
    EXPECT_EQ(TurtleAt(0, 1)->coloredWith, 3);
}

TEST_F(Manager, ALoneTurtleIsToldToRelocateEveryFrame) {
    AddCell(4, 4, {std::make_shared<Turtle>(1, 1)});
    // The winged one has no neighbour either, and it is on the relocatable list too, but this
    // check must leave it alone.
    AddCell(4, 8, {std::make_shared<TestLogics::Winged>()});
    AddBubble(0, 0, 1);
    // Three frames, so one call per frame makes three relocations.
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_EQ(TurtleAt(4, 4)->relocations, 3);
    EXPECT_EQ(TurtleAt(4, 8)->relocations, 0);

    // A neighbour at (4, 5) ends the turtle's isolation, so the count must stand still at 3 from
    // here on.
    AddBubble(4, 5, 1);
    TestSupport::Step();
    EXPECT_EQ(TurtleAt(4, 4)->relocations, 3);

    // A turtle whose cell went at once keeps its entry without a logic; the check passes over it.
    field->GetItemByIds(4, 4)->DestroyImmidiate(false);
    EXPECT_EQ(MM().relocatableList.size(), 2u);
    // No value is checked after this step: the test is that the frame gets past the entry without
    // a logic.
    TestSupport::Step();
}

TEST_F(Manager, ResetKeepsTheSecondWave) {
    AddCell(0, 0, {std::make_shared<Turtle>(1, 1)});
    // Put in by hand, since no shot lands in this test.
    MM().touchChainMech.push_back(field->GetItemByIds(0, 0)->Mechanics()[0]);
    MM().Reset();
    EXPECT_TRUE(MM().relocatableList.empty());
    // Code that starts afresh cannot rely on Reset to empty this list.
    EXPECT_EQ(MM().touchChainMech.size(), 1u);
}

// A group of spirits: colourable and touchable.
class Spirits : public Touchable, public Bubble::Mechanics::Base::IColorizable {
public:
    Spirits() : Touchable("GroupOfSpirits") {}
    int Color() const override { return color; }
    // The one setter that keeps a value. Both SetColor overloads do nothing, so a changed color
    // proves that the manager handed a colour over through here.
    void Color(int value) override { color = value; }
    int Group() const override { return 0; }
    void SetColor() override {}
    void SetColor(int) override {}
    // -1 stands for no colour taken yet.
    int color = -1;
};

class Crushable : public Touchable, public Bubble::Mechanics::Base::ICrushable {
public:
    using Touchable::Touchable;
    void TryCrush(int shotColor) override { crushedWith.push_back(shotColor); }
    // One entry per crush in order of the calls, so repeated crushes and their colours can be told
    // apart.
    std::vector<int> crushedWith;
};

// Reacts to a neighbouring pop by adding its own layer to the chain's list.
class Reactor : public Plain, public Bubble::Mechanics::Base::IActivatableByNeighbor {
public:
    Reactor() : Plain("FogBubble") {}
    void OnNeighborActivated(Mechanic* by, std::vector<MechanicPtr>& chainLayers) override {
        activator = by;
        // Adding itself makes the returned list show the order in which the layers were offered.
        chainLayers.push_back(mech()->shared_from_this());
    }
    // Stays null as long as the layer was not offered, which is how a skipped cell is recognised.
    Mechanic* activator = nullptr;
};

TEST_F(Manager, AChainPopsFromThreeDistinctLayers) {
    // Holding the layers by shared pointer allows them to be read after their cells have popped.
    const MechanicPtr a = AddBubble(4, 4, 1)->Mechanics()[0];
    const MechanicPtr b = AddBubble(4, 5, 1)->Mechanics()[0];
    const MechanicPtr c = AddBubble(4, 6, 1)->Mechanics()[0];
    const FieldItemPtr cell = a->ItemPtr();

    // Two different layers are one short of a pop.
    const auto two = MM().CalculateMechanicsChain({{cell, {a}}, {b->ItemPtr(), {b}}});
    EXPECT_FALSE(MM().IfActivateItemNeighbors(two));

    // Layers met again in later cells count once, in first-seen order.
    const auto chain =
        MM().CalculateMechanicsChain({{cell, {a, b}}, {b->ItemPtr(), {b, a}}, {c->ItemPtr(), {c, a}}});
    // The input names a three times, b twice and c once; six mentions shrink to three layers, just
    // enough to pop.
    EXPECT_EQ(chain, (std::vector<MechanicPtr>{a, b, c}));
    EXPECT_TRUE(MM().IfActivateItemNeighbors(chain));

    // b is spent before the chain pops, so the list below has both a used layer and a null entry,
    // and neither may stop a and c from being reached.
    b->Activate();
    MM().ActivateItemNeighbors({a, nullptr, b, c});
    EXPECT_TRUE(a->IsActivated && c->IsActivated);
    // A popped layer lets go of its logic, so code that runs after the pop must expect null here.
    EXPECT_EQ(a->Logic(), nullptr);
}

TEST_F(Manager, NeighboursOfAPoppedChainReactInOfferedOrder) {
    std::vector<FieldItem*> chain;
    // Raw pointers are enough because the grid owns the cells for the whole test.
    for (int row = 2; row <= 4; ++row) chain.push_back(AddBubble(4, row, 1).get());
    auto below = std::make_shared<Reactor>();
    auto covered = std::make_shared<Reactor>();
    auto right = std::make_shared<Reactor>();
    auto doomed = std::make_shared<Reactor>();
    AddCell(5, 1, {below});
    // The reacting layer lies under a crow: the offer has to reach past the top layer.
    AddCell(3, 3, {TestLogics::Make("Crow"), covered});
    AddCell(4, 5, {right});
    // This cell touches the chain as well, but it is already marked to go and must be passed over.
    AddCell(5, 4, {doomed})->waitForDestroy = true;
    Mechanic* activator = chain[0]->CurrentMech();

    // Two cells do not make a popped chain, so nothing is offered although neighbours that react
    // are in reach.
    EXPECT_TRUE(MM().GetActivatableChainNeighbors({chain[0], chain[1]}, activator).empty());
    const auto added = MM().GetActivatableChainNeighbors(chain, activator);
    // Each chain cell offers the line above, its own line, then the line below; a cell is offered once.
    EXPECT_EQ(added, (std::vector<MechanicPtr>{below->mech()->shared_from_this(),
                                               covered->mech()->shared_from_this(),
                                               right->mech()->shared_from_this()}));
    EXPECT_EQ(covered->activator, activator);
    // The marked cell was skipped before its layer was called, not merely left out of the result.
    EXPECT_EQ(doomed->activator, nullptr);
    // A later pop offers them again.
    EXPECT_EQ(MM().GetActivatableChainNeighbors(chain, activator), added);
}

TEST_F(Manager, NormaliserCellsNextToTheLandingAreCollectedOnce) {
    const FieldItemPtr landing = AddBubble(4, 4, 1);
    // Two arrangements that count: a normalizer on its own, and one with a single fog layer over
    // it.
    const FieldItemPtr bare = AddCell(4, 3, {TestLogics::Make("Normalizer")});
    const FieldItemPtr covered =
        AddCell(4, 5, {TestLogics::Make("FogBubble"), TestLogics::Make("Normalizer")});
    AddBubble(3, 3, 2);
    // Two arrangements that do not count: a normalizer lying on top of a bubble, and one buried
    // under two layers. Both cells touch the landing, so it is their layers that keep them out.
    AddCell(3, 4, {TestLogics::Make("Normalizer"), TestLogics::Make("RegularBubbles")});
    AddCell(5, 3, {TestLogics::Make("Crow"), TestLogics::Make("FogBubble"), TestLogics::Make("Normalizer")});

    MM().GetNormalBubbles(*landing);
    EXPECT_EQ(field->normBubbles, (std::vector<FieldItemPtr>{bare, covered}));

    // With one of the two already listed, the call keeps that entry in front and appends just the
    // other, so the list gets no duplicate.
    field->normBubbles = {covered};
    MM().GetNormalBubbles(*landing);
    EXPECT_EQ(field->normBubbles, (std::vector<FieldItemPtr>{covered, bare}));
}

// One kind under the landing shot and what must follow. A layer is destroyed when it has lost its
// logic; it joins the wave when it enters touchChainMech; the shot pops when its own layer is
// activated.
struct TouchCase {
    const char* name;
    std::function<std::vector<std::shared_ptr<IMechanic>>()> layers;  // the touched cell, top first
    int shotColor;                                                    // -1: a shot without colour
    int activations;                                                  // of the touched (top) layer
    bool destroyed;
    bool joinsWave;
    bool shotPops;
};

// A bandit's layer that is placed and not hit yet: its bandit's list is not empty.
std::shared_ptr<BanditBubbles> OwnedBandit(int color) {
    auto bubble = std::make_shared<BanditBubbles>(color, 0);
    // One default entry is enough, since what matters is that the list is not empty.
    bubble->bubblesInBandit.emplace_back();
    return bubble;
}

TEST_F(Manager, TheLandingShotTouchesEachKindByItsRule) {
    const auto touchable = [](const char* kind) { return std::make_shared<Touchable>(kind); };
    const auto bubble = [] { return TestLogics::Make("RegularBubbles"); };
    // A crow above a bubble is activated and destroyed, while a lone one merely joins the wave.
    // The spiny bubble stays and makes the shot pop instead. A bandit's layer of colour 2 falls to
    // a shot of colour 2 if a bandit owns it; without an owner, or with a colourless shot, it
    // joins the wave and stays.
    const std::vector<TouchCase> cases = {
        {"perched crow",
         [&] {
             return std::vector<std::shared_ptr<IMechanic>>{touchable("Crow"), bubble()};
         },
         1, 1, true, true, false},
        {"lone crow", [&] { return std::vector<std::shared_ptr<IMechanic>>{touchable("Crow")}; }, 1, 0, false,
         true, false},
        {"spiny", [&] { return std::vector<std::shared_ptr<IMechanic>>{touchable("SpinyBubble")}; }, 1, 0,
         false, false, true},
        {"snake", [&] { return std::vector<std::shared_ptr<IMechanic>>{touchable("SnakeBubble")}; }, 1, 0,
         true, false, false},
        {"fog", [&] { return std::vector<std::shared_ptr<IMechanic>>{touchable("FogBubble")}; }, -1, 0, false,
         true, false},
        {"bandit of the shot's colour",
         [] { return std::vector<std::shared_ptr<IMechanic>>{OwnedBandit(2)}; }, 2, 0, true, true, true},
        {"bandit of no bandit",
         [] { return std::vector<std::shared_ptr<IMechanic>>{std::make_shared<BanditBubbles>(2, 0)}; }, 2, 0,
         false, true, false},
        {"bandit, shot without colour",
         [] { return std::vector<std::shared_ptr<IMechanic>>{OwnedBandit(2)}; }, -1, 0, false, true, false},
        {"vine",
         [] { return std::vector<std::shared_ptr<IMechanic>>{std::make_shared<Crushable>("VineBubble")}; }, 1,
         0, false, false, false},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        field->DestroyAllItems();
        // Touched layers pile up in this list, and the comparison below expects exactly one entry
        // or none, so earlier cases must leave nothing behind.
        MM().touchChainMech.clear();
        // The spiny case needs the wave flag down although the crow cases before it raised it.
        field->ResetLevelState();
        // A bomb serves as the shot without colour.
        const FieldItemPtr landing =
            c.shotColor > 0 ? AddBubble(4, 4, c.shotColor) : AddCell(4, 4, {TestLogics::Make("BombBubble")});
        const MechanicPtr shot = landing->Mechanics()[0];
        const MechanicPtr touched = AddCell(3, 4, c.layers())->Mechanics()[0];
        const auto logic = touched->LogicPtr();  // kept to read after the layer lets go of it
        // Null for the bandits, which are real logics without a call counter; their activations
        // column is therefore not checked.
        auto* plain = touched->LogicAs<Plain>();

        MM().ActivateTouchItems(*landing);

        if (plain) {
            EXPECT_EQ(plain->activations, c.activations);
        }
        EXPECT_EQ(touched->Logic() == nullptr, c.destroyed);
        // Compares the whole list, so the bubble under the crow joining as well would count as a
        // failure.
        const bool joined = MM().touchChainMech == std::vector<MechanicPtr>{touched};
        EXPECT_EQ(joined, c.joinsWave);
        EXPECT_EQ(field->waveFlag(), c.joinsWave);
        if (c.joinsWave) {
            // Layers touched by the shot itself are the first step of the wave.
            EXPECT_EQ(touched->waveDepth, 1);
        }
        EXPECT_EQ(shot->IsActivated, c.shotPops);
    }
}

TEST_F(Manager, TouchedSpiritsTakeTheShotColourAndSproutsAreCrushedWithIt) {
    auto spirits = std::make_shared<Spirits>();
    auto sprout = std::make_shared<Crushable>("SproutBubble");
    AddCell(3, 4, {spirits});
    AddCell(4, 5, {sprout});
    // The bomb has no colour to give: the spirits keep -1 but still join the wave, and the sprout
    // is crushed with -1 without joining.
    MM().ActivateTouchItems(*AddCell(4, 4, {TestLogics::Make("BombBubble")}));
    EXPECT_EQ(spirits->color, -1);
    EXPECT_EQ(MM().touchChainMech, (std::vector<MechanicPtr>{spirits->mech()->shared_from_this()}));

    // Frees the landing cell so that the second shot can take the same place.
    field->GetItemByIds(4, 4)->DestroyImmidiate(false);
    MM().ActivateTouchItems(*AddBubble(4, 4, 3));
    EXPECT_EQ(spirits->color, 3);
    // Both landings crushed it, the colourless one first.
    EXPECT_EQ(sprout->crushedWith, (std::vector<int>{-1, 3}));
}

// The bandit whose cell was touched takes the colour, and its cells with it.
TEST_F(Manager, ABanditTouchedByAnotherColourTakesOneOfTheRest) {
    struct Case {
        std::vector<int> allowed;
        int after;
    };
    // The bandit has colour 4 and the shot 2. From {1, 2, 4} both are passed over, which leaves 1.
    // From {2, 4} no third colour is left, so the shot's 2 is taken. With 4 alone the bandit keeps
    // its colour.
    for (const Case& c : std::vector<Case>{{{1, 2, 4}, 1}, {{2, 4}, 2}, {{4}, 4}}) {
        field->DestroyAllItems();
        MM().touchChainMech.clear();
        field->LevelSettings.allowedColors = c.allowed;
        // A new controller per case makes the bandit at place 0 the one built here, not one of an
        // earlier case.
        field->BanditController = std::make_unique<::BanditController>(*field);
        for (const ItemPosition cell : {ItemPosition{3, 3}, {3, 5}, {2, 4}, {3, 4}}) {
            // The cell is filled before its part is handed to the controller, and InitBandits
            // follows once the four parts are in.
            AddCell(cell.line, cell.row, {std::make_shared<BanditBubbles>(4, 0)});
            field->BanditController->SortBanditsPart({1, 0, 4, cell});
        }
        field->BanditController->InitBandits();
        MM().ActivateTouchItems(*AddBubble(4, 4, 2));
        EXPECT_EQ(field->BanditController->banditsOnField[0]->color, c.after);
        // The new colour must reach the four layers, not just the bandit's own record.
        for (const ItemPosition cell : {ItemPosition{3, 3}, {3, 5}, {2, 4}, {3, 4}})
            EXPECT_EQ(
                field->GetItemByIds(cell.line, cell.row)->CurrentMech()->LogicAs<BanditBubbles>()->color,
                c.after);
        // Changing colour is the whole reaction: the touched layer does not join the wave.
        EXPECT_TRUE(MM().touchChainMech.empty());
    }
}

TEST_F(Manager, UnsupportedCellsRelocateOrFall) {
    auto lone = std::make_shared<Turtle>(1, 1);
    auto covered = std::make_shared<Turtle>(1, 1);
    const FieldItemPtr loneCell = AddCell(6, 1, {lone});
    // Here the turtle lies under fog. It is not asked to relocate, and its cell falls like any
    // other.
    const FieldItemPtr coveredCell = AddCell(6, 3, {TestLogics::Make("FogBubble"), covered});
    const FieldItemPtr plainCell = AddBubble(6, 5, 2);
    // Set beforehand to show that relocating takes the mark off again.
    loneCell->waitForDestroy = true;
    // The null entry stands for a cell already gone, which the call has to step over.
    std::vector<FieldItemPtr> cells{loneCell, nullptr, coveredCell, plainCell};
    std::vector<FieldItem*> fell;
    std::vector<bool> attached;

    // The parent is read inside the callback because it is the state at the moment of falling that
    // counts.
    MM().RelocateOrFall(cells, [&](FieldItem& cell) {
        fell.push_back(&cell);
        attached.push_back(cell.TR()->transform().parent() == &field->TR());
    });

    // The list is edited in place: four entries shrink to three, and the relocated cell is no
    // longer among them, so the caller sees just the fallen cells and one null.
    EXPECT_EQ(cells, (std::vector<FieldItemPtr>{nullptr, coveredCell, plainCell}));
    EXPECT_EQ(fell, (std::vector<FieldItem*>{coveredCell.get(), plainCell.get()}));
    // The covered cell still hangs under the field when its fall begins, while the plain bubble
    // has already been taken off it.
    EXPECT_EQ(attached, (std::vector<bool>{true, false}));
    EXPECT_EQ(lone->relocations, 1);
    EXPECT_EQ(covered->relocations, 0);
    EXPECT_FALSE(loneCell->waitForDestroy);
}

}  // namespace
