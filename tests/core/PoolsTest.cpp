#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helpers/ObjectsPool.h"
#include "core/helpers/Pool.h"
#include "core/helpers/UnityPool.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

class Crate : public Engine::Component, public IUnityPoolable, public IPoolable {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Crate>(*this); }
    void OnPoolEnter() override { ++entered; }
    void OnPoolExit() override { ++exited; }
    int entered = 0;
    int exited = 0;
};

Crate* MakeCrate(const std::string& name) {
    return Engine::GameObject::Create(name)->AddComponent<Crate>();
}

class PoolsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SceneManager::Register("Dock", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("Dock");
    }
};

TEST_F(PoolsTest, ObjectsPoolClonesUnderItsRootAndHandsEachObjectOutOnce) {
    Crate* templateCrate = MakeCrate("Crate");
    templateCrate->transform().SetLocalPosition({1, 2, 3});
    templateCrate->gameObject().SetActive(false);
    Engine::GameObject* root = Engine::GameObject::Create("Shelf");
    root->transform().SetLocalPosition({10, 0, 0});
    ObjectsPool<Crate> pool(templateCrate, &root->transform());

    Crate* a = pool.Pop();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, templateCrate);
    EXPECT_EQ(a->transform().parent(), &root->transform());
    EXPECT_EQ(a->transform().localPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_FALSE(a->gameObject().activeSelf());

    pool.Push(a);
    pool.Push(a);
    EXPECT_EQ(pool.Pop(), a);
    Crate* b = pool.Pop();
    EXPECT_NE(b, a);
    EXPECT_NE(b, nullptr);

    // A parked clone destroyed meanwhile is skipped, as Pool skips it: the one below comes out, then a new
    // one.
    pool.Push(a);
    pool.Push(b);
    Engine::DestroyImmediate(&b->gameObject());
    EXPECT_EQ(pool.Pop(), a);
    Crate* c = pool.Pop();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, a);
}

TEST_F(PoolsTest, PoolNeedsAGeneratorAndSkipsDestroyedEntries) {
    EXPECT_THROW(Pool<Crate>(nullptr), std::invalid_argument);

    int made = 0;
    Pool<Crate> pool([&] { return MakeCrate("Crate " + std::to_string(made++)); });
    EXPECT_TRUE(pool.IsEmpty());
    pool.Precache(2);
    const std::vector<Crate*> parked = pool.GetObjectReferences();
    ASSERT_EQ(parked.size(), 2u);
    EXPECT_EQ(parked[0]->gameObject().name(), "Crate 1");  // top first

    for (Crate* c : parked) Engine::DestroyImmediate(&c->gameObject());
    Crate* fresh = pool.GetObject();
    EXPECT_EQ(fresh->gameObject().name(), "Crate 2");
    EXPECT_TRUE(pool.IsEmpty());

    pool.PutObject(fresh);
    pool.PutObject(fresh);
    EXPECT_EQ(pool.GetObject(), fresh);
    EXPECT_NE(pool.GetObject(), fresh);

    pool.PutObject(fresh);
    pool.Clear();
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_FALSE(fresh->IsDestroyed());
}

class UnityPoolTest : public PoolsTest {
protected:
    void SetUp() override {
        PoolsTest::SetUp();
        parent = Engine::GameObject::Create("Pools");
        pool = std::make_unique<UnityPool<Crate>>(
            [this](const std::string& name) {
                generated.push_back(name);
                return MakeCrate("generated " + name);
            },
            parent->transform(), true);
    }
    Engine::Transform* Holder(const std::string& name) { return parent->transform().Find("[Pool]" + name); }

    Engine::GameObject* parent = nullptr;
    std::vector<std::string> generated;
    std::unique_ptr<UnityPool<Crate>> pool;
};

TEST_F(UnityPoolTest, ItemsComeFromTheirNamedPoolAndGoBackThroughTheirDespawnAction) {
    Crate* crate = pool->GetObject("Barrel");
    EXPECT_EQ(generated, std::vector<std::string>{"Barrel"});
    ASSERT_NE(Holder("Barrel"), nullptr);
    EXPECT_EQ(crate->gameObject().name(), "Barrel");
    EXPECT_EQ(crate->transform().parent(), Holder("Barrel"));
    EXPECT_TRUE(crate->gameObject().activeSelf());
    EXPECT_EQ(crate->exited, 1);

    crate->DespawnAction();
    EXPECT_FALSE(crate->gameObject().activeSelf());
    EXPECT_EQ(crate->entered, 1);
    EXPECT_EQ(pool->GetObject("Barrel"), crate);
    EXPECT_EQ(generated.size(), 1u);
    EXPECT_TRUE(crate->gameObject().activeSelf());
}

TEST_F(UnityPoolTest, ReturningAnItemTwiceParksItOnce) {
    Crate* crate = pool->GetObject("Barrel");
    crate->DespawnAction();
    crate->DespawnAction();
    pool->PutObject(crate);
    EXPECT_EQ(crate->entered, 1);

    Crate* first = pool->GetObject("Barrel");
    Crate* second = pool->GetObject("Barrel");
    EXPECT_EQ(first, crate);
    EXPECT_NE(second, crate);
    EXPECT_EQ(generated.size(), 2u);
}

TEST_F(UnityPoolTest, PrecacheParksWithoutEnterHookAndClearDestroysParkedItems) {
    pool->Precache("Barrel", 2);
    Engine::Transform* holder = Holder("Barrel");
    ASSERT_EQ(holder->childCount(), 2);
    Engine::Ref<Crate> parked(holder->GetChild(0)->gameObject().GetComponent<Crate>());
    EXPECT_EQ(parked->entered, 0);
    EXPECT_FALSE(parked->gameObject().activeSelf());

    Engine::Ref<Crate> out(pool->GetObject("Barrel"));
    out->transform().SetParent(nullptr);
    pool->Clear();
    TestSupport::Step();
    EXPECT_EQ(Holder("Barrel"), nullptr);
    EXPECT_TRUE(out);
    EXPECT_EQ(Engine::FindObjectsOfType<Crate>(true).size(), 1u);

    pool->PutObject(out.Get());
    EXPECT_NE(Holder("Barrel"), nullptr);
    EXPECT_EQ(pool->GetObject("Barrel"), out.Get());
}

TEST_F(UnityPoolTest, ConstructionChecksTheGeneratorAndSetsTheParentActiveFlag) {
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden pools");
    EXPECT_THROW(UnityPool<Crate>(nullptr, hidden->transform(), true), std::invalid_argument);
    UnityPool<Crate> inactive([](const std::string& name) { return MakeCrate(name); }, hidden->transform(),
                              false);
    EXPECT_FALSE(hidden->activeSelf());
    // Without the active flag the items keep their own.
    Crate* crate = inactive.GetObject("Barrel");
    inactive.PutObject(crate);
    EXPECT_TRUE(crate->gameObject().activeSelf());
}

TEST_F(UnityPoolTest, DespawnAfterThePoolIsGoneDoesNothing) {
    Crate* crate = pool->GetObject("Barrel");
    pool.reset();
    crate->DespawnAction();
    EXPECT_TRUE(crate->gameObject().activeSelf());
    EXPECT_EQ(crate->entered, 0);
}

}  // namespace
