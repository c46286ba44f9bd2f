#include "engine/anim/TickList.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;

struct Ticked : Engine::Component {};

class TickListTest : public TestSupport::EngineTest {};

TEST_F(TickListTest, AComponentLeavingDuringAWalkKeepsTheOthersInTheWalkAndOneJoiningWaitsForTheNext) {
    std::vector<Ticked*> all;
    for (const char* name : {"a", "b", "c", "d"})
        all.push_back(GameObject::Create(name)->AddComponent<Ticked>());
    Engine::detail::TickList<Ticked> list;
    for (int i = 0; i < 3; ++i) list.Add(*all[i]);

    std::vector<Ticked*> ticked;
    const auto walk = [&](auto&& also) {
        ticked.clear();
        list.ForEach([&](Ticked& t) {
            ticked.push_back(&t);
            also(t);
        });
    };
    walk([&](Ticked& t) {
        if (&t != all[0]) return;
        list.Remove(*all[0]);
        list.Add(*all[3]);
    });
    EXPECT_EQ(ticked, (std::vector<Ticked*>{all[0], all[1], all[2]}));
    walk([&](Ticked& t) {
        if (&t == all[1]) list.Remove(*all[2]);
    });
    EXPECT_EQ(ticked, (std::vector<Ticked*>{all[1], all[3]}))
        << "one removed by an earlier one's tick is not ticked";
    Engine::DestroyImmediate(&all[3]->gameObject());
    walk([](Ticked&) {});
    EXPECT_EQ(ticked, (std::vector<Ticked*>{all[1]}));
}

}  // namespace
