#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "app/StandIns.h"
#include "bubble/level/BanditController.h"
#include "bubble/mechanics/BanditBubbles.h"
#include "bubble/mechanics/KattleBubble.h"
#include "bubble/mechanics/Kite.h"
#include "bubble/mechanics/MagicSpears.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/Camera.h"
#include "engine/render/View.h"
#include "support/FieldTest.h"

using namespace Engine;

namespace {

// Allows 0.02 per channel, about five steps of an 8-bit value (5 / 255 = 0.0196), to absorb
// rounding in the picture. Alpha is not compared.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

// The level field drawn offscreen with the stand-ins of the art: 20 pixels per world unit.
class FieldDrawingTest : public TestSupport::FieldTest {
protected:
    void BeforeField() override { Game::RegisterStandIns(); }
    void SetUp() override {
        FieldTest::SetUp();
        view = Render::View::Offscreen(220, 400);
        // A fatal failure in SetUp makes gtest skip the test body, so no test draws through a null
        // view.
        ASSERT_NE(view, nullptr);
        view->scene().SetSpriteShapes(Game::StandInShape);
        view->scene().SetBackground(kBackground);
    }
    void TearDown() override {
        view.reset();
        FieldTest::TearDown();
    }

    Color AtCell(const FieldItem& item) const {
        const Vector3 p = gun->cam->WorldToScreenPoint(Vector3(item.Position()));
        return view->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    static constexpr Color kBackground{0, 0, 0, 1};
    std::unique_ptr<Render::View> view;
};

TEST_F(FieldDrawingTest, EachBubbleIsACircleOfItsColourAtItsCell) {
    const FieldItemPtr cells[] = {AddBubble(0, 0, 1), AddBubble(0, 5, 3), AddBubble(1, 4, 5),
                                  AddBubble(2, 9, 2)};
    field->MM->InitColorizable();
    view->Draw();
    for (const FieldItemPtr& cell : cells) {
        const int color = cell->CurrentMech()->LogicAs<Bubble::Mechanics::Logic::RegularBubbles>()->Color();
        EXPECT_TRUE(Near(AtCell(*cell), Game::BubbleColor(color))) << cell->ToString();
    }
    // A circle stays within its cell: the empty slot beside it is background.
    const Vector3 beside = gun->cam->WorldToScreenPoint(Vector3(cells[0]->Position()) + Vector3{0.7f, 0, 0});
    // At 20 pixels per unit, 0.7 units is 14 pixels to the right. Slots are 1 unit apart, so the
    // point lies 0.3 units short of the centre of slot (0, 1).
    EXPECT_TRUE(Near(view->PixelAt(static_cast<int>(beside.x), static_cast<int>(beside.y)), kBackground));
}

TEST_F(FieldDrawingTest, APoppedBubbleLeavesItsCellEmpty) {
    const FieldItemPtr kept = AddBubble(0, 3, 4);
    const FieldItemPtr popped = AddBubble(0, 4, 2);
    field->MM->InitColorizable();
    // The pixel is worked out before the pop, while the cell still has a position to project.
    const Vector3 p = gun->cam->WorldToScreenPoint(Vector3(popped->Position()));
    popped->DestroyImmidiate(false);
    TestSupport::Step();
    view->Draw();
    EXPECT_TRUE(Near(view->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), kBackground));
    EXPECT_TRUE(Near(AtCell(*kept), Game::BubbleColor(4)));
}

// Kettles take the template of their line, spears that of their direction: each is drawn as its kind.
TEST_F(FieldDrawingTest, KindsWithATemplatePerVariantAreDrawnAsTheirKind) {
    using namespace Bubble::Mechanics::Logic;
    // Two cells per kind vary what picks the template: an odd and an even line for the kettles,
    // directions 0 and 7 for the spears.
    const std::pair<FieldItemPtr, const char*> cells[] = {
        {AddCell(1, 2, {std::make_shared<KattleBubble>()}), "KattleBubble"},
        {AddCell(2, 2, {std::make_shared<KattleBubble>()}), "KattleBubble"},
        {AddCell(1, 5, {std::make_shared<MagicSpears>(0)}), "MagicSpears"},
        {AddCell(2, 7, {std::make_shared<MagicSpears>(7)}), "MagicSpears"}};
    view->Draw();
    for (const auto& [cell, kind] : cells) {
        const auto shape = Game::StandInShape(kind);
        ASSERT_TRUE(shape) << kind;
        // Above the mark, inside the edge.
        const Vector3 p = gun->cam->WorldToScreenPoint(Vector3(cell->Position()) + Vector3{0, 0.3f, 0});
        EXPECT_TRUE(Near(view->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), shape->fill))
            << cell->ToString();
    }
}

// The kite is drawn where it stands, over the free line below the field, and follows its walk.
TEST_F(FieldDrawingTest, TheKiteIsDrawnWhereItStands) {
    AddBubble(0, 5, 1);
    field->TryCreateNewFieldLine(3);
    const auto kite = std::make_shared<Bubble::Mechanics::Logic::Kite>();
    kite->Init(*field);
    const auto shape = Game::StandInShape("Kite");
    ASSERT_TRUE(shape);
    // Takes the place from the grid and not from the kite, so the drawing is checked against the
    // cell geometry. It reads the last drawn picture.
    const auto drawnAt = [&](ItemPosition cell) {
        const Engine::Vector2 world = field->GetWorldPos(cell.line, cell.row);
        const Vector3 p = gun->cam->WorldToScreenPoint(Vector3{world.x, world.y + 0.3f, 0});
        return Near(view->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), shape->fill);
    };
    view->Draw();
    EXPECT_TRUE(drawnAt(kite->currPos));
    kite->SetPosImmidiatly({1, 2});
    view->Draw();
    EXPECT_TRUE(drawnAt({1, 2}));
    // Also shows that drawnAt can fail, so the two positive checks mean something.
    EXPECT_FALSE(drawnAt({3, 5}));
}

// The bandit's seven parts lie over its cells in its colour.
TEST_F(FieldDrawingTest, ABanditIsDrawnInItsColourOverItsCells) {
    field->BanditController = std::make_unique<::BanditController>(*field);
    const auto around = NeighbourPlaces(3, 5);
    const ItemPosition cells[] = {around[0], around[1], around[2], {3, 5}, around[3], around[4], around[5]};
    std::vector<FieldItemPtr> added;
    for (const ItemPosition cell : cells) {
        added.push_back(
            AddCell(cell.line, cell.row, {std::make_shared<Bubble::Mechanics::Logic::BanditBubbles>(4, 0)}));
        // The seven parts share id 1, type 0 and colour 4, which ties them into one bandit.
        // InitBandits comes after the loop, when the controller has been given all of them.
        field->BanditController->SortBanditsPart({1, 0, 4, cell});
    }
    field->BanditController->InitBandits();
    view->Draw();
    // Above the centre's mark, inside the edge.
    for (const FieldItemPtr& cell : added) {
        const Vector3 p = gun->cam->WorldToScreenPoint(Vector3(cell->Position()) + Vector3{0, 0.3f, 0});
        EXPECT_TRUE(Near(view->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), Game::BubbleColor(4)))
            << cell->ToString();
    }
}

}  // namespace
