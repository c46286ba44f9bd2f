/*
 * Tests lists whose elements are filed by key, the pool that lets one kind of list reuse its
 * elements, and the grid that arranges them. A small element type counts how often it is bound and
 * prepared, and goes through both a view that creates and destroys elements and one that parks and
 * recycles them. The fixture provides what these need: a main controller with a place for pools,
 * an inactive template and a root for the elements. The grid is tested by itself against a table
 * of fixed positions and sizes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "ui/ControlledLayout/UIControlledGrid.h"
#include "ui/UIContainerWithPool.h"
#include "ui/UIMainController.h"

using ControlledLayout::UIControlledGrid;
using Engine::GameObject;
using TestSupport::Step;

namespace {

struct Friend {
    std::string id;
};
using FriendPtr = std::shared_ptr<Friend>;

class FriendElement : public UIObject<Friend> {
public:
    // Copies the whole FriendElement, counters included, so the exact counts in the tests rely on
    // those of the template staying at 0.
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<FriendElement>(*this);
    }
    int bindings = 0;
    int preparations = 0;
    void InitPool() override { ++preparations; }

protected:
    // Runs when an origin is bound but not when parking resets it: adding, removing and adding
    // again counts 2.
    void OnOriginSet() override { ++bindings; }
};

class FriendsView : public UIContainer<FriendElement, Friend> {
public:
    // The key is the id and not the pointer, so two separate objects with the same id collide.
    std::string GetKey(const FriendPtr& origin) const override { return origin->id; }
};

class PooledFriendsView : public UIContainerWithPool<FriendElement, Friend> {
public:
    std::string GetKey(const FriendPtr& origin) const override { return origin->id; }
};

// Makes a new object at each call; F("anna") twice gives the same key but two different origins.
FriendPtr F(std::string id) {
    return std::make_shared<Friend>(Friend{std::move(id)});
}

class ListViewsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        windows = canvas->AddComponent<UIMainController>();
        // Pools that are given no parking place of their own put their parking object under this
        // one.
        windows->poolContainer = GameObject::Create("Pools", &canvas->transform());
        GameObject* templateObject = GameObject::Create("FriendElement");
        templateObject->transform().MakeRect();
        // The template stays inactive; the views and pools activate the copies they hand out.
        templateObject->SetActive(false);
        elementTemplate = templateObject->AddComponent<FriendElement>();
        root = GameObject::Create("Root");
        root->transform().MakeRect();
    }

    // Sets the view's fields but leaves Init to the test, which may first have to set more, such
    // as the pool size. Without a layout the view's elements are not arranged.
    template <class View>
    View* MakeView(bool withLayout) {
        GameObject* object = GameObject::Create("View");
        View* view = object->AddComponent<View>();
        view->elementTemplate = elementTemplate;
        view->elementsRoot = root;
        if (withLayout) view->layout = object->AddComponent<UIControlledGrid>();
        return view;
    }

    UIMainController* windows = nullptr;
    FriendElement* elementTemplate = nullptr;
    GameObject* root = nullptr;
};

TEST_F(ListViewsTest, AddFilesBoundActiveElementsByKeyInOrderAndRefusesADuplicateBeforeMakingOne) {
    FriendsView* view = MakeView<FriendsView>(true);
    const FriendPtr anna = F("anna"), bjorn = F("bjorn");
    view->Init({anna, bjorn});

    ASSERT_EQ(view->Count(), 2);
    FriendElement* first = view->GetByOrigin(anna);
    EXPECT_EQ(first->Origin(), anna);
    EXPECT_EQ(first->bindings, 1);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().parent(), &root->transform());
    EXPECT_EQ(view->FirstOrDefault().first, "anna");
    // The layout has to list the elements in the order in which they were added.
    EXPECT_EQ(view->layout->Children(),
              (std::vector<Engine::Transform*>{&first->transform(), &view->GetByOrigin(bjorn)->transform()}));

    // A new object with a known id is refused. The key is tested before an element is made, so the
    // root still has two children afterwards.
    EXPECT_THROW(view->Add(F("anna")), std::invalid_argument);
    EXPECT_EQ(root->transform().childCount(), 2) << "no element made for the refused key";
    EXPECT_EQ(view->layout->Children().size(), 2u);
    // An unknown key throws both here and in Remove, so a caller who is not sure has to ask
    // Contains first.
    EXPECT_THROW(view->GetByOrigin(F("carl")), std::out_of_range);
    EXPECT_THROW(view->Remove(F("carl")), std::out_of_range);

    // Binding a bound element is refused and changes nothing.
    try {
        first->SetOrigin(bjorn);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "origin is already set");
    }
    EXPECT_EQ(first->Origin(), anna);
}

TEST_F(ListViewsTest, RemoveAndReKeyAndClear) {
    FriendsView* view = MakeView<FriendsView>(true);
    const FriendPtr anna = F("anna"), bjorn = F("bjorn");
    view->Init({anna, bjorn});
    // Watches the element without keeping it alive, so its destruction can be seen below.
    const Engine::Ref<FriendElement> first(view->GetByOrigin(anna));

    // The cast picks the overload for elements, as a bare nullptr would fit the one for origins
    // too. Removing null does nothing.
    view->Remove(static_cast<FriendElement*>(nullptr));
    view->AddToElemens("captain", first.Get());  // one element under a second key
    // Three entries stand for only two elements, so the table is not a count of objects.
    EXPECT_EQ(view->GetAllItems().size(), 3u);
    EXPECT_THROW(view->AddToElemens("bjorn", first.Get()), std::invalid_argument);

    view->Remove(anna);
    // The element is destroyed in this frame, not within Remove.
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(view->Contains(anna));
    EXPECT_EQ(view->FirstOrDefault().first, "bjorn");
    EXPECT_EQ(view->layout->Children().size(), 1u);
    view->Remove(first.Get());  // already destroyed: nothing

    // Clear destroys the elements and empties the table, and leaves the layout's list to its owner.
    view->Add(F("dora"))->transform().SetParent(&view->transform(), false);
    view->Clear();
    Step();
    EXPECT_TRUE(view->IsEmpty());
    EXPECT_EQ(view->FirstOrDefault().second, nullptr);
    // Dora's element was moved away from the root before Clear and is destroyed all the same:
    // Clear goes by the table, not by the parent.
    EXPECT_EQ(view->transform().childCount(), 0);
    EXPECT_FALSE(view->layout->Children().empty());
}

TEST_F(ListViewsTest, PoolPreparesParksInReverseAndReusesWithoutHandingOutTwice) {
    // The arguments are the template, the parent for elements in use, the number made in advance
    // and the parking place; null lets the pool create its own.
    UIPool<FriendElement> pool(*elementTemplate, &root->transform(), 3, nullptr);
    GameObject* parking = pool.PoolParentObject();
    EXPECT_EQ(parking->name(), "FriendElement_PoolParent");
    EXPECT_EQ(parking->transform().parent(), &windows->poolContainer->transform());
    ASSERT_EQ(parking->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* parked = parking->transform().GetChild(i)->gameObject().GetComponent<FriendElement>();
        EXPECT_FALSE(parked->gameObject().activeSelf());
        EXPECT_EQ(parked->preparations, 1);
    }

    // True allows a new element when none is parked. The three prepared ones are used up by a, b
    // and c, so the next call, with false, gets null.
    FriendElement* a = pool.Get(true);
    FriendElement* b = pool.Get(true);
    FriendElement* c = pool.Get(true);
    FriendElement* d = pool.Get(false);
    EXPECT_EQ(d, nullptr) << "none left and none made";
    EXPECT_EQ(a->transform().parent(), &root->transform());
    EXPECT_TRUE(a->gameObject().activeSelf());
    FriendElement* made = pool.Get(true);
    ASSERT_NE(made, nullptr);
    // The four in use are a, b, c and the new one; the failed Get left no entry.
    EXPECT_EQ(pool.GetActived().size(), 4u);
    pool.Destroy(made);

    // Goes from the newest element in use to the oldest. Elements are handed out again in the
    // order they were parked, so the first parked comes back first.
    pool.DestroyAll();
    EXPECT_EQ(parking->transform().childCount(), 4);
    EXPECT_FALSE(c->gameObject().activeSelf());
    // made was parked first, then c, b, a.
    EXPECT_EQ(pool.Get(true), made);
    EXPECT_EQ(pool.Get(true), c);
    EXPECT_EQ(pool.Get(true), b);

    // A second Destroy of one element parks it once.
    pool.Destroy(b);
    // Only a was still parked, so the line is now a, b. Had b been parked twice, the third Get
    // below would hand it out while it is already in use.
    pool.Destroy(b);
    FriendElement* next = pool.Get(true);
    FriendElement* after = pool.Get(true);
    EXPECT_EQ(next, a);
    EXPECT_EQ(after, b);
    EXPECT_NE(pool.Get(true), b);
}

TEST_F(ListViewsTest, PoolEdgesParkingAtTheRootAndNeverConstructed) {
    UIPool<FriendElement> atRoot(*elementTemplate, &root->transform(), 1, root);
    // The root is the parking place as well as the parent in use; in that case even a parent named
    // in the call is ignored.
    FriendElement* element = atRoot.Get(&windows->poolContainer->transform(), false);
    EXPECT_EQ(element->transform().parent(), &root->transform()) << "never re-attached";
    atRoot.DestroyAll(&element->transform());
    EXPECT_FALSE(element->gameObject().activeSelf());
    EXPECT_EQ(element->transform().parent(), &root->transform());

    // A pool made without a template can create nothing, so even a Get that allows new elements
    // gives null and logs an error.
    UIPool<FriendElement> never;
    EXPECT_EQ(never.Get(true), nullptr);
    EXPECT_TRUE(log->Contains("Error: pool not created!"));
}

TEST_F(ListViewsTest, PooledViewRecyclesElementsAndBindsThemAgain) {
    PooledFriendsView* view = MakeView<PooledFriendsView>(false);
    view->poolContainer = GameObject::Create("Parking");
    EXPECT_EQ(view->Add(F("early")), nullptr) << "used before Init: no element";
    // Has to be set before Init, which fills the pool.
    view->initialPoolSize = 1;
    view->Init();

    const FriendPtr anna = F("anna");
    FriendElement* first = view->Add(anna);
    // Parking happens within the call, so the checks below need no frame, unlike those after a
    // real destruction.
    view->Remove(anna);
    EXPECT_EQ(first->Origin(), nullptr) << "reset when parked";
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().parent(), &view->poolContainer->transform());

    FriendElement* again = view->Add(F("bjorn"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Origin()->id, "bjorn");
    EXPECT_EQ(again->bindings, 2);

    // The only prepared element is in use by "bjorn", so a second one is made; that is why two are
    // parked at the end.
    view->Add(F("carl"));
    view->DestroyAllInstances();
    // The two are "bjorn" and "carl"; the refused "early" left no entry behind.
    EXPECT_EQ(view->Count(), 2) << "the table stays until Clear";
    view->Clear();
    EXPECT_TRUE(view->IsEmpty());
    // Clear comes after the elements were already parked and must not park them a second time.
    EXPECT_EQ(view->poolContainer->transform().childCount(), 2);
}

struct GridCase {
    const char* name;
    UIControlledGrid::Constraint constraint;
    // Columns or rows, depending on the constraint. The flexible grid ignores it: the case gives
    // 2, and three cells fit across.
    int constraintCount;
    UIControlledGrid::Corner corner;
    UIControlledGrid::Axis axis;
    int children;
    // (x, y) of the last child's top-left corner, in from the grid's top-left corner.
    Engine::Vector2 lastCell;
    // Only the side that the constraint leaves open is changed: the height for fixed columns, the
    // width for fixed rows, neither for the flexible grid.
    Engine::Vector2 ownSize;
};

// With 3 columns the fifth cell is in column 1 of row 1, counted from 0: x = 4 + 110 = 114, y = 2
// + 55 = 57, and the height is 2 + 2 * 50 + 5 = 107. From the lower right the second row is the
// upper one, hence y = 2. Column first, the fifth cell opens the third column: x = 4 + 2 * 110 =
// 224.
TEST_F(ListViewsTest, GridPlacesCellsFromEachCornerAndSizesItself) {
    using C = UIControlledGrid::Constraint;
    using K = UIControlledGrid::Corner;
    using A = UIControlledGrid::Axis;
    // Cells 100 x 50, spacing (10, 5), padding left 4 and top 2 (right and bottom 0), own rect 400 x 300.
    const GridCase cases[] = {
        {"3 columns, 5 cells", C::FixedColumnCount, 3, K::UpperLeft, A::Horizontal, 5, {114, 57}, {400, 107}},
        {"from the lower right",
         C::FixedColumnCount,
         3,
         K::LowerRight,
         A::Horizontal,
         5,
         {114, 2},
         {400, 107}},
        {"column first", C::FixedColumnCount, 3, K::UpperLeft, A::Vertical, 5, {224, 2}, {400, 107}},
        {"2 rows sets the width", C::FixedRowCount, 2, K::UpperLeft, A::Horizontal, 5, {114, 57}, {324, 300}},
        {"flexible fits 3 across", C::Flexible, 2, K::UpperLeft, A::Horizontal, 4, {4, 57}, {400, 300}},
        {"empty grid", C::FixedColumnCount, 3, K::UpperLeft, A::Horizontal, 0, {0, 0}, {400, -3}},
    };
    // Two rows for five cells need 3 columns, so the width is 4 + 3 * 100 + 2 * 10 = 324. Three
    // flexible cells take the same 324 of the 400, a fourth would need 434, so it starts the
    // second row. An empty grid still counts the spacing between its rows, one less than none: 2 -
    // 5 = -3.
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("Grid");
        object->transform().SetSizeDelta({400, 300});
        auto* grid = object->AddComponent<UIControlledGrid>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 5};
        // The order is left, right, top, bottom.
        grid->padding = {4, 0, 2, 0};
        grid->m_Constraint = c.constraint;
        grid->m_ConstraintCount = c.constraintCount;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        Engine::Transform* last = nullptr;
        for (int i = 0; i < c.children; ++i) {
            last = &GameObject::Create("Cell", &object->transform())->transform();
            grid->AddChild(*last);
        }
        // Adding a child marks the grid for a new layout; one without children is not marked, but
        // can still be calculated.
        EXPECT_EQ(grid->IsDirty(), c.children > 0);
        grid->CalculateLayout();
        EXPECT_FALSE(grid->IsDirty());
        EXPECT_EQ(object->transform().sizeDelta(), c.ownSize);
        if (!last) continue;
        // Cells hang from the upper-left corner whichever corner the filling starts from. As y
        // points up, places below it are negative: a corner at (114, 57) gives a centre at (164,
        // -82).
        EXPECT_EQ(last->anchorMin(), (Engine::Vector2{0, 1}));
        EXPECT_EQ(last->sizeDelta(), (Engine::Vector2{100, 50}));
        // The default pivot is the centre.
        EXPECT_EQ(last->anchoredPosition(), (Engine::Vector2{c.lastCell.x + 50, -c.lastCell.y - 25}));
    }
}

}  // namespace
