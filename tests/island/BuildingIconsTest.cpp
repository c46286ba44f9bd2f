/*
 * Checks the icons that the HUD floats over buildings: one state icon per building, the fill of a
 * timed build's bar, and the arrow that lights up while a part is pressed. SetUp builds the
 * container and then an island with one building, and the tests call the container directly and
 * step frames to let icons update or disappear. The bar takes its time from the fixture's clock,
 * whereas the arrow runs on the length of the steps.
 */
#include <gtest/gtest.h>

#include "IslandLayout.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "island/BuildingInteract.h"
#include "island/Locations.h"
#include "island/UIBuildingIconsContainer.h"
#include "story/Quest.h"
#include "support/EngineTest.h"
#include "support/StartedCoreFixture.h"

namespace {

using Assets::Scripts::Quests::Quest;
using TestSupport::Step;

// The HUD's icon container on a canvas, over a started island of one building, "Hall".
class BuildingIconsTest : public StartedCoreFixture {
protected:
    // An ASSERT in a called function leaves that function alone, so the wrapper is needed to stop
    // here when the base set-up fails. BuildHudPart comes before Instance, which returns the
    // container it made.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartedCoreFixture::SetUp());
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->transform().MakeRect();
        UIBuildingIconsContainer::BuildHudPart(canvas->transform());
        icons = UIBuildingIconsContainer::Instance();
        Locations* island = IslandLayout::Make({{{"Hall", 2}}});
        island->Init();
        hall = Locations::FindBuildingByName("Hall");
        ASSERT_NE(hall, nullptr);
    }
    int IconCount() const { return icons->iconsRoot->transform().childCount(); }
    // Whether each of the arrow's segments is lit.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& segment : icons->buildingArrowIcon->_images) lit.push_back(segment->activeSelf());
        return lit;
    }

    UIBuildingIconsContainer* icons = nullptr;
    BuildingGameObject* hall = nullptr;
};

TEST_F(BuildingIconsTest, ABuildingKeepsOneStateIconReplacedOnlyByAnotherType) {
    icons->RemoveBuildingIcon(*hall);
    EXPECT_EQ(IconCount(), 0) << "none to remove";
    icons->AddBuildingIcon(*hall, BuildingIconType::BuildingState);
    UIBuildingIconBase* first = icons->GetBuildingIcon(*hall);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_parent.Get(), hall);
    EXPECT_EQ(first->parentRectTransform.Get(), &icons->gameObject()) << "projected into the container";
    icons->AddBuildingIcon(*hall, BuildingIconType::BuildingState);
    EXPECT_EQ(icons->GetBuildingIcon(*hall), first) << "the same type keeps the first";
    EXPECT_EQ(IconCount(), 1);

    // A Ref turns false when its object is destroyed, so it can still be asked after the step,
    // when the raw pointer can no longer be used. The container already returns the new icon
    // before that step.
    const Engine::Ref<UIBuildingIconBase> old(first);
    icons->AddBuildingIcon(*hall, BuildingIconType::WaitingForButton);
    UIBuildingIconBase* waiting = icons->GetBuildingIcon(*hall);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->GetIconType(), BuildingIconType::WaitingForButton);
    Step();
    EXPECT_FALSE(old) << "the replaced icon is destroyed";
    EXPECT_EQ(IconCount(), 1);

    const Engine::Ref<UIBuildingIconBase> last(waiting);
    icons->RemoveBuildingIcon(*hall);
    Step();
    EXPECT_FALSE(last);
    EXPECT_EQ(icons->GetBuildingIcon(*hall), nullptr);
}

TEST_F(BuildingIconsTest, TheTimedBuildBarFillsFromItsLeastToFull) {
    icons->AddBuildingIcon(*hall, BuildingIconType::BuildingState);
    auto* icon = static_cast<UIBuildingIconBuildingState*>(icons->GetBuildingIcon(*hall));
    icon->progressBarImage->SetFillAmount(0.3f);
    Step();
    EXPECT_FLOAT_EQ(icon->progressBarImage->fillAmount(), 0.3f) << "no quest: the bar stays";

    Quest quest;
    quest.TimedBuilding = "Hall";
    quest.DurationTotal = 100;
    clock->SetUnixSeconds(5000);
    quest.RestartTimer(5100);
    ASSERT_EQ(hall->Parent, &quest);
    // The timer ends at 5100 and lasts 100 s, so it began at 5000 and the fill is (now - 5000) /
    // 100. That gives 0 and 0.01 for the first two times, both raised to the least fill of 0.05,
    // then 0.5 and 1; at 5200 the value 2 is held at 1.
    const struct {
        int at;
        float fill;
    } steps[] = {{5000, 0.05f}, {5001, 0.05f}, {5050, 0.5f}, {5100, 1}, {5200, 1}};
    for (const auto& step : steps) {
        clock->SetUnixSeconds(step.at);
        Step();
        EXPECT_FLOAT_EQ(icon->progressBarImage->fillAmount(), step.fill) << step.at;
    }
    quest.DurationTotal = 0;
    clock->SetUnixSeconds(5000);
    Step();
    EXPECT_FLOAT_EQ(icon->progressBarImage->fillAmount(), 1) << "a build of no length is done";
    // The quest is local to this test while the building outlives it, so the pointer is cleared
    // before the quest goes.
    hall->Parent = nullptr;
}

TEST_F(BuildingIconsTest, ThePressArrowLightsItsSegmentsInTurnAndRestartsOnAnotherPart) {
    BuildingInteract* first = hall->_skinsList[0].data.skinGO->AddComponent<BuildingInteract>();
    auto* second = Engine::GameObject::Create("Other")->AddComponent<BuildingInteract>();
    second->gameObject().AddComponent<Engine::BoxCollider>()->SetCenter({0, 2, -1});
    UIBuildingArrowIcon* arrow = icons->buildingArrowIcon.Get();
    ASSERT_EQ(arrow->_images.size(), 3u);
    arrow->_stageDuaration = 0.3f;
    EXPECT_FALSE(arrow->gameObject().activeSelf());
    icons->ShowPressArrow(*first);
    EXPECT_TRUE(arrow->gameObject().activeSelf());
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    const std::vector<std::vector<bool>> cycle = {{false, false, false},
                                                  {true, false, false},
                                                  {true, true, false},
                                                  {true, true, true},
                                                  {false, false, false}};
    // Six steps of 0.05 s make one stage of 0.3 s. The check falls in the middle of a stage, after
    // three steps, where rounding of the summed time cannot tip it into a neighbour.
    for (const auto& lit : cycle) {
        Step(0.05f, 3);
        EXPECT_EQ(Lit(), lit);
        Step(0.05f, 3);
    }
    // The loop took 1.5 s, one cycle of four stages plus one stage, so half a stage later one
    // segment is lit. Had the call restarted the cycle, all would be dark.
    icons->ShowPressArrow(*first);
    Step(0.05f, 3);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false})) << "the same part keeps its cycle";

    icons->ShowPressArrow(*second);
    EXPECT_EQ(arrow->GetMapPosition(), (Engine::Vector3{0, 2, -1})) << "at the centre of its box";
    EXPECT_EQ(arrow->_buidlingInteract.Get(), second);
    // Without a restart 1.8 s would have passed since the first call, two stages into the second
    // cycle, with the first segment lit; dark segments show that the time began again.
    Step(0.05f, 3);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false})) << "moved, so it starts again";

    icons->HidePressArrow(*first);
    EXPECT_FALSE(arrow->gameObject().activeSelf()) << "whatever it is on";
    EXPECT_EQ(arrow->_buidlingInteract.Get(), nullptr);
}

}  // namespace
