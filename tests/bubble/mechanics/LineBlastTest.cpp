#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/JellyfishBubble.h"
#include "bubble/mechanics/LineBlast.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/StrikeTest.h"
#include "bubble/mechanics/TestLogics.h"
#include "support/FieldTest.h"

namespace {

using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::DoubleBubble;
using Bubble::Mechanics::Logic::FogBubble;
using Bubble::Mechanics::Logic::HorizontalLineBlast;
using Bubble::Mechanics::Logic::Ice;
using Bubble::Mechanics::Logic::JellyfishBubble;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::RegularBubbles;
using Bubble::Mechanics::Logic::SpinyBubble;
using Bubble::Mechanics::Logic::StoneBubble;
using Bubble::Mechanics::Logic::VerticalLineBlast;

using TestLogics::Journal;

using LineBlastTest = StrikeTest;

// What each blast does to a cell by the kinds of its layers, outside a pop wave.
struct StrikeCase {
    const char* name;
    std::vector<const char*> layers;  // top first; "OpenOrc" is an open orc
    std::vector<std::string> afterHorizontal;
    std::vector<std::string> afterVertical;
    Journal journal;
};

const std::vector<StrikeCase>& StrikeCases() {
    using V = std::vector<std::string>;
    static const std::vector<StrikeCase> cases = {
        {"regular bubble", {"RegularBubbles"}, {}, {}, {"RegularBubbles activated"}},
        {"stone over a bubble",
         {"StoneBubble", "RegularBubbles"},
         V{"RegularBubbles"},
         V{"RegularBubbles"},
         {}},
        {"unknown cover", {"Crow", "RegularBubbles"}, V{"RegularBubbles"}, {}, {}},
        {"ice over a bubble", {"Ice", "RegularBubbles"}, V{"RegularBubbles"}, V{"RegularBubbles"}, {}},
        {"lone ice", {"Ice"}, {}, {}, {}},
        {"lone fog", {"FogBubble"}, {}, {}, {}},
        {"fog over a bubble", {"FogBubble", "RegularBubbles"}, {}, {}, {}},
        {"fog over a turtle", {"FogBubble", "Turtles"}, {}, {}, {"Turtles activated"}},
        {"fog over a bomb",
         {"FogBubble", "BombBubble"},
         V{"FogBubble"},
         V{"FogBubble"},
         {"BombBubble activated"}},
        {"fog over a flower", {"FogBubble", "FlowerBubble"}, {}, {}, {"FlowerBubble activated"}},
        {"lone orc", {"OrcBubble"}, {}, {}, {}},
        {"orc over a winged bubble", {"OrcBubble", "WingedBubbles"}, {}, {}, {"WingedBubbles activated"}},
        {"closed orc over a light bubble", {"OrcBubble", "LightMagicalBubble"}, {}, {}, {}},
        {"open orc over a light bubble",
         {"OpenOrc", "LightMagicalBubble"},
         V{"OrcBubble"},
         V{"OrcBubble"},
         {"LightMagicalBubble activated"}},
        {"open orc over a bubble", {"OpenOrc", "RegularBubbles"}, {}, {}, {}},
        {"bomb", {"BombBubble"}, {}, {}, {"BombBubble activated"}},
        {"gift", {"GiftBubble"}, {}, {}, {"GiftBubble activated"}},
        {"leaves", {"Leaves"}, {}, {}, {}},
        {"normalizer", {"Normalizer"}, V{"Normalizer"}, V{"Normalizer"}, {}},
        {"barrel",
         {"ExplosiveBarrel"},
         V{"ExplosiveBarrel"},
         V{"ExplosiveBarrel"},
         {"ExplosiveBarrel changed"}},
        {"flower", {"FlowerBubble"}, {}, {}, {"FlowerBubble unhooked", "FlowerBubble activated"}},
        {"blowball", {"BlowballBubble"}, {}, {}, {"BlowballBubble unhooked", "BlowballBubble activated"}},
        {"snake", {"SnakeBubble"}, {}, {}, {"SnakeBubble unhooked"}},
        {"vine", {"VineBubble"}, V{"VineBubble"}, V{"VineBubble"}, {"VineBubble crushed -1"}},
        {"sprout over a bubble", {"SproutBubble", "RegularBubbles"}, {}, {}, {"RegularBubbles activated"}},
        {"group of spirits",
         {"GroupOfSpirits"},
         {},
         {},
         {"GroupOfSpirits colour 5", "GroupOfSpirits activated"}},
    };
    return cases;
}

TEST_F(LineBlastTest, EachKindIsStruckByItsRule) {
    for (const bool vertical : {false, true}) {
        for (const StrikeCase& c : StrikeCases()) {
            SCOPED_TRACE(std::string(vertical ? "vertical: " : "horizontal: ") + c.name);
            // The struck cell at (0, 4); the horizontal blast at (0, 0), the vertical one below at (1, 4).
            // The most frequent colour in view is the 5 of the bubbles at (1, 8) and (1, 9), outside both
            // runs.
            std::vector<std::shared_ptr<IMechanic>> layers;
            for (const char* kind : c.layers)
                layers.push_back(std::string(kind) == "OpenOrc" ? Rec("OrcBubble", true) : Rec(kind));
            AddCell(0, 4, layers);
            AddBubble(1, 8, 5);
            AddBubble(1, 9, 5);
            const FieldItemPtr blast = vertical ? AddCell(1, 4, {std::make_shared<VerticalLineBlast>()})
                                                : AddCell(0, 0, {std::make_shared<HorizontalLineBlast>()});
            journal.clear();
            blast->CurrentMech()->Activate();

            EXPECT_EQ(Stack(0, 4), vertical ? c.afterVertical : c.afterHorizontal);
            EXPECT_EQ(journal, c.journal);
            EXPECT_TRUE(blast->IsDestroyed());
            const bool queued = field->normBubbles.size() == 1 && field->normBubbles[0]->line == 0;
            EXPECT_EQ(queued, std::string(c.name) == "normalizer");
            field->normBubbles.clear();
            ClearGrid();
        }
    }
}

TEST_F(LineBlastTest, DuringAWaveTheHorizontalBlastQueuesWhatTheVerticalOneSetsOff) {
    // Line 2: bubbles at rows 1 and 3 around a gap, the horizontal blast at row 6. Row 1 of line 4 holds the
    // vertical blast, below the bubble at (2, 1).
    const FieldItemPtr left = AddBubble(2, 1, 1);
    const FieldItemPtr right = AddBubble(2, 3, 2);
    auto bomb = Rec("BombBubble");
    AddCell(2, 8, {bomb});
    const FieldItemPtr horizontal = AddCell(2, 6, {std::make_shared<HorizontalLineBlast>()});
    const FieldItemPtr vertical = AddCell(4, 1, {std::make_shared<VerticalLineBlast>()});
    field->RequestPopWave();
    FieldController::DestroyBubblesCount = 0;

    horizontal->CurrentMech()->Activate();
    const auto& queued = field->MM->touchChainMech;
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0]->Item(), left.get());
    EXPECT_EQ(queued[1]->Item(), right.get());
    EXPECT_EQ(queued[2]->Item(), field->GetItemByIds(2, 8));
    for (const MechanicPtr& layer : queued) {
        EXPECT_FLOAT_EQ(layer->waveDepth, 1);
        EXPECT_FALSE(layer->IsActivated);
    }
    EXPECT_EQ(FieldController::DestroyBubblesCount, 1);

    // The vertical blast sets the queued bubble of its column off at once.
    vertical->CurrentMech()->Activate();
    EXPECT_TRUE(left->IsDestroyed());
    EXPECT_FALSE(right->IsDestroyed());
    EXPECT_EQ(FieldController::DestroyBubblesCount, 3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LineBlastTest, ACellProtectedThisTurnIsLeftAloneByBothBlasts) {
    for (const bool wave : {false, true}) {
        for (const bool vertical : {false, true}) {
            SCOPED_TRACE(std::string(wave ? "wave, " : "no wave, ") + (vertical ? "vertical" : "horizontal"));
            field->MM->touchChainMech.clear();
            field->ResetLevelState();
            if (wave) field->RequestPopWave();
            auto soap = Rec("SoapBubble");
            const FieldItemPtr soaped = AddCell(0, 4, {soap, Rec("RegularBubbles")});
            soaped->isCanBlow = false;
            const FieldItemPtr blast = vertical ? AddCell(1, 4, {std::make_shared<VerticalLineBlast>()})
                                                : AddCell(0, 0, {std::make_shared<HorizontalLineBlast>()});
            journal.clear();
            blast->CurrentMech()->Activate();
            EXPECT_EQ(Stack(0, 4), (std::vector<std::string>{"SoapBubble", "RegularBubbles"}));
            EXPECT_TRUE(journal.empty());
            EXPECT_TRUE(field->MM->touchChainMech.empty());
            soaped->DestroyImmidiate(true);
        }
    }
}

