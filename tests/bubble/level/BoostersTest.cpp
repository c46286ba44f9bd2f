/*
 * Fires boosters at a grid of bubbles and checks what they reach, what they do to it and how long
 * they take. Fire makes a booster through the field's BoostersController, lays out the gun's path
 * and activates it; StepToShotEnd then steps frames until the field drops isBoosterActive. A shot
 * flies to its target, blasts the cells of its table one step apart and finally settles the totem
 * and the hero's cheer. The tables are checked as plain data first, then through the cells
 * destroyed. Many tests run several cases on one field, so grid, journal and counters are cleared
 * between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/BoosterBase.h"
#include "bubble/level/Boosters.h"
#include "bubble/level/BoostersController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/TotemLogic.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/ExplosiveBarrel.h"
#include "bubble/mechanics/GiftBubble.h"
#include "bubble/mechanics/GiftController.h"
#include "bubble/mechanics/LineBlast.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/StrikeTest.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"

namespace {

using Bubble::EffectsEnum;
using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Logic::RegularBubbles;
using Engine::Vector3;
using TestSupport::Step;
using V = std::vector<std::string>;
using Cells = std::set<std::pair<int, int>>;  // (line, row)

constexpr float kFrame = 1.0f / 60;
// A frame a little longer than the blast's step: each of the shot's waits ends on the frame it is due.
constexpr float kStepFrame = BoosterBase::kBlastStepSeconds + 0.0001f;

// World x of a table cell relative to its target, in half cells: odd lines sit half a cell to the right.
int HalfX(int targetLine, const BoosterOffset& cell) {
    const auto shift = [](int line) { return line % 2 != 0 ? 1 : 0; };
    return 2 * cell.row + shift(targetLine + cell.line) - shift(targetLine);
}

// A set drops order and repeats, so two tables compare by the area they cover, and a size below
// the table's length gives away a repeated cell.
std::set<std::pair<int, int>> Shape(int targetLine, BoosterTable table) {
    std::set<std::pair<int, int>> shape;
    for (const BoosterOffset& cell : table) shape.insert({cell.line, HalfX(targetLine, cell)});
    return shape;
}

// ownAimOrder is true where the aim table lists the blast's cells in a different order; otherwise
// both tables must match entry by entry.
struct TableCase {
    const char* name;
    BoosterType type;
    std::size_t cells;
    bool ownAimOrder;
};

class Boosters : public StrikeTest {
protected:
    void BeforeField() override {
        TestSupport::RegisterEffects({EffectsEnum::NorvanesPower_Destroy, EffectsEnum::WindFlow_explosion,
                                      EffectsEnum::Dragons_Breath_explosion,
                                      EffectsEnum::Lightning_blast_explosion});
    }
    void SetUp() override {
        StrikeTest::SetUp();
        hud = &LevelHud::Build(nullptr);
        // The boosters reach the HUD through the singleton, so the test stops here if the HUD it
        // holds is not that one.
        ASSERT_EQ(HUDController::Instance(), hud);
        // Records the hero's animations as they start, because a short one may have been replaced
        // by the time the shot ends.
        hud->Zodev->animationState().OnStart().Subscribe(
            [this](Engine::TrackEntry& entry) { heroPlayed.push_back(entry.animationName()); });
        field->LevelSettings.allowedColors = {1, 2, 3};
        // The count is static and outlives the fixture, so bubbles from an earlier test would
        // otherwise be added to this one's.
        FieldController::DestroyBubblesCount = 0;
    }
    // Lines 0 to lastLine full of bubbles of colours 1 to 3 in turn.
    void Fill(int lastLine) {
        // Neighbours in a line get different colours: cell (2, 3) gets 1 + 5 % 3 = 3 and (2, 4)
        // gets 1 + 6 % 3 = 1. SlotCount is asked per line because the lines differ in length. The
        // handles are kept in filled so that a cell can still be queried after it has left the
        // grid.
        for (int line = 0; line <= lastLine; ++line)
            for (int row = 0; row < SlotCount(line); ++row)
                filled[{line, row}] = AddBubble(line, row, 1 + (line + row) % 3);
    }
    // The filled cells destroyed so far (cells left unsupported only start to fall).
    Cells Destroyed() const {
        Cells gone;
        for (const auto& [at, cell] : filled)
            if (cell->IsDestroyed()) gone.insert(at);
        return gone;
    }
    Vector3 World(int line, int row) const { return Vector3(field->GetWorldPos(line, row)); }
    // Fires a new booster at the cell along the gun's path through the bounce points.
    std::shared_ptr<BoosterBase> Fire(BoosterType type, int line, int row,
                                      std::vector<Vector3> bounces = {}) {
        // Returns null after a failed expectation, since ASSERT cannot be used in a function that
        // returns a value; callers that read the booster check it again.
        auto booster = field->BC->InitBooster(type);
        EXPECT_TRUE(booster);
        if (!booster) return nullptr;
        // The path runs from the gun through the bounces to the target, so a straight shot has two
        // points and a shot with two bounces has four. It must be complete before Activate, which
        // starts the flight along it.
        gun->ShootPositions = {gun->transform().position()};
        for (const Vector3& point : bounces) gun->ShootPositions.push_back(point);
        gun->ShootPositions.push_back(World(line, row));
        field->target->transform().SetPosition(World(line, row));
        booster->Activate(line, row);
        return booster;
    }
    // Steps frames until the shot has ended; its seconds.
    float StepToShotEnd(int limit = 600) {
        // The limit turns a shot that hangs into a failed expectation instead of an endless loop.
        // The result is whole frames times the frame length, so callers compare it with a small
        // tolerance.
        int frames = 0;
        while (field->isBoosterActive && frames < limit) {
            Step(kStepFrame);
            ++frames;
        }
        EXPECT_FALSE(field->isBoosterActive) << "the shot did not end";
        return frames * kStepFrame;
    }
    // Child i of the pattern belongs to entry i of the aim table, and the marker that is shown or
    // hidden is that child's own first child. The returned flags can therefore be read beside
    // AimTable by index.
    std::vector<bool> Markers(const BoosterBase& booster) const {
        std::vector<bool> shown;
        Engine::Transform& cells = booster.pattern->transform();
        for (int i = 0; i < cells.childCount(); ++i)
            shown.push_back(cells.GetChild(i)->GetChild(0)->gameObject().activeSelf());
        return shown;
    }

    HUDController* hud = nullptr;
    std::vector<std::string> heroPlayed;
    std::map<std::pair<int, int>, FieldItemPtr> filled;
};

// The tables as data: both parities cover the same shape on the field, aim and blast the same cells, the aim
// goes line by line from the top and left to right.
TEST_F(Boosters, BothParitiesCoverOneShapeAndTheAimReadsLineByLine) {
    const TableCase cases[] = {{"DragonsBreath", BoosterType::DragonsBreath, 15, false},
                               {"NorvanesBolt", BoosterType::NorvanesBolt, 13, true},
                               {"NorvanesPower", BoosterType::NorvanesPower, 19, false},
                               {"WindFlow", BoosterType::WindFlow, 29, true}};
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto booster = field->BC->InitBooster(c.type);
        ASSERT_TRUE(booster);
        EXPECT_EQ(booster->ClassName(), c.name);
        EXPECT_EQ(booster->UISpriteName(), c.name);
        EXPECT_EQ(booster->Type(), c.type);
        EXPECT_TRUE(booster->isBooster());
        EXPECT_EQ(booster->CurrentColor(), -1);
        for (const bool odd : {true, false}) {
            const int line = odd ? 5 : 4;
            const BoosterTable blast = booster->BlastTable(odd);
            const BoosterTable aim = booster->AimTable(odd);
            ASSERT_EQ(blast.size(), c.cells);
            ASSERT_EQ(aim.size(), c.cells);
            // Comparing the set's size with the table's length finds a cell listed twice, which
            // would be blasted and timed twice.
            EXPECT_EQ(Shape(line, blast).size(), c.cells) << "no cell twice";
            EXPECT_EQ(Shape(line, aim), Shape(line, blast));
            EXPECT_EQ(std::equal(aim.begin(), aim.end(), blast.begin()), !c.ownAimOrder);
            // Pairs compare by line first and then by position, so a strict rise means top to
            // bottom and left to right, with no cell repeated. HalfX is used rather than the raw
            // row because rows of different parity are offset against each other.
            for (std::size_t i = 1; i < aim.size(); ++i) {
                const auto before = std::pair{aim[i - 1].line, HalfX(line, aim[i - 1])};
                EXPECT_LT(before, std::pair(aim[i].line, HalfX(line, aim[i]))) << "aim cell " << i;
            }
        }
        // In half cells the two parities must agree, although their raw row offsets differ;
        // otherwise a booster would change shape when aimed one line lower.
        EXPECT_EQ(Shape(5, booster->BlastTable(true)), Shape(4, booster->BlastTable(false)));
    }
}

struct ReachCase {
    const char* name;
    BoosterType type;
    int line;
    int row;
    Cells blasted;
};

// Both ends are included: Rows(3, 0, 9) holds ten cells.
Cells Rows(int line, int first, int last) {
    Cells cells;
    for (int row = first; row <= last; ++row) cells.insert({line, row});
    return cells;
}
Cells operator+(Cells a, const Cells& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The blast takes the table of the target line's parity; cells outside the grid are skipped, their markers
// hidden, without the step's pause.
TEST_F(Boosters, ABlastTakesItsParitysCellsAndSkipsThoseOutsideTheGrid) {
    const ReachCase cases[] = {
        {"WindFlowEvenRow5", BoosterType::WindFlow, 4, 5, Rows(3, 0, 9) + Rows(4, 1, 9) + Rows(5, 0, 9)},
        {"WindFlowOddRow4", BoosterType::WindFlow, 5, 4, Rows(4, 0, 9) + Rows(5, 0, 8) + Rows(6, 0, 9)},
        {"DragonsBreathLine0", BoosterType::DragonsBreath, 0, 5,
         Rows(0, 4, 6) + Rows(1, 4, 5) + Rows(2, 5, 5)},
        {"DragonsBreathLine1", BoosterType::DragonsBreath, 1, 5,
         Rows(0, 4, 7) + Rows(1, 4, 6) + Rows(2, 5, 6) + Rows(3, 5, 5)},
        {"NorvanesPowerCorner", BoosterType::NorvanesPower, 0, 0,
         Rows(0, 0, 2) + Rows(1, 0, 1) + Rows(2, 0, 1)},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(7);
        // This booster serves the preview alone and is destroyed before Fire makes the one that is
        // shot.
        auto booster = field->BC->InitBooster(c.type);
        ASSERT_TRUE(booster);
        booster->UpdatePattern(c.line, c.row);
        const BoosterTable aim = booster->AimTable(c.line % 2 != 0);
        const std::vector<bool> markers = Markers(*booster);
        ASSERT_EQ(markers.size(), aim.size());
        // With the grid full, a marker is hidden exactly when its cell falls outside the grid, so
        // the preview must promise the same cells the blast later takes.
        for (std::size_t i = 0; i < aim.size(); ++i)
            EXPECT_EQ(markers[i], c.blasted.contains({c.line + aim[i].line, c.row + aim[i].row})) << i;
        booster->Destroy();

        CountWithTotem();
        FieldController::DestroyBubblesCount = 0;  // a turn's start
        Fire(c.type, c.line, c.row);
        const float seconds = StepToShotEnd();
        EXPECT_EQ(Destroyed(), c.blasted);
        // NorvanesPower does not feed the totem, so its destroyed cells are checked above but not
        // in the totem's count.
        if (c.type != BoosterType::NorvanesPower) {
            EXPECT_EQ(TotemFed(), static_cast<int>(c.blasted.size()));
        }
        // A straight flight takes 0.25 s and then each blasted cell takes one step. The corner
        // shot must therefore last seven steps after its flight, not nineteen: skipped cells cost
        // no time.
        EXPECT_NEAR(seconds, 0.25f + BoosterBase::kBlastStepSeconds * c.blasted.size(), 0.02f);
        field->ClearAll();  // the cells left hanging fall no more
        filled.clear();
        Step(kFrame, 2);
    }
}

// The flight's length depends on the number of bounces: 0.25 s straight, 0.35 s with one and 0.5 s
// with two. The path is followed frame by frame so that a bounce that was skipped, or a bang that
// came early, is noticed.
TEST_F(Boosters, TheFlightVisitsEachBouncePointWithARicochetThenBangs) {
    struct Case {
        const char* name;
        std::vector<Vector3> bounces;
        float flight;
    };
    const Case cases[] = {{"Straight", {}, 0.25f},
                          {"OneBounce", {{5.5f, 6, 0}}, 0.35f},
                          {"TwoBounces", {{5.5f, 6, 0}, {-5.5f, 12, 0}}, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddBubble(0, 5, 1);
        // Played sounds pile up over the cases, so they are cleared to make the Ricochet and bang
        // counts belong to this shot.
        Engine::AudioSource::ClearPlayed();
        const auto booster = Fire(BoosterType::DragonsBreath, 0, 5, c.bounces);
        ASSERT_TRUE(booster);
        // A raw pointer, good until the shot ends; after StepToShotEnd just the booster's own
        // reference is asked, which is empty by then.
        Engine::GameObject* graphics = booster->graphics.Get();
        EXPECT_EQ(graphics->transform().position(), Vector3(0, 2, 0));
        EXPECT_TRUE(booster->sr->enabled()) << "drawn once fired";
        EXPECT_TRUE(graphics->transform().GetChild(0)->gameObject().activeSelf()) << "its trail shows";
        float farthestRight = 0;
        float farthestLeft = 0;
        // Stops 0.01 s short of the arrival, so the bang must be silent in the whole loop and the
        // single step after it carries the shot over the end of its flight.
        for (float t = kStepFrame; t < c.flight - 0.01f; t += kStepFrame) {
            Step(kStepFrame);
            farthestRight = std::max(farthestRight, graphics->transform().position().x);
            farthestLeft = std::min(farthestLeft, graphics->transform().position().x);
            EXPECT_EQ(Sounds("DragonBreazBang"), 0) << t;
        }
        EXPECT_EQ(Sounds("Ricochet"), static_cast<int>(c.bounces.size()));
        // The walls' points lie at 5.5 and -5.5, but positions are sampled once a frame and can
        // miss the turning point, so passing 4 is enough. The target's x lies between these
        // bounds, so a straight shot passes neither.
        EXPECT_EQ(farthestRight > 4, !c.bounces.empty()) << "towards the right wall";
        EXPECT_EQ(farthestLeft < -4, c.bounces.size() == 2) << "then the left one";
        Step(kStepFrame);
        EXPECT_EQ(Sounds("DragonBreazBang"), 1);
        const Vector3 target = World(0, 5);
        EXPECT_NEAR(graphics->transform().position().x, target.x, 1e-3);
        EXPECT_NEAR(graphics->transform().position().y, target.y, 0.31f) << "the field's punch lifts it";
        StepToShotEnd();
        EXPECT_TRUE(booster->isDestroyed);
        EXPECT_FALSE(booster->graphics);
        EXPECT_FALSE(booster->pattern) << "the preview went with the booster's cell";
        ClearGrid();
        Step(kFrame, 2);
    }
}

// The stack is listed from the top layer down. journal holds the calls the recording mechanics
// must receive, in order; left holds the layers that remain in the cell; counted is the bubbles
// fed to the totem; wave tells whether the shot leaves the field's wave flag set.
struct KindCase {
    const char* name;
    BoosterType type;
    std::vector<std::shared_ptr<IMechanic>> stack;
    V journal;
    V left;
    int counted;
    bool wave;
};

// What a blast does to a cell by its top layer (the target cell of the cases).
TEST_F(Boosters, EachKindOfTopLayerTakesItsRule) {
    // The recorders write to the fixture's journal under their name. The helpers make a new
    // mechanic per use, so no two cases share a layer that an earlier blast has already changed.
    const auto rec = [this](const char* name) { return Rec(name); };
    const auto red = [] { return std::make_shared<RegularBubbles>(1, -1); };
    const auto ice = [] { return std::make_shared<Bubble::Mechanics::Logic::Ice>(); };
    // Some top layers are stripped together with what they cover: ice or an orc takes the layer
    // below along, and a line blast or soap underneath is activated. A kettle gives up just its
    // own layer, so the regular bubble below stays. The spirits take colour 2 before they are
    // activated, because the column hung for each case makes 2 the most frequent colour.
    const std::vector<KindCase> cases = {
        {"Regular", BoosterType::NorvanesBolt, {red()}, {}, {}, 1, false},
        {"IceOverRegular", BoosterType::NorvanesBolt, {ice(), red()}, {}, {}, 1, false},
        {"IceOverLineBlast",
         BoosterType::NorvanesBolt,
         {ice(), rec("HorizontalLineBlast")},
         {"HorizontalLineBlast activated"},
         {},
         0,
         false},
        {"FogOverSoap",
         BoosterType::DragonsBreath,
         {rec("FogBubble"), rec("SoapBubble")},
         {"SoapBubble activated"},
         {},
         0,
         true},
        {"OrcOverStone",
         BoosterType::DragonsBreath,
         {rec("OrcBubble"), rec("StoneBubble")},
         {},
         {},
         1,
         false},
        {"LineBlast",
         BoosterType::WindFlow,
         {rec("VerticalLineBlast")},
         {"VerticalLineBlast activated"},
         {},
         0,
         true},
        {"Snake",
         BoosterType::WindFlow,
         {rec("SnakeBubble")},
         {"SnakeBubble unhooked", "SnakeBubble unhooked", "SnakeBubble unhooked"},
         {},
         0,
         false},
        {"Jellyfish",
         BoosterType::WindFlow,
         {rec("JellyfishBubble")},
         {"JellyfishBubble unhooked", "JellyfishBubble unhooked", "JellyfishBubble activated"},
         {},
         0,
         true},
        {"Spirits",
         BoosterType::NorvanesPower,
         {rec("GroupOfSpirits")},
         {"GroupOfSpirits colour 2", "GroupOfSpirits activated"},
         {},
         0,
         true},
        {"Kettle",
         BoosterType::NorvanesPower,
         {rec("KattleBubble"), red()},
         {},
         {"RegularBubbles"},
         0,
         false},
        {"SproutOverTurtle",
         BoosterType::NorvanesPower,
         {rec("SproutBubble"), rec("Turtles")},
         {"Turtles activated"},
         {},
         0,
         false},
        {"Stone", BoosterType::NorvanesPower, {rec("StoneBubble")}, {}, {}, 0, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        HangColumn(0, 3, 2);  // the field's most frequent colour
        AddCell(1, 5, c.stack);
        CountWithTotem();
        Fire(c.type, 1, 5);
        StepToShotEnd();
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(Stack(1, 5), c.left);
        // The counted value of the NorvanesPower cases is not compared, as that booster leaves the
        // totem empty whatever it destroys.
        if (c.type != BoosterType::NorvanesPower) {
            EXPECT_EQ(TotemFed(), c.counted) << "the bubbles counted";
        }
        EXPECT_EQ(field->waveFlag(), c.wave);
        // The wave flag has been read by now; state, grid and count are put back so that the next
        // case starts on an empty field.
        field->ResetLevelState();
        ClearGrid();
        Step(kFrame, 2);
        FieldController::DestroyBubblesCount = 0;
    }
}

// The fog at row 2 lies one cell outside the bolt's reach. Just its fog layer goes; the bubble
// under it must survive, while the bubble at row 3 inside the pattern is destroyed.
TEST_F(Boosters, FogBesideThePatternIsClearedToo) {
    AddCell(0, 2, {Rec("FogBubble"), std::make_shared<RegularBubbles>(2, -1)});  // beside (0, 3)
    AddBubble(0, 3, 1);
    Fire(BoosterType::NorvanesBolt, 0, 5);  // reaches rows 3 to 7 of line 0
    StepToShotEnd();
    EXPECT_EQ(journal, V{"FogBubble activated"});
    EXPECT_EQ(Stack(0, 2), V{"RegularBubbles"});
    EXPECT_EQ(Stack(0, 3), V{});
}

TEST_F(Boosters, ABarrelExplodesAtOnceUnderEveryBoosterButNorvanesPower) {
    for (const BoosterType type : {BoosterType::NorvanesPower, BoosterType::NorvanesBolt}) {
        SCOPED_TRACE(ToString(type));
        HangColumn(0, 3, 2);
        // The handle is kept because an exploded barrel leaves the grid and could no longer be
        // looked up by its place. Under NorvanesPower the cell stays and holds a bomb instead.
        const FieldItemPtr barrel =
            AddCell(1, 5, {std::make_shared<Bubble::Mechanics::Logic::ExplosiveBarrel>()});
        Fire(type, 1, 5);
        StepToShotEnd();
        if (type == BoosterType::NorvanesPower)
            EXPECT_EQ(Stack(1, 5), V{"BombBubble"}) << "its bomb waits to be set off";
        else
            EXPECT_TRUE(barrel->IsDestroyed());
        Step(1.0f, 2);
        ClearGrid();
        Step(kFrame, 2);
    }
}

// An opened gift holds the shot for 0.8 s; then what it opened into goes off.
TEST_F(Boosters, AGiftEndsTheShotLaterWithItsContentsFired) {
    // The key of the controller's entry and the key of the GiftBubble must match, as it links the
    // gift to its contents. The bubble at (1, 1) is the witness: the bolt cannot reach it, so its
    // destruction proves that the line blast inside the gift was fired.
    field->GiftController = std::make_unique<GiftController>();
    field->GiftController->gifts = {
        {"k", {std::make_shared<Bubble::Mechanics::Logic::HorizontalLineBlast>()}}};
    HangColumn(0, 3, 2);
    const FieldItemPtr onTheLine = AddBubble(1, 1, 3);  // outside the bolt's pattern
    AddCell(1, 5, {std::make_shared<Bubble::Mechanics::Logic::GiftBubble>("k")});
    Fire(BoosterType::NorvanesBolt, 1, 5);
    // One cell in the pattern means one step after the 0.25 s flight; whatever the shot lasts
    // beyond that is the wait for the gift.
    const float blast = 0.25f + BoosterBase::kBlastStepSeconds;  // the only cell in the pattern
    const float seconds = StepToShotEnd();
    EXPECT_NEAR(seconds, blast + BoosterBase::kGiftWaitSeconds, 0.02f);
    // The shot's end does not wait for the line blast to run its course, so it gets another
    // second.
    Step(kFrame, 60);
    EXPECT_TRUE(onTheLine->IsDestroyed()) << "the line blast the gift held went off";
}

TEST_F(Boosters, EveryBoosterButNorvanesPowerFeedsTheTotem) {
    for (const BoosterType type : {BoosterType::NorvanesPower, BoosterType::WindFlow}) {
        SCOPED_TRACE(ToString(type));
        CountWithTotem();
        // Half progress reads as 50 and one bubble adds 1, so WindFlow's two bubbles bring it to
        // 52. NorvanesPower must empty the totem as it is fired, which is why the value is read
        // once before the first frame and again after the shot.
        hud->totem->AddProgress(0.5f, false);
        AddBubble(0, 4, 1);
        AddBubble(0, 5, 2);
        Fire(type, 0, 5);
        const bool power = type == BoosterType::NorvanesPower;
        EXPECT_EQ(TotemFed(), power ? 0 : 50) << "emptied before the flight";
        StepToShotEnd();
        EXPECT_EQ(TotemFed(), power ? 0 : 52);
        EXPECT_EQ(FieldController::DestroyBubblesCount, 0) << "the count is spent or dropped";
        ClearGrid();
        Step(kFrame, 2);
    }
}

// Both cases destroy the same single bubble, so the goal's state is the one difference. The list
// of animations is emptied first, or the cheer of the open goal would be found again in the second
// case.
TEST_F(Boosters, TheHeroCheersABlastThatLeavesTheGoalOpen) {
    for (const bool reached : {false, true}) {
        SCOPED_TRACE(reached ? "goal reached" : "goal open");
        heroPlayed.clear();
        gun->isCompleteTarget = reached;
        AddBubble(0, 5, 1);
        Fire(BoosterType::DragonsBreath, 0, 5);
        StepToShotEnd();
        // The match is by prefix because the cheer has several variants, and any of them will do.
        const bool cheered = std::any_of(heroPlayed.begin(), heroPlayed.end(), [](const std::string& name) {
            return name.starts_with("Successful Match_");
        });
        EXPECT_EQ(cheered, !reached);
        ClearGrid();
        Step(kFrame, 2);
    }
}

// A missing template costs just its own booster: InitBooster logs it and returns null, and another
// type can still be made, so a caller has to check the result.
TEST_F(Boosters, ABoosterWithoutItsTemplateIsNotMade) {
    Engine::Templates::Unregister("MechPrefabs/WindFlow");
    EXPECT_EQ(field->BC->InitBooster(BoosterType::WindFlow), nullptr);
    EXPECT_TRUE(log->Contains("WindFlow is not have prefab"));
    EXPECT_NE(field->BC->InitBooster(BoosterType::DragonsBreath), nullptr);
}

// This booster is not activated, so no shot's end will remove it. Clearing the field has to take
// down both its picture and its preview; the checks wait one frame for the removal to take effect.
TEST_F(Boosters, AnUnfiredBoosterGoesWhenTheFieldIsCleared) {
    const auto booster = field->BC->InitBooster(BoosterType::NorvanesBolt);
    ASSERT_TRUE(booster && booster->graphics && booster->pattern);
    booster->UpdatePattern(1, 5);
    field->ClearAll();
    Step(kFrame);
    EXPECT_FALSE(booster->graphics);
    EXPECT_FALSE(booster->pattern);
}

}  // namespace
