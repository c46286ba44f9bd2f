#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "app/StandIns.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/level/SessionAssistant.h"
#include "core/GameController.h"
#include "engine/Camera.h"
#include "engine/render/View.h"
#include "support/IslandFixture.h"
#include "tutorial/TutorialCanvas.h"

using namespace Engine;

namespace {

// A building's skin says what the building is, a new skin shows in another shade, its parts are unmarked,
// and none of them takes the sea's colour.
TEST(StandInsTest, ABuildingSkinIsMarkedWithItsNameInItsSkinsShade) {
    const auto hall = Game::StandInShape("L2_TownHall_1");
    const auto rebuilt = Game::StandInShape("L2_TownHall_2");
    const auto sea = Game::StandInShape("Ext_Sea_1");
    ASSERT_TRUE(hall && rebuilt && sea);
    EXPECT_EQ(hall->mark, "Town hall");
    EXPECT_EQ(Game::StandInShape("L1_MysteriousChest_1")->mark, "Mysterious chest");
    EXPECT_FALSE(hall->fill == rebuilt->fill);
    for (const auto& skin : {hall, rebuilt}) {
        const Color a = skin->fill, b = sea->fill;
        EXPECT_GT(std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}), 0.3f);
    }
    EXPECT_FALSE(Game::StandInShape("L2_TownHall_1_Flag"));
}

constexpr int kWidth = 450;
constexpr int kHeight = 800;
constexpr float kStep = 1.0f / 30;

// A level started from the island as its play button starts it, behind the curtain, drawn offscreen at the
// window's size.
class LevelDrawingTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        Game::RegisterStandIns();
        view = Render::View::Offscreen(kWidth, kHeight);
        ASSERT_NE(view, nullptr);
        view->scene().SetSpriteShapes(Game::StandInShape);
        view->scene().SetBackground(kBackground);
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        progress->BubblesLevel = 1;
        core->GameController()->StartBubbleLevel();
        // The level's tutorial ends, and its dimmed world goes.
        ASSERT_TRUE(TestSupport::StepUntil(
            [] {
                return FieldController::Instance() && FieldController::Instance()->isFieldReady() &&
                       !FUE::TutorialCanvas::Shown();
            },
            600, kStep));
        field = FieldController::Instance();
        gun = field->gun.Get();
        session = SessionAssistant::Instance();
    }
    void TearDown() override {
        view.reset();
        IslandFixture::TearDown();
    }

    static bool Near(Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    }
    Color AtWorld(Vector3 world) const {
        const Vector3 p = gun->cam->WorldToScreenPoint(world);
        return view->PixelAt(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }

    // Whether a pixel within 2 of the world point's shows the colour: thin lines land within a pixel or two.
    bool DrawnNear(Vector3 world, Color color) const {
        const Vector3 p = gun->cam->WorldToScreenPoint(world);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (Near(view->PixelAt(static_cast<int>(std::lround(p.x)) + dx,
                                       static_cast<int>(std::lround(p.y)) + dy),
                         color))
                    return true;
        return false;
    }

    static constexpr Color kBackground{0, 0, 0, 1};
    std::unique_ptr<Render::View> view;
    FieldController* field = nullptr;
    GunController* gun = nullptr;
    SessionAssistant* session = nullptr;
};

// The world is drawn once, through the level camera: between the field's lowest cell and the gun there is
// nothing but the background, also with the curtain's UI camera switched on.
TEST_F(LevelDrawingTest, TheUiCameraDrawsNothingOfTheWorld) {
    ASSERT_TRUE(session->UICamera->isActiveAndEnabled()) << "the curtain switched it on";
    ASSERT_TRUE(session->mainCamera->isActiveAndEnabled());
    float lowest = field->TR().position().y;
    for (const FieldItem* cell : field->GetAllItems()) lowest = std::min(lowest, cell->Position().y);
    const float gunTop = gun->transform().position().y + 3.5f;
    ASSERT_GT(lowest - 1, gunTop) << "room between the field and the gun";
    view->Draw();
    int drawn = 0;
    Vector2 first;
    for (float y = gunTop; y < lowest - 1; y += 0.5f)
        for (float x = -5; x <= 5; x += 1)
            if (!Near(AtWorld({x, y, 0}), kBackground) && drawn++ == 0) first = {x, y};
    EXPECT_EQ(drawn, 0) << "drawn at world " << first.x << ", " << first.y << " first";
}

// The walls at x = -5.5 and 5.5 and the ceiling along line 0's top edge are thin lines.
TEST_F(LevelDrawingTest, TheFieldsWallsAndCeilingAreThinLines) {
    view->Draw();
    const std::optional<Render::SpriteShape> line = Game::StandInShape(LevelScene::kBorderSprite);
    ASSERT_TRUE(line);
    for (const float x : {-LevelScene::kBorderX, LevelScene::kBorderX}) {
        EXPECT_TRUE(DrawnNear({x, 8, 0}, line->fill)) << "the wall at " << x;
        EXPECT_TRUE(Near(AtWorld({x * 0.95f, 8, 0}), kBackground)) << "beside the wall at " << x;
    }
    // Between the first two cells of line 0, where they leave the edge free.
    const Vector3 root = field->TR().position();
    EXPECT_TRUE(DrawnNear({root.x + 0.5f, root.y + LevelScene::kCellRadius, 0}, line->fill));
    EXPECT_TRUE(Near(AtWorld({root.x + 0.5f, root.y + LevelScene::kCellRadius + 0.25f, 0}), kBackground));
}

}  // namespace
