/*
 * Exercises the small engine helpers: cloning objects, placing and flying UI objects, testing
 * layer masks, finding interfaces among components and decoding XML entities. The fixture builds a
 * List object with two children, the second being an inactive Item that carries a Badge, and the
 * cloning tests copy that Badge and compare its placement. The other scene tests create their own
 * objects, and the text test needs no engine at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "core/helpers/GameObjectExtensions.h"
#include "core/helpers/InstantiateExtension.h"
#include "core/helpers/InterfaceExtensions.h"
#include "core/helpers/StringExtensions.h"
#include "core/helpers/UnityExtensions.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

// Not derived from Component, so finding it on an object takes a cast across to another base
// class.
class ILabelled {
public:
    virtual ~ILabelled() = default;
    virtual int Label() const = 0;
};

class Badge : public Engine::Component, public ILabelled {
public:
    // Copies the whole Badge, which is how a clone gets the label of its source.
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Badge>(*this); }
    int Label() const override { return label; }
    int label = 0;
};

// A component without the interface, used to show that a lookup passes over it.
class Plain : public Engine::Component {};

// Compares with a small tolerance, because positions and angles go through floating-point
// conversions.
void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ExtensionsTest : public TestSupport::EngineTest {
protected:
    // The base set-up runs first and a scene is loaded before any object is created.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SceneManager::Register("Menu", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("Menu");
        list = Engine::GameObject::Create("List");
        // The offset makes local and world positions differ: the item at local (1, 2, 0) is at
        // (101, 2, 0) in the world.
        list->transform().SetLocalPosition({100, 0, 0});
        // Takes index 0, so a clone that is asked to be first has something to move in front of.
        Engine::GameObject::Create("Existing", &list->transform());
        Engine::GameObject* itemObject = Engine::GameObject::Create("Item", &list->transform());
        itemObject->transform().SetLocalPosition({1, 2, 0});
        itemObject->transform().SetLocalEulerAngles({0, 0, 30});
        itemObject->transform().SetLocalScale({2, 2, 1});
        // The source is inactive, so an active clone shows that the helper switched it on.
        itemObject->SetActive(false);
        item = itemObject->AddComponent<Badge>();
        item->label = 4;
    }
    Engine::GameObject* list = nullptr;
    Badge* item = nullptr;
};

TEST_F(ExtensionsTest, CloneBesideTheItemTakesItsPlacementAndIsActive) {
    // Passing false puts the clone at the end, as the index check below shows.
    Badge* last = InstantiateExtension::InstantiateClone(*item, false);
    Badge* first = InstantiateExtension::InstantiateClone(*item, Sibling::SetAsFirstSibling);
    for (Badge* clone : {last, first}) {
        // Stops the test here, since the next lines read through the pointer.
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->label, 4);
        EXPECT_EQ(clone->transform().parent(), &list->transform());
        EXPECT_TRUE(clone->gameObject().activeSelf());
        ExpectNear(clone->transform().position(), {101, 2, 0});
        ExpectNear(clone->transform().eulerAngles(), {0, 0, 30});
        ExpectNear(clone->transform().localScale(), {2, 2, 1});
    }
    EXPECT_EQ(first->transform().GetSiblingIndex(), 0);
    // The order is now first, Existing, Item, last, so the earlier clone is still at the end, at
    // index 3 of 4.
    EXPECT_EQ(last->transform().GetSiblingIndex(), list->transform().childCount() - 1);
}

// With a parent given, the clone lands on the parent's own position and drops the item's local (1,
// 2, 0), while rotation and scale are kept.
TEST_F(ExtensionsTest, CloneUnderAParentSitsAtTheParentsPosition) {
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    panel->transform().SetLocalPosition({0, 50, 0});
    Engine::GameObject::Create("Other", &panel->transform());
    Badge* clone =
        InstantiateExtension::InstantiateClone(*item, panel->transform(), Sibling::SetAsFirstSibling);
    EXPECT_EQ(clone->transform().parent(), &panel->transform());
    EXPECT_EQ(clone->transform().GetSiblingIndex(), 0);
    ExpectNear(clone->transform().position(), {0, 50, 0});
    ExpectNear(clone->transform().eulerAngles(), {0, 0, 30});
    ExpectNear(clone->transform().localScale(), {2, 2, 1});
}

TEST_F(ExtensionsTest, LayoutCloneCopiesTheRectangleAndTheActiveFlag) {
    // This form needs rectangles and throws bad_cast for plain transforms. It is tried first
    // because the lines below give the item its rectangle values.
    EXPECT_THROW(
        InstantiateExtension::InstantiateClone(*item, list->transform(), Sibling::SetAsLastSibling, true),
        std::bad_cast);

    Engine::Transform& rect = item->transform();
    rect.SetAnchoredPosition({5, -7});
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0.5f});
    rect.SetSizeDelta({40, 20});
    Engine::GameObject* grid = Engine::GameObject::Create("Grid");
    grid->transform().MakeRect();
    // An existing child, so that being last differs from being first.
    Engine::GameObject::Create("Cell", &grid->transform());
    // The item itself is inactive, so the true case shows that the flag comes from the argument
    // and not from the source.
    for (bool active : {false, true}) {
        Badge* clone = InstantiateExtension::InstantiateClone(*item, grid->transform(),
                                                              Sibling::SetAsLastSibling, active);
        const Engine::Transform& placed = clone->transform();
        EXPECT_EQ(placed.parent(), &grid->transform());
        EXPECT_EQ(clone->gameObject().activeSelf(), active);
        EXPECT_EQ(placed.anchoredPosition(), Engine::Vector2(5, -7));
        EXPECT_EQ(placed.anchorMin(), Engine::Vector2(0, 0));
        EXPECT_EQ(placed.anchorMax(), Engine::Vector2(1, 0.5f));
        EXPECT_EQ(placed.sizeDelta(), Engine::Vector2(40, 20));
        ExpectNear(placed.localScale(), {2, 2, 1});
        EXPECT_EQ(placed.GetSiblingIndex(), grid->transform().childCount() - 1);
    }
}

TEST_F(ExtensionsTest, FlightPathRisesOverTheMiddleAndEndsAtTheTarget) {
    // In both calls the middle point lies 1.701807 above the start, whether the target is lower or
    // higher, and takes its z from the target.
    ExpectNear(GameObjectExtensions::FlightMiddle({0, 4, 0}, {2, 0, 5}), {0.8509035f, 5.701807f, 5});
    ExpectNear(GameObjectExtensions::FlightMiddle({0, 0, 0}, {2, 4, 5}), {0.8509035f, 1.701807f, 5});

    // UI objects fly by their anchors: the coin is drawn rising over the middle and ending on the target.
    Engine::GameObject* from = Engine::GameObject::Create("From");
    GameObjectExtensions::PlaceOnView(*from, {0, 4, 0});
    Engine::GameObject* to = Engine::GameObject::Create("To");
    GameObjectExtensions::PlaceOnView(*to, {2, 0, 5});
    Engine::GameObject* coin = Engine::GameObject::Create("Coin");
    GameObjectExtensions::PlaceOnView(*coin, {0, 4, 0});
    Engine::Tween flight =
        GameObjectExtensions::FlyToPoint(*coin, *from, *to, 0.666f, Engine::PathType::CatmullRom);
    float highest = 0;
    // Sixty steps of 1/60 make one second, by which time the flight must be over.
    for (int frame = 0; frame < 60; ++frame) {
        TestSupport::Step(1.0f / 60);
        highest = std::max(highest, GameObjectExtensions::ViewPoint(*coin).y);
    }
    // The middle point is at about 5.70; the limit is a little lower because the height is only
    // sampled once per frame.
    EXPECT_GT(highest, 5.6f);
    EXPECT_FALSE(flight.IsPlaying());
    // The depth of 5 given for the target does not show in the view point, which has z 0.
    ExpectNear(GameObjectExtensions::ViewPoint(*coin), {2, 0, 0});
    // The flight moved the anchors only, so the world position is still the origin.
    EXPECT_EQ(coin->transform().position(), Engine::Vector3(0, 0, 0));
}

// Placing and reparenting go by the drawn point, under parents that are offset and scaled.
TEST_F(ExtensionsTest, UIObjectsArePlacedAndReparentedByTheirScreenPoint) {
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    panel->transform().SetAnchoredPosition({300, 200});
    // The uneven scale shows up any conversion that treats both axes alike or leaves out the
    // parent's scale.
    panel->transform().SetLocalScale({2, 0.5f, 1});
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    other->transform().SetAnchoredPosition({-50, 900});
    // This local item hides the fixture's Badge of the same name.
    Engine::GameObject* item = Engine::GameObject::Create("Item", &panel->transform());
    // A pivot away from the centre, so that placing has to take it into account.
    item->transform().SetPivot({0, 1});
    GameObjectExtensions::PlaceOnScreen(*item, {500, 700});
    ExpectNear(GameObjectExtensions::ScreenPoint(*item), {500, 700, 0});
    GameObjectExtensions::SetParentKeepingScreenPoint(*item, &other->transform());
    EXPECT_EQ(item->transform().parent(), &other->transform());
    // The new parent has another offset and scale, yet the drawn point must not move.
    ExpectNear(GameObjectExtensions::ScreenPoint(*item), {500, 700, 0});
    // The view point is the screen point less (540, 960), divided by 192, here about (-0.208,
    // -1.354).
    ExpectNear(GameObjectExtensions::ViewPoint(*item), {(500 - 540) / 192.0f, (700 - 960) / 192.0f, 0});
}

TEST_F(ExtensionsTest, LayerMaskContainsTheLayersBit) {
    struct Case {
        int layer;
        bool contained;
    };
    // Only bit 2 is set in the mask. Layer numbers wrap at 32, so 34 counts as 2 and is contained,
    // while 35 counts as 3 and is not.
    for (const Case& c : {Case{2, true}, Case{3, false}, Case{34, true}, Case{35, false}, Case{0, false}}) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(UnityExtensions::Contains(0b0100, c.layer), c.contained);
    }
    // Layer 31 is the sign bit of the int mask and must work like the others.
    EXPECT_TRUE(UnityExtensions::Contains(~0, 31));
}

TEST_F(ExtensionsTest, InterfacesAreFoundAmongComponents) {
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    holder->AddComponent<Plain>();
    Badge* own = holder->AddComponent<Badge>();
    Badge* child = Engine::GameObject::Create("Child", &holder->transform())->AddComponent<Badge>();
    EXPECT_EQ(InterfaceExtensions::GetInterface<ILabelled>(*holder), own);
    EXPECT_EQ(InterfaceExtensions::GetInterface<ILabelled>(*Engine::GameObject::Create("Bare")), nullptr);
    // Asked through a component, the search covers that component's own object and leaves out the
    // child's Badge.
    EXPECT_EQ(InterfaceExtensions::GetInterfaces<ILabelled>(*own).size(), 1u);
    const auto all = InterfaceExtensions::GetInterfacesInChildren<ILabelled>(*holder);
    // Must hold before all[1] is read.
    ASSERT_EQ(all.size(), 2u);
    // The holder's own match comes before the one from its child.
    EXPECT_EQ(all[1], child);
    // Plain does not implement ILabelled, so naming it as the second type gives nothing, although
    // the holder has a Badge. The extra parentheses keep the macro from splitting at the comma.
    EXPECT_TRUE((InterfaceExtensions::GetInterfaces<ILabelled, Plain>(*holder).empty()));
}

// The text is read once from left to right. In "&&amp;;" the first ampersand starts no known
// entity and stays, "&amp;" becomes one ampersand and the last semicolon is kept, giving "&&;".
// Bytes outside ASCII pass through unchanged.
TEST(StringExtensionsTest, UnescapeXMLDecodesTheFiveEntitiesOnce) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"&apos;&quot;&gt;&lt;&amp;", "'\"><&"},
        {"a &lt;b&gt; &amp; c", "a <b> & c"},
        // What "&amp;" gives is not read again.
        {"&amp;lt;", "&lt;"},
        {"&amp;amp;", "&amp;"},
        {"&&amp;;", "&&;"},
        // Unknown, unterminated and cut entities stay as they are.
        {"&nbsp; &#39; &lt &am", "&nbsp; &#39; &lt &am"},
        {"&", "&"},
        {"x&quot", "x&quot"},
        {"\xd0\x96&gt;\xd0\x96", "\xd0\x96>\xd0\x96"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(StringExtensions::UnescapeXML(c.in), c.out);
    }
}

}  // namespace
