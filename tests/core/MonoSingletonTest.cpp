/*
 * Checks how a MonoSingleton finds, creates, keeps and loses its one instance. Radar is adopted or
 * created on the first Instance() call, Foghorn claims its place on waking, and Lantern uses the
 * simpler base. Most tests load a small scene, ask for the instance and then compare the objects,
 * the Init count and the log lines. The instance and Radar's counters are static, so they outlast
 * a single object and the fixture resets the counters before each test.
 */
#include "core/helpers/MonoSingleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

class Radar : public MonoSingleton<Radar> {
public:
    // Becomes the name of the object made when the scene holds no copy, and appears in the log
    // lines expected below.
    static constexpr const char* kClassName = "Radar";
    static inline int inits = 0;
    static inline std::function<void()> onInit;
    // Counts before running the hook, so an Init that throws is still counted.
    void Init() override {
        ++inits;
        if (onInit) onInit();
    }
};

// Placed in scenes that may be loaded twice: late duplicates remove themselves.
class Foghorn : public MonoSingleton<Foghorn> {
public:
    static constexpr const char* kClassName = "Foghorn";

protected:
    // Claiming happens on waking, so a placed Foghorn is the instance before anyone asks for it,
    // whereas a placed Radar is not known until Instance() is called.
    void Awake() override { GuardInstance(); }
};

class Lantern : public SimpleMonoSingleton<Lantern> {
public:
    static constexpr const char* kClassName = "Lantern";
};

const std::string kAlreadyExisting =
    "[MonoSingleton]: You trying to create instance of Radar, but it is already existing!";
// Compared whole with the logged message, so the space at the end matters.
const std::string kMoreThanOne =
    "[MonoSingleton]: Something went really wrong - there should never be more than 1 Radar! Reopening the "
    "scene might fix it. ";

class MonoSingletonTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Radar::inits = 0;
        // A hook left over from an earlier test could refer to local variables that no longer
        // exist.
        Radar::onInit = nullptr;
        Engine::SceneManager::Register("Empty", [](Engine::Scene&) {});
    }
    // Loads a scene holding `count` Radars on objects "Radar 0", "Radar 1", ...
    std::vector<Radar*> LoadSceneWithRadars(int count) {
        // `count` is captured by value because the builder stays registered after this call
        // returns. Registering the name again puts the new count in force.
        Engine::SceneManager::Register("Harbour", [count](Engine::Scene&) {
            for (int i = 0; i < count; ++i)
                Engine::GameObject::Create("Radar " + std::to_string(i))->AddComponent<Radar>();
        });
        Engine::SceneManager::LoadScene("Harbour");
        return Engine::FindObjectsOfType<Radar>();
    }
};

TEST_F(MonoSingletonTest, AdoptsWhatTheSceneHoldsAndLogsDuplicates) {
    struct Case {
        int placed;
        std::vector<std::string> lines;
    };
    // With none placed a new object is made silently. One placed copy is adopted with the first
    // line, and two add the second line.
    for (const Case& c :
         {Case{0, {}}, Case{1, {kAlreadyExisting}}, Case{2, {kAlreadyExisting, kMoreThanOne}}}) {
        SCOPED_TRACE(c.placed);
        Radar::inits = 0;
        log->Clear();
        const std::vector<Radar*> placed = LoadSceneWithRadars(c.placed);
        // Placing Radars does not set the instance, and the one from the previous case went away
        // with its scene.
        EXPECT_FALSE(Radar::HasInstance());

        Radar* radar = Radar::Instance();
        ASSERT_NE(radar, nullptr);
        EXPECT_TRUE(Radar::HasInstance());
        EXPECT_EQ(radar->gameObject().name(), c.placed == 0 ? "Radar" : "Radar 0");
        EXPECT_EQ(log->Messages(), c.lines);
        EXPECT_EQ(Radar::inits, 1);
        // A surplus Radar is reported but not removed: 0 placed gives 1, 1 gives 1, and 2 stay 2.
        EXPECT_EQ(Engine::FindObjectsOfType<Radar>().size(), static_cast<std::size_t>(std::max(c.placed, 1)));

        EXPECT_EQ(Radar::Instance(), radar);
        // With an instance present this only returns it: no second Init and no further log line.
        EXPECT_EQ(Radar::CreateInstance(true), radar);
        EXPECT_EQ(log->Messages(), c.lines);
        EXPECT_EQ(Radar::inits, 1);
    }
}

TEST_F(MonoSingletonTest, LogLinesHaveTheirKindAndContext) {
    LoadSceneWithRadars(2);
    Radar::Instance();
    ASSERT_EQ(log->Entries().size(), 2u);
    // Adopting a placed copy is a warning; finding more than one is an error, logged after it.
    EXPECT_EQ(log->Entries()[0].type, Engine::LogType::Warning);
    EXPECT_EQ(log->Entries()[1].type, Engine::LogType::Error);
}

