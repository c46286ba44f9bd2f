/*
 * Checks how SceneManager loads, replaces and unloads scenes. The fixture registers three
 * builders, each making a root object named after its scene with a Marker child, so a test can
 * look a scene's objects up by name. A load called between frames has taken effect when the call
 * returns, while one called from an update or started asynchronously needs Step to run frames
 * before its result shows.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

// Probe placed in the built scenes: it keeps the name of the scene that was active when it awoke,
// or an empty string if there was none, and lets a test run code in the middle of a frame's
// updates.
class Marker : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void Awake() override {
        awakeSawScene = SceneManager::GetActiveScene() ? SceneManager::GetActiveScene()->name() : "";
    }
    void Update() override {
        if (onUpdate) onUpdate();
    }

public:
    std::string awakeSawScene;
};

class Scenes : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builder copies the name pointer because it runs at load time, after this loop has
        // ended; the string literals it points to last for the whole program.
        for (const char* name : {"Entry", "Island", "Level"})
            SceneManager::Register(name, [name](Scene&) {
                auto* root = GameObject::Create(std::string(name) + "Root");
                GameObject::Create("Child", &root->transform())->AddComponent<Marker>();
            });
        SceneManager::activeSceneChanged().Subscribe(
            [this](const std::string& n) { activeChanges.push_back(n); });
    }
    std::vector<std::string> activeChanges;
};

TEST_F(Scenes, SingleLoadReplacesEverythingButSurvivors) {
    SceneManager::LoadScene("Entry");
    auto* core = GameObject::Create("Core");
    // Core is an ordinary object until this call, which is what carries it through the single load
    // of Island below.
    DontDestroyOnLoad(core);
    // A Ref tests false once its object is destroyed, so it can be checked after the load, when a
    // raw pointer would dangle.
    Ref<GameObject> entryRoot(GameObject::Find("EntryRoot"));
    ASSERT_TRUE(entryRoot);
    SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    Ref<GameObject> levelRoot(GameObject::Find("LevelRoot"));
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Entry");  // additive keeps the active scene

    SceneManager::LoadScene("Island");
    EXPECT_FALSE(entryRoot);
    EXPECT_FALSE(levelRoot);  // additively loaded scenes go too
    EXPECT_NE(GameObject::Find("Core"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_TRUE(SceneManager::IsLoaded("Island"));
    EXPECT_FALSE(SceneManager::IsLoaded("Entry"));
    // Level is absent because an additive load leaves the active scene alone; only the two single
    // loads add an entry.
    EXPECT_EQ(activeChanges, (std::vector<std::string>{"Entry", "Island"}));
}

TEST_F(Scenes, LoadDuringAFrameWaitsForTheFrameEnd) {
    SceneManager::LoadScene("Entry");
    auto* marker = GameObject::Find("EntryRoot/Child")->GetComponent<Marker>();
    Ref<Marker> ref(marker);
    bool ranAfterLoadCall = false;
    marker->onUpdate = [&] {
        SceneManager::LoadScene("Island");
        ranAfterLoadCall = true;  // the caller is still alive here
    };
    Step();
    EXPECT_TRUE(ranAfterLoadCall);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(SceneManager::IsLoaded("Island"));
    // Scene objects awake once the whole scene is built, with the new scene active.
    EXPECT_EQ(GameObject::Find("IslandRoot/Child")->GetComponent<Marker>()->awakeSawScene, "Island");
}

TEST_F(Scenes, AsyncLoadReportsProgressThenCompletes) {
    SceneManager::LoadScene("Entry");
    SceneManager::SetAsyncLoadFrames(3);
    auto op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    int completed = 0;
    op->completed().Subscribe([&] { ++completed; });
    std::vector<float> progress;
    while (!op->isDone()) {
        Step();
        progress.push_back(op->progress());
        // Ends the test at the tenth step if the load never finishes, instead of looping forever.
        ASSERT_LT(progress.size(), 10u);
    }
    EXPECT_EQ(progress.size(), 3u);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(SceneManager::IsLoaded("Level"));

    auto unload = SceneManager::UnloadSceneAsync("Level");
    ASSERT_TRUE(unload);
    Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(SceneManager::IsLoaded("Level"));
    EXPECT_EQ(GameObject::Find("LevelRoot"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsLoggedAndIgnored) {
    SceneManager::LoadScene("Entry");
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(SceneManager::IsLoaded("Entry"));
    EXPECT_TRUE(log->Contains("Scene 'Nowhere' couldn't be loaded because it has not been registered"));
}

}  // namespace
