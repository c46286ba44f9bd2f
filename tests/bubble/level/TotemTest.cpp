/*
 * Drives the totem by feeding it pop counts or raising its button's click, then reads the results
 * off the charge, the gun's moves and hand, and the field's readiness. Pops and taps both add to
 * one charge between 0 and 1, kept in the slider's material. A full charge is traded for a move
 * and a ball placed in the gun. The fixture builds the HUD, then the gun, then the totem on that
 * gun, and opens play last. Timed effects advance when a test steps frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/BoosterBase.h"
#include "bubble/level/BoostersController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/TotemLogic.h"
#include "engine/ui/Button.h"
#include "support/FieldTest.h"

namespace {

using TestSupport::Step;

constexpr float kFrame = 1.0f / 60;
// One popped bubble is worth 1/20 = 0.05 of the charge, so a pop of 5 adds 0.25.
constexpr int kCapacity = 20;

// The HUD's totem at capacity 20 on a level of two colours whose gun holds its hand, the field ready.
class Totem : public TestSupport::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        hud = &LevelHud::Build(nullptr);
        ASSERT_EQ(HUDController::Instance(), hud);
        totem = hud->totem.Get();
        ASSERT_TRUE(totem);
        // Colours alternate 1, 2, 1, 2 along the top row, matching the two allowed colours set
        // next.
        for (int row = 0; row < SlotCount(0); ++row) AddBubble(0, row, 1 + row % 2);
        field->LevelSettings.allowedColors = {1, 2};
        StartLevel(10);
    }
    // Can be called again after SetUp to restart with another number of moves. The step count is
    // set before the gun's Init, and the totem is bound to the gun after that.
    void StartLevel(int steps) {
        field->LevelSettings.stepsCount = steps;
        gun->Init(*field);
        gun->OnShootableSpritesChange.Subscribe([](const GunController::Hand&) {});
        totem->Init(*gun, *field->BC, kCapacity);
        ASSERT_TRUE(totem->isInited);
        field->OpenPlay();
    }
    float Charge() const { return totem->Progress(); }
    // Writes the material value directly, so the charge changes without the side effects of
    // SetSlider: the field stays ready and no ball is given.
    void SetCharge(float charge) const {
        totem->totemSlider->material().SetFloat(TotemLogic::kProgress, charge);
    }
    // An empty slot becomes "-" instead of being skipped, so indexes still match positions in the
    // gun.
    std::vector<std::string> Hand() const {
        std::vector<std::string> sprites;
        for (const auto& item : gun->VisibleElements) sprites.push_back(item ? item->UISpriteName() : "-");
        return sprites;
    }
    // Goes through the button's own click event, so what is tested is the handler the totem has
    // attached to it.
    void Tap() const { totem->gameObject().GetComponent<Engine::UI::Button>()->onClick().Raise(); }

    HUDController* hud = nullptr;
    TotemLogic* totem = nullptr;
};

TEST_F(Totem, PopsFillItAndAFullChargeGivesAMoveAndTheBallInFront) {
    for (int pop = 1; pop <= 3; ++pop) {
        // The count is static and shared with the field, so it is set to a known value to show
        // that SetSlider takes it.
        FieldController::DestroyBubblesCount = 5;
        totem->SetSlider(5);
        EXPECT_FLOAT_EQ(Charge(), 0.25f * pop);
        EXPECT_EQ(FieldController::DestroyBubblesCount, 0) << "the count is taken";
        EXPECT_FALSE(field->isFieldReady());
        EXPECT_FALSE(gun->isCharge);
        // A charging pop leaves the field not ready; reopening it lets the next pass see the field
        // close again.
        field->OpenPlay();
    }
    // Three pops have brought the charge to 0.75. The hand is copied now because the fourth pop
    // reaches 1 and puts the ball ahead of these bubbles.
    const std::vector<std::string> bubbles = Hand();
    totem->SetSlider(5);
    EXPECT_EQ(Charge(), 0);
    EXPECT_EQ(gun->StepsCount(), 11);
    EXPECT_TRUE(gun->isBeBooster);
    EXPECT_TRUE(gun->isCharge);
    EXPECT_EQ(Hand(), (std::vector<std::string>{"NorvanesPower", bubbles[0], bubbles[1]}));

    // While the ball waits in the gun pops charge nothing and their count is dropped.
    FieldController::DestroyBubblesCount = 8;
    totem->SetSlider(8);
    EXPECT_EQ(Charge(), 0);
    EXPECT_EQ(FieldController::DestroyBubblesCount, 0);
}

TEST_F(Totem, ABigPopFillsItOnceAndTheRestIsLost) {
    // 30 of 20 would be 1.5 charges: one move and one ball are given, and the extra half is not
    // carried over.
    totem->SetSlider(30);
    EXPECT_EQ(Charge(), 0);
    EXPECT_EQ(gun->StepsCount(), 11);
    EXPECT_EQ(Hand().front(), "NorvanesPower");
}

TEST_F(Totem, NothingOrANegativeCountChargesNothing) {
    for (const int count : {0, -3}) {
        totem->SetSlider(count);
        EXPECT_EQ(Charge(), 0) << count;
        // Unlike a charging pop, a count of zero or less does not close the field.
        EXPECT_TRUE(field->isFieldReady()) << count;
    }
}

TEST_F(Totem, ATapWithMovesLeftTradesTheBubbleInHandAndWaits) {
    SetCharge(0.5f);
    const std::vector<std::string> before = Hand();
    Tap();
    EXPECT_FLOAT_EQ(Charge(), 0.75f);
    EXPECT_EQ(gun->StepsCount(), 9);
    EXPECT_EQ(Hand().front(), before[1]) << "the bubble in hand dropped";
    EXPECT_FALSE(gun->isBeBooster);
    EXPECT_FALSE(field->isFieldReady());
    // 47 frames are about 0.783 s, just short of the 0.8 s wait; two more make about 0.817 s.
    Step(kFrame, 47);
    EXPECT_FALSE(field->isFieldReady()) << "0.8 s";
    Step(kFrame, 2);
    EXPECT_TRUE(field->isFieldReady());
    EXPECT_FLOAT_EQ(Charge(), 0.75f);

    // The tap that fills it: the move comes back with the ball 0.8 s later.
    Tap();
    // The full charge stays visible during the wait and drops to 0 when the ball arrives.
    EXPECT_FLOAT_EQ(Charge(), 1);
    EXPECT_TRUE(gun->isBeBooster);
    EXPECT_EQ(gun->StepsCount(), 8);
    Step(kFrame, 49);
    EXPECT_EQ(Charge(), 0);
    // Two taps took the moves from 10 to 8, and the full charge gives one back.
    EXPECT_EQ(gun->StepsCount(), 9);
    EXPECT_EQ(Hand().front(), "NorvanesPower");
}

TEST_F(Totem, ATapOnTheLastMove) {
    struct Case {
        const char* name;
        float charge;
        bool outOfSteps;
    };
    for (const Case& c : {Case{"below three quarters: the move is spent", 0.5f, true},
                          Case{"at three quarters: the ball takes the bubble's place", 0.75f, false}}) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt by hand because the framework runs SetUp once per test, not once
        // per case. StartLevel(1) has to follow it, since SetUp starts a level of 10 moves.
        TearDown();
        SetUp();
        StartLevel(1);
        int outOfSteps = 0;
        gun->OnOutOfSteps.Subscribe([&outOfSteps] { ++outOfSteps; });
        SetCharge(c.charge);
        const std::vector<std::string> before = Hand();
        Tap();
        EXPECT_EQ(outOfSteps, c.outOfSteps ? 1 : 0);
        if (c.outOfSteps) {
            EXPECT_EQ(gun->StepsCount(), 0);
            EXPECT_FLOAT_EQ(Charge(), 0.75f);
        } else {
            // A tap adds 0.25, so 0.75 reaches 1 and the last move is not lost. No frames are
            // stepped here: the ball arrives at once, without the 0.8 s wait.
            EXPECT_EQ(gun->StepsCount(), 1);
            EXPECT_EQ(Charge(), 0);
            EXPECT_FALSE(gun->isBeBooster);
            EXPECT_TRUE(field->isFieldReady());
            ASSERT_FALSE(Hand().empty());
            EXPECT_EQ(Hand().back(), "NorvanesPower");
            EXPECT_EQ(Hand().size(), before.size()) << "the first element dropped";
        }
    }
}

TEST_F(Totem, ATapIsIgnoredWhileAnythingElseGoesOn) {
    struct Case {
        const char* name;
        // The objects come in as arguments because SetUp replaces them for each case.
        void (*set)(FieldController&, GunController&, HUDController&, TotemLogic&);
    };
    const Case cases[] = {
        {"the field busy",
         [](FieldController& f, GunController&, HUDController&, TotemLogic&) { f.EffectRuns(); }},
        {"no target",
         [](FieldController&, GunController& g, HUDController&, TotemLogic&) { g.isNoTarget = true; }},
        {"aiming",
         [](FieldController&, GunController& g, HUDController&, TotemLogic&) { g.isAIMing = true; }},
        {"a booster in use",
         [](FieldController&, GunController&, HUDController& h, TotemLogic&) { h.isBusterInUse = true; }},
        {"a booster in hand",
         [](FieldController&, GunController& g, HUDController&, TotemLogic&) {
             g.VisibleElements.push_back(g.FC->BC->InitBooster(BoosterType::NorvanesBolt));
         }},
        {"the totem off",
         [](FieldController&, GunController&, HUDController&, TotemLogic& t) { t.isInited = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // From 0.5, an accepted tap would show as a charge of 0.75 and 9 moves left.
        SetCharge(0.5f);
        c.set(*field, *gun, *hud, *totem);
        Tap();
        EXPECT_FLOAT_EQ(Charge(), 0.5f);
        EXPECT_EQ(gun->StepsCount(), 10);
    }
}

TEST_F(Totem, ABallOfBoughtMovesKeepsTheChargeOnce) {
    SetCharge(0.5f);
    totem->isFormAdditionalSteps = true;
    totem->ResetSlider();
    EXPECT_FLOAT_EQ(Charge(), 0.5f);
    // The reset uses up the flag, so the next one empties the charge.
    EXPECT_FALSE(totem->isFormAdditionalSteps);
    totem->ResetSlider();
    EXPECT_EQ(Charge(), 0);
}

TEST_F(Totem, ALevelWithoutCapacityHidesItAndIgnoresPops) {
    SetCharge(0.5f);
    totem->Init(*gun, *field->BC, 0);
    EXPECT_FALSE(totem->isInited);
    EXPECT_FALSE(totem->gameObject().activeSelf());
    totem->SetSlider(10);
    // Init with no capacity leaves the old charge in the material, and the pop of 10 adds nothing
    // to it.
    EXPECT_FLOAT_EQ(Charge(), 0.5f);

    totem->Init(*gun, *field->BC, kCapacity);
    EXPECT_TRUE(totem->gameObject().activeSelf());
    EXPECT_EQ(Charge(), 0) << "a new level starts empty";
}

TEST_F(Totem, TheTapsEnergyFliesToTheTotemAndHidesAgain) {
    Tap();
    Engine::GameObject& energy = totem->flyEnergy->gameObject();
    EXPECT_TRUE(energy.activeSelf());
    // 20 frames are about 0.33 s, by which time the energy has reached the totem; after 31 frames,
    // about 0.52 s, it is hidden and back at its starting height.
    Step(kFrame, 20);
    const Engine::Vector3 at = energy.transform().position();
    const Engine::Vector3 target = totem->pos->transform().position();
    EXPECT_NEAR(at.x, target.x, 1e-3);
    EXPECT_NEAR(at.y, target.y, 1e-3);
    Step(kFrame, 11);
    EXPECT_FALSE(energy.activeSelf());
    EXPECT_EQ(energy.transform().localPosition().y, TotemLogic::kEnergyStart.y);
}

}  // namespace