TEST_F(MonoSingletonTest, InstanceIsKeptAcrossSceneLoadsOnlyWhenAsked) {
    Engine::SceneManager::LoadScene("Empty");
    // The Ref turns false once its object is destroyed, where a raw pointer would be left
    // dangling.
    Engine::Ref<Radar> made(Radar::Instance());
    Engine::SceneManager::LoadScene("Empty");
    EXPECT_FALSE(made);
    EXPECT_FALSE(Radar::HasInstance());

    // Passing true makes the instance survive scene loads; the one from a plain Instance() call
    // went with its scene.
    Radar* kept = Radar::CreateInstance(true);
    Engine::SceneManager::LoadScene("Empty");
    EXPECT_TRUE(Radar::HasInstance());
    EXPECT_EQ(Radar::Instance(), kept);
    EXPECT_EQ(Radar::inits, 2);
}

TEST_F(MonoSingletonTest, DestroyedOrQuitInstanceIsReplacedOnNextUse) {
    Engine::SceneManager::LoadScene("Empty");
    Radar* first = Radar::Instance();
    Engine::DestroyImmediate(&first->gameObject());
    EXPECT_FALSE(Radar::HasInstance());
    Radar* second = Radar::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Radar::inits, 2);

    // Quitting forgets the instance without destroying its object.
    Engine::Application::Quit();
    EXPECT_FALSE(Radar::HasInstance());
    // The component itself is still there, so the next use adopts it.
    EXPECT_EQ(Radar::Instance(), second);
    EXPECT_TRUE(log->Contains(kAlreadyExisting));
}

TEST_F(MonoSingletonTest, DestroyedDuplicateLeavesTheInstance) {
    const std::vector<Radar*> placed = LoadSceneWithRadars(2);
    Radar* radar = Radar::Instance();
    // Instance() picked \"Radar 0\", so this removes the other one. The teardown of a copy that is
    // not the instance must leave the shared pointer alone.
    Engine::DestroyImmediate(placed[1]);
    EXPECT_EQ(Radar::Instance(), radar);
    EXPECT_TRUE(Radar::HasInstance());
}

TEST_F(MonoSingletonTest, InitMayReachInstanceAndItsFailureKeepsTheInstance) {
    Engine::SceneManager::LoadScene("Empty");
    Radar* seen = nullptr;
    // The instance has to be stored before Init runs; otherwise this inner call would find none
    // and start creating another.
    Radar::onInit = [&] { seen = Radar::Instance(); };
    Radar* radar = Radar::Instance();
    EXPECT_EQ(seen, radar);
    Engine::DestroyImmediate(radar);

    Radar::onInit = [] { throw std::runtime_error("init failed"); };
    // The exception passes through Instance() to the caller, but the instance was already stored
    // and remains in place for the next call.
    EXPECT_THROW(Radar::Instance(), std::runtime_error);
    EXPECT_TRUE(Radar::HasInstance());
    Radar::onInit = nullptr;
    EXPECT_NE(Radar::Instance(), nullptr);
}

// The first placed copy to wake adopts itself without reporting a duplicate; a copy placed beside it or
// added later removes itself (the component only).
TEST_F(MonoSingletonTest, CreationGuardRemovesLateDuplicatesOnly) {
    for (const int placed : {1, 2}) {
        SCOPED_TRACE(placed);
        log->Clear();
        Engine::SceneManager::Register("Sea", [placed](Engine::Scene&) {
            for (int i = 0; i < placed; ++i)
                Engine::GameObject::Create(std::string("Foghorn ") + static_cast<char>('A' + i))
                    ->AddComponent<Foghorn>();
        });
        Engine::SceneManager::LoadScene("Sea");
        // Unlike adoption through Instance(), claiming on waking logs nothing, even when a second
        // copy is turned away.
        EXPECT_TRUE(log->Messages().empty());
        ASSERT_TRUE(Foghorn::HasInstance());
        Foghorn* first = Foghorn::Instance();
        EXPECT_EQ(first->gameObject().name(), "Foghorn A");
        EXPECT_EQ(Engine::FindObjectsOfType<Foghorn>().size(), 1u);

        Engine::GameObject* late = Engine::GameObject::Create("Foghorn late");
        Foghorn* duplicate = late->AddComponent<Foghorn>();
        // Taken before the frame is stepped, because the raw pointer is no longer usable once the
        // duplicate has removed itself.
        Engine::Ref<Foghorn> duplicateRef(duplicate);
        TestSupport::Step();
        EXPECT_FALSE(duplicateRef);
        EXPECT_FALSE(late->IsDestroyed());
        EXPECT_EQ(late->GetComponent<Foghorn>(), nullptr);
        EXPECT_EQ(Foghorn::Instance(), first);
        EXPECT_TRUE(log->Messages().empty());
    }
}

TEST_F(MonoSingletonTest, SimpleSingletonMakesItsInstanceWhenMissing) {
    Engine::SceneManager::LoadScene("Empty");
    Lantern* lantern = Lantern::Instance();
    EXPECT_EQ(lantern->gameObject().name(), "Lantern");
    EXPECT_EQ(Lantern::Instance(), lantern);
    // Destroying the object clears the instance, so the next call makes a new one instead of
    // returning a dead pointer.
    Engine::DestroyImmediate(&lantern->gameObject());
    EXPECT_NE(Lantern::Instance(), nullptr);
}

}  // namespace
