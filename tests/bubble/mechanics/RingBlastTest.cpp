#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/RingBlast.h"
#include "bubble/mechanics/StrikeTest.h"
#include "bubble/mechanics/TestLogics.h"
#include "engine/audio/AudioSource.h"

namespace {

using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::BombBubble;
using Bubble::Mechanics::Logic::Ice;
using Bubble::Mechanics::Logic::LightMagicalBubble;
using Bubble::Mechanics::Logic::RegularBubbles;
using Bubble::Mechanics::Logic::StoneBubble;
using TestLogics::Journal;
using V = std::vector<std::string>;

// A turtle that matches bubbles of its colour.
class ColourTurtle : public TestLogics::Turtle {
public:
    explicit ColourTurtle(int color) : Turtle(1, color) {}
    bool CompareData(MechType t, IMechanic* activator) override {
        return Bubble::Mechanics::Logic::MatchesColor(Color(), t, activator);
    }
    void Activate(std::function<void()> OnComplete) override {
        ++activations;
        Turtle::Activate(std::move(OnComplete));
    }
    int activations = 0;
};

class RingBlastTest : public StrikeTest {
protected:
    // The blast of that kind at (2, 4); its ring is (2, 3), (2, 5), (1, 3), (1, 4), (3, 3) and (3, 4).
    FieldItemPtr AddBlast(bool bomb) {
        return bomb ? AddCell(2, 4, {std::make_shared<BombBubble>()})
                    : AddCell(2, 4, {std::make_shared<LightMagicalBubble>()});
    }
    FieldItemPtr Covered(int line, int row, std::shared_ptr<IMechanic> cover, int color) {
        return AddCell(line, row, {std::move(cover), std::make_shared<RegularBubbles>(color, -1)});
    }
};

const char* KindName(bool bomb) {
    return bomb ? "bomb" : "light-magic bubble";
}

// What each kind does to a ring cell by the kinds of its layers, outside a pop wave (the rows that differ
// from the line blasts', and a few they share).
struct RingCase {
    const char* name;
    std::vector<const char*> layers;  // top first; "OpenOrc" is an open orc
    V afterLight;
    V afterBomb;
    Journal lightJournal;
    Journal bombJournal;
};

const std::vector<RingCase>& RingCases() {
    static const std::vector<RingCase> cases = {
        {"lone bubble", {"RegularBubbles"}, {}, {}, {"RegularBubbles activated"}, {}},
        {"lone turtle", {"Turtles"}, {}, {}, {"Turtles activated"}, {"Turtles activated"}},
        {"ice over a bubble", {"Ice", "RegularBubbles"}, V{"RegularBubbles"}, {}, {}, {}},
        {"ice over a turtle", {"Ice", "Turtles"}, V{"Turtles"}, {}, {}, {"Turtles activated"}},
        {"lone ice", {"Ice"}, {}, {}, {}, {}},
        {"fog over a bubble", {"FogBubble", "RegularBubbles"}, {}, {}, {}, {}},
        {"fog over extra moves",
         {"FogBubble", "PlusMoves"},
         {},
         V{"FogBubble"},
         {"PlusMoves unhooked"},  // with its cell
         {"PlusMoves unhooked", "PlusMoves activated"}},
        {"fog over a group of spirits", {"FogBubble", "GroupOfSpirits"}, {}, {}, {}, {}},
        {"open orc over a line blast",
         {"OpenOrc", "HorizontalLineBlast"},
         {},
         {},
         {},
         {"HorizontalLineBlast activated"}},
        {"open orc over a light bubble",
         {"OpenOrc", "LightMagicalBubble"},
         V{"OrcBubble"},
         {},
         {"LightMagicalBubble activated"},
         {"LightMagicalBubble activated"}},
        {"closed orc over a turtle", {"OrcBubble", "Turtles"}, {}, {}, {"Turtles activated"}, {}},
        {"closed orc over soap", {"OrcBubble", "SoapBubble"}, {}, {}, {"SoapBubble activated"}, {}},
        {"closed orc over a bomb",
         {"OrcBubble", "BombBubble"},
         {},
         V{"OrcBubble"},
         {},
         {"BombBubble activated"}},
        {"closed orc over extra moves",
         {"OrcBubble", "PlusMoves"},
         {},
         V{"OrcBubble"},
         {"PlusMoves unhooked"},
         {"PlusMoves unhooked", "PlusMoves activated"}},
        {"extra moves",
         {"PlusMoves"},
         {},
         {},
         {"PlusMoves activated"},
         {"PlusMoves unhooked", "PlusMoves activated"}},
        {"flower",
         {"FlowerBubble"},
         {},
         {},
         {"FlowerBubble unhooked", "FlowerBubble activated"},
         {"FlowerBubble activated"}},
        {"sprout over a bubble",
         {"SproutBubble", "RegularBubbles"},
         {},
         {},
         {"RegularBubbles activated"},
         {}},
        {"sprout over a turtle",
         {"SproutBubble", "Turtles"},
         {},
         {},
         {"Turtles activated"},
         {"Turtles activated"}},
        {"lone sprout", {"SproutBubble"}, {}, {}, {}, {}},
        {"unknown cover", {"Crow", "RegularBubbles"}, {}, {}, {}, {}},
        {"barrel",
         {"ExplosiveBarrel"},
         V{"ExplosiveBarrel"},
         V{"ExplosiveBarrel"},
         {"ExplosiveBarrel changed"},
         {"ExplosiveBarrel changed"}},
        {"stone over a bubble",
         {"StoneBubble", "RegularBubbles"},
         V{"RegularBubbles"},
         V{"RegularBubbles"},
         {},
         {}},
    };
    return cases;
}

TEST_F(RingBlastTest, EachKindStrikesItsRingByTheTopLayer) {
    for (const bool bomb : {false, true}) {
        for (const RingCase& c : RingCases()) {
            SCOPED_TRACE(std::string(KindName(bomb)) + ": " + c.name);
            std::vector<std::shared_ptr<IMechanic>> layers;
            for (const char* kind : c.layers)
                layers.push_back(std::string(kind) == "OpenOrc" ? Rec("OrcBubble", true) : Rec(kind));
            AddCell(2, 3, layers);
            const FieldItemPtr blast = AddBlast(bomb);
            journal.clear();
            blast->CurrentMech()->Activate();

            EXPECT_EQ(Stack(2, 3), bomb ? c.afterBomb : c.afterLight);
            EXPECT_EQ(journal, bomb ? c.bombJournal : c.lightJournal);
            EXPECT_TRUE(blast->IsDestroyed());
            ClearGrid();
            field->ResetLevelState();
        }
    }
}

TEST_F(RingBlastTest, TheRingIsStruckAndIceAndFogOneRingFurtherOutLoseTheirTop) {
    // The ring: an ice over a bubble at (2, 3), a bubble at (2, 5) and a fog over a bubble at (3, 4). Ring
    // two: ices over bubbles at (2, 2) (beside the iced ring cell) and (2, 6) (beside the bubble), a lone fog
    // at (4, 4) (below the fogged one). Ring three: an ice at (2, 7).
    for (const bool bomb : {false, true}) {
        SCOPED_TRACE(KindName(bomb));
        Covered(2, 3, std::make_shared<Ice>(), 1);
        AddBubble(2, 5, 2);
        Covered(3, 4, std::make_shared<Bubble::Mechanics::Logic::FogBubble>(), 3);
        Covered(2, 2, std::make_shared<Ice>(), 4);
        Covered(2, 6, std::make_shared<Ice>(), 4);
        AddCell(4, 4, {std::make_shared<Bubble::Mechanics::Logic::FogBubble>()});
        Covered(2, 7, std::make_shared<Ice>(), 4);
        const FieldItemPtr blast = AddBlast(bomb);
        FieldController::DestroyBubblesCount = 0;
        blast->CurrentMech()->Activate();

        // The light-magic bubble leaves the bubble under the ice and keeps the ice beside it; the bomb takes
        // the iced cell whole and the ice beside it. Both take the bubble, the fogged cell and the covers
        // around them.
        EXPECT_EQ(Stack(2, 3), bomb ? V{} : V{"RegularBubbles"});
        EXPECT_EQ(Stack(2, 2), bomb ? V{"RegularBubbles"} : (V{"Ice", "RegularBubbles"}));
        EXPECT_EQ(Stack(2, 5), V{});
        EXPECT_EQ(Stack(2, 6), V{"RegularBubbles"});
        EXPECT_EQ(Stack(3, 4), V{});
        EXPECT_EQ(Stack(4, 4), V{});
        EXPECT_EQ(Stack(2, 7), (V{"Ice", "RegularBubbles"}));
        EXPECT_TRUE(blast->IsDestroyed());
        EXPECT_GE(FieldController::DestroyBubblesCount, 1);
        ClearGrid();
    }
}

TEST_F(RingBlastTest, ABombPopsAColourBubbleWithItsChainOrRemovesItAlone) {
    // The ring cell (2, 3) is red, with a red bubble at (2, 2) and a red turtle at (1, 2) in its chain; a fog
    // at (2, 1) and an ice over a bubble at (3, 1) lie beside the chain, out of the ring's reach. The ring
    // cell (3, 4) is a blue bubble with no blue beside it.
    const FieldItemPtr ringRed = AddBubble(2, 3, 1);
    const FieldItemPtr red = AddBubble(2, 2, 1);
    auto turtle = std::make_shared<ColourTurtle>(1);
    const FieldItemPtr turtleCell = AddCell(1, 2, {turtle});
    AddCell(2, 1, {std::make_shared<Bubble::Mechanics::Logic::FogBubble>()});
    Covered(3, 1, std::make_shared<Ice>(), 3);
    const FieldItemPtr blue = AddBubble(3, 4, 3);
    field->MM->InitColorizable();  // the bubbles' graphics
    const FieldItemPtr bomb = AddBlast(true);
    Engine::AudioSource::ClearPlayed();
    bomb->CurrentMech()->Activate();

    // The chain pops with its effects, the turtle flies off, the fog beside the chain goes, the ice stays.
    EXPECT_TRUE(ringRed->IsDestroyed());
    EXPECT_TRUE(red->IsDestroyed());
    EXPECT_EQ(turtle->activations, 1);
    EXPECT_TRUE(turtleCell->waitForDestroy);
    EXPECT_EQ(Stack(2, 1), V{});
    EXPECT_EQ(Stack(3, 1), (V{"Ice", "RegularBubbles"}));
    // The lone bubble vanishes without a pop: the only bubble sounds are the chain's two.
    EXPECT_TRUE(blue->IsDestroyed());
    EXPECT_EQ(Sounds("RegularBubble"), 2);
    EXPECT_EQ(Sounds("Bomb"), 1);
}

TEST_F(RingBlastTest, DuringAWaveTheBombsAroundAreQueuedAndASoapedCellIsLeftAlone) {
    for (const bool bomb : {false, true}) {
        SCOPED_TRACE(KindName(bomb));
        field->MM->touchChainMech.clear();
        field->RequestPopWave();
        const FieldItemPtr neighbour = AddCell(2, 3, {std::make_shared<BombBubble>()});
        const FieldItemPtr soaped = AddCell(2, 5, {Rec("SoapBubble"), Rec("RegularBubbles")});
        soaped->isCanBlow = false;
        const FieldItemPtr blast = AddBlast(bomb);
        journal.clear();
        blast->CurrentMech()->Activate();

        const auto& queued = field->MM->touchChainMech;
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0]->Item(), neighbour.get());
        EXPECT_FLOAT_EQ(queued[0]->waveDepth, 1);
        EXPECT_FALSE(queued[0]->IsActivated);
        EXPECT_EQ(Stack(2, 5), (V{"SoapBubble", "RegularBubbles"}));
        EXPECT_TRUE(journal.empty());
        ClearGrid();
    }
}

TEST_F(RingBlastTest, TheLightMagicSoundIsHeardAtMostSevenTimesAMove) {
    // Nine light-magic bubbles far enough apart not to strike each other.
    std::vector<FieldItemPtr> bubbles;
    for (int i = 0; i < 9; ++i)
        bubbles.push_back(AddCell(2 * (i / 3), 4 * (i % 3), {std::make_shared<LightMagicalBubble>()}));
    Engine::AudioSource::ClearPlayed();
    for (const FieldItemPtr& bubble : bubbles) bubble->CurrentMech()->Activate();
    EXPECT_EQ(Sounds("LightMegicBubble"), 7);
    EXPECT_TRUE(TestSupport::Heard({"LightMegicBubble", 1}));

    field->MoveComplete();  // the next move may be heard again
    AddCell(6, 0, {std::make_shared<LightMagicalBubble>()})->CurrentMech()->Activate();
    EXPECT_EQ(Sounds("LightMegicBubble"), 8);
}

}  // namespace
