/*
 * Drives a FieldController frame by frame and checks what follows a landed shot: the chain it
 * joins, the depth each cell gets, the frame each cell pops on, and the effects that wait for the
 * wave to end. A test builds cells on the grid, sets up flags or cover layers, lands a shot
 * through the fixture and then steps time by fixed frames, so pop times can be compared as exact
 * frame numbers. The depth passes and the fill are also called directly, on hand-made and random
 * chain maps, with a plain model of the passes as the reference. The fixture records hero and
 * bandit animations, while a log, a totem count and the heard sounds show the remaining results.
 * Cells and expected places have to be gathered before the shot lands or time runs, because popped
 * cells leave the grid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/level/BanditController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/TestLogics.h"
#include "engine/ui/Image.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::RegularBubbles;
using TestLogics::Make;
using TestSupport::DrawOf;
using TestSupport::ScriptedRandom;
using TestSupport::Step;

// At 15 depth units a second and 60 frames a second, each ring of the chain takes 4 frames.
constexpr float kFrame = 1.0f / 60;
// Has to match the logged text letter for letter, since the log is searched for it. Finding it is
// how the tests tell that the depth passes stopped at their visit limit.
constexpr const char* kLoopError = "kvr.fIELDcONTROLLER.SetChainWave.loopERROR !!!";

// Adds the level HUD to the field fixture, along with helpers that land shots and read back
// animations, scales and offsets. Tests reach the field, gun and log through the base class.
class Wave : public TestSupport::FieldTest {
protected:
    // Tests that loop over cases call this and TearDown once per case, inside a body that
    // GoogleTest already wraps in the same pair. Two set-ups therefore run in a row at the start
    // and two tear-downs at the end, so both must bear being repeated.
    void SetUp() override {
        FieldTest::SetUp();
        hud = &LevelHud::Build(nullptr);
        // A fatal check here makes GoogleTest skip the body when it made the call itself. When a
        // test body calls SetUp, the check leaves just this function and the body runs on.
        ASSERT_EQ(HUDController::Instance(), hud);
        CountWithTotem();
        // Needed because of the repeated calls: without it, animations recorded in one case would
        // be counted in the next.
        played.clear();
        // The handler stores one string per started animation: who, the animation's name, and "
        // loop" for a looping one. Expected strings in the tests follow this format, such as "hero
        // Idle loop" or "Bandit Angry".
        for (auto [character, who] :
             {std::pair{hud->Zodev.Get(), "hero"}, std::pair{hud->Bandit.Get(), "Bandit"}})
            character->animationState().OnStart().Subscribe([this, who](Engine::TrackEntry& entry) {
                played.push_back(std::string(who) + " " + entry.animationName() +
                                 (entry.loop() ? " loop" : ""));
            });
    }

    FieldItemPtr Land(int line, int row, int color) {
        return Land(Shot(line, row, std::make_shared<RegularBubbles>(color, -1)));
    }
    // Lands synchronously: chain, depths and touched layers can be checked as soon as this
    // returns, before any frame is stepped. The returned pointer keeps the shot readable after it
    // has popped.
    FieldItemPtr Land(FieldItemPtr shot) {
        field->ApplyNewItem(shot);
        return shot;
    }
    // A row of bubbles of one colour on a line.
    void AddRow(int line, int firstRow, int lastRow, int color) {
        for (int row = firstRow; row <= lastRow; ++row) AddBubble(line, row, color);
    }
    // Matches by prefix, so "Successful Match_" counts each numbered variant, while "Successful
    // Match_2" narrows it to names that start that way.
    int HeroPlayed(const std::string& prefix) const {
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const std::string& call) {
            return call.starts_with("hero " + prefix);
        }));
    }
    // Needs the whole recorded string, including the " loop" ending; "hero Idle" alone would not
    // match "hero Idle loop".
    bool WasPlayed(const std::string& call) const {
        return std::find(played.begin(), played.end(), call) != played.end();
    }
    // The end of the turn has run on to the goal's count of the move (within half a second).
    bool GoalCounted() {
        // Replaces whatever target the field had, so call this last in a test, after the checks
        // that depend on the earlier goal.
        field->Target = TargetHandler::Create(*field, Bubble::Target::TargetData{"DestroyAllBubbles"});
        // The flag is shared with the callback because the target stays on the field after this
        // function returns. A plain local captured by reference would dangle if the callback ran
        // later.
        auto counted = std::make_shared<bool>(false);
        field->Target->Init([counted] { *counted = true; });
        return TestSupport::StepUntil([counted] { return *counted; }, 30, kFrame);
    }
    // Reads x alone, which stands for the whole scale as long as cells grow evenly.
    static float ScaleOf(const FieldItem& cell) { return cell.TR()->transform().localScale().x; }
    // Half a second of frames; each cell's largest offset from its resting place meanwhile.
    std::vector<Engine::Vector2> FarthestNudges(const std::vector<FieldItemPtr>& cells) {
        // Starting from zero means that a cell which never moves reports {0, 0}, which is what the
        // tests expect of cells that must stay still.
        std::vector<Engine::Vector2> farthest(cells.size(), {0, 0});
        const auto size = [](Engine::Vector2 v) { return std::abs(v.x) + std::abs(v.y); };
        for (int frame = 1; frame <= 30; ++frame) {
            Step(kFrame);
            for (size_t i = 0; i < cells.size(); ++i) {
                const Engine::Vector2 offset =
                    cells[i]->LocalPos() - CellLocalPosition(cells[i]->line, cells[i]->row);
                // Keeps the signed offset and compares by |x| + |y|, so the direction of the push
                // survives: a cell pushed to -0.1 and back reports -0.1, not 0.1.
                if (size(offset) > size(farthest[i])) farthest[i] = offset;
            }
        }
        return farthest;
    }

    HUDController* hud = nullptr;
    // The animations started on the hero and the bandit: "hero Idle loop".
    std::vector<std::string> played;
};

// The row 2, 3, 4 with the shot at its right end gives depths 3, 2, 1, so distance from the shot
// and pop order can be read off directly.
TEST_F(Wave, AChainOfThreePopsRingByRingFromTheShotSwellingBeforeEachPop) {
    const FieldItemPtr far = AddBubble(4, 2, 1);
    const FieldItemPtr near = AddBubble(4, 3, 1);
    const FieldItemPtr shot = Land(4, 4, 1);
    const std::vector<FieldItemPtr> cells{shot, near, far};
    EXPECT_EQ(field->GetItemByIds(4, 4), shot.get());
    EXPECT_EQ(shot->waveDepth, 1);
    EXPECT_EQ(near->waveDepth, 2);
    EXPECT_EQ(far->waveDepth, 3);

    std::vector<int> popped(3, 0);
    std::vector<std::vector<float>> scales(3);
    // Runs one frame past the last expected pop at 13, which also lets the check below see that
    // the wave is still on after the chain's cells are gone.
    for (int frame = 1; frame <= 14; ++frame) {
        Step(kFrame);
        for (size_t i = 0; i < cells.size(); ++i) {
            // A popped cell is no longer sampled, so its list of scales ends with the last frame
            // on which it still existed.
            if (popped[i]) continue;
            if (cells[i]->IsDestroyed())
                popped[i] = frame;
            else
                scales[i].push_back(ScaleOf(*cells[i]));
        }
    }
    // One ring every 1/15 s: the shot after 5 frames, then every 4 frames.
    EXPECT_EQ(popped, (std::vector<int>{5, 9, 13}));
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::vector<float>& s = scales[i];
        // One sample for each frame before the pop: 4, 8 and 12. The assertion also protects the
        // index s.size() - 4 below, which would wrap round on a shorter list.
        ASSERT_EQ(s.size(), static_cast<size_t>(popped[i] - 1));
        // Normal size until the last 1/15 s before the pop, then growing to 1.3 times.
        for (size_t f = 0; f + 4 < s.size(); ++f) EXPECT_EQ(s[f], 1) << "cell " << i << " frame " << f + 1;
        // The last four samples must rise strictly. The shot has just these four, so it swells
        // from its first frame; the second cell has four samples at 1 first, and the third has
        // eight.
        for (size_t f = s.size() - 4; f + 1 < s.size(); ++f) EXPECT_LT(s[f], s[f + 1]);
        EXPECT_GT(s[s.size() - 4], 1);
        EXPECT_NEAR(s.back(), 1.3f, 1e-5);
    }
    EXPECT_TRUE(field->waveFlag());

    StepToEnd({});
    EXPECT_EQ(TotemFed(), 3);
    EXPECT_TRUE(field->chain.empty());
    EXPECT_TRUE(GoalCounted());
    EXPECT_FALSE(log->Contains(kLoopError));
}

// The fill visits shot, (4, 3), (4, 2), (3, 2), (3, 3). Numbering by that order would give the
// last cell 5, but it touches the shot and must get 2. The bubble at (3, 4) also touches the shot,
// but its other colour keeps it out, hence five entries.
TEST_F(Wave, DepthsAreStepsFromTheShotThroughTheChainNotTheOrderOfTheSearch) {
    // The search runs left first and reaches (3, 3) last, round the ring; it lies next to the shot.
    const FieldItemPtr left = AddBubble(4, 3, 2);
    const FieldItemPtr farLeft = AddBubble(4, 2, 2);
    const FieldItemPtr upperFar = AddBubble(3, 2, 2);
    const FieldItemPtr upper = AddBubble(3, 3, 2);
    AddBubble(3, 4, 5);
    const FieldItemPtr shot = Land(4, 4, 2);
    ASSERT_EQ(field->chain.size(), 5u);
    EXPECT_EQ(field->chain.back().first, upper);

    const std::vector<FieldItemPtr> cells{shot, left, upper, farLeft, upperFar};
    const std::vector<float> depths{1, 2, 2, 3, 3};
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->waveDepth, depths[i]) << i;
    // The frame of a pop is 4 * depth + 1, so depths 1, 2, 2, 3, 3 give 5, 9, 9, 13, 13. Cells of
    // equal depth pop on the same frame however far apart they stand in the chain.
    EXPECT_EQ(StepToEnd(cells), (std::vector<int>{5, 9, 9, 13, 13}));
}

// Calls SetChainWave directly with a map built by hand, so the order of entries, repeats and
// depths already held can be chosen freely, which a landed shot would not allow.
TEST_F(Wave, DepthsOfChainShapesInTheOrderOfTheirMaps) {
    struct Place {
        int line, row;
        float depth = 0;  // held before the depths are set
    };
    // The order decides how many passes are needed, not which cells exist. Depths are listed by
    // cell, so a cell that appears many times in the map still has one expected value.
    struct Case {
        const char* name;
        std::vector<Place> cells;   // the first is the start
        std::vector<int> order;     // the map: indices into cells, repeats allowed
        std::vector<float> depths;  // of each cell afterwards
        bool givesUp;
    };
    const std::vector<Place> line{{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}};
    // Copies the line and overwrites the depth at the given indices. With {{5, 2}, {3, 9}}, the
    // pass first brings cell 3 from 9 down to 4 and cell 4 up to 5; then cell 5, still at 2,
    // lowers cell 4 to 3. The result is 1, 2, 3, 4, 3, 2.
    const auto withHeld = [&](std::vector<std::pair<int, float>> held) {
        std::vector<Place> cells = line;
        for (auto [at, depth] : held) cells[at].depth = depth;
        return cells;
    };
    // Every pass visits the start's copies; the line's cells come in one pass at a time.
    std::vector<int> manyStarts{5, 4, 3, 2, 1};
    // With the line listed far to near, each pass makes one more cell known. The passes make 500,
    // 501, 502 and 503 visits, 2006 in all, which is over the limit after the fourth. By then cell
    // 4 has depth 5 and cell 5 still has 0.
    manyStarts.insert(manyStarts.end(), 500, 0);
    // In the last case cell 2 sets the middle cell to 0, then the start sets it to 2, and both
    // happen again in each pass. That is three visits a pass and never a quiet one, so the limit
    // ends it after 667 passes with 2001 visits.
    const std::vector<Case> cases{
        {"a line in the fill's order", line, {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, false},
        {"a line listed far to near", line, {5, 4, 3, 2, 1, 0}, {1, 2, 3, 4, 5, 6}, false},
        {"a ring reached the long way round",
         {{4, 4}, {4, 3}, {4, 2}, {3, 2}, {3, 3}},
         {0, 1, 2, 3, 4},
         {1, 2, 3, 3, 2},
         false},
        {"a fork over three lines listed out of order",
         {{4, 4}, {4, 5}, {4, 6}, {3, 6}, {2, 6}, {2, 7}},
         {5, 4, 0, 3, 1, 2},
         {1, 2, 3, 4, 5, 5},
         false},
        {"depths held from an earlier wave lead where they are lower",
         withHeld({{5, 2}, {3, 9}}),
         {0, 1, 2, 3, 4, 5},
         {1, 2, 3, 4, 3, 2},
         false},
        {"a cell apart keeps 0 and the passes give up", {{4, 0}, {4, 8}}, {0, 1}, {1, 0}, true},
        {"a long map is cut short before its far end", line, manyStarts, {1, 2, 3, 4, 5, 0}, true},
        // The start raises the middle cell again in every pass.
        {"a depth of -1 lowers its neighbour to 0 in every pass",
         {{4, 0}, {4, 1}, {4, 2, -1}},
         {2, 0, 1},
         {1, 2, -1},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->ClearAll();
        // The log is emptied for each case; otherwise one case that gives up would make the later
        // ones look as if they did too.
        log->Clear();
        std::vector<FieldItemPtr> cells;
        for (const Place& place : c.cells) {
            cells.push_back(AddBubble(place.line, place.row, 1));
            cells.back()->waveDepth = place.depth;
        }
        Bubble::ChainMap chain;
        // Pushes entries as listed, repeats included. The cell pointers are shared, so repeated
        // entries refer to the same waveDepth.
        for (int at : c.order) chain.push_back({cells[at], cells[at]->Mechanics()});

        field->SetChainWave(*cells[0], chain, 1);
        std::vector<float> depths;
        for (const FieldItemPtr& cell : cells) depths.push_back(cell->waveDepth);
        EXPECT_EQ(depths, c.depths);
        EXPECT_EQ(log->Contains(kLoopError), c.givesUp);
    }
}

// The depth passes as the field's documentation gives them, over the map as it stands: each pass walks the
// map, an entry at depth 0 is passed over, every other one counts a visit and lowers its neighbours in the
// map to its depth + 1; the passes stop when one visits nothing, lowers nothing and passes nothing over, or
// once they have made 2000 visits.
struct PlainPasses {
    // Holds one value per map entry, not per cell, so a cell listed three times appears three
    // times and the list compares directly with one read off the same map.
    std::vector<float> depths;  // by entry
    // Independent of givesUp. Both are true if the quiet pass is also the one that reaches 2000
    // visits, and both are false if a pass visits nothing because the whole map is at 0.
    bool settled = false;
    bool givesUp = false;
};
// Works on its own copy of the depths and leaves the field's cells alone. The given depth replaces
// the start's held one, but just if the start is in the map; a start outside it has no influence
// here.
PlainPasses RunPlainPasses(const FieldController& field, const FieldItem& start,
                           const Bubble::ChainMap& chain, float depth) {
    std::vector<const FieldItem*> cells;
    std::vector<float> depths;
    // Returns cells.size() for a cell that is not in the map, or for a place whose lookup matches
    // no listed cell. Callers test for that value before they index depths.
    const auto at = [&](const FieldItem* cell) {
        return static_cast<std::size_t>(std::find(cells.begin(), cells.end(), cell) - cells.begin());
    };
    // Repeated entries collapse into one cell here, so they share one depth, as they do through
    // waveDepth on the real cells.
    for (const auto& entry : chain)
        if (at(entry.first.get()) == cells.size()) {
            cells.push_back(entry.first.get());
            depths.push_back(entry.first.get() == &start ? depth : entry.first->waveDepth);
        }
    int visits = 0;
    bool visited = false;
    bool settled = false;
    do {
        visited = false;
        settled = true;
        // Depths change in place, so an entry sees what earlier entries did in the same pass. A
        // near-to-far list settles quickly for that reason, while a far-to-near list gains one
        // ring per pass.
        for (const auto& entry : chain) {
            const float own = depths[at(entry.first.get())];
            if (own == 0) {
                settled = false;
                continue;
            }
            // Repeats count each time they are met. The limit is tested after a whole pass, so the
            // total may run past 2000.
            ++visits;
            visited = true;
            for (const auto& [line, row] : NeighbourPlaces(entry.first->line, entry.first->row)) {
                const std::size_t n = at(field.GetItemByIds(line, row));
                // Depth 0 means not yet known and takes any value. A visitor at -1 writes 0 again,
                // which leaves its neighbour unknown and the pass unsettled each time.
                if (n == cells.size() || !(depths[n] == 0 || depths[n] > own + 1)) continue;
                depths[n] = own + 1;
                settled = false;
            }
        }
    } while (visited && !settled && visits < 2000);
    PlainPasses result{{}, settled, visits >= 2000};
    for (const auto& entry : chain) result.depths.push_back(depths[at(entry.first.get())]);
    return result;
}

// Compares the field's passes with the plain model on 400 random maps. Half are connected groups
// in fill order; the others are arbitrary picks, where cells cut off from the start can keep 0
// until the limit is reached.
TEST_F(Wave, DepthsAreThoseOfThePlainPassesOnMapsOfAnyShapeOrderAndLength) {
    // The fixed seed makes a run repeatable with one standard library. The distribution and
    // shuffle may give other values in another library, so the test relies on no particular map.
    std::mt19937 random(51);
    // Gives 0 to n - 1, so n must be at least 1. The list of cells must not be empty where its
    // size is passed in.
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Held depths from earlier waves, mostly none; -1 writes the mark of a depth not yet known.
    const std::vector<float> held{0, 0, 0, 0, 0, 0, 1, 2, 3.5f, -0.5f, -1, -2};
    int givingUp = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        field->ClearAll();
        log->Clear();
        std::vector<FieldItemPtr> cells;
        for (int line = 0; line < 6; ++line)
            for (int row = 0; row < 10; ++row)
                if (below(3) != 0) cells.push_back(AddBubble(line, row, 1));
        std::shuffle(cells.begin(), cells.end(), random);
        if (below(2) == 0) {
            // The cells joined to the first, in the order a fill from it reaches them.
            Bubble::ChainMap joined{{cells[0], cells[0]->Mechanics()}};
            // The map is seeded with the start, and the fill appends the joined cells. All bubbles
            // here have one colour, so the group is whatever touches, directly or through others.
            field->GetItemNeighbors(*cells[0], joined);
            cells.clear();
            for (const auto& entry : joined) cells.push_back(entry.first);
        } else {
            cells.resize(1 + below(static_cast<int>(cells.size())));
        }
        // Short maps of distinct cells, and long ones listing cells again.
        Bubble::ChainMap chain;
        // One map in four gets 100 to 999 entries. The grid holds at most 60 cells, so a long map
        // lists each chosen cell once and then repeats random ones.
        const std::size_t length = below(4) == 0 ? 100 + below(900) : cells.size();
        for (std::size_t i = 0; i < length; ++i) {
            const FieldItemPtr& cell =
                i < cells.size() ? cells[i] : cells[below(static_cast<int>(cells.size()))];
            chain.push_back({cell, cell->Mechanics()});
        }
        // Half the rounds start with all depths at 0; the others mix in held values, including
        // negative and fractional ones.
        const bool landing = below(2) == 0;
        for (const FieldItemPtr& cell : cells)
            cell->waveDepth = landing ? 0 : held[below(static_cast<int>(held.size()))];
        // Mostly from a cell of the map, now and then from one outside it.
        const FieldItemPtr start = below(8) == 0 ? AddBubble(7, below(10), 1) : cells[0];

        // Must run before SetChainWave, which overwrites the waveDepth values that the model takes
        // as its input.
        const PlainPasses expected = RunPlainPasses(*field, *start, chain, 1);
        field->SetChainWave(*start, chain, 1);
        std::vector<float> depths;
        for (const auto& entry : chain) depths.push_back(entry.first->waveDepth);
        ASSERT_EQ(depths, expected.depths);
        ASSERT_EQ(field->exitFlag, expected.settled);
        ASSERT_EQ(log->Contains(kLoopError), expected.givesUp);
        givingUp += expected.givesUp;
    }
    // Both ends of the passes are met often.
    EXPECT_GT(givingUp, 40);
    EXPECT_LT(givingUp, 360);
}

// The field keeps each slot's chain key as the slot's cell changes: after every change the next fill takes
// the cell (with the layers it matches) or passes it over as the cell then is, and every slot's key is its
// cell's.
TEST_F(Wave, EachFillTakesANeighbourAsItIsThen) {
    using Bubble::Mechanics::Base::IColorizable;
    using Bubble::Mechanics::Base::Mechanic;
    using Bubble::Mechanics::Logic::MechanicBase;
    constexpr ItemPosition kPlace{4, 4};
    // Hides the frame-stepping function of the same name within this test, which runs no frames.
    // Steps build on one another: later ones often undo the change before them, so their order
    // matters.
    struct Step {
        const char* change;
        std::function<void(FieldItem&)> apply;
        std::size_t taken;  // layers the next fill takes of the cell in kPlace (0: it passes it over)
    };
    const auto bubble = [](FieldItem& cell, int color) {
        return Mechanic::Create(cell.shared_from_this(), std::make_shared<RegularBubbles>(color, -1));
    };
    const auto recolor = [](int color) {
        return [color](FieldItem& cell) { cell.CurrentMech()->LogicAs<IColorizable>()->Color(color); };
    };
    // Leaves the level one allowed colour and empties the gun's list before the bubble picks, so
    // the generated colour is known in advance.
    const auto generated = [this](int color) {
        return [this, color](FieldItem& cell) {
            field->LevelSettings.allowedColors = {color};
            gun->avaliableColors.clear();
            cell.CurrentMech()->LogicAs<RegularBubbles>()->SetColor();
        };
    };
    const auto doomed = [](bool doomed) {
        return [doomed](FieldItem& cell) { cell.waitForDestroy = doomed; };
    };
    const auto replaced = [&](int color) {
        return [&, color](FieldItem& cell) { cell.DeleteAndChange(bubble(cell, color)); };
    };
    // Declared outside the table because two steps share it: the first creates the ice and the
    // second destroys that same layer. Both capture it by reference, so it must outlive the
    // table's use.
    std::shared_ptr<Mechanic> ice;
    const std::vector<std::pair<const char*, std::vector<Step>>> cases{
        {"its colour changes", {{"blue", recolor(3), 0}, {"red again", recolor(1), 1}}},
        {"it takes a generated colour",
         {{"a red bubble of a group",
           [&](FieldItem& cell) {
               cell.DeleteAndChange(
                   Mechanic::Create(cell.shared_from_this(), std::make_shared<RegularBubbles>(1, 1)));
           },
           1},
          {"generated blue", generated(3), 0},
          {"generated red", generated(1), 1}}},
        {"it is locked",
         {{"locked", [](FieldItem& cell) { cell.CurrentMech()->IsLocked = true; }, 0},
          {"unlocked", [](FieldItem& cell) { cell.CurrentMech()->IsLocked = false; }, 1}}},
        {"it is doomed", {{"doomed", doomed(true), 0}, {"kept", doomed(false), 1}}},
        {"a cover comes and goes",
         {{"iced",
           [&](FieldItem& cell) {
               ice = Mechanic::Create(cell.shared_from_this(), MechanicBase::Create("Ice"));
               cell.InsertMechanic(ice);
               field->UpdateLocks();
           },
           0},
          {"thawed",
           [&](FieldItem& cell) {
               ice->Destroy();
               // An assertion inside a lambda returns from the lambda alone. If it fails, the rest
               // of this step is skipped, but the loop over steps goes on.
               ASSERT_EQ(cell.Mechanics().size(), 1u);
               field->UpdateLocks();
           },
           1}}},
        {"a second bubble goes under it",
         {{"under it", [&](FieldItem& cell) { cell.AddMechanic(bubble(cell, 1)); }, 2},
          {"the top goes", [](FieldItem& cell) { cell.CurrentMech()->Destroy(); }, 1}}},
        {"its layers are replaced", {{"a blue bubble", replaced(3), 0}, {"a red bubble", replaced(1), 1}}},
        {"its layer is replaced in place",
         {{"by a blue bubble",
           [&](FieldItem& cell) { cell.ChangeMechanic(cell.CurrentMech(), bubble(cell, 3)); }, 0},
          {"by a red bubble",
           [&](FieldItem& cell) { cell.ChangeMechanic(cell.CurrentMech(), bubble(cell, 1)); }, 1}}},
        {"its layer's logic goes without an event",
         {{"gone", [](FieldItem& cell) { cell.CurrentMech()->DestroyImmidiate(); }, 0},
          {"a red bubble again", replaced(1), 1}}},
        {"it moves away and back",
         {{"away",
           [this](FieldItem& cell) { field->ChangeFieldItemPosition(cell.shared_from_this(), 6, 0, false); },
           0},
          {"back",
           [this](FieldItem& cell) { field->ChangeFieldItemPosition(cell.shared_from_this(), 4, 4, false); },
           1}}},
        {"it leaves the grid and comes back",
         {{"removed", [this](FieldItem& cell) { field->RemoveItemFromField(cell); }, 0},
          {"added", [this](FieldItem& cell) { field->AddItemToField(cell.shared_from_this()); }, 1}}},
        {"its line is trimmed and made again",
         {{"trimmed",
           [this](FieldItem& cell) {
               cell.waitForDestroy = true;
               field->RemoveAllNullItems();
               ASSERT_EQ(field->LinesCount(), 4);
           },
           0},
          {"made again", [this](FieldItem&) { field->TryCreateNewFieldLine(5); }, 0},
          {"the cell back",
           [this](FieldItem& cell) {
               cell.waitForDestroy = false;
               field->AddItemToField(cell.shared_from_this());
           },
           1}}},
        {"it is destroyed and another takes its place",
         {{"destroyed", [](FieldItem& cell) { cell.DestroyImmidiate(false); }, 0},
          {"a red bubble in its place", [this](FieldItem&) { AddBubble(4, 4, 1); }, 1}}},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        field->ClearAll();
        const FieldItemPtr from = AddBubble(3, 3, 1);
        // This pointer keeps the cell alive while it is off the grid, so that later steps can
        // still change it and add it back.
        const FieldItemPtr cell = AddBubble(kPlace.line, kPlace.row, 1);
        // Checked before the first step too, so a key that is already wrong after plain adding is
        // not blamed on a change. Comparing with an empty list makes a failure print the stale
        // entries.
        EXPECT_EQ(TestSupport::StaleChainKeys(*field), std::vector<std::string>{});
        for (const Step& step : steps) {
            SCOPED_TRACE(step.change);
            step.apply(*cell);
            EXPECT_EQ(TestSupport::StaleChainKeys(*field), std::vector<std::string>{});
            Bubble::ChainMap chain{{from, from->Mechanics()}};
            field->GetItemNeighbors(*from, chain);
            std::size_t taken = 0;
            // Looks for the place, not the original cell, because the last case puts a different
            // bubble there. A cell that has moved away therefore counts as 0 as well.
            for (const auto& [taker, layers] : chain)
                if (taker != from && taker->Address() == kPlace) taken = layers.size();
            EXPECT_EQ(taken, step.taken);
        }
    }
}

// A pop needs three matching layers. The lone shot and the pair both fall short, and a pop frame
// of 0 from StepToEnd means that the cell was still there at the end.
TEST_F(Wave, ShotsThatCompleteNoChainPopNothing) {
    struct Case {
        const char* name;
        int neighbourColor;
        int excitement;
        bool goalReached;
    };
    // Once the goal is reached the hero's "Win" wait carries the win: no excitement replaces it.
    for (const Case& c :
         {Case{"a lone shot of another colour", 2, 1, false}, Case{"a pair of one colour", 1, 0, false},
          Case{"a lone shot after the goal", 2, 0, true}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        gun->isCompleteTarget = c.goalReached;
        const FieldItemPtr neighbour = AddBubble(4, 3, c.neighbourColor);
        HangColumn(2, 3, 5);
        const FieldItemPtr shot = Land(4, 4, 1);
        EXPECT_EQ(HeroPlayed("Excitement"), c.excitement);
        if (c.excitement) {
            // 65 frames are a little over one second, long enough for the excitement to finish and
            // hand over to the idle loop.
            Step(kFrame, 65);
            EXPECT_EQ(played.back(), "hero Idle loop") << "once the excitement has played";
        }

        EXPECT_EQ(StepToEnd({shot, neighbour}), (std::vector<int>{0, 0}));
        EXPECT_EQ(field->GetItemByIds(4, 4), shot.get());
        EXPECT_EQ(ScaleOf(*shot), 1);
        EXPECT_EQ(HeroPlayed("Successful Match_"), 0);
        EXPECT_EQ(TotemFed(), 0);
        TearDown();
    }
}

TEST_F(Wave, ABoosterExplosionHoldsTheEndOfTheWaveAndItsFeedOfTheTotem) {
    AddBubble(4, 2, 1);
    AddBubble(4, 3, 1);
    Land(4, 4, 1);
    field->isBoosterActive = true;
    // The chain's last pop is due at frame 13, so by frame 20 the booster flag is what still holds
    // the wave open.
    Step(kFrame, 20);
    EXPECT_TRUE(field->waveFlag());
    EXPECT_EQ(TotemFed(), 0) << "nothing while held";
    // Added to the three popped by the chain, this makes the total of 5 that is fed in one go when
    // the hold ends. Feeding early would give 3 first.
    FieldController::DestroyBubblesCount += 2;  // cells the blast takes meanwhile
    Step(kFrame, 2);
    EXPECT_EQ(TotemFed(), 0);
    field->isBoosterActive = false;
    Step(kFrame);
    EXPECT_FALSE(field->waveFlag());
    EXPECT_EQ(TotemFed(), 5) << "the whole turn, once";
    Step(kFrame, 10);
    EXPECT_EQ(TotemFed(), 5);
}

TEST_F(Wave, TheSplashShowsAtOnceAndFadesInASecond) {
    auto* splash = Engine::GameObject::Create("Splash")->AddComponent<Engine::UI::Image>();
    splash->SetColor({1, 1, 1, 0});
    field->Spalsh = splash;
    // The image starts fully transparent, so the alpha of 1 right after this call, with no frame
    // stepped, must come from the call itself.
    field->DoSplash();
    EXPECT_EQ(splash->color().a, 1);
    Step(0.5f);
    EXPECT_GT(splash->color().a, 0);
    EXPECT_LT(splash->color().a, 1);
    // Two more half-second steps go past the full second, so the fade is complete whatever the
    // rounding on its last frame.
    Step(0.5f, 2);
    EXPECT_EQ(splash->color().a, 0);
}

TEST_F(Wave, ACellWithTwoMatchedLayersCountsTwiceTowardsThePop) {
    auto upper = std::make_shared<RegularBubbles>(3, -1);
    auto lower = std::make_shared<RegularBubbles>(3, -1);
    const FieldItemPtr twice = AddCell(4, 3, {upper, lower});
    const FieldItemPtr shot = Land(4, 4, 3);
    // Two cells are enough here: one layer from the shot and two from its neighbour make three.
    // The totem count is by layer as well, while both layers go at the cell's one pop on frame 9.
    ASSERT_EQ(field->chain.size(), 2u);
    EXPECT_EQ(field->chain[1].second.size(), 2u);

    EXPECT_EQ(StepToEnd({shot, twice}), (std::vector<int>{5, 9}));
    EXPECT_EQ(TotemFed(), 3);
}

// Five cells give no cheer and six do. Once the goal is complete the large chain is still flagged,
// but the hero does not cheer.
TEST_F(Wave, ALargeChainCheersOnceUnlessTheGoalIsComplete) {
    struct Case {
        const char* name;
        int chainCells;
        bool goalComplete;
        const char* goal;
        bool cheers;
        bool banditAngry;
    };
    const Case cases[] = {
        {"five cells", 5, false, "DestroyAllBubbles", false, false},
        {"six cells", 6, false, "DestroyAllBubbles", true, false},
        {"six cells, goal complete", 6, true, "DestroyAllBubbles", false, false},
        {"six cells on a bandit level", 6, false, "Bandit", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // A boss stays on the field, so that the bandit goal is not met meanwhile.
        field->BanditController = std::make_unique<::BanditController>(*field);
        field->BanditController->SortBanditsPart({1, 0, 2, {0, 0}});
        field->Target = TargetHandler::Create(*field, Bubble::Target::TargetData{c.goal});
        field->Target->Init([] {});
        gun->isCompleteTarget = c.goalComplete;
        // Scripts the random draw so that the cheer is the variant numbered 2 and can be expected
        // by its exact name.
        ScriptedRandom::Install({DrawOf(1, 3)});
        AddBubble(0, 10, 1);  // stays, so that the goal is not met meanwhile
        // The row holds chainCells - 1 bubbles and the shot completes it: for six cells, rows 0 to
        // 4 and the shot at 5.
        AddRow(4, 0, c.chainCells - 2, 4);
        Land(4, c.chainCells - 1, 4);

        Step(kFrame);
        // Follows the size of the chain alone, so it is true for six cells even when the completed
        // goal keeps the hero from cheering.
        EXPECT_EQ(field->isShowAnim, c.chainCells > 5);
        EXPECT_EQ(HeroPlayed("Successful Match_2"), c.cheers ? 1 : 0);
        EXPECT_EQ(WasPlayed("Bandit Angry"), c.banditAngry);
        Step(kFrame, 65);
        EXPECT_EQ(WasPlayed("hero Idle loop"), c.cheers);
        EXPECT_EQ(WasPlayed("Bandit Idle loop"), c.banditAngry);
        EXPECT_EQ(TestSupport::Heard({"BanditAngry", 2}), c.banditAngry);

        StepToEnd({});
        // Counts by the prefix without a number, so a second cheer of another variant later in the
        // turn would be noticed.
        EXPECT_EQ(HeroPlayed("Successful Match_"), c.cheers ? 1 : 0);
        EXPECT_FALSE(field->isShowAnim);
        TearDown();
    }
}

// The second chain has six cells, enough for a cheer of its own, yet one is counted for the whole
// turn. The two chains together feed 6 + 6 = 12.
TEST_F(Wave, APoppedChainStartsTheReactionOfItsNeighboursAsASecondChainWithoutASecondCheer) {
    AddRow(4, 0, 4, 1);
    const auto copier = std::make_shared<TestLogics::Copier>();
    const FieldItemPtr copied = AddCell(4, 6, {copier});
    AddRow(4, 7, 10, 1);
    AddBubble(5, 9, 1);
    const FieldItemPtr bystander = AddBubble(5, 5, 2);
    std::vector<FieldItemPtr> first;
    for (int row = 0; row <= 4; ++row) first.push_back(field->GetItemPtr(4, row));
    // These cells are looked up before the shot lands; once they have popped, the grid no longer
    // leads to them.
    const std::vector<FieldItemPtr> second{copied, field->GetItemPtr(4, 7), field->GetItemPtr(4, 10),
                                           field->GetItemPtr(5, 9)};
    first.push_back(Land(4, 5, 1));
    ASSERT_EQ(field->chain.size(), 6u);  // the copier does not match before it reacts

    std::vector<FieldItemPtr> watched = first;
    watched.insert(watched.end(), second.begin(), second.end());
    const std::vector<int> went = StepToEnd(watched);
    const int lastOfFirst = *std::max_element(went.begin(), went.begin() + 6);
    // The cell at row 0 is five steps from the shot, so its depth is 6 and it pops at 4 * 6 + 1 =
    // 25.
    EXPECT_EQ(lastOfFirst, 25);
    // The copier's cell starts the second chain one frame after the first is done; its far cells follow.
    EXPECT_EQ(went[6], lastOfFirst + 1 + 5);
    EXPECT_EQ(went[7], went[6] + 4);
    // Row 10 is four steps from the copier, so it pops 4 * 4 = 16 frames after it. The bubble at
    // (5, 9) touches row 9, three steps away, and is therefore just as deep.
    EXPECT_EQ(went[8], went[6] + 16);
    EXPECT_EQ(went[9], went[6] + 16);
    EXPECT_FALSE(bystander->IsDestroyed()) << "left hanging by nothing, it only starts to fall";
    EXPECT_EQ(HeroPlayed("Successful Match_"), 1);
    EXPECT_EQ(TotemFed(), 12);
}

TEST_F(Wave, AnOrcInTheChainPopsWithoutSwelling) {
    AddCell(4, 3, {std::make_shared<TestLogics::Orc>(true), std::make_shared<RegularBubbles>(1, -1)});
    AddBubble(4, 2, 1);
    const FieldItemPtr shot = Land(4, 4, 1);
    ASSERT_EQ(field->chain.size(), 3u);
    const FieldItem& orc = *field->GetItemByIds(4, 3);
    float grewTo = 1;
    for (int frame = 1; frame <= 8; ++frame) {
        Step(kFrame);
        EXPECT_EQ(ScaleOf(orc), 1) << frame;
        // Keeps the shot's last scale before its pop. It shows that swelling was at work in this
        // same wave, so the orc's steady scale is not merely the lack of any effect.
        if (!shot->IsDestroyed()) grewTo = ScaleOf(*shot);
    }
    EXPECT_NEAR(grewTo, 1.3f, 1e-5);
    Step(kFrame);
    // Its matched bubble popped under it; the orc stays.
    EXPECT_EQ(orc.Mechanics().size(), 1u);
    EXPECT_EQ(orc.CurrentMech()->MechanicId(), MechType::OrcBubble);
}

TEST_F(Wave, TheWowEffectFollowsTwentyDestroyedBubbles) {
    for (const int destroyed : {19, 20}) {
        SCOPED_TRACE(destroyed);
        SetUp();
        AddRow(0, 0, 10, 5);
        AddRow(1, 0, destroyed - 13, 5);
        Land(1, destroyed - 12, 5);
        StepToEnd({});
        EXPECT_EQ(field->BubblesCount(), 0);
        EXPECT_EQ(TotemFed(), destroyed);
        EXPECT_EQ(TestSupport::Heard({"WOW", 2}), destroyed >= 20);
        TearDown();
    }
}

TEST_F(Wave, TouchedLayersFireAfterTheChains) {
    auto touched = std::make_shared<TestLogics::Touchable>("HorizontalLineBlast");
    AddCell(3, 4, {touched});
    AddRow(4, 2, 3, 2);
    const FieldItemPtr shot = Land(4, 4, 2);
    // The touched layer is listed as soon as the shot lands, though it fires only after the chain.
    // The list must be empty again when the wave ends.
    ASSERT_EQ(field->MM->touchChainMech.size(), 1u);

    int firedAt = 0;
    // Stops when the wave ends, with 30 frames as the upper bound, so a wave that stays open fails
    // the last check instead of looping on.
    for (int frame = 1; frame <= 30 && field->waveFlag(); ++frame) {
        Step(kFrame);
        if (!firedAt && touched->activations) firedAt = frame;
    }
    // The chain's last pop is at frame 13 and it is done at 14; the touched layer waits 1/15 s more.
    EXPECT_EQ(firedAt, 19);
    EXPECT_EQ(touched->activations, 1);
    EXPECT_TRUE(field->MM->touchChainMech.empty());
    EXPECT_FALSE(field->waveFlag());
}

// The five cases and the spent normaliser fill all six places round (4, 4). The shot matches
// nothing, so the end of the wave sets them off without any chain.
TEST_F(Wave, NormalisersNextToTheShotGoOffAtTheEndOfTheWaveUnlessIceOrAClosedOrcCoversThem) {
    struct Case {
        int line, row;
        std::shared_ptr<TestLogics::Plain> cover;  // none: a bare normaliser
        bool fires;                                // the cover goes first
    };
    const std::vector<Case> cases{
        {4, 3, Make("Ice"), false},
        {4, 5, std::make_shared<TestLogics::Orc>(true), true},
        {3, 3, std::make_shared<TestLogics::Orc>(false), false},
        {3, 4, Make("FogBubble"), true},
        {5, 3, nullptr, true},
    };
    std::vector<std::shared_ptr<TestLogics::Plain>> normalisers;
    std::vector<FieldItemPtr> cells;
    for (const Case& c : cases) {
        normalisers.push_back(Make("Normalizer"));
        std::vector<std::shared_ptr<IMechanic>> layers;
        if (c.cover) layers.push_back(c.cover);
        layers.push_back(normalisers.back());
        cells.push_back(AddCell(c.line, c.row, layers));
    }
    // Already marked as activated, so it must not go off again. It is still collected with the
    // others, which explains the + 1 in the count below.
    const auto spent = Make("Normalizer");
    AddCell(5, 4, {spent})->Mechanics()[0]->IsActivated = true;

    Land(4, 4, 1);
    // Covered normalisers are collected too. Whether the cover blocks them shows up later, at the
    // end of the wave.
    EXPECT_EQ(field->normBubbles.size(), cases.size() + 1);
    Step(kFrame);
    for (const auto& n : normalisers) EXPECT_EQ(n->activations, 0);

    StepToEnd({});
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(normalisers[i]->activations, cases[i].fires ? 1 : 0);
        // A normaliser that went off took its cell with it; the others keep their stack.
        const size_t kept = cases[i].fires ? 0 : (cases[i].cover ? 2 : 1);
        EXPECT_EQ(cells[i]->Mechanics().size(), kept);
    }
    EXPECT_EQ(spent->activations, 0);
}

// Neighbours on the shot's line move sideways, those on the lines above and below move straight up
// or down, each by 0.1. The turtle at (3, 4) and the relocating cell at (5, 3) stay put.
TEST_F(Wave, TheShotNudgesItsNeighboursAwayAndBackExceptTurtlesAndRelocatingCells) {
    struct Case {
        int line, row;
        Engine::Vector2 away;
    };
    const Case nudged[] = {{4, 3, {-0.1f, 0}}, {4, 5, {0.1f, 0}}, {3, 3, {0, 0.1f}}, {5, 4, {0, -0.1f}}};
    std::vector<FieldItemPtr> cells;
    for (const Case& c : nudged) cells.push_back(AddBubble(c.line, c.row, 2));
    cells.push_back(AddCell(3, 4, {std::make_shared<TestLogics::Turtle>(0, 2)}));
    cells.push_back(AddBubble(5, 3, 2));
    cells.back()->isRelocete = true;
    HangColumn(3, 2, 5);

    Land(4, 4, 1);
    // Landing clears the relocating mark even though it spares the cell the nudge, so the mark
    // holds back one shot's push and not the next.
    EXPECT_FALSE(cells.back()->isRelocete);
    const std::vector<Engine::Vector2> farthest = FarthestNudges(cells);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // Relies on the nudged cells having been added first, in table order. The two after them
        // are expected to show no offset at all.
        const Engine::Vector2 away = i < std::size(nudged) ? nudged[i].away : Engine::Vector2{0, 0};
        EXPECT_NEAR(farthest[i].x, away.x, 1e-4);
        EXPECT_NEAR(farthest[i].y, away.y, 1e-4);
        EXPECT_NEAR(cells[i]->LocalPos().x, CellLocalPosition(cells[i]->line, cells[i]->row).x, 1e-5);
        EXPECT_NEAR(cells[i]->LocalPos().y, CellLocalPosition(cells[i]->line, cells[i]->row).y, 1e-5);
    }
}

// The corner's resting place is the zero vector, so the way back must not treat a zero position as
// meaning that there is none.
TEST_F(Wave, ANudgedCellAtTheFieldsOriginComesBackToo) {
    const FieldItemPtr corner = AddBubble(0, 0, 2);
    ASSERT_EQ(corner->LocalPos(), (Engine::Vector2{0, 0}));
    Land(0, 1, 1);
    EXPECT_NEAR(FarthestNudges({corner})[0].x, -0.1f, 1e-4);
    EXPECT_NEAR(corner->LocalPos().x, 0, 1e-5);
    EXPECT_NEAR(corner->LocalPos().y, 0, 1e-5);
}

TEST_F(Wave, AShotWithoutAPlaceGoesAndTheTurnEnds) {
    for (const ItemPosition at : {ItemPosition{-1, 3}, ItemPosition{2, -1}}) {
        SCOPED_TRACE(at.line);
        SetUp();
        AddRow(0, 0, 4, 1);
        const FieldItemPtr shot = Land(at.line, at.row, 1);
        EXPECT_TRUE(shot->IsDestroyed());
        EXPECT_FALSE(field->waveFlag());
        EXPECT_TRUE(field->chain.empty());
        EXPECT_EQ(field->BubblesCount(), 5);
        EXPECT_TRUE(GoalCounted());
        TearDown();
    }
}

}  // namespace
