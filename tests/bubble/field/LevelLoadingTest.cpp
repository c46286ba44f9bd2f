/*
 * Feeds level texts to FieldController::LoadLevel and checks the field that results, or that a
 * faulty text builds nothing and logs one error. Small helpers put the JSON together as raw text,
 * Load runs it and counts completion calls, and Bubble reads cells back. Well-formed levels are
 * followed into cells, ropes, bandits, gifts, goals and the gun's first shots, while a
 * parameterised suite covers the refusals. The last test stands apart: it calls the static
 * ChooseLevelAsset, which needs no field, to check how a level kind maps to a folder and number.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/KitePath.h"
#include "bubble/level/BanditController.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/DuplicateBubble.h"
#include "bubble/mechanics/GiftController.h"
#include "bubble/mechanics/JellyfishBubble.h"
#include "bubble/mechanics/MagicSpears.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/RopeController.h"
#include "core/player_data/ProgressData.h"
#include "support/FieldTest.h"

namespace {

using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::RegularBubbles;

// A level file with these members (JSON texts); the field's lines in the order given.
std::string Level(const std::string& field,
                  const std::string& settings = R"({"stepsCount": 5, "allowedColors": [1, 2, 3]})",
                  const std::string& target = R"({"id": "DestroyAllBubbles"})",
                  const std::string& mechanicsSettings = "[]") {
    // The pieces are spliced in unescaped and unchecked, so a deliberately wrong piece reaches the
    // loader exactly as the test wrote it.
    return R"({"levelSettings": )" + settings + R"(, "target": )" + target + R"(, "mechanicsSettings": )" +
           mechanicsSettings + R"(, "field": )" + field + "}";
}

// Lines 0 to count - 1, each holding one regular bubble of open colour in row 0.
std::string OpenLines(int count) {
    // Colour 0 leaves the choice to the loader, which deals one of the allowed colours. A count of
    // 0 gives "[]", and the separator goes before each line but the first because JSON takes no
    // trailing comma.
    std::string field = "[";
    for (int line = 0; line < count; ++line) {
        if (line) field += ", ";
        field += R"({"line": )" + std::to_string(line) +
                 R"(, "items": [{"row": 0, "mechanics": [{"id": "RegularBubbles", "data": {"color": 0}}]}]})";
    }
    return field + "]";
}

class LevelLoadingTest : public TestSupport::FieldTest {
protected:
    // The name "fixture" stands in for the file name, and the malformed cases look for it in the
    // logged error. The callback captures this, so it is only valid while the test object lives.
    LevelLoadResult Load(const std::string& text) {
        return field->LoadLevel(text, "fixture", [this] { ++completions; });
    }
    // Gives nullptr for an empty cell or a stack with too few layers. Layer 0 is the first one
    // listed in the file, so a bubble under one cover is layer 1.
    RegularBubbles* Bubble(int line, int row, size_t layer = 0) const {
        FieldItem* item = field->GetItemByIds(line, row);
        if (!item || item->Mechanics().size() <= layer) return nullptr;
        return item->Mechanics()[layer]->LogicAs<RegularBubbles>();
    }

    // Adds up over all loads of a test and is not reset between them; a failed load must leave it
    // as it was.
    int completions = 0;
};

TEST_F(LevelLoadingTest, BuildsCellStacksRopesAndBanditsLineByLine) {
    // Lines listed out of order, numbers as text; a cover over a bubble, data holding a null member, a cell
    // whose only layer is a rope knot, an empty cell, a bandit part, a spear whose text holds "null".
    const std::string text = Level(R"([
        {"line": 2, "items": []},
        {"line": "0", "items": [
            {"row": 0, "mechanics": [{"id": "Ice", "data": ""}, {"id": "RegularBubbles", "data": {"color": 4, "group": -1}}]},
            {"row": "1", "mechanics": [{"id": "RegularBubbles", "data": {"color": 5, "group": -1, "tag": null}}]},
            {"row": 2, "mechanics": [{"id": "Rope", "data": {"id": 7, "alt": true}}]},
            {"row": 3, "mechanics": []},
            {"row": 4, "mechanics": [{"id": "MagicSpears", "data": {"index": 2, "rotation": 1, "note": "null",
                "positions": [false, false, true, false, false, false, true, false]}}]}]},
        {"line": 1, "items": [
            {"row": 0, "mechanics": [{"id": "Rope", "data": {"id": 7}}, {"id": "RegularBubbles", "data": {"color": 2, "group": -1}}]},
            {"row": 1, "mechanics": [{"id": "Rope", "data": {"id": 7}}, {"id": "RegularBubbles", "data": {"color": 3, "group": -1}}]},
            {"row": 4, "mechanics": [{"id": "Bandit", "data": {"id": 1, "type": 2, "color": 5}}]}]}])",
                                   R"({"stepsCount": 5, "allowedColors": [1, 2]})");
    // Colours 3, 4 and 5 are outside allowedColors, yet the level loads: a bubble of group -1
    // keeps its written colour, and the allowed list does not limit it.
    ASSERT_EQ(Load(text), LevelLoadResult::Loaded);
    EXPECT_EQ(completions, 1);

    EXPECT_EQ(field->LinesCount(), 4) << "one empty line below the file's lines";
    for (int row = 0; row < SlotCount(3); ++row) EXPECT_EQ(field->GetItemByIds(3, row), nullptr);

    FieldItem* covered = field->GetItemByIds(0, 0);
    ASSERT_NE(covered, nullptr);
    ASSERT_EQ(covered->Mechanics().size(), 2u);
    EXPECT_EQ(covered->Mechanics()[0]->MechanicId(), MechType::Ice);
    ASSERT_NE(Bubble(0, 0, 1), nullptr);
    EXPECT_EQ(Bubble(0, 0, 1)->Color(), 4);
    // The bubble lies beneath the ice, so it has to be locked as soon as the level is built.
    EXPECT_TRUE(covered->Mechanics()[1]->IsLocked);

    ASSERT_NE(Bubble(0, 1), nullptr);
    EXPECT_EQ(Bubble(0, 1)->Color(), 5) << "a null inside the data is no reason to drop it";
    // The index 2 points at a flag that is set in positions (2 and 6 are). If the word "null" in
    // the note made the loader drop the data, the index would not come back as 2.
    const auto* spear =
        field->GetItemByIds(0, 4)->CurrentMech()->LogicAs<Bubble::Mechanics::Logic::MagicSpears>();
    ASSERT_NE(spear, nullptr);
    EXPECT_EQ(spear->Index(), 2) << "the spear keeps its directions";
    EXPECT_EQ(field->GetItemByIds(0, 2), nullptr) << "a rope knot makes no layer";
    EXPECT_EQ(field->GetItemByIds(0, 3), nullptr);
    EXPECT_EQ(Bubble(1, 0)->Color(), 2);

    // The three knots sit on two lines but share id 7, so they join into one rope stored under
    // that id.
    const auto& ropes = field->RopeController->Ropes();
    ASSERT_EQ(ropes.size(), 1u);
    const Bubble::Rope::Rope& rope = *ropes.at(7);
    EXPECT_TRUE(rope.alt);
    EXPECT_EQ(rope._positions, (std::vector<ItemPosition>{{0, 2}, {1, 0}, {1, 1}}));
    // Placed once the field is built: the knot without a cell shows as cut.
    ASSERT_EQ(rope._mechList.size(), 3u);
    // Cell 0, 2 held nothing but the knot, so no FieldItem was made there and the weak reference
    // is empty. The knot at 1, 0 has a bubble and points to its live cell. The parts follow suit:
    // part 0 is hidden and part 1 shown.
    EXPECT_TRUE(rope._mechList[0].cell.expired());
    EXPECT_EQ(rope._mechList[1].cell.lock().get(), field->GetItemByIds(1, 0));
    ASSERT_TRUE(rope._graphics);
    // The rope's graphics hang under the field's own transform, so they move along with it.
    EXPECT_EQ(rope._graphics->transform().parent(), &field->TR());
    EXPECT_FALSE(rope.parts[0]->activeSelf());
    EXPECT_TRUE(rope.parts[1]->activeSelf());

    // An incomplete bandit is not a reason to refuse the level: the cell and its mechanic stay,
    // and only the controller's lists remain empty. The file's id "Bandit" becomes the kind
    // BanditBubbles.
    FieldItem* bandit = field->GetItemByIds(1, 4);
    ASSERT_NE(bandit, nullptr);
    ASSERT_EQ(bandit->Mechanics().size(), 1u);
    EXPECT_EQ(bandit->Mechanics()[0]->MechanicId(), MechType::BanditBubbles);
    // One cell is no bandit: it has no centre, so it is logged and left out.
    EXPECT_TRUE(field->BanditController->banditsOnField.empty());
    EXPECT_TRUE(field->BanditController->bandits.empty());
    EXPECT_TRUE(log->ContainsSubstring("bandit 1 has 1 cells, fewer than the four it needs"));
}

TEST_F(LevelLoadingTest, KeepsSettingsGoalPrioritiesAndGiftSets) {
    // Attempts and the weight of "single" are written as text on purpose. Attempts stays text,
    // while the weight is turned into the number 40, the same as if it had been written without
    // quotes.
    const std::string text = Level(OpenLines(2),
                                   R"({"allowedColors": [2, 4], "minGroupSize": 2, "maxGroupSize": 3,
                                       "gunQueue": [4, 2], "stepsCount": 20, "norvanesPower": 30,
                                       "difficulty": 1, "attempts": "2.5"})",
                                   R"({"id": "Kite"})",
                                   R"([{"id": "RegularBubbles", "data": {"single": "40", "group": 60}},
                                       {"id": "GiftBubble", "data": {"setsData": [{"giftKey": "g1",
                                           "mechanicsData": [{"id": "RegularBubbles", "data": {"color": 2, "group": -1}},
                                                             {"id": "Ice"}]}]}}])");
    ASSERT_EQ(Load(text), LevelLoadResult::Loaded);
    const LevelSettings& settings = field->LevelSettings;
    EXPECT_EQ(settings.allowedColors, (std::vector<int>{2, 4}));
    EXPECT_EQ(settings.minGroupSize, 2);
    EXPECT_EQ(settings.maxGroupSize, 3);
    EXPECT_EQ(settings.gunQueue, (std::vector<int>{4, 2}));
    EXPECT_EQ(settings.stepsCount, 20);
    EXPECT_EQ(settings.norvanesPower, 30);
    EXPECT_EQ(settings.attempts, "2.5");
    ASSERT_NE(field->Target, nullptr);
    EXPECT_EQ(field->Target->TargetType(), Bubble::Target::TargetType::Kite);
    // The table is looked up by the id used in mechanicsSettings, and its keys are the member
    // names of that entry's data.
    const auto* table = field->MM->Priorities("RegularBubbles");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(*table, (Bubble::PriorityTable{{"single", 40}, {"group", 60}}));
    ASSERT_EQ(field->GiftController->gifts.size(), 1u);
    const auto& gift = field->GiftController->gifts[0];
    EXPECT_EQ(gift.giftKey, "g1");
    // The gift's contents keep the order of the file, and an entry without data, such as the Ice
    // one, is accepted.
    ASSERT_EQ(gift.mechanics.size(), 2u);
    EXPECT_EQ(gift.mechanics[0]->ClassName(), "RegularBubbles");
    EXPECT_EQ(gift.mechanics[1]->ClassName(), "Ice");
}

TEST_F(LevelLoadingTest, KiteLevelLaysPathNodesOverEveryLineAndOneMore) {
    ASSERT_EQ(Load(Level(OpenLines(8), R"({"stepsCount": 5, "allowedColors": [1]})", R"({"id": "Kite"})")),
              LevelLoadResult::Loaded);
    EXPECT_EQ(field->LinesCount(), 9);
    // Of the ten path lines, the five even ones have 11 nodes and the five odd ones 10, so 55 + 50
    // = 105. The last line, 9, is odd, which is why its last row is 9 and not 10.
    ASSERT_EQ(field->nodes.size(), 5u * 11 + 5u * 10);
    const KitePath::Node& last = *field->nodes.back().Get();
    EXPECT_EQ(last.line, 9);
    EXPECT_EQ(last.row, 9);
    EXPECT_EQ(last.gameObject().name(), "9_9");
}

TEST_F(LevelLoadingTest, AFieldWithoutItsLevelRunBuildsNoLevel) {
    // The level text itself is valid, so the failure can only come from the absent level run. The
    // load has to stop with one logged error, without calling the callback or adding lines.
    field->SetParts(nullptr);
    EXPECT_EQ(Load(Level(OpenLines(2))), LevelLoadResult::LoadFailed);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(field->LinesCount(), 0);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log->ContainsSubstring("no level run on the field"));
}

TEST_F(LevelLoadingTest, AFieldWithoutAColourBubbleStartsWithAHandOfTheLevelsColours) {
    // Two ways to have no colour on the field: a stone as the only cell, and no lines at all. Both
    // must still load, because the gun cannot take its colours from what lies on the field.
    for (const std::string cells :
         {R"([{"line": 0, "items": [{"row": 0, "mechanics": [{"id": "StoneBubble"}]}]}])", "[]"}) {
        SCOPED_TRACE(cells);
        ASSERT_EQ(Load(Level(cells, R"({"allowedColors": [2, 4], "stepsCount": 5})")),
                  LevelLoadResult::Loaded);
        // The size is asserted first, since the loop below would pass without checking anything if
        // the hand were empty.
        ASSERT_EQ(gun->VisibleElements.size(), 2u);
        for (const auto& shot : gun->VisibleElements)
            EXPECT_TRUE(shot->CurrentColor() == 2 || shot->CurrentColor() == 4) << shot->CurrentColor();
    }
}

TEST_F(LevelLoadingTest, UncolouredCellsDrawFromTheLevelsColoursNotTheLastDealt) {
    // One colour over touching single-cell groups leaves cells without a generated colour.
    std::string cells;
    for (int row = 0; row < 11; ++row)
        cells += std::string(row ? ", " : "") + R"({"row": )" + std::to_string(row) +
                 R"(, "mechanics": [{"id": "RegularBubbles", "data": {"color": 0}}]})";
    const std::string text =
        Level(R"([{"line": 0, "items": [)" + cells + "]}]",
              R"({"stepsCount": 5, "allowedColors": [3], "minGroupSize": 1, "maxGroupSize": 1})");
    // Colour 5 is not allowed in this level. If a cell without a generated colour drew from the
    // gun's leftover list, it would come out as 5 instead of 3.
    gun->avaliableColors = {5};  // what the gun dealt in the level before
    ASSERT_EQ(Load(text), LevelLoadResult::Loaded);
    for (int row = 0; row < 11; ++row) EXPECT_EQ(Bubble(0, row)->Color(), 3) << row;
}

TEST_F(LevelLoadingTest, BuildsTheColourKindsAndLineBlasts) {
    // One colour group of three cells: the two-colour bubble's group reaches the generator like a
    // bubble's, so its first half takes the group's colour.
    const std::string cells =
        R"([{"line": 0, "items": [)"
        R"({"row": 0, "mechanics": [{"id": "RegularBubbles", "data": {"color": 0, "group": 1}}]}, )"
        R"({"row": 1, "mechanics": [{"id": "DoubleBubble", "data": {"color1": 0, "color2": 0, "group": 1}}]}, )"
        R"({"row": 2, "mechanics": [{"id": "JellyfishBubble", "data": {"color": 0, "group": 1}}]}, )"
        R"({"row": 3, "mechanics": [{"id": "DuplicateBubble", "data": {"color": 4}}]}, )"
        R"({"row": 4, "mechanics": [{"id": "HorizontalLineBlast"}]}, )"
        R"({"row": 5, "mechanics": [{"id": "VerticalLineBlast", "data": null}]}]}])";
    // With both group sizes at 3, the three cells of group 1 form exactly one group. Which of the
    // colours 2 and 3 it gets is left open, so the checks below compare against the colour of the
    // first bubble.
    ASSERT_EQ(
        Load(Level(cells,
                   R"({"stepsCount": 5, "allowedColors": [2, 3], "minGroupSize": 3, "maxGroupSize": 3})")),
        LevelLoadResult::Loaded);
    const int group = Bubble(0, 0)->Color();
    const auto* twoColour =
        field->GetItemByIds(0, 1)->CurrentMech()->LogicAs<Bubble::Mechanics::Logic::DoubleBubble>();
    ASSERT_TRUE(twoColour);
    EXPECT_EQ(twoColour->color1, group);
    // The two halves must differ. With only 2 and 3 allowed, the second half has to be whichever
    // colour the group did not get.
    EXPECT_EQ(twoColour->color2, group == 2 ? 3 : 2);
    const auto* jellyfish =
        field->GetItemByIds(0, 2)->CurrentMech()->LogicAs<Bubble::Mechanics::Logic::JellyfishBubble>();
    ASSERT_TRUE(jellyfish);
    EXPECT_EQ(jellyfish->color, group);
    // The colour 4 written in the file is not taken over: a duplicate bubble starts without a
    // colour, which is 0.
    EXPECT_EQ(
        field->GetItemByIds(0, 3)->CurrentMech()->LogicAs<Bubble::Mechanics::Logic::DuplicateBubble>()->color,
        0);
    // One blast has no data member and the other has null; both build, because these kinds need no
    // data. A rope or bandit in the same state is refused.
    EXPECT_EQ(field->GetItemByIds(0, 4)->CurrentMech()->MechanicId(), MechType::HorizontalLineBlast);
    EXPECT_EQ(field->GetItemByIds(0, 5)->CurrentMech()->MechanicId(), MechType::VerticalLineBlast);
}

// One faulty level: name becomes part of the test name, so it must be unique in the suite and made
// of letters, digits or underscores, and text goes to the loader unchanged.
struct Malformed {
    const char* name;
    std::string text;
    const char* fault;  // part of the logged error
};
// The case as its test name shows it.
void PrintTo(const Malformed& c, std::ostream* os) {
    *os << c.name;
}

// Inherits the loading fixture for Load and the log, and adds the parameter interface so that
// GetParam gives the case being run.
class LevelLoadingMalformedTest : public LevelLoadingTest, public ::testing::WithParamInterface<Malformed> {};

TEST_P(LevelLoadingMalformedTest, BuildsNothingAndLogsOneError) {
    const Malformed& c = GetParam();
    EXPECT_EQ(Load(c.text), LevelLoadResult::LoadFailed);
    EXPECT_EQ(field->loadResult, LevelLoadResult::LoadFailed);
    // A refused level must leave no trace: no completion call, line, goal or movable mechanic.
    // Building cells before the whole text has been checked would break one of the checks below.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(field->LinesCount(), 0);
    EXPECT_EQ(field->Target, nullptr);
    EXPECT_EQ(field->MM->relocatableList.size(), 0u);
    // Exactly one error is expected, so the loader has to stop at the first fault and must not
    // report the same one again further up.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log->ContainsSubstring("fixture")) << "the error names the file";
    EXPECT_TRUE(log->ContainsSubstring(c.fault))
        << "logged: " << (log->Messages().empty() ? "" : log->Messages().back());
}

// A bubble that is valid wherever colours 1 to 5 are allowed; cases whose fault lies elsewhere,
// such as in the settings or the goal, use it to fill the field.
const std::string kBubble = R"({"id": "RegularBubbles", "data": {"color": 1}})";

// The layer text may be faulty, but the line and cell around it are well formed, so the loader
// gets as far as the layer before it finds something wrong.
std::string OneCell(const std::string& layer, int row = 0) {
    return R"([{"line": 0, "items": [{"row": )" + std::to_string(row) + R"(, "mechanics": [)" + layer +
           "]}]}]";
}

std::string Spear(const std::string& data) {
    return OneCell(R"({"id": "MagicSpears", "data": )" + data + "}");
}

// Puts the knots of rope 1 side by side from row 0 on, each with a bubble in its cell. A rope
// needs three, so 2 and 4 test both sides of that count.
std::string Ropes(int knots) {
    std::string items;
    for (int row = 0; row < knots; ++row)
        items += std::string(row ? ", " : "") + R"({"row": )" + std::to_string(row) +
                 R"(, "mechanics": [{"id": "Rope", "data": {"id": 1}}, )" + kBubble + "]}";
    return R"([{"line": 0, "items": [)" + items + "]}]";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LevelLoadingMalformedTest,
    ::testing::Values(
        Malformed{"NotJson", "{\"levelSettings\": ", "not JSON"},
        Malformed{"NotAnObject", "[1, 2]", "not an object"},
        Malformed{"NoSettings", R"({"target": {"id": "Kite"}, "mechanicsSettings": [], "field": []})",
                  "no \"levelSettings\""},
        Malformed{
            "NoField",
            R"({"levelSettings": {"stepsCount": 5, "allowedColors": [1]}, "target": {"id": "Kite"}, "mechanicsSettings": []})",
            "no \"field\""},
        Malformed{"UnknownGoal",
                  Level(OneCell(kBubble), R"({"stepsCount": 5, "allowedColors": [1]})", R"({"id": "Win"})"),
                  "unknown goal \"Win\""},
        Malformed{"UnknownKind", Level(OneCell(R"({"id": "Banana"})")), "unknown kind \"Banana\""},
        Malformed{"UnknownPriorityKind",
                  Level(OneCell(kBubble), R"({"stepsCount": 5, "allowedColors": [1]})", R"({"id": "Kite"})",
                        R"([{"id": "Banana", "data": {}}])"),
                  "unknown kind \"Banana\""},
        Malformed{
            "UnknownGiftKind",
            Level(
                OneCell(kBubble), R"({"stepsCount": 5, "allowedColors": [1]})", R"({"id": "Kite"})",
                R"([{"id": "GiftBubble", "data": {"setsData": [{"giftKey": "a", "mechanicsData": [{"id": "Rope"}]}]}}])"),
            "unknown kind \"Rope\""},
        Malformed{"GiftDataNotAnObject",
                  Level(OneCell(kBubble), R"({"stepsCount": 5, "allowedColors": [1]})", R"({"id": "Kite"})",
                        R"([{"id": "GiftBubble", "data": [1]}])"),
                  "mechanicsSettings[0].data: not an object"},
        Malformed{
            "GiftEntryCountAsWord",
            Level(
                OneCell(kBubble), R"({"stepsCount": 5, "allowedColors": [1]})", R"({"id": "Kite"})",
                R"([{"id": "GiftBubble", "data": {"setsData": [{"giftKey": "a", "mechanicsData": [{"id": "PlusMoves", "data": {"movesCount": "three"}}]}]}}])"),
            "mechanicsData[0].data.movesCount: not a whole number"},
        Malformed{"GiftKeyNotAText", Level(OneCell(R"({"id": "GiftBubble", "data": {"giftKey": 3}})")),
                  "giftKey: not a text"},
        Malformed{"RopeWithoutData", Level(OneCell(R"({"id": "Rope"})")), "the Rope record is missing"},
        Malformed{"BanditWithoutData", Level(OneCell(R"({"id": "Bandit", "data": null})")),
                  "the Bandit record is missing"},
        Malformed{"RopeOfTwoKnots", Level(Ropes(2)), "rope 1 has 2 knots, not 3"},
        Malformed{"RopeOfFourKnots", Level(Ropes(4)), "rope 1 has 4 knots, not 3"},
        Malformed{"LineTwice", Level(R"([{"line": 0, "items": []}, {"line": 0, "items": []}])"),
                  "line 0 twice"},
        Malformed{"LineOutside", Level(R"([{"line": 0, "items": []}, {"line": 2, "items": []}])"),
                  "line 2 is outside 0 to 1"},
        Malformed{"NegativeLineText", Level(R"([{"line": "-1", "items": []}])"), "not a whole number"},
        Malformed{"FractionalLine", Level(R"([{"line": 0.5, "items": []}])"), "not a whole number"},
        Malformed{
            "RowOutsideOddLine",
            Level(R"([{"line": 0, "items": []}, {"line": 1, "items": [{"row": 10, "mechanics": []}]}])"),
            "row 10 is outside line 1"},
        Malformed{
            "RowTwice",
            Level(R"([{"line": 0, "items": [{"row": 3, "mechanics": []}, {"row": 3, "mechanics": []}]}])"),
            "row 3 twice"},
        Malformed{"NoItems", Level(R"([{"line": 0}])"), "no \"items\""},
        Malformed{"NoAllowedColour", Level(OneCell(kBubble), R"({"stepsCount": 5, "allowedColors": []})"),
                  "no colour allowed"},
        Malformed{"AllowedColourOutOfRange",
                  Level(OneCell(kBubble), R"({"stepsCount": 5, "allowedColors": [1, 6]})"),
                  "colour 6 is not 1 to 5"},
        Malformed{"GunQueueColourOutOfRange",
                  Level(OneCell(kBubble), R"({"stepsCount": 5, "allowedColors": [1], "gunQueue": [0]})"),
                  "colour 0 is not 1 to 5"},
        Malformed{"MovesAsText", Level(OneCell(kBubble), R"({"allowedColors": [1], "stepsCount": "20"})"),
                  "levelSettings"},
        Malformed{"BubbleColourAsText", Level(OneCell(R"({"id": "RegularBubbles", "data": {"color": "3"}})")),
                  "not a whole number"},
        Malformed{"BubbleColourOutOfRange",
                  Level(OneCell(R"({"id": "RegularBubbles", "data": {"color": 9}})")),
                  "colour 9 is not 0 to 5"},
        Malformed{"KeptColourMissing",
                  Level(OneCell(R"({"id": "RegularBubbles", "data": {"color": 0, "group": -1}})")),
                  "needs its own colour"},
        Malformed{"HalfColourOutOfRange",
                  Level(OneCell(R"({"id": "DoubleBubble", "data": {"color1": 2, "color2": 6}})")),
                  "colour 6 is not 0 to 5"},
        Malformed{"KeptJellyfishColourMissing",
                  Level(OneCell(R"({"id": "JellyfishBubble", "data": {"color": 0, "group": -1}})")),
                  "needs its own colour"},
        Malformed{"LayerDataNotAnObject", Level(OneCell(R"({"id": "RegularBubbles", "data": 5})")),
                  "not an object"},
        Malformed{"WeightAsWord",
                  Level(OneCell(kBubble), R"({"stepsCount": 5, "allowedColors": [1]})", R"({"id": "Kite"})",
                        R"([{"id": "RegularBubbles", "data": {"random": "ten"}}])"),
                  "not a whole number"},
        Malformed{"SpearOfSevenDirections",
                  Level(Spear(R"({"index": 0, "positions": [true, true, true, true, true, true, true]})")),
                  "not eight flags"},
        Malformed{
            "SpearOfNineDirections",
            Level(Spear(
                R"({"index": 0, "positions": [true, true, true, true, true, true, true, true, true]})")),
            "not eight flags"},
        Malformed{
            "SpearPointingNowhere",
            Level(Spear(R"({"index": 8, "positions": [true, true, true, true, true, true, true, true]})")),
            "data.index: 8 is not 0 to 7"},
        Malformed{"VineOfThreeLayers", Level(OneCell(R"({"id": "VineBubble", "data": {"layers": 3}})")),
                  "data.layers: 3 is not 1 to 2"},
        Malformed{"SproutWithoutLayers", Level(OneCell(R"({"id": "SproutBubble", "data": {"layers": 0}})")),
                  "data.layers: 0 is not 1 to 2"},
        // Numbers beyond what the game uses are refused before anything adds to them.
        Malformed{
            "GroupSizeAtTheLimit",
            Level(OneCell(kBubble), R"({"stepsCount": 5, "allowedColors": [1], "maxGroupSize": 2147483647})"),
            "levelSettings.maxGroupSize: 2147483647 is not 0 to 999"},
        Malformed{"MovesBelowZero", Level(OneCell(kBubble), R"({"allowedColors": [1], "stepsCount": -1})"),
                  "levelSettings.stepsCount: -1 is not 0 to 999"},
        Malformed{"NoMoves", Level(OneCell(kBubble), R"({"allowedColors": [1], "stepsCount": 0})"),
                  "levelSettings.stepsCount: no move"},
        Malformed{"MovesMissing", Level(OneCell(kBubble), R"({"allowedColors": [1]})"),
                  "levelSettings.stepsCount: no move"},
        Malformed{
            "SnakeBiteAtTheLimit",
            Level(OneCell(R"({"id": "SnakeBubble", "data": {"timer": 2, "bubblesCount": 2147483647}})")),
            "data.bubblesCount: 2147483647 is not 0 to 999"},
        Malformed{"SnakeTimerAtTheLimit",
                  Level(OneCell(R"({"id": "SnakeBubble", "data": {"timer": -2147483648}})")),
                  "data.timer: -2147483648 is not 0 to 999"},
        Malformed{"ExtraMovesAtTheLimit",
                  Level(OneCell(R"({"id": "PlusMoves", "data": {"movesCount": 2147483647}})")),
                  "data.movesCount: 2147483647 is not 0 to 999"},
        Malformed{"GroupNumberAtTheLimit",
                  Level(OneCell(R"({"id": "Turtles", "data": {"number": 1, "group": 2147483647}})")),
                  "data.group: 2147483647 is not -1 to 999"},
        Malformed{"WeightAtTheLimit",
                  Level(OneCell(kBubble), R"({"stepsCount": 5, "allowedColors": [1]})", R"({"id": "Kite"})",
                        R"([{"id": "Turtles", "data": {"single": 2147483647, "group": "2147483647"}}])"),
                  "mechanicsSettings[0].data.single: 2147483647 is not 0 to 100"},
        Malformed{"RopeIdAtTheLimit", Level(OneCell(R"({"id": "Rope", "data": {"id": 2147483647}})")),
                  "data.id: 2147483647 is not 0 to 999"},
        Malformed{"TooManyLines", Level(OpenLines(1000)), "field: 1000 lines is more than 999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelAssetPlace, FollowsTheLevelKind) {
    // The record is found by its first number, not by its place in the list. Market 2 therefore
    // uses {2, 3, 4}, which gives folder 3/3 and level 5, the last number plus one.
    const std::vector<MarketItem_Data> markets = {{1, 7, 0}, {2, 3, 4}};
    struct Case {
        AdvancedType type;
        bool advanced;
        int trick;
        std::string folder;  // "" for none
        int number;
        // The trick is passed by reference and may be changed: a bandit trick of 0 becomes 1,
        // while 2 stays 2. The other kinds leave it alone.
        int trickAfter;
    };
    // The level number passed in is 12 throughout, so the 5 in the market row shows that a market
    // level ignores it. The tower is advanced and has trick 3, yet shares the folder of the main
    // levels.
    const std::vector<Case> cases = {
        {AdvancedType::Default, false, 0, "MainLevelTasks", 12, 0},
        {AdvancedType::TheTowerOfLevels, true, 3, "MainLevelTasks", 12, 3},
        {AdvancedType::Drakkar, true, 4, "DrakkarLevelTask/4", 12, 4},
        {AdvancedType::Bandit, true, 0, "BanditLevelTask/1", 12, 1},
        {AdvancedType::Bandit, true, 2, "BanditLevelTask/2", 12, 2},
        {AdvancedType::Market, true, 0, "MarketLevelTask/3/3", 5, 0},
        {AdvancedType::Default, true, 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        // Works on a copy, because the call writes to its argument and the case is const.
        int trick = c.trick;
        const auto place = FieldController::ChooseLevelAsset(c.type, c.advanced, trick, 12, 2, markets);
        // An empty folder in the case means that no place may be returned. The number is then not
        // compared, so the 0 in that row is only a filler.
        EXPECT_EQ(place.has_value(), !c.folder.empty()) << c.folder;
        if (place) {
            EXPECT_EQ(place->folder, c.folder);
            EXPECT_EQ(place->number, c.number);
        }
        EXPECT_EQ(trick, c.trickAfter);
    }
    // Market 9 has no record in the list, so the result is empty, not the folder of some other
    // market.
    int trick = 0;
    EXPECT_FALSE(FieldController::ChooseLevelAsset(AdvancedType::Market, true, trick, 1, 9, markets))
        << "a market missing from the saved progress has no level";
}

}  // namespace
