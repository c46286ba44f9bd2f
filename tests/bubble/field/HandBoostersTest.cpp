/*
 * Follows boosters into the gun's hand by three ways, the HUD button, a full totem and a purchase,
 * and then through aiming and firing. The hand list, the image lists and the field's readiness
 * change at different moments, so the tests step time forward and check them separately.
 * StartLevel comes first, since it deals the hand and makes the field ready. A totem or purchased
 * booster then needs about half a second of steps to arrive, while a HUD booster can be aimed at
 * once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/BoosterBase.h"
#include "bubble/level/BoostersController.h"
#include "bubble/level/TargetHandler.h"
#include "engine/Renderer.h"
#include "support/FieldTest.h"

namespace {

using Engine::Vector3;
using TestSupport::Step;

class HandBoosters : public TestSupport::FieldTest {
protected:
    // Line 0 of colours 1 and 2 in turn (a shot below it makes no chain), a level of these colours and
    // moves, the gun set up and the field ready.
    void StartLevel(int steps) {
        for (int row = 0; row < SlotCount(0); ++row) AddBubble(0, row, 1 + row % 2);
        field->LevelSettings.allowedColors = {1, 2};
        field->LevelSettings.stepsCount = steps;
        gun->Init(*field);
        gun->OnShootableSpritesChange.Subscribe([](const GunController::Hand&) {});
        // Comes last, once the hand is dealt, so that a test starts with a field that accepts
        // input.
        field->OpenPlay();
    }
    std::shared_ptr<BoosterBase> Booster(BoosterType type) const { return field->BC->InitBooster(type); }
    // What the HUD's booster button does.
    std::shared_ptr<BoosterBase> FromHud(BoosterType type) {
        // The flags are set before AddBoosterToVisible is called, in the same order as in
        // FromTotem. No move is added here, because a HUD booster spends none.
        gun->isBeBooster = gun->isSpecialBooster = true;
        auto booster = Booster(type);
        gun->AddBoosterToVisible(booster, false, true);
        return booster;
    }
    // What a full totem does.
    std::shared_ptr<BoosterBase> FromTotem(bool isRemove) {
        gun->isBeBooster = gun->isCharge = true;
        // The extra move pays for the booster: firing it later takes the count back to where it
        // was before the totem filled.
        gun->SetStepsCount(gun->StepsCount() + 1);
        auto booster = Booster(BoosterType::NorvanesPower);
        gun->AddBoosterToVisible(booster, isRemove, false);
        return booster;
    }
    std::vector<std::string> Hand() const {
        std::vector<std::string> sprites;
        for (const auto& item : gun->VisibleElements) sprites.push_back(item->UISpriteName());
        return sprites;
    }
    Vector3 Anchor(const std::string& name) const {
        for (const auto& anchor : gun->ballPositions)
            if (anchor->name() == name) return anchor->transform().position();
        // Records a failure without stopping the test, so the zero vector returned next is then
        // compared like a real position.
        ADD_FAILURE() << "no anchor " << name;
        return {};
    }
    // The sprite drawn in the gun, which is separate from the hand list. Tests check both, since
    // after a totem flight the picture follows later than the list.
    std::string Shown() const { return gun->SR->sprite(); }
    // The aim straight up, at the free slot (1, 5).
    void AimUp() {
        gun->isAIMing = true;
        gun->AIM({0, 10});
        ASSERT_EQ(gun->targetItemPos, ItemPosition::Create(1, 5));
    }
};

TEST_F(HandBoosters, AHudBoosterStandsInTheGunAtOnceAndReplacesAnother) {
    StartLevel(10);
    const auto bubbles = Hand();
    FromHud(BoosterType::DragonsBreath);
    EXPECT_EQ(Hand(), (std::vector<std::string>{"DragonsBreath", bubbles[0], bubbles[1]}));
    EXPECT_EQ(Shown(), "DragonsBreath");
    EXPECT_FALSE(gun->shotTotem->activeSelf()) << "no arrival";

    FromHud(BoosterType::WindFlow);
    EXPECT_EQ(Hand(), (std::vector<std::string>{"WindFlow", bubbles[0], bubbles[1]}));
    EXPECT_EQ(Shown(), "WindFlow");
    // Makes the field ready again, so the swap is refused because of the booster and not because
    // the field is busy.
    field->OpenPlay();
    gun->SwitchBubble();
    EXPECT_EQ(Hand().front(), "WindFlow") << "a HUD booster is not swapped away";
}

TEST_F(HandBoosters, ABoosterShowsItsPatternWhereItAimsAndFiresThere) {
    StartLevel(10);
    const auto booster = FromHud(BoosterType::NorvanesBolt);
    ASSERT_TRUE(booster);
    EXPECT_FALSE(booster->pattern->activeSelf()) << "hidden until aimed";
    AimUp();
    // A copy, because the gun's own target is reset further down and the booster's final cell is
    // compared with this one.
    const ItemPosition target = *gun->targetItemPos;
    EXPECT_TRUE(booster->pattern->activeSelf());
    EXPECT_EQ(booster->_item->Position(), field->GetWorldPos(target.line, target.row));
    gun->AIM({0, 1});  // below the gun
    EXPECT_FALSE(booster->isPatternActive);
    EXPECT_FALSE(booster->pattern->activeSelf());

    // A release without a target cell only hides the pattern.
    AimUp();
    // Takes the target away while the pattern is still showing, so the release has nowhere to send
    // the booster and it stays in front of the hand.
    gun->targetItemPos.reset();
    gun->BoosterInput();
    EXPECT_FALSE(booster->isPatternActive);
    EXPECT_EQ(Hand().front(), "NorvanesBolt");
    EXPECT_FALSE(gun->isBoosterFlyed);

    AimUp();
    gun->BoosterInput();
    EXPECT_EQ(ItemPosition::Create(booster->line, booster->row), target);
    EXPECT_TRUE(field->isBoosterActive);
    EXPECT_TRUE(gun->isBoosterFlyed);
    EXPECT_EQ(gun->StepsCount(), 10) << "a HUD booster spends no move";
    EXPECT_EQ(Hand().size(), 2u);
    EXPECT_FALSE(gun->BoosterInHand());
}

TEST_F(HandBoosters, TheTotemBoosterFliesIntoTheHand) {
    struct Case {
        const char* name;
        int steps;        // before the totem's extra move
        int handBubbles;  // the hand before the totem fills
        bool isRemove;    // a tap filled it on the last move
        size_t hand;      // then the hand's size, the booster in front
        int hiddenImage;  // hand image hidden by the arrival, -1 for none
        bool reordered;   // the image lists turned c, a, b
    };
    // The hand is cut to the moves left. With 1 move before the totem there are 2 after it, so a
    // booster and two bubbles become a booster and one bubble, and image 2 is hidden. On the tap
    // case the single move leaves room for the booster alone.
    for (const Case c :
         {Case{"a hand of two", 5, 2, false, 3, -1, true}, Case{"two moves left", 1, 2, false, 2, 2, false},
          Case{"filled by a tap on the last move", 0, 1, true, 1, 1, false},
          Case{"an empty hand", 3, 0, false, 1, -1, false}}) {
        SCOPED_TRACE(c.name);
        field->DestroyAllItems();
        StartLevel(c.steps);
        gun->VisibleElements.resize(c.handBubbles);
        // Switched on beforehand, so an image found hidden later was hidden by the arrival. The
        // lists are copied next, to compare their order after the flight.
        for (const auto& image : gun->HandImages()) image->SetActive(true);
        const auto images = gun->HandImages();
        const auto places = gun->shootableImages;
        field->Hold("totem");  // the end of the turn held it for the charging totem
        const auto booster = FromTotem(c.isRemove);
        EXPECT_EQ(gun->VisibleElements.size(), c.hand);
        EXPECT_EQ(gun->VisibleElements.front(), booster);
        EXPECT_TRUE(gun->shotTotem->activeSelf());
        if (c.hiddenImage >= 0) {
            EXPECT_FALSE(images[c.hiddenImage]->activeSelf());
        }
        // The flight is still on after 0.2 seconds and over after 0.5. The hand list already has
        // the booster in front at its start; the picture, the image order and the readiness are
        // checked at its end.
        Step(0.1f, 2);
        EXPECT_TRUE(gun->isCharge) << "still flying";
        Step(0.1f, 3);
        EXPECT_FALSE(gun->isCharge);
        EXPECT_TRUE(field->isFieldReady());
        EXPECT_FALSE(gun->shotTotem->activeSelf());
        EXPECT_EQ(gun->shotTotem->transform().position(), Anchor("PosTotem"))
            << "the next flight starts there";
        EXPECT_EQ(Shown(), "NorvanesPower");
        EXPECT_TRUE(gun->shotBubble->activeSelf());
        if (c.reordered) {
            // The third image becomes the front one and the other two move back a place. The
            // placed images turn the same way, so the old third stands at Pos1 and the old first
            // at Pos2Left.
            EXPECT_EQ(gun->HandImages(), (std::vector{images[2], images[0], images[1]}));
            EXPECT_EQ(gun->shotBubble, images[2]);
            EXPECT_EQ(gun->shootableImages, (std::vector{places[2], places[0], places[1]}));
            EXPECT_EQ(places[2]->transform().position(), Anchor("Pos1"));
            EXPECT_EQ(places[0]->transform().position(), Anchor("Pos2Left"));
            EXPECT_EQ(places[1]->transform().position(), Anchor("Pos3"));
        } else {
            EXPECT_EQ(gun->HandImages(), images);
        }
    }
}

TEST_F(HandBoosters, TheTotemBoosterSpendsTheMoveTheTotemGave) {
    StartLevel(5);
    FromTotem(false);
    Step(0.1f, 5);
    ASSERT_EQ(gun->StepsCount(), 6);
    AimUp();
    gun->BoosterInput();
    // The totem raised 5 to 6 and the shot brings it back to 5, whereas a HUD booster leaves the
    // count alone.
    EXPECT_EQ(gun->StepsCount(), 5);
    EXPECT_EQ(Hand().size(), 2u);
}

TEST_F(HandBoosters, AnArrivalDuringATurnLeavesTheReadinessToItsEnd) {
    StartLevel(5);
    // No shot is fired; the state of a running turn is set by hand. The arrival then clears
    // isCharge but leaves the field busy until MoveComplete ends the turn.
    field->EffectRuns();
    field->isTurnRunning = true;  // the totem filled as the shot's pop wave ended
    FromTotem(false);
    Step(0.1f, 5);
    EXPECT_FALSE(gun->isCharge);
    EXPECT_FALSE(field->isFieldReady()) << "cells of the turn may still fall";
    field->MoveComplete();
    EXPECT_TRUE(TestSupport::StepUntil([&] { return field->isFieldReady(); }, 10));
}

TEST_F(HandBoosters, BoughtMovesPutTheTotemBoosterInFront) {
    StartLevel(5);
    // Hidden beforehand, so the check at the end proves that the arrival shows all the images
    // again.
    for (const auto& image : gun->HandImages()) image->SetActive(false);
    const auto images = gun->HandImages();
    const auto bubbles = Hand();
    gun->AddBoosterAfterPurchase(Booster(BoosterType::NorvanesPower));
    EXPECT_EQ(Hand(), (std::vector<std::string>{"NorvanesPower", bubbles[0], bubbles[1]}));
    Step(0.1f, 3);
    EXPECT_EQ(gun->HandImages(), images) << "turned once the hand has made room";
    Step(0.1f, 2);
    EXPECT_EQ(gun->HandImages(), (std::vector{images[2], images[0], images[1]}));
    EXPECT_EQ(gun->shotBubble, images[2]);
    EXPECT_EQ(Shown(), "NorvanesPower");
    for (const auto& image : images) EXPECT_TRUE(image->activeSelf());
    EXPECT_FALSE(gun->shotTotem->activeSelf()) << "no totem flight for a purchase";
    EXPECT_TRUE(field->isFieldReady());
}

TEST_F(HandBoosters, APurchaseLandingWhileAShotFliesWaitsForTheLanding) {
    StartLevel(3);
    field->Target = TargetHandler::Create(*field, {"DestroyAllBubbles"});
    field->Target->Init([this] { field->MoveField(); });
    // The bubbles are kept as pointers, since two of them can share a colour and only identity
    // tells which one stands in front.
    const auto fired = gun->VisibleElements.front();
    const auto next = gun->VisibleElements[1];
    AimUp();
    gun->RegularInput();
    ASSERT_TRUE(field->ShotFlying());
    const auto booster = Booster(BoosterType::NorvanesPower);
    gun->AddBoosterAfterPurchase(booster);
    EXPECT_EQ(gun->VisibleElements.front(), fired) << "the flying shot keeps the front";

    ASSERT_TRUE(TestSupport::StepUntil([&] { return !field->ShotFlying(); }, 60));
    Step();
    // The fired bubble has gone, so the hand is the booster, the bubble that was second and one
    // newly drawn.
    ASSERT_EQ(gun->VisibleElements.size(), 3u);
    EXPECT_EQ(gun->VisibleElements[0], booster);
    EXPECT_EQ(gun->VisibleElements[1], next);
    EXPECT_EQ(gun->StepsCount(), 2) << "the shot spent its move, the booster none";

    // The turn's end makes the field ready; the arrival's end does not do it earlier.
    std::vector<bool> readyBeforeTheMoveEnds;
    field->OnFieldMoveComplete.Subscribe([&] { readyBeforeTheMoveEnds.push_back(field->isFieldReady()); });
    ASSERT_TRUE(TestSupport::StepUntil([&] { return field->isFieldReady(); }, 400));
    // Exactly one entry, false: the move ended once, and at that moment the field was not ready
    // yet. An arrival that released the field early would have recorded true.
    EXPECT_EQ(readyBeforeTheMoveEnds, std::vector<bool>{false});
    EXPECT_EQ(gun->VisibleElements[0], booster);
    EXPECT_EQ(Shown(), "NorvanesPower");
}

}  // namespace
