/*
 * Checks how a list of components behaves when its members change while it is being walked. The
 * fixture owns the list, makes components on fresh objects and collects the addresses a walk
 * visits, running a callback after each so that a test can add or remove members midway. Results
 * are compared as ordered pointer vectors, so both membership and order count.
 */
#include "engine/anim/TickList.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;

struct Ticked;
using List = Engine::detail::TickList<Ticked>;

// Leaves its list when destroyed, as the engine's listed components do.
struct Ticked : Engine::Component {
    List* list = nullptr;
    // Takes the component out before its memory goes. One that a test has already removed passes
    // through Remove again here, so that call has to accept a component that is not listed.
    ~Ticked() override {
        if (list) list->Remove(*this);
    }
};

class TickListTest : public TestSupport::EngineTest {
protected:
    // Sets the pointer the destructor needs but adds nothing to the list; a test calls Add itself
    // and can hold one back to join midway.
    std::vector<Ticked*> Make(int count) {
        std::vector<Ticked*> made;
        for (int i = 0; i < count; ++i) {
            made.push_back(GameObject::Create("t")->AddComponent<Ticked>());
            made.back()->list = &list;
        }
        return made;
    }
    // Records the component before running the callback, so one that removes itself still shows up
    // in the result.
    template <typename F>
    std::vector<Ticked*> Walk(F&& also) {
        std::vector<Ticked*> ticked;
        list.ForEach([&](Ticked& t) {
            ticked.push_back(&t);
            also(t);
        });
        return ticked;
    }

    List list;
};

TEST_F(TickListTest, AComponentLeavingDuringAWalkKeepsTheOthersInTheWalkAndOneJoiningWaitsForTheNext) {
    const std::vector<Ticked*> all = Make(4);
    for (int i = 0; i < 3; ++i) list.Add(*all[i]);

    EXPECT_EQ(Walk([&](Ticked& t) {
                  if (&t != all[0]) return;
                  list.Remove(*all[0]);
                  list.Add(*all[3]);
              }),
              (std::vector<Ticked*>{all[0], all[1], all[2]}));
    // The first walk left 1, 2 and 3 listed; taking out 2 while at 1 leaves 1 and 3.
    EXPECT_EQ(Walk([&](Ticked& t) {
                  if (&t == all[1]) list.Remove(*all[2]);
              }),
              (std::vector<Ticked*>{all[1], all[3]}))
        << "one removed by an earlier one's tick is not ticked";
    Engine::DestroyImmediate(&all[3]->gameObject());
    EXPECT_EQ(Walk([](Ticked&) {}), (std::vector<Ticked*>{all[1]}));
}

// Enough leave to close up the list; a walk nested in another must leave that to the outer one's end.
TEST_F(TickListTest, ManyLeavingDuringNestedWalksKeepTheOuterWalkAndTheOrder) {
    const std::vector<Ticked*> all = Make(300);
    for (Ticked* t : all) list.Add(*t);
    std::vector<Ticked*> kept;
    for (std::size_t i = 1; i < all.size(); i += 3) kept.push_back(all[i]);

    // The first entry is expected because it is visited before its own callback removes it; of
    // 300, the 100 with index 1, 4, 7 and so on stay.
    std::vector<Ticked*> expected{all[0]};
    expected.insert(expected.end(), kept.begin(), kept.end());
    EXPECT_EQ(Walk([&](Ticked& t) {
                  if (&t != all[0]) return;
                  list.ForEach([&](Ticked& inner) {
                      if (&inner != all[0]) return;
                      for (std::size_t i = 0; i < all.size(); ++i)
                          if (i % 3 != 1) list.Remove(*all[i]);
                  });
              }),
              expected);

    // Outside a walk: each removal may close up the list, and later removals still find their entries.
    for (std::size_t i = 0; i < 80; ++i) list.Remove(*kept[i]);
    kept.erase(kept.begin(), kept.begin() + 80);
    EXPECT_EQ(Walk([](Ticked&) {}), kept);
    list.Remove(*kept.front());
    kept.erase(kept.begin());
    EXPECT_EQ(Walk([](Ticked&) {}), kept);
}

}  // namespace
