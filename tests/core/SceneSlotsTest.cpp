/*
 * Tests SceneSlots, which gathers build functions under named slots and runs them when a slot is
 * made. Add collects parts, optionally ahead of a named one, and Make hands the parent transform
 * to the slot's functions in the resulting order. Parts for a slot that the scene lacks are
 * accepted but not built.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/modules/SceneSlots.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;

class SceneSlotsTest : public TestSupport::EngineTest {
protected:
    // A part that makes an object of its name under the slot's parent.
    static SceneSlots::Build Object(const std::string& name) {
        // The name is captured by value because the function runs later, in Make, when the
        // argument may be gone.
        return [name](Engine::Transform* parent) { GameObject::Create(name, parent); };
    }
    static std::vector<std::string> Children(const GameObject& object) {
        std::vector<std::string> names;
        for (int i = 0; i < object.transform().childCount(); ++i)
            names.push_back(object.transform().GetChild(i)->gameObject().name());
        return names;
    }
};

}  // namespace

TEST_F(SceneSlotsTest, MakingASlotBuildsItsPartsThereInOrderWithPlacedOnesAheadAndAnotherScenesNowhere) {
    SceneSlots slots({"world", "bar"});
    slots.Add("bar", "B", Object("B"));
    slots.Add("world", "W", Object("W"));
    slots.Add("bar", "D", Object("D"));
    slots.Add("field", "F", Object("F"));  // a slot of another scene
    slots.Add("bar", "A", Object("A"), "B");
    // The order B, D became A, B, D with the previous call and is A, B, C, D after this one.
    slots.Add("bar", "C", Object("C"), "D");

    GameObject* bar = GameObject::Create("Bar");
    slots.Make("bar", &bar->transform());
    EXPECT_EQ(Children(*bar), (std::vector<std::string>{"A", "B", "C", "D"}));
    slots.Make("world", nullptr);
    EXPECT_NE(GameObject::Find("W"), nullptr);
    EXPECT_EQ(GameObject::Find("F"), nullptr);
}

TEST_F(SceneSlotsTest, PlacingBeforeAMissingPartOrMakingAMissingSlotIsRefused) {
    SceneSlots slots({"bar"});
    slots.Add("bar", "A", Object("A"));
    EXPECT_THROW(slots.Add("bar", "B", Object("B"), "Z"), std::logic_error);
    EXPECT_THROW(slots.Make("world", nullptr), std::logic_error);
    // The refused part left no trace: making the slot still builds A but not B.
    slots.Make("bar", nullptr);
    EXPECT_NE(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}
