/*
 * Exercises a cell of the field as a stack of layers, with index 0 on top. Tests build cells
 * through the fixture's AddCell or AddBubble, run UpdateLocks where lock flags matter, then act on
 * a layer or on the cell and check what the stack, the field and the destroy event report. The
 * shared pointers a test holds keep a cell or layer alive after the field has let it go, so its
 * state can still be read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldExtentions.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/TestLogics.h"
#include "engine/Templates.h"
#include "support/FieldTest.h"

namespace {

using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Logic::RegularBubbles;
using TestLogics::Make;

class FieldCell : public TestSupport::FieldTest {
protected:
    static std::shared_ptr<RegularBubbles> Regular(int color) {
        return std::make_shared<RegularBubbles>(color, -1);
    }
    // One flag per layer in stack order, so a single comparison covers the whole stack: {false,
    // true} means a free cover over a locked layer.
    static std::vector<bool> Locks(const FieldItem& item) {
        std::vector<bool> locks;
        for (const auto& layer : item.Mechanics()) locks.push_back(layer->IsLocked);
        return locks;
    }
};

// Four stacks are compared. Ice and an orc built with false lock what lies below; an orc built
// with true and a regular bubble do not. In the iced stack the turtles are locked because the
// bubble over them is itself locked: the same bubble over turtles locks nothing in the plain cell.
TEST_F(FieldCell, CoversLockEverythingBelowThem) {
    FieldItemPtr iced = AddCell(0, 0, {Make("Ice"), Regular(2), Make("Turtles")});
    FieldItemPtr openOrc = AddCell(0, 2, {std::make_shared<TestLogics::Orc>(true), Regular(2)});
    FieldItemPtr closedOrc = AddCell(0, 4, {std::make_shared<TestLogics::Orc>(false), Regular(2)});
    FieldItemPtr plain = AddCell(0, 6, {Regular(2), Make("Turtles")});
    field->UpdateLocks();

    EXPECT_EQ(Locks(*iced), (std::vector<bool>{false, true, true}));
    // Locker names the layer directly above, so the locks form a chain: ice locks the bubble, and
    // the locked bubble locks the turtles.
    EXPECT_EQ(iced->Mechanics()[1]->Locker(), iced->Mechanics()[0].get());
    EXPECT_EQ(iced->Mechanics()[2]->Locker(), iced->Mechanics()[1].get());
    EXPECT_EQ(Locks(*openOrc), (std::vector<bool>{false, false}));
    EXPECT_EQ(Locks(*closedOrc), (std::vector<bool>{false, true}));
    EXPECT_EQ(Locks(*plain), (std::vector<bool>{false, false}));

    // A locked layer matches nothing, not even an activator that matches every layer; the ice does.
    auto blast = Mechanic::Create(nullptr, Make("HorizontalLineBlast"));
    EXPECT_EQ(iced->GetCompatibleMechanics(blast.get()), (std::vector{iced->Mechanics()[0]}));
}

// Stacks shorter and longer than the layers a match keeps in place: every layer is matched, in stack order.
TEST_F(FieldCell, AnActivatorMatchingEveryLayerMatchesStacksOfAnyHeightInOrder) {
    const auto blast = Mechanic::Create(nullptr, Make("HorizontalLineBlast"));
    for (std::size_t height = 1; height <= 6; ++height) {
        std::vector<std::shared_ptr<Bubble::Mechanics::Base::IMechanic>> logics;
        for (std::size_t i = 0; i < height; ++i) logics.push_back(Make("Turtles"));
        const FieldItemPtr cell = AddCell(0, static_cast<int>(height), logics);
        field->UpdateLocks();
        EXPECT_EQ(cell->GetCompatibleMechanics(blast.get()), cell->Mechanics()) << height << " layers";
    }
}

TEST_F(FieldCell, DestroyingTheCoverReleasesTheLockRemovingItSilentlyDoesNot) {
    FieldItemPtr first = AddCell(0, 0, {Make("Ice"), Regular(2)});
    FieldItemPtr second = AddCell(0, 1, {Make("Ice"), Regular(2)});
    field->UpdateLocks();

    first->Mechanics()[0]->Destroy();
    ASSERT_EQ(first->Mechanics().size(), 1u);
    EXPECT_FALSE(first->CurrentMech()->IsLocked);

    // Destroy above freed the bubble without another UpdateLocks call. After this silent removal
    // the bubble is still read at index 1 with its lock flag set, so a caller has to expect the
    // old lock to remain.
    second->Mechanics()[0]->DestroyImmidiate();
    EXPECT_TRUE(second->Mechanics()[1]->IsLocked);
}

TEST_F(FieldCell, TouchReachesUnlockedLayersAndALockedSprout) {
    FieldItemPtr sprout =
        AddCell(0, 0, {Make("Ice"), std::make_shared<TestLogics::Touchable>("SproutBubble")});
    FieldItemPtr lockedBlast =
        AddCell(0, 2, {Make("Ice"), std::make_shared<TestLogics::Touchable>("HorizontalLineBlast")});
    field->UpdateLocks();
    // The single match is the sprout under the ice. Ice itself does not answer to touch, as the
    // empty list of the next stack shows.
    EXPECT_EQ(sprout->GetActivatableByTouchMechanics().size(), 1u);
    EXPECT_TRUE(lockedBlast->GetActivatableByTouchMechanics().empty());
    sprout->waitForDestroy = true;
    EXPECT_TRUE(sprout->GetActivatableByTouchMechanics().empty());
}

TEST_F(FieldCell, TheLastLayerEndsTheCellOnce) {
    FieldItemPtr item = AddCell(5, 3, {Make("Ice"), Regular(1)});
    // The handle follows the cell's life on the field, not that of the C++ object: `item` still
    // owns the object below, yet the handle reads false and gives null.
    FieldItemRef handle = item;
    int destroyed = 0;
    item->OnItemDestroyed.Subscribe([&](FieldItem*) { ++destroyed; });

    // Two layers go, but the event belongs to the cell, so it is raised once and not once per
    // layer.
    item->DestroyMechanics();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(field->GetItemByIds(5, 3), nullptr);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    // Ending an ended cell again, by either route, must not raise the event a second time.
    item->DestroyImmidiate(false);
    item->DestroyItemWithEffect();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(FieldCell, ARestartRemovalRaisesNothing) {
    FieldItemPtr restart = AddBubble(1, 1, 1);
    FieldItemPtr empty = AddBubble(1, 2, 1);
    int destroyed = 0;
    restart->OnItemDestroyed.Subscribe([&](FieldItem*) { ++destroyed; });
    empty->OnItemDestroyed.Subscribe([&](FieldItem*) { ++destroyed; });
    const auto layer = restart->CurrentMech()->shared_from_this();

    // With true the cell leaves the field and its layer loses its logic, but subscribers hear
    // nothing. DestroyEmtyFI on the second cell does raise the event, which takes the shared
    // counter from 0 to 1.
    restart->DestroyImmidiate(true);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(field->GetItemByIds(1, 1), nullptr);
    EXPECT_EQ(layer->Logic(), nullptr);
    empty->DestroyEmtyFI();
    EXPECT_EQ(destroyed, 1);
    TestSupport::Step();
    EXPECT_FALSE(restart->TR());
}

TEST_F(FieldCell, DeleteAndChangeReplacesTheWholeCoveredStack) {
    FieldItemPtr item = AddCell(0, 0, {Make("Ice"), Regular(3)});
    field->UpdateLocks();
    const std::vector<FieldItem::MechanicPtr> old = item->Mechanics();

    item->DeleteAndChange(Mechanic::Create(item, Make("BombBubble")));
    ASSERT_EQ(item->Mechanics().size(), 1u);
    EXPECT_EQ(item->CurrentMech()->MechanicId(), Bubble::Mechanics::Base::MechType::BombBubble);
    for (const auto& layer : old) EXPECT_EQ(layer->Logic(), nullptr);
    // Nothing of the old bubble matches a shot of its colour any more.
    auto shot = Mechanic::Create(nullptr, Regular(3));
    EXPECT_TRUE(item->GetCompatibleMechanics(shot.get()).empty());
    // The new layer's destruction ends the cell.
    item->CurrentMech()->Destroy();
    EXPECT_EQ(field->GetItemByIds(0, 0), nullptr);
}

TEST_F(FieldCell, ChangeMechanicSwapsInPlaceAndGiftLeavesOneLayer) {
    FieldItemPtr item =
        AddCell(2, 2, {Make("FogBubble"), std::make_shared<TestLogics::Turtle>(1, 2), Make("Ice")});
    Mechanic* turtle = item->Mechanics()[1].get();
    const auto replacement = Mechanic::Create(item, Regular(2));
    item->ChangeMechanic(turtle, replacement);
    EXPECT_EQ(item->Mechanics()[1], replacement);
    EXPECT_TRUE(field->MM->relocatableList.empty());

    item->ChangeFromGift(Mechanic::Create(item, Regular(4)));
    EXPECT_EQ(item->Mechanics().size(), 1u);
}

TEST_F(FieldCell, TextFormsAndLandingPlacement) {
    FieldItemPtr item = AddCell(3, 4, {Make("Ice"), Regular(1)});
    EXPECT_EQ(item->ToString(), "[FieldItem: CurrentMech=Ice, Mechanics=2, POS=3 : 4]");
    EXPECT_EQ(FieldItem(nullptr).ToString(),
              "[FieldItem: CurrentMech=curr is Null!, Mechanics=NO MECHs, POS=0 : 0]");
    EXPECT_EQ(ItemPosition::Create(3, 4).ToString(), "3 : 4");

    FieldItemPtr shot = field->CreateEmptyFieldItem(Engine::Instantiate(field->itemPrefab, &field->TR()));
    shot->SetPosition(ItemPosition::Create(5, 2));
    EXPECT_EQ(shot->LocalPos(), Engine::Vector2(2.5f, -4.375f));
    EXPECT_EQ(shot->TR()->name(), "5_2");
    EXPECT_TRUE(shot->TR()->transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(FieldCell, ListHelpersKeepEachCellOnce) {
    FieldItemPtr a = AddCell(0, 0, {Make("Ice"), Regular(1)});
    FieldItemPtr b = AddBubble(0, 1, 2);
    FieldExtentions::ChainMap chain;
    // The helper returns the cell when it gets layers to record and null when the list is empty;
    // the chain stays at one entry for the cell.
    EXPECT_EQ(FieldExtentions::AddToNeighbors(chain, a, {a->Mechanics()[1]}), a);
    EXPECT_EQ(FieldExtentions::AddToNeighbors(chain, a, {}), nullptr);
    EXPECT_EQ(chain.size(), 1u);

    std::vector<FieldItemPtr> list;
    FieldExtentions::AddToNeighborsList(list, a);
    FieldExtentions::AddToNeighborsList(list, a);
    FieldExtentions::AddToNeighborsList(list, nullptr);
    FieldExtentions::AddToNeighborsList(list, b);
    EXPECT_EQ(list.size(), 2u);
    // The repeated cell and the null left no trace in the list: two layers in `a` and one in `b`
    // make 3.
    EXPECT_EQ(FieldExtentions::GetAllMechanicsList(list).size(), 3u);
}

}  // namespace