TEST_F(LineBlastTest, TheVerticalRunHoldsOnlyCellsInView) {
    // Thirteen lines: lines 0 and 1 lie above the eleven lines in view.
    for (int line = 0; line < 13; ++line) AddBubble(line, 2, 3);
    const FieldItemPtr blast = AddCell(13, 2, {std::make_shared<VerticalLineBlast>()});
    blast->CurrentMech()->Activate();
    EXPECT_FALSE(field->GetItemByIds(0, 2) == nullptr);
    EXPECT_FALSE(field->GetItemByIds(2, 2) == nullptr);
    for (int line = 3; line < 13; ++line) EXPECT_EQ(field->GetItemByIds(line, 2), nullptr) << line;
}

TEST_F(LineBlastTest, ABlastUnderAnOrcGoesOffOnlyWhenTheOrcIsOpen) {
    // Row 4: an open orc over a horizontal blast at line 0 and a closed one at line 2, a vertical blast at
    // line 3. Line 0 also holds a bubble for the released horizontal blast.
    AddCell(0, 4, {Rec("OrcBubble", true), std::make_shared<HorizontalLineBlast>()});
    const FieldItemPtr target = AddBubble(0, 9, 1);
    const FieldItemPtr closed = AddCell(2, 4, {Rec("OrcBubble"), std::make_shared<HorizontalLineBlast>()});
    const FieldItemPtr beside = AddBubble(2, 7, 1);
    const FieldItemPtr normalizer = AddCell(1, 4, {Rec("Normalizer")});
    const FieldItemPtr blast = AddCell(3, 4, {std::make_shared<VerticalLineBlast>()});
    FieldController::DestroyBubblesCount = 0;

    blast->CurrentMech()->Activate();
    // The open orc's blast went off, stripped its orc and cleared its line.
    EXPECT_EQ(field->GetItemByIds(0, 4), nullptr);
    EXPECT_TRUE(target->IsDestroyed());
    // The closed orc went with its blast, which did not act.
    EXPECT_TRUE(closed->IsDestroyed());
    EXPECT_FALSE(beside->IsDestroyed());
    EXPECT_EQ(field->normBubbles, (std::vector<FieldItemPtr>{normalizer}));
    EXPECT_EQ(FieldController::DestroyBubblesCount, 3);  // two blasts and the bubble
}

