/*
 * Switches a building between its skins and checks which skin objects are active, which skin
 * counts as current and how the colours move. Make gives a building with grey renderers, a test
 * calls ChangeSkin, PreviewSkin or SetSkinFromRepair on it, and TestSupport::Step then drives the
 * started routines frame by frame while Shown and ColorOf read the result. Parts, fading and an
 * animator each lead down another path. The second fixture needs no stepping: it checks the
 * settings, the skin history and the JSON block as plain data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/anim/Animator.h"
#include "island/Building.h"
#include "island/BuildingData.h"
#include "island/BuildingGameObject.h"
#include "island/IslandLayout.h"
#include "support/EngineTest.h"

namespace {

constexpr Engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kFrame = 0.01f;

// Buildings whose renderers start grey, so the tint towards the day colour (white without an island) shows.
class BuildingChangeTest : public TestSupport::EngineTest {
protected:
    // Renderer 0 of a skin is its own and renderer i + 1 belongs to part i, which is how the tests
    // index them. The grey is set before any change of skin, so a later value above 0.5 can come
    // from the tint.
    BuildingGameObject* Make(const std::string& name, int skins, int parts = 0) {
        BuildingGameObject* building = IslandLayout::AddBuilding(nullptr, name, skins, parts);
        for (SkinObject& skin : building->_skinsList)
            for (auto& renderer : skin.data.spriteRenderersList) renderer->SetColor(kGrey);
        building->GetCurrentBuildingSkin();
        return building;
    }
    static Engine::Color ColorOf(BuildingGameObject* building, int skin, int renderer = 0) {
        return building->_skinsList[skin].data.spriteRenderersList[renderer]->color();
    }
    static std::vector<bool> Shown(BuildingGameObject* building) {
        std::vector<bool> shown;
        for (const SkinObject& skin : building->_skinsList) shown.push_back(skin.data.skinGO->activeSelf());
        return shown;
    }
    static BuildingInteract* Part(BuildingGameObject* building, int skin, std::size_t i) {
        return building->_skinsList[skin].data.iteractParts[i].Get();
    }
};

// Red starts at 0.5 and each step covers 4 % of the rest, so after n steps it is 1 - 0.5 * 0.96^n:
// about 0.935 after 50 steps and 0.992 after 101. The swap is checked before the first step, as it
// has to happen inside ChangeSkin.
TEST_F(BuildingChangeTest, WithoutAnimationTheSkinsSwapAtOnceAndTheTintMovesToTheDayColour) {
    for (const bool animateProgress : {false, true}) {
        SCOPED_TRACE(animateProgress);
        BuildingGameObject* building = Make("Tent", 3, 1);
        // The flag sits on the skin being changed to. With it the parts appear first and the tint
        // follows; without it the tint starts right away.
        building->_skinsList[2].data.animateProgress = animateProgress;
        building->ChangeSkin(2, false);
        EXPECT_EQ(building->currentSkinId, 2);
        EXPECT_EQ(building->GetCurrentBuildingSkin(), &building->_skinsList[2]);
        EXPECT_EQ(Shown(building), (std::vector<bool>{false, false, true}));
        if (!animateProgress) {
            TestSupport::Step(kFrame, 50);
            const float halfWay = ColorOf(building, 2).r;
            EXPECT_GT(halfWay, 0.8f);
            EXPECT_LT(halfWay, 0.95f) << "100 steps of 0.01 s, each 4 % of the rest";
            // One step more than the tint's 100, so that the routine has ended and stored exact
            // white in _currentColor, which steps of 4 % alone would not reach.
            TestSupport::Step(kFrame, 51);
            EXPECT_GT(ColorOf(building, 2).r, 0.98f);
            EXPECT_EQ(building->_currentColor, Engine::Color::white()) << "the routine ended on the target";
            EXPECT_EQ(Part(building, 2, 0)->a_arr.size(), 0u) << "no part played";
        } else {
            EXPECT_LT(ColorOf(building, 2, 1).a, 0.1f) << "the part starts to appear";
            TestSupport::Step(kFrame, 200);
            EXPECT_EQ(ColorOf(building, 2, 1).a, 1) << "it appeared";
            EXPECT_GT(ColorOf(building, 2).r, 0.98f) << "then the tint ran";
        }
        Engine::DestroyImmediate(&building->gameObject());
    }
}

// With parts the tint follows their appearance; here there are none, and it does not start. 200
// steps are twice its length, enough for it to show.
TEST_F(BuildingChangeTest, AnimatedToASkinWithoutPartsSwapsWithoutTint) {
    BuildingGameObject* building = Make("Tent", 2);
    building->ChangeSkin(1, true);
    EXPECT_EQ(Shown(building), (std::vector<bool>{false, true}));
    TestSupport::Step(kFrame, 200);
    EXPECT_EQ(ColorOf(building, 1), kGrey);
}

// The flag picks the end of the list that the chain starts from. Waiting parts must be
// transparent: one that kept alpha 1 would be noted in the first frame and spoil the order.
TEST_F(BuildingChangeTest, ChainedPartsAppearOneAfterAnotherBothWaysThenTheTintStarts) {
    for (const bool fromLeftToRight : {true, false}) {
        SCOPED_TRACE(fromLeftToRight);
        BuildingGameObject* building = Make("Tent", 2, 3);
        building->isChain = true;
        building->fromLeftToRight = fromLeftToRight;
        building->ChangeSkin(1, true);
        std::vector<int> order;
        // Both mean "not seen yet" at -1. If the tint stayed away, tintFrame would remain below
        // lastAppeared and the comparison after the loop would fail.
        int tintFrame = -1, lastAppeared = -1;
        for (int frame = 0; frame < 400 && (order.size() < 3 || tintFrame < 0); ++frame) {
            TestSupport::Step(kFrame);
            // Parts that reach alpha 1 in the same frame are noted by rising index, so in the
            // right-to-left pass parts appearing together fail the order check.
            for (int i = 0; i < 3; ++i)
                if (ColorOf(building, 1, i + 1).a == 1 &&
                    std::find(order.begin(), order.end(), i) == order.end()) {
                    order.push_back(i);
                    lastAppeared = frame;
                }
            if (tintFrame < 0 && ColorOf(building, 1).r > kGrey.r) tintFrame = frame;
        }
        EXPECT_EQ(order, fromLeftToRight ? (std::vector<int>{0, 1, 2}) : (std::vector<int>{2, 1, 0}));
        EXPECT_GE(tintFrame, lastAppeared) << "the tint waits for the last part";
        Engine::DestroyImmediate(&building->gameObject());
    }
}

// disappearFade on the skin being left chooses the cross-fade. While it runs, currentSkinId
// already names the new skin, GetCurrentBuildingSkin still returns the old one, and both objects
// are active.
TEST_F(BuildingChangeTest, AProgressableFadingSkinCrossFadesForAboutASecondWithoutPartsOrTint) {
    BuildingGameObject* building = Make("Tower", 3, 1);
    building->ChangeSkin(1, false);
    TestSupport::Step(kFrame, 200);
    for (auto& renderer : building->_skinsList[1].data.spriteRenderersList) renderer->SetColor(kGrey);
    building->_skinsList[1].data.disappearFade = true;

    building->ChangeSkin(2, true);
    EXPECT_EQ(building->currentSkinId, 2) << "the new id at once";
    // 30 frames of 1/60 s are 0.5 s, half of the fade, so both alphas stand near 0.5; the
    // tolerance equals about three frames. With the 32 frames below the total is 62, about 1.03 s,
    // just past the end.
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_EQ(building->GetCurrentBuildingSkin(), &building->_skinsList[1]) << "the old one until the end";
    EXPECT_EQ(Shown(building), (std::vector<bool>{false, true, true}));
    EXPECT_NEAR(ColorOf(building, 1).a, 0.5f, 0.05f);
    EXPECT_NEAR(ColorOf(building, 2).a, 0.5f, 0.05f);
    TestSupport::Step(1.0f / 60, 32);
    EXPECT_EQ(building->GetCurrentBuildingSkin(), &building->_skinsList[2]);
    EXPECT_EQ(Shown(building), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(ColorOf(building, 2).a, 1);
    EXPECT_EQ(ColorOf(building, 2, 1), (Engine::Color{kGrey.r, kGrey.g, kGrey.b, 1})) << "no part, no tint";
    EXPECT_TRUE(Part(building, 2, 0)->a_arr.empty());
    TestSupport::Step(kFrame, 200);
    EXPECT_EQ(ColorOf(building, 2).r, kGrey.r);
}

// The old skin asks for a fade here too, yet the animator on the new skin takes precedence: its
// trigger is set and the objects are swapped within the call. No step is run before the checks, so
// nothing has had time to use up the trigger.
TEST_F(BuildingChangeTest, AProgressableSkinWithAnAnimatorIsPlayedAndSwappedAtOnce) {
    BuildingGameObject* building = Make("Tower", 2);
    building->_skinsList[0].data.disappearFade = true;
    auto* animator = building->_skinsList[1].data.skinGO->AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->parameters.push_back({"play", Engine::AnimatorControllerParameterType::Trigger});
    animator->SetRuntimeAnimatorController(controller);

    building->ChangeSkin(1, false);
    EXPECT_TRUE(animator->GetBool("play"));
    EXPECT_EQ(building->GetCurrentBuildingSkin(), &building->_skinsList[1]);
    EXPECT_EQ(Shown(building), (std::vector<bool>{false, true}));
}

// With two parts the skin's object has two children, the still chest at index 0 and the animated
// one at index 1, so their order decides which is hidden. Without that pair the skin is shown
// whole and the lack is logged.
TEST_F(BuildingChangeTest, TheChestsSkinTwoShowsTheAnimatedChestInsteadOfTheStillOne) {
    BuildingGameObject* chest = Make("L1_MysteriousChest", 3, 2);
    Engine::Transform& skin = chest->_skinsList[2].data.skinGO->transform();
    chest->ChangeSkin(2, false);
    EXPECT_FALSE(skin.GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(skin.GetChild(1)->gameObject().activeSelf());

    BuildingGameObject* plain = Make("L1_MysteriousChest", 3);
    plain->ChangeSkin(2, false);
    EXPECT_TRUE(plain->_skinsList[2].data.skinGO->activeSelf()) << "without its two children it shows as is";
    EXPECT_TRUE(log->ContainsSubstring("skin 2 lacks its still and animated chest"));
}

// A preview changes what is seen but not the building's state, and its colour is white at once
// instead of by steps.
TEST_F(BuildingChangeTest, APreviewShowsTheSkinUntintedAndDroppingButKeepsTheCurrentOne) {
    BuildingGameObject* building = Make("Tent", 3, 1);
    building->ChangeSkin(1, false);
    TestSupport::Step(kFrame, 200);
    Engine::Transform& part = Part(building, 2, 0)->transform();
    // A rest height other than 0 shows that the drop is relative: 1 + 0.5 gives 1.5 at the start,
    // and the part must return to 1, not to the origin.
    part.SetLocalPosition({0, 1, 0});

    building->PreviewSkin(2);
    EXPECT_EQ(building->currentSkinId, 1);
    EXPECT_EQ(building->GetCurrentBuildingSkin(), &building->_skinsList[1]);
    EXPECT_EQ(Shown(building), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(ColorOf(building, 2), Engine::Color::white());
    EXPECT_FLOAT_EQ(part.localPosition().y, 1.5f) << "dropped from above";
    TestSupport::Step(kFrame, 100);
    EXPECT_FLOAT_EQ(part.localPosition().y, 1) << "back at rest after the jelly";

    // The id equals the current one, and still the call has to switch the objects back. A shortcut
    // in ChangeSkin for an unchanged id would leave the previewed skin on show.
    building->ChangeSkin(building->currentSkinId, false);
    EXPECT_EQ(Shown(building), (std::vector<bool>{false, true, false})) << "declining goes back";
}

TEST_F(BuildingChangeTest, TheRepairSwitchSwapsWithoutTint) {
    BuildingGameObject* building = Make("Tent", 3, 1);
    building->SetSkinFromRepair(2);
    EXPECT_EQ(building->currentSkinId, 2);
    EXPECT_EQ(building->GetCurrentBuildingSkin(), &building->_skinsList[2]);
    EXPECT_EQ(Shown(building), (std::vector<bool>{false, false, true}));
    TestSupport::Step(kFrame, 200);
    EXPECT_EQ(ColorOf(building, 2), kGrey);
    EXPECT_EQ(ColorOf(building, 2, 1), kGrey);
}

// Two skins make 0 and 1 the valid ids, so -1 and 2 are the nearest ones outside. The log line
// names the operation that was refused, which is why the table pairs each call with its name.
TEST_F(BuildingChangeTest, ASkinIdOutsideTheListIsLoggedAndChangesNothing) {
    struct Case {
        const char* operation;
        void (*call)(BuildingGameObject&, int);
    };
    const Case cases[] = {
        {"GetBuildingSkinById",
         [](BuildingGameObject& b, int id) { EXPECT_EQ(b.GetBuildingSkinById(id), nullptr); }},
        {"ChangeSkin", [](BuildingGameObject& b, int id) { b.ChangeSkin(id, true); }},
        {"PreviewSkin", [](BuildingGameObject& b, int id) { b.PreviewSkin(id); }},
        {"SetSkinFromRepair", [](BuildingGameObject& b, int id) { b.SetSkinFromRepair(id); }},
    };
    BuildingGameObject* building = Make("Tent", 2);
    BuildingGameObject* bare = Make("Bare", 0);
    for (const Case& c : cases) {
        for (const int id : {-1, 2}) {
            SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(id));
            log->Clear();
            c.call(*building, id);
            EXPECT_TRUE(log->Contains("Building Tent has no skin " + std::to_string(id) + "; " + c.operation +
                                      " changes nothing"));
            EXPECT_EQ(building->currentSkinId, 0);
            EXPECT_EQ(Shown(building), (std::vector<bool>{true, false}));
            c.call(*bare, 1);
            EXPECT_EQ(bare->currentSkinId, 0);
        }
    }
    // A refused change must not leave a tint running either; 100 steps would bring it almost to
    // white.
    TestSupport::Step(kFrame, 100);
    EXPECT_EQ(ColorOf(building, 0), kGrey);
}

// The log is not cleared in this test, so the count also covers the GetCurrentBuildingSkin call in
// Make: five calls on a building without skins give one line.
TEST_F(BuildingChangeTest, ABuildingWithoutSkinsIsLoggedOnceAndWritesNoEntry) {
    BuildingGameObject* bare = Make("Bare", 0);
    bare->ChangeSkin(1, false);
    bare->PreviewSkin(2);
    bare->SetSkinFromRepair(3);
    EXPECT_EQ(bare->GetBuildingSkinById(1), nullptr);
    int logged = 0;
    for (const std::string& message : log->Messages())
        logged += message == "Building Bare has no skins; it is left as it is";
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(bare->currentSkinId, 0) << "so the island writes no entry for it";
}

// The building records and the settings asset's editing aid.
class BuildingRecordsTest : public TestSupport::EngineTest {};

// The step {1, Locked, {150, "tent1"}} becomes the option of skin 1. Skin 2 has no step, so its
// option is null and a caller has to check for that.
TEST_F(BuildingRecordsTest, SettingsMakeABuildingCustomisableWithItsOptionsNotPurchased) {
    BuildingGameObject* building = IslandLayout::AddBuilding(nullptr, "Tent", 3);
    ASSERT_EQ(building->buildingType, BuildingGameObject::BuildingType::Progressable);
    BuildingSettingsSpace::BuildingData data{"Tent", {}};
    data.steps.push_back({0, BuildingSettingsSpace::Status::Unlocked, {0, "tent0"}});
    data.steps.push_back({1, BuildingSettingsSpace::Status::Locked, {150, "tent1"}});
    building->ReadFromBuildingData(data);
    EXPECT_EQ(building->buildingType, BuildingGameObject::BuildingType::Customizable);
    const BuildingSkinOption* option = building->_skinsList[1].data.GetSkinOption();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->Price, 150);
    EXPECT_EQ(option->UISprite, "tent1");
    EXPECT_EQ(option->status, BuildingSettingsSpace::Status::Locked);
    EXPECT_FALSE(option->Purchased);
    EXPECT_EQ(building->_skinsList[2].data.GetSkinOption(), nullptr);
}

TEST_F(BuildingRecordsTest, RemoveTakesTheFirstEntryOfTheNameAndLogsAnUnknownOne) {
    BuildingsSettings settings;
    // The second A carries a step to tell it from the first: after the removal B leads the list
    // and the A that is left still has its step.
    settings.building = {
        {"A", {}}, {"B", {}}, {"A", {{1, BuildingSettingsSpace::Status::Unlocked, {5, "a"}}}}};
    settings.buildingNameToRemove = "C";
    settings.Remove();
    EXPECT_EQ(settings.building.size(), 3u);
    EXPECT_TRUE(log->Contains("NOT CORRECT NAME OF BUILKDING OR BUILDING IS NOT IN LIST"));
    settings.buildingNameToRemove = "A";
    settings.Remove();
    ASSERT_EQ(settings.building.size(), 2u);
    EXPECT_EQ(settings.building[0].name, "B");
    EXPECT_EQ(settings.building[1].steps.size(), 1u);
}

// Setting a skin moves the present one to LastSkin, so after "one" and "two" the record holds
// "two" with "one" behind it.
TEST_F(BuildingRecordsTest, TheBuildingRecordKeepsTheSkinBeforeTheLastChange) {
    Building building;
    building.SetCurrentSkin("one");
    building.SetCurrentSkin("two");
    EXPECT_EQ(building.CurrentSkin(), "two");
    EXPECT_EQ(building.LastSkin, "one");
    EXPECT_FALSE(building.IsCustomizable());
    building._currentState = Building::State::Customizeable;
    EXPECT_TRUE(building.IsCustomizable());
    EXPECT_EQ(static_cast<int>(Building::State::WaitingForButton), 3);
}

// The text is compared whole, so renaming a key or reordering the fields breaks this test.
TEST_F(BuildingRecordsTest, TheBlockWritesNameCurSkinAndSkinsInThatOrder) {
    BuildingData block;
    block.buildings.push_back({"L1_DailyBoard", 2, {1, 2}});
    EXPECT_EQ(Engine::ToJsonText(block),
              R"({"buildings":[{"Name":"L1_DailyBoard","CurSkin":2,"Skins":[1,2]}]})");
}

}  // namespace
