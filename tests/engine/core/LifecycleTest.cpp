/*
 * Checks component callbacks and the rules for activation, destruction, lookups, transforms,
 * sibling order, messages and templates. A probe component appends a tagged entry to one shared
 * list for its callbacks and can run extra code from some of them. Tests act, step frames, then
 * take the list, which also empties it, and compare it whole, so a surplus, missing or misplaced
 * call fails. Raw pointers serve while an object is known to live; Ref handles and weak pointers
 * serve where a test must see that it has gone.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Templates.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

// Kept outside the fixture because the probes, and the local component in the last test, write to
// it without a link to the test.
std::vector<std::string> calls;

// Records every lifecycle call as "<tag>.<call>".
class Probe : public Component {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    // The hooks run after the callback's own entry is recorded, so whatever a hook sets off is
    // listed behind it. An unset hook is skipped.
    std::function<void()> onUpdate;
    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onDestroy;

protected:
    void Awake() override {
        calls.push_back(tag_ + ".Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override {
        calls.push_back(tag_ + ".Start");
        if (onStart) onStart();
    }
    void Update() override {
        calls.push_back(tag_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override {
        calls.push_back(tag_ + ".OnDestroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationPause(bool p) override { calls.push_back(tag_ + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { calls.push_back(tag_ + ".Quit"); }

private:
    std::string tag_;
};

class Lifecycle : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Objects of an earlier test may have recorded their teardown after that test's last Take.
        calls.clear();
    }
    // Hands over the entries and leaves the list empty, so the next comparison covers only what
    // happens from here on. A bare call drops the entries of the set-up.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using V = std::vector<std::string>;

TEST_F(Lifecycle, OrderAcrossFirstFrames) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>("a");
    // On an active object, Awake and OnEnable run inside AddComponent; Start waits for the next
    // frame.
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeAndGetsNoUpdates) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Probe>("a");
    Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (V{"a.OnDisable", "a.OnEnable"}));  // no second Awake
    Step();
    // Start comes only now, since no frame has run while the object was active. It too is given
    // once, however often the object was switched before.
    EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ParentDeactivationReachesChildren) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Probe>("c");
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The parent's state is not written into the child: activeSelf keeps the child's own switch,
    // while activeInHierarchy combines it with those above.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Take(), (V{"c.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

// A subtree moved between parents hears only of the changes the move makes; a child switched off itself
// stays off throughout.
TEST_F(Lifecycle, MovingATreeTellsOnlyWhatChanges) {
    auto* on = GameObject::Create("on");
    auto* alsoOn = GameObject::Create("alsoOn");
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* moved = GameObject::Create("m", &on->transform());
    moved->AddComponent<Probe>("m");
    auto* child = GameObject::Create("c", &moved->transform());
    child->AddComponent<Probe>("c");
    auto* quiet = GameObject::Create("q", &moved->transform());
    quiet->SetActive(false);
    quiet->AddComponent<Probe>("q");
    Take();
    // Each row starts from where the one before left the tree, so the order of rows matters. Moves
    // between active places are silent, the third goes under an inactive parent and the fourth
    // comes back.
    const struct {
        GameObject* to;
        V heard;
        bool active;
    } moves[] = {
        {alsoOn, {}, true},
        {nullptr, {}, true},
        {off, {"m.OnDisable", "c.OnDisable"}, false},
        {on, {"m.OnEnable", "c.OnEnable"}, true},
    };
    for (const auto& move : moves) {
        // A null parent makes the object a root. The expected calls come from SetParent itself, as
        // no frame is stepped in this loop.
        moved->transform().SetParent(move.to ? &move.to->transform() : nullptr, true);
        EXPECT_EQ(Take(), move.heard) << (move.to ? move.to->name() : "root");
        EXPECT_EQ(child->activeInHierarchy(), move.active);
        EXPECT_FALSE(quiet->activeInHierarchy());
    }
}

TEST_F(Lifecycle, DisabledComponentWaitsForStart) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>("a");
    p->SetEnabled(false);
    // Drops what adding and disabling recorded. The component awoke, but its Start has not run and
    // must not run while it is disabled.
    Take();
    Step();
    EXPECT_TRUE(Take().empty());
    p->SetEnabled(true);
    Step();
    // OnEnable comes from SetEnabled at once, and the held-back Start follows in the next frame
    // ahead of the first Update.
    EXPECT_EQ(Take(), (V{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectsCreatedAndDestroyedDuringAFrame) {
    auto* go = GameObject::Create("a");
    auto* a = go->AddComponent<Probe>("a");
    Ref<GameObject> spawned;
    a->onUpdate = [&] {
        if (spawned) return;
        spawned = GameObject::Create("b");
        spawned->AddComponent<Probe>("b");
        Destroy(go);
    };
    Take();
    Step();
    // The new component awakes at once but first updates next frame; the destroy waits for the frame's end.
    EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate", "a.OnDisable",
                         "a.OnDestroy"}));
    Step();
    EXPECT_EQ(Take(), (V{"b.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(Lifecycle, AComponentGoneBeforeItsStartLeavesTheStartQueue) {
    auto* a = GameObject::Create("a")->AddComponent<Probe>("a");
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Probe>("b");
    auto* c = GameObject::Create("c");
    // A weak pointer sees whether the component is really freed: if the queue of pending Starts
    // still owned it, expired() would be false after the destroy.
    const std::weak_ptr<ObjectLife> life = c->AddComponent<Probe>("c")->Life();
    DestroyImmediate(c);
    EXPECT_TRUE(life.expired()) << "nothing holds on to it";
    // Both Starts are due in the same frame and a's comes first, so b goes while its own is still
    // pending.
    a->onStart = [b] { DestroyImmediate(b); };
    Take();
    Step();
    EXPECT_EQ(Take(), (V{"a.Start", "b.OnDisable", "b.OnDestroy", "a.Update", "a.LateUpdate"}))
        << "one destroyed by an earlier Start is not started";
}

TEST_F(Lifecycle, HandlesReadEmptyOnlyAfterTheDeferredDestroy) {
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("child", &go->transform());
    auto* p = child->AddComponent<Probe>("c");
    Ref<GameObject> goRef(go), childRef(child);
    Ref<Probe> probeRef(p);
    Destroy(go);
    EXPECT_TRUE(goRef);  // still there until the frame ends
    Step();
    EXPECT_FALSE(goRef);
    // Only the parent was passed to Destroy; the child and its component go with it.
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    // Using an empty handle throws an error that can be caught, where a raw pointer would be left
    // dangling.
    EXPECT_THROW(probeRef->name(), NullReferenceError);
}

TEST_F(Lifecycle, DestroyOneComponent) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>("a");
    Ref<Probe> ref(p);
    Destroy(p);
    Destroy(p);                                     // twice is harmless
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);  // a component marked for destroy is not found
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(go->components().empty());
    // It still gets its frame: the destroy happens at the frame's end.
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
                         "a.OnDestroy"}));
}

TEST_F(Lifecycle, ComponentsKeepTheirOrderPastTheFirstFewAndAcrossRemovals) {
    auto* go = GameObject::Create("a");
    std::vector<Probe*> probes;
    for (const char* tag : {"p0", "p1", "p2", "p3", "p4"}) probes.push_back(go->AddComponent<Probe>(tag));
    // Removing the second and fourth of five leaves gaps in the middle, so the rest must close up
    // without changing places.
    DestroyImmediate(probes[1]);
    DestroyImmediate(probes[3]);
    std::vector<Component*> left;
    for (const auto& c : go->components()) left.push_back(c.get());
    EXPECT_EQ(left, (std::vector<Component*>{probes[0], probes[2], probes[4]}));
    EXPECT_EQ(go->GetComponents<Probe>(), (std::vector<Probe*>{probes[0], probes[2], probes[4]}));
    Take();
    DestroyImmediate(go);
    // The whole object is disabled before the first OnDestroy, so an OnDestroy finds its sibling
    // components already disabled.
    EXPECT_EQ(Take(), (V{"p0.OnDisable", "p2.OnDisable", "p4.OnDisable", "p0.OnDestroy", "p2.OnDestroy",
                         "p4.OnDestroy"}));
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    auto* a = GameObject::Create("a")->AddComponent<Probe>("a");
    GameObject::Create("b")->AddComponent<Probe>("b");
    a->onUpdate = [] { throw std::runtime_error("boom"); };
    Take();
    Step();
    // The probe records its entry before the hook throws, so a.Update is listed. The exception
    // ends only that one call: b still updates, and a still gets its LateUpdate in the same frame.
    EXPECT_EQ(Take(), (V{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_TRUE(log->Contains("boom"));
    EXPECT_EQ(log->Count(LogType::Exception), 1u);
}

TEST_F(Lifecycle, PauseAndQuitReachEveryLiveComponent) {
    GameObject::Create("a")->AddComponent<Probe>("a");
    auto* off = GameObject::Create("b");
    off->AddComponent<Probe>("b");
    // This probe awoke before its object was switched off, so it still hears pause and quit. The
    // next one is added to an inactive object and hears neither.
    off->SetActive(false);
    auto* never = GameObject::Create("c");
    never->SetActive(false);
    never->AddComponent<Probe>("c");  // never awoken
    Take();
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::Quit();
    EXPECT_EQ(Take(), (V{"a.Pause", "b.Pause", "a.Resume", "b.Resume", "a.Quit", "b.Quit"}));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Lifecycle, LookupsByTypePathAndName) {
    auto* root = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel", &root->transform());
    auto* button = GameObject::Create("Button", &panel->transform());
    auto* probe = button->AddComponent<Probe>("b");
    // A path is matched name by name from the root, while a bare name is found at any depth.
    // Transform::Find takes a path that starts below the transform it is called on.
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(root->transform().Find("Panel/Button"), &button->transform());
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), probe);
    // The search upwards starts at the object itself, not at its parent.
    EXPECT_EQ(button->GetComponentInParent<Probe>(), probe);
    EXPECT_EQ(FindObjectOfType<Component>(), probe);
    // Switching off the middle of the path hides everything below it from the lookups, unless they
    // are passed true to include inactive objects.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), probe);
    EXPECT_TRUE(FindObjectsOfType<Probe>().empty());
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 1u);
}

class Marker : public Component {};
class Leaf final : public Marker {};
class OtherLeaf final : public Marker {};

// A final class's lookups compare its type; those of its base still take every kind under it.
TEST_F(Lifecycle, LookupsOfAFinalClassTakeOnlyThatClass) {
    // Asks before one exists; the empty answer must not stick once components are added.
    EXPECT_EQ(FindObjectOfType<Leaf>(), nullptr) << "none yet";
    auto* root = GameObject::Create("root");
    auto* other = root->AddComponent<OtherLeaf>();
    auto* leaf = root->AddComponent<Leaf>();
    auto* child = GameObject::Create("child", &root->transform());
    auto* childLeaf = child->AddComponent<Leaf>();
    EXPECT_EQ(root->GetComponent<Leaf>(), leaf);
    // A lookup by the base gives the first match in the order components were added, which is the
    // OtherLeaf here.
    EXPECT_EQ(root->GetComponent<Marker>(), other);
    EXPECT_EQ(child->GetComponentInParent<OtherLeaf>(), other);
    EXPECT_EQ(root->GetComponentsInChildren<Leaf>(), (std::vector<Leaf*>{leaf, childLeaf}));
    // An object's own components come before those of its children.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{other, leaf, childLeaf}));
    EXPECT_EQ(FindObjectOfType<OtherLeaf>(), other);
    EXPECT_EQ(FindObjectsOfType<Leaf>(), (std::vector<Leaf*>{leaf, childLeaf}));
    // The destroy itself waits for the frame's end, but lookups leave the component out from this
    // call on.
    Destroy(leaf);
    EXPECT_EQ(root->GetComponent<Leaf>(), nullptr) << "a component to be destroyed is not found";
    EXPECT_EQ(root->GetComponentsInChildren<Leaf>(), (std::vector<Leaf*>{childLeaf}));
}

// The search keeps its answer between calls; it still sees components come, go, wake and sleep.
TEST_F(Lifecycle, FindObjectOfTypeFollowsComponentsThatComeAndGo) {
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    auto* host = GameObject::Create("host");
    auto* first = host->AddComponent<Marker>();
    EXPECT_EQ(FindObjectOfType<Marker>(), first);
    host->SetActive(false);
    // The component found a moment ago is asleep now, so a kept answer has to be checked against
    // the active state and not only against existence.
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Marker>(true), first);

    auto* sleeper = GameObject::Create("sleeper");
    sleeper->SetActive(false);
    auto* second = sleeper->AddComponent<Marker>();
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    // The component awakes here for the first time and must show up in a search whose last answer
    // was empty.
    sleeper->SetActive(true);
    EXPECT_EQ(FindObjectOfType<Marker>(), second);
    Destroy(second);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    host->SetActive(true);
    // With the second one marked for destroy, the older component is found again as soon as its
    // object wakes.
    EXPECT_EQ(FindObjectOfType<Marker>(), first);
    Step(1.0f / 60);
    DestroyImmediate(host);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    // The sleeper object has been active since it was woken above, so a child made under it is
    // active and can be found.
    auto* third = GameObject::Create("late", &sleeper->transform())->AddComponent<Marker>();
    EXPECT_EQ(FindObjectOfType<Marker>(), third);
}

TEST_F(Lifecycle, SiblingOrderAndWorldPlacement) {
    auto* parent = GameObject::Create("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* a = GameObject::Create("a", &parent->transform());
    auto* b = GameObject::Create("b", &parent->transform());
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    a->transform().SetLocalPosition({1, 1, 0});
    // The parent's scale applies to the child's position before its own offset: 1 * 2 + 10 = 12
    // across and 1 * 2 + 0 = 2 up.
    EXPECT_EQ(a->transform().position(), (Vector3{12, 2, 0}));

    auto* other = GameObject::Create("o");
    // Passing true keeps the world placement, so the local values are worked out anew: the lost
    // parent scale of 2 turns up in the local scale below.
    a->transform().SetParent(&other->transform(), true);
    EXPECT_EQ(a->transform().position(), (Vector3{12, 2, 0}));
    EXPECT_EQ(a->transform().localScale(), (Vector3{2, 2, 1}));
    // Passing false keeps the local values instead, and the world placement follows the new
    // parent.
    b->transform().SetParent(&other->transform(), false);
    EXPECT_EQ(b->transform().localPosition(), (Vector3{0, 0, 0}));
}

// World placement read, then changed anywhere up the chain, reads the change.
TEST_F(Lifecycle, WorldPlacementFollowsChangesUpTheChain) {
    Transform& root = GameObject::Create("root")->transform();
    Transform& mid = GameObject::Create("mid", &root)->transform();
    Transform& leaf = GameObject::Create("leaf", &mid)->transform();
    leaf.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(leaf.position(), (Vector3{1, 0, 0}));
    root.SetLocalPosition({10, 0, 0});
    EXPECT_EQ(leaf.position(), (Vector3{11, 0, 0}));
    mid.SetLocalScale({2, 2, 1});
    // The scale of mid stretches the leaf's offset: 10 + 2 * 1 = 12.
    EXPECT_EQ(leaf.position(), (Vector3{12, 0, 0}));
    root.SetPosition({0, 5, 0});
    // Moving the root to (0, 5) leaves 0 + 2 * 1 = 2 across and brings 5 up.
    EXPECT_EQ(leaf.position(), (Vector3{2, 5, 0}));
    Transform& other = GameObject::Create("other")->transform();
    other.SetLocalPosition({100, 0, 0});
    mid.SetParent(&other, false);
    // The scale of mid goes along to the new parent: 100 + 2 * 1 = 102.
    EXPECT_EQ(leaf.position(), (Vector3{102, 0, 0}));
    // The point is given in the leaf's own space: (1 + 1) * 2 + 100 = 104.
    EXPECT_EQ(leaf.TransformPoint({1, 0, 0}), (Vector3{104, 0, 0}));
    mid.SetParent(nullptr, true);
    // The old parent moves after mid has left it; the leaf staying at 102 shows that the link is
    // gone.
    other.SetLocalPosition({-100, 0, 0});
    EXPECT_EQ(leaf.position(), (Vector3{102, 0, 0}));
}

// Children read at different times between moves of their parent each follow every move.
TEST_F(Lifecycle, ChildrenReadBetweenMovesFollowEveryMove) {
    Transform& root = GameObject::Create("root")->transform();
    Transform& a = GameObject::Create("a", &root)->transform();
    Transform& b = GameObject::Create("b", &root)->transform();
    Transform& leaf = GameObject::Create("leaf", &b)->transform();
    // Only a is read before the root moves, so a and the leaf enter the following moves in
    // different states, one read and the other not yet.
    EXPECT_EQ(a.position(), (Vector3{0, 0, 0}));
    root.SetLocalPosition({1, 0, 0});
    // Two moves with no read between them: the next read must give the latest one, not the first.
    root.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(leaf.position(), (Vector3{2, 0, 0}));
    root.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(a.position(), (Vector3{3, 0, 0}));
    b.SetParent(&a, false);
    root.SetLocalPosition({4, 0, 0});
    // The leaf now hangs two levels further down, under b and a. Their local positions are zero,
    // so it still reads the root's 4.
    EXPECT_EQ(leaf.position(), (Vector3{4, 0, 0}));
    a.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(leaf.position(), (Vector3{5, 0, 0}));
}

// A peek at the world matrix gives the bits of localToWorldMatrix, above and below the physics frame, and
// keeps nothing below the frame: what is read after the frame's next move follows it, as a twin never peeked
// at does.
TEST_F(Lifecycle, PeekedWorldMatricesMatchAndFollowTheFrame) {
    Transform& top = GameObject::Create("top")->transform();
    // Uneven offsets, scales and angles make rounding visible: a matrix multiplied up in another
    // order would be likely to differ in its last digits.
    top.SetLocalPosition({0.3f, -1.7f, 0});
    top.SetLocalEulerAngles({0, 0, 17});
    Transform& frame = GameObject::Create("frame", &top)->transform();
    frame.SetLocalPosition({-5, 15.25f, 1});
    // Builds the same two-level branch under the frame each time it is called. The twin is read
    // only in full and so shows what the peeked branch should give.
    const auto chain = [&frame](const std::string& name) -> Transform& {
        Transform& cell = GameObject::Create(name, &frame)->transform();
        cell.SetLocalPosition({1.5f, -0.875f * 7, 0});
        cell.SetLocalScale({0.9f, 1.1f, 1});
        Transform& layer = GameObject::Create(name + ".layer", &cell)->transform();
        layer.SetLocalPosition({0.1f, 0.2f, 0});
        layer.SetLocalEulerAngles({0, 0, 33});
        return layer;
    };
    Transform& layer = chain("cell");
    Transform& twin = chain("twin");
    // Copies the elements into a vector to compare them as exact floats, with no tolerance.
    const auto bits = [](const Matrix4x4& m) { return std::vector<float>(std::begin(m.m), std::end(m.m)); };
    const std::vector<float> unframed = bits(layer.PeekWorldMatrix());
    EXPECT_EQ(unframed, bits(layer.localToWorldMatrix()));
    // From here on the frame is the one physics treats as moving, so layer and twin both lie below
    // it. The peek above was taken without such a frame.
    Physics2D::SetMovingFrame(&frame);
    frame.SetLocalPosition({-5, 16, 1});
    const std::vector<float> peeked = bits(layer.PeekWorldMatrix());
    EXPECT_EQ(peeked, bits(twin.localToWorldMatrix()));
    frame.SetLocalPosition({-5, 17, 1});
    // The frame has moved since the peek. Had the peek stored its result, the layer would still
    // give the old matrix and part from the twin.
    EXPECT_EQ(bits(layer.localToWorldMatrix()), bits(twin.localToWorldMatrix()));
    // Rules out that both branches agree only because both are stale.
    EXPECT_NE(bits(layer.localToWorldMatrix()), peeked);
    EXPECT_EQ(bits(layer.PeekWorldMatrix()), bits(layer.localToWorldMatrix()));
}

// Children read and then gone from their parent (destroyed, moved under another) leave its moves; the
// children still under it keep following them.
TEST_F(Lifecycle, ChildrenThatLeaveAParentNoLongerFollowIt) {
    Transform& root = GameObject::Create("root")->transform();
    Transform& other = GameObject::Create("other")->transform();
    std::vector<Transform*> children;
    for (const char* name : {"a", "b", "c", "d"})
        children.push_back(&GameObject::Create(name, &root)->transform());
    for (Transform* child : children) EXPECT_EQ(child->position(), (Vector3{0, 0, 0}));
    DestroyImmediate(&children[0]->gameObject());
    // The local position of zero is kept, so this child sits at the origin of its new parent.
    children[3]->SetParent(&other, false);
    root.SetLocalPosition({1, 0, 0});
    other.SetLocalPosition({0, 2, 0});
    EXPECT_EQ(children[1]->position(), (Vector3{1, 0, 0}));
    // Had the child still followed its old parent, it would read 1 across.
    EXPECT_EQ(children[3]->position(), (Vector3{0, 2, 0}));
    DestroyImmediate(&children[2]->gameObject());
    root.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(children[1]->position(), (Vector3{3, 0, 0}));
    children[3]->SetParent(&root, false);
    root.SetLocalPosition({4, 0, 0});
    // Once back under the root the child follows it again: 4 comes from the move made after its
    // return.
    EXPECT_EQ(children[3]->position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(children[1]->position(), (Vector3{4, 0, 0}));
}

TEST_F(Lifecycle, MessagesByName) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform());
    auto* inactive = GameObject::Create("off", &root->transform());
    std::vector<std::string> got;
    for (auto* go : {root, child, inactive}) {
        auto* p = go->AddComponent<Probe>(go->name());
        // The object is captured by value, since the loop variable is gone by the time the handler
        // runs; the result vector outlives the handlers' use and is captured by reference.
        p->RegisterMessage("ChangedLanguage", [&got, go](const MessageArg&) { got.push_back(go->name()); });
        p->RegisterMessage("OnNative",
                           [&got](const MessageArg& a) { got.push_back(std::any_cast<std::string>(a)); });
    }
    inactive->SetActive(false);
    root->BroadcastMessage("ChangedLanguage");
    EXPECT_EQ(got, (V{"root", "child"}));
    got.clear();
    // The payload is made a std::string explicitly because any_cast needs the exact type: a bare
    // literal would be held as a const char pointer and the cast would throw.
    GameObject::Find("child")->SendMessage("OnNative", std::string("payload"));
    // A message that nobody registered is passed over and adds nothing to the results.
    GameObject::Find("child")->SendMessage("Unknown");
    EXPECT_EQ(got, (V{"payload"}));
}

TEST_F(Lifecycle, TemplatesAwakeOnceComplete) {
    Templates::Register("Window", [](GameObject& root) {
        auto* p = root.AddComponent<Probe>("root");
        // The hook is set after AddComponent has returned and still runs, so Awake must wait until
        // the builder is done. The count of 1 it records shows the same, as the child is made
        // further down.
        p->onAwake = [&root] {
            calls.push_back("children=" + std::to_string(root.transform().childCount()));
        };
        GameObject::Create("Body", &root.transform())->AddComponent<Probe>("body");
        root.transform().SetLocalPosition({5, 0, 0});
    });
    auto* parent = GameObject::Create("Canvas");
    parent->transform().SetLocalPosition({100, 0, 0});
    GameObject* w = Instantiate("Window", &parent->transform());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name(), "Window(Clone)");
    // The builder's own offset is kept as a local position under the parent: 100 + 5 = 105.
    EXPECT_EQ(w->transform().position(), (Vector3{105, 0, 0}));
    EXPECT_EQ(Take(), (V{"root.Awake", "children=1", "root.OnEnable", "body.Awake", "body.OnEnable"}));
    EXPECT_EQ(Instantiate("Missing"), nullptr);
    EXPECT_TRUE(log->Contains("Template 'Missing' is not registered"));
}

Routine Idle() {
    co_await NextFrame();
}

TEST_F(Lifecycle, AwakeSeesTheWholeTreeActive) {
    Templates::Register("Parent", [](GameObject& root) {
        auto* child = GameObject::Create("Child", &root.transform());
        auto* childProbe = child->AddComponent<Probe>("child");
        auto* p = root.AddComponent<Probe>("parent");
        // Runs before the child's own Awake, and yet the child must already count as active and
        // accept a routine.
        p->onAwake = [child, childProbe] {
            calls.push_back(std::string("child active=") + (child->activeInHierarchy() ? "yes" : "no"));
            calls.push_back(std::string("routine=") + (childProbe->StartRoutine(Idle()) ? "yes" : "no"));
        };
        root.transform().SetAsFirstSibling();
    });
    // The parent's component comes second on its object but its object comes first in the tree.
    Instantiate("Parent");
    // The waking order follows the tree, not the order of adding: the child's probe was added
    // first but wakes after the parent's is enabled.
    EXPECT_EQ(Take(), (V{"parent.Awake", "child active=yes", "routine=yes", "parent.OnEnable", "child.Awake",
                         "child.OnEnable"}));
    // An empty log shows that starting the routine on a child that had not awoken raised no
    // complaint.
    EXPECT_TRUE(log->Messages().empty());
}

// Many children taken out of one parent, in and out of order, leave the others in order and indexable.
TEST_F(Lifecycle, ChildrenStayInOrderAcrossRemovals) {
    auto* parent = GameObject::Create("p");
    std::vector<GameObject*> children;
    for (int i = 0; i < 100; ++i)
        children.push_back(GameObject::Create(std::to_string(i), &parent->transform()));
    for (int i = 0; i < 100; ++i)
        if (i % 3 != 1) Destroy(children[static_cast<size_t>(i)]);
    auto* moved = GameObject::Create("moved");
    // Child 1 is one of those that stay alive, but it leaves by a move while its neighbours still
    // wait for their destroy, so removals of both kinds meet in one parent.
    children[1]->transform().SetParent(&moved->transform());
    Step();
    std::vector<std::string> names;
    for (int i = 0; i < parent->transform().childCount(); ++i) {
        Transform* child = parent->transform().GetChild(i);
        // The index a child reports must match the place it is found at, which would fail if
        // removals closed the gaps without correcting it.
        EXPECT_EQ(child->GetSiblingIndex(), i);
        names.push_back(child->gameObject().name());
    }
    std::vector<std::string> expected;
    // The survivors are 1, 4, 7 up to 97; child 1 was moved away, so the list begins at 4.
    for (int i = 4; i < 100; i += 3) expected.push_back(std::to_string(i));
    EXPECT_EQ(names, expected);
    EXPECT_EQ(parent->transform().Find("97"), &children[97]->transform());
    EXPECT_EQ(parent->transform().Find("96"), nullptr);

    GameObject::Create("last", &parent->transform())->transform().SetSiblingIndex(1);
    // The order began 4, 7, 10; putting the new child at index 1 pushes 7 on to index 2.
    EXPECT_EQ(parent->transform().GetChild(1)->gameObject().name(), "last");
    EXPECT_EQ(parent->transform().GetChild(2)->gameObject().name(), "7");
}

// A parent whose old children leave after new ones came (a field filled again): the new ones stay in order
// and indexable as more of them leave and one moves to the front.
TEST_F(Lifecycle, ChildrenStayInOrderWhenTheOldOnesLeaveAfterNewOnesCame) {
    auto* parent = GameObject::Create("p");
    std::vector<GameObject*> old, fresh;
    for (int i = 0; i < 40; ++i) old.push_back(GameObject::Create("old", &parent->transform()));
    for (int i = 0; i < 40; ++i) fresh.push_back(GameObject::Create(std::to_string(i), &parent->transform()));
    for (GameObject* child : old) Destroy(child);
    // The front half of the children leaves in one frame, so the first of the new ones drops from
    // index 40 to 0.
    Step();
    Destroy(fresh[5]);
    Destroy(fresh[30]);
    Step();
    // Moving the last child to the front shifts the 37 before it by one, after two earlier gaps
    // were closed.
    fresh[39]->transform().SetSiblingIndex(0);
    std::vector<std::string> names;
    for (int i = 0; i < parent->transform().childCount(); ++i) {
        Transform* child = parent->transform().GetChild(i);
        EXPECT_EQ(child->GetSiblingIndex(), i);
        names.push_back(child->gameObject().name());
    }
    std::vector<std::string> expected{"39"};
    for (int i = 0; i < 39; ++i)
        if (i != 5 && i != 30) expected.push_back(std::to_string(i));
    EXPECT_EQ(names, expected);
}

// Only components with an Update or LateUpdate of their own are called, in the order they were added, also
// when some are destroyed, disabled or added during the frame.
TEST_F(Lifecycle, UpdatesReachOnlyComponentsThatHaveThem) {
    class Quiet : public Component {};
    std::vector<Probe*> probes;
    for (int i = 0; i < 4; ++i) {
        GameObject* go = GameObject::Create("o");
        // Puts a component with no update of its own beside each probe, so the update order has to
        // hold across objects that carry both kinds.
        go->AddComponent<Quiet>();
        probes.push_back(go->AddComponent<Probe>(std::to_string(i)));
    }
    Step();
    Take();
    // Three changes in the middle of one walk: probe 1 is only marked and still updates, probe 2
    // goes at once and gets no Update, and probe 4 awakes now but has its Start and first Update
    // in the next frame.
    probes[0]->onUpdate = [&] {
        Destroy(probes[1]);
        DestroyImmediate(&probes[2]->gameObject());
        GameObject::Create("late")->AddComponent<Probe>("4");
    };
    Step();
    EXPECT_EQ(Take(),
              (V{"0.Update", "2.OnDisable", "2.OnDestroy", "4.Awake", "4.OnEnable", "1.Update", "3.Update",
                 "0.LateUpdate", "1.LateUpdate", "3.LateUpdate", "1.OnDisable", "1.OnDestroy"}));
    // The hook would otherwise act again next frame on probes that are already gone.
    probes[0]->onUpdate = nullptr;
    probes[3]->SetEnabled(false);
    Step();
    // 3.OnDisable comes from SetEnabled before the step. The newcomer's Start runs ahead of the
    // Updates, and its Update follows that of the older probe.
    EXPECT_EQ(Take(), (V{"3.OnDisable", "4.Start", "0.Update", "4.Update", "0.LateUpdate", "4.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyImmediateDuringUpdateIsSafe) {
    auto* a = GameObject::Create("a")->AddComponent<Probe>("a");
    auto* bObj = GameObject::Create("b");
    bObj->AddComponent<Probe>("b");
    a->onUpdate = [bObj] { DestroyImmediate(bObj); };
    Take();
    Step();
    // Starts run before the first Update of the frame, which is why b.Start is there. b's Update
    // was still to come in the walk that destroyed it and is left out.
    EXPECT_EQ(Take(), (V{"a.Start", "b.Start", "a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

// An OnDestroy that destroys another tree at once, and one that destroys part of its own dying tree.
TEST_F(Lifecycle, DestroyImmediateFromOnDestroyFinishesBothTrees) {
    GameObject* p = GameObject::Create("p");
    Probe* pp = p->AddComponent<Probe>("p");
    GameObject* c1 = GameObject::Create("c1", &p->transform());
    Probe* c1p = c1->AddComponent<Probe>("c1");
    GameObject* c2 = GameObject::Create("c2", &p->transform());
    c2->AddComponent<Probe>("c2");
    GameObject* q = GameObject::Create("q");
    q->AddComponent<Probe>("q");
    q->AddComponent<Probe>("q.second");
    GameObject::Create("q1", &q->transform())->AddComponent<Probe>("q1");
    // c2 is already part of the dying tree, so this call must neither disable it again nor destroy
    // it twice.
    pp->onDestroy = [c2] { DestroyImmediate(c2); };
    c1p->onDestroy = [q] { DestroyImmediate(q); };
    // Taken before the destroy, since the raw pointers cannot tell afterwards whether their
    // objects are gone.
    const Ref<GameObject> refs[] = {p, c1, c2, q};
    Take();
    DestroyImmediate(p);
    // The tree of p is disabled first and then destroyed from the top. Inside c1.OnDestroy the
    // whole tree of q goes through both phases, and only then does the outer destroy go on to c2,
    // whose OnDestroy is heard once.
    EXPECT_EQ(Take(), (V{"p.OnDisable", "c1.OnDisable", "c2.OnDisable", "p.OnDestroy", "c1.OnDestroy",
                         "q.OnDisable", "q.second.OnDisable", "q1.OnDisable", "q.OnDestroy",
                         "q.second.OnDestroy", "q1.OnDestroy", "c2.OnDestroy"}));
    for (const Ref<GameObject>& r : refs) EXPECT_FALSE(r);
    EXPECT_EQ(GameObject::Find("q1"), nullptr);
}

// An Awake that destroys objects of the tree being activated, and makes a new one in their place: the
// destroyed ones hear nothing more, the new one and the rest of the tree wake once each.
TEST_F(Lifecycle, AnAwakeMayDestroyAndMakeObjectsOfTheTreeItWakes) {
    auto* root = GameObject::Create("root");
    // With the root inactive, none of the probes awakes on being added; they are all left for the
    // SetActive call below.
    root->SetActive(false);
    auto* a = GameObject::Create("a", &root->transform())->AddComponent<Probe>("a");
    auto* b = GameObject::Create("b", &root->transform());
    b->AddComponent<Probe>("b");
    GameObject::Create("b1", &b->transform())->AddComponent<Probe>("b1");
    GameObject::Create("c", &root->transform())->AddComponent<Probe>("c");
    // Runs while the root's activation is still working through its children, so b and b1 vanish
    // before their turn and d appears among children that the walk is going over.
    a->onAwake = [root, b] {
        DestroyImmediate(b);
        GameObject::Create("d", &root->transform())->AddComponent<Probe>("d");
    };
    root->SetActive(true);
    // d awakes inside its AddComponent call, in the middle of a's Awake, which is why its entries
    // stand before a.OnEnable. The walk that is still running must not wake it a second time.
    EXPECT_EQ(Take(), (V{"a.Awake", "d.Awake", "d.OnEnable", "a.OnEnable", "c.Awake", "c.OnEnable"}));
    Step();
    // Start goes by the order of enabling, which puts d first. Update goes by the order in which
    // the components were added, which puts d last.
    EXPECT_EQ(Take(), (V{"d.Start", "a.Start", "c.Start", "a.Update", "c.Update", "d.Update", "a.LateUpdate",
                         "c.LateUpdate", "d.LateUpdate"}));
}

}  // namespace

TEST_F(Lifecycle, FixedUpdateRunsOncePerFixedStepBeforeUpdate) {
    class Stepper : public Component {
    protected:
        void Update() override { calls.push_back("Update"); }

    private:
        // Private here and still called, since an override is reached through the base class
        // whatever its own access.
        void FixedUpdate() override { calls.push_back("FixedUpdate"); }
    };
    auto* stepper = GameObject::Create("o")->AddComponent<Stepper>();
    Step(0.02f);  // Start runs before the physics phase
    EXPECT_EQ(Take(), (V{"FixedUpdate", "Update"}));
    Step(0.01f);
    // Half a fixed step is too little to run one. The 0.01 s is carried over and counts towards
    // the next frame.
    EXPECT_EQ(Take(), (V{"Update"}));
    Step(0.05f);  // 0.06 s in all: three steps
    EXPECT_EQ(Take(), (V{"FixedUpdate", "FixedUpdate", "FixedUpdate", "Update"}));
    stepper->SetEnabled(false);
    Step(0.02f);
    // A disabled component gets neither call, although the frame is long enough for a fixed step.
    EXPECT_EQ(Take(), V{});
}