TEST_F(LineBlastTest, BlastsInEachOthersRunsGoOffOnce) {
    // Two horizontal blasts in one line with a normalizer between them: each blast is in the other's run and
    // the normalizer in both.
    const FieldItemPtr normalizer = AddCell(0, 5, {Rec("Normalizer")});
    const FieldItemPtr first = AddCell(0, 2, {std::make_shared<HorizontalLineBlast>()});
    AddCell(0, 8, {std::make_shared<HorizontalLineBlast>()});
    FieldController::DestroyBubblesCount = 0;

    first->CurrentMech()->Activate();
    EXPECT_EQ(FieldController::DestroyBubblesCount, 2);
    EXPECT_EQ(Stack(0, 5), (std::vector<std::string>{"Normalizer"}));
    EXPECT_EQ(field->normBubbles, (std::vector<FieldItemPtr>{normalizer}));
    EXPECT_EQ(field->GetItemByIds(0, 8), nullptr);
}

TEST_F(LineBlastTest, ATouchedBlastClearsItsRunOfMixedKindsOnARealLanding) {
    // The shot at (4, 4) completes a chain of three with (5, 3) and (5, 4) and touches the blast at (3, 4).
    // The blast's line holds mixed kinds away from the chain; its column a bubble at (1, 4).
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        ClearGrid();
        AddBubble(5, 3, 2);
        AddBubble(5, 4, 2);
        const FieldItemPtr bubble = AddBubble(3, 0, 1);
        AddCell(3, 1, {std::make_shared<Ice>(), std::make_shared<RegularBubbles>(3, -1)});
        const FieldItemPtr fogged =
            AddCell(3, 2, {std::make_shared<FogBubble>(), std::make_shared<RegularBubbles>(1, -1)});
        const FieldItemPtr stone = AddCell(3, 5, {std::make_shared<StoneBubble>()});
        const FieldItemPtr twoColour = AddCell(3, 6, {std::make_shared<DoubleBubble>(1, 3, -1)});
        const FieldItemPtr jellyfish = AddCell(3, 7, {std::make_shared<JellyfishBubble>(4, -1)});
        const FieldItemPtr spiny = AddCell(3, 8, {std::make_shared<SpinyBubble>()});
        AddCell(3, 9, {std::make_shared<RegularBubbles>(5, -1)})->isCanBlow = false;
        const FieldItemPtr above = AddBubble(1, 4, 4);
        const FieldItemPtr blast = vertical ? AddCell(3, 4, {std::make_shared<VerticalLineBlast>()})
                                            : AddCell(3, 4, {std::make_shared<HorizontalLineBlast>()});
        // Held on the ceiling away from the blast's line and column, so that no end of a turn drops them.
        for (const int row : {1, 7, 9}) HangColumn(row, 2, 5);
        AddBubble(0, 5, 5);
        field->ApplyNewItem(Shot(4, 4, std::make_shared<RegularBubbles>(2, -1)));

        const std::vector<int> went =
            StepToEnd({blast, bubble, jellyfish, fogged, stone, twoColour, spiny, above});
        const int at = went[0];
        ASSERT_GT(at, 0);
        if (vertical) {
            // Its column goes with it; its line stays.
            EXPECT_EQ(went, (std::vector<int>{at, 0, 0, 0, 0, 0, 0, at}));
            EXPECT_EQ(Stack(3, 1), (std::vector<std::string>{"Ice", "RegularBubbles"}));
        } else {
            // The bubbles of its line follow one wave step (1/15 s) later; the covers and blockers go at
            // once, a fogged cell with its bubble; the column and the soaped cell stay.
            EXPECT_EQ(went, (std::vector<int>{at, at + 5, at + 5, at, at, at, at, 0}));
            EXPECT_EQ(Stack(3, 1), (std::vector<std::string>{"RegularBubbles"}));
        }
        EXPECT_EQ(Stack(3, 9), (std::vector<std::string>{"RegularBubbles"}));
        TestSupport::Step(0.5f);  // the end of the turn, before the next landing
    }
}

}  // namespace
