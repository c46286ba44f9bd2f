#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "tutorial/TargetFinderByPath.h"

using Engine::GameObject;

namespace {

class TargetFinderByPathTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hud = GameObject::Create("UIGameController");
        bar = GameObject::Create("Bottom", &hud->transform());
        first = GameObject::Create("BtnPlay", &bar->transform());
        hidden = GameObject::Create("btnHidden", &bar->transform());
        hidden->SetActive(false);
        second = GameObject::Create("btnJournal", &bar->transform());
        bracketed = GameObject::Create("[x]Panel", &bar->transform());
    }
    GameObject* Find(const std::string& path, bool onlyActive = true) {
        return FUE::TargetFinderByPath::FindTargetOnScene(path, onlyActive, {});
    }

    GameObject* hud = nullptr;
    GameObject* bar = nullptr;
    GameObject* first = nullptr;
    GameObject* hidden = nullptr;
    GameObject* second = nullptr;
    GameObject* bracketed = nullptr;
};

}  // namespace

// The root's name begins with the first segment as written, a child's in any case; "[n]" picks the n-th
// such child; any other bracket is part of the name.
TEST_F(TargetFinderByPathTest, SegmentsBeginNamesAndPickTheNthMatch) {
    struct Case {
        const char* path;
        GameObject* found;
        bool onlyActive;
    };
    const std::vector<Case> cases = {
        {"UIGame/bottom/btn", first, true},
        {"UIGameController/Bottom/[1]Btn", second, true},
        {"UIGameController/Bottom/[1]Btn", hidden, false},
        {"UIGameController/Bottom/[x]Panel", bracketed, true},
        {"UIGameController/Bottom/[2]Btn", nullptr, true},
        {"UIGameController/Bottom/", first, true},  // an empty segment matches the first child
        {"UIGameController", hud, true},
        {"uigamecontroller/Bottom", nullptr, true},
        {"UIGameController/Top", nullptr, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Find(c.path, c.onlyActive), c.found) << c.path;
    EXPECT_TRUE(log->Contains("There is no target element with path - uigamecontroller/Bottom"));
    EXPECT_TRUE(log->Contains("Path to target is invalid!"));
}

// Equal paths pick different objects, one per entry; an empty key or a missing target gives none there.
TEST_F(TargetFinderByPathTest, TargetsOfEqualPathsAreDifferentObjects) {
    FUE::TargetFinderByPath& finder = *bar->AddComponent<FUE::TargetFinderByPath>();
    EXPECT_EQ(finder.GetTargets({"UIGameController/Bottom/btn", "", "UIGameController/Bottom/btn",
                                 "UIGameController/Bottom/btn", "UIGameController/Bottom/btnJ"}),
              (std::vector<GameObject*>{first, nullptr, second, nullptr, nullptr}));
    EXPECT_EQ(finder.GetTarget("UIGameController/Bottom/btnJ"), second);
}
