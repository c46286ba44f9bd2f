/*
 * Turns JSON text into templates, makes object trees from them and checks the trees, the
 * references between their components and the errors logged for bad input. Most tests go from text
 * through Make to a Prefab, then through Instantiate to live objects that are inspected by path or
 * component. The small component classes at the top give the JSON something to fill, point at and
 * wake. The fixture registers them before a test reads any text, since the JSON picks components
 * by class name. Tests that count errors do so in the fixture's log, which they clear before each
 * count that follows an expected error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using namespace Engine;

namespace {

// Holds a number, a string and a list, so that reading is tried on different kinds of value. The
// list also allows a wrong kind inside an otherwise good field, as with steps [1, "x"] in the
// error cases.
struct Probe : Component {
    static constexpr std::string_view ClassName = "Test.Probe";
    float speed = 1;
    std::string label;
    std::vector<int> steps;
    ENGINE_JSON_FIELDS(speed, label, steps)
};

// Records what its references point at when it wakes.
struct Wiring : Component {
    static constexpr std::string_view ClassName = "Test.Wiring";
    Ref<GameObject> target;
    Ref<Probe> probe;
    // An empty path means the object that carries the component. With "$ref" set to "" on the
    // root, this field ends up pointing at the very component that holds it.
    Ref<Wiring> self;
    std::vector<Ref<Probe>> probes;
    std::vector<Ref<GameObject>> targets;
    ENGINE_PREFAB_REFS(target, probe, self, probes, targets)

    bool wiredAtAwake = false;
    // Shared by all instances, so it counts wakes across every copy made in a test. SetUp puts it
    // back to zero, or counts from earlier tests would leak into the comparisons.
    static inline int awakened = 0;

protected:
    void Awake() override {
        // Samples the references at the moment of waking and keeps the answer. Looking at the
        // references later would not tell whether they were set before or after Awake.
        wiredAtAwake = static_cast<bool>(target) && static_cast<bool>(probe);
        ++awakened;
    }
};

// Has no fields and serves as the component of another class. It sits before the Probe on Sign, so
// a Probe reference that took the first component there would go wrong, and it stands alone where
// a reference must find nothing to take.
struct Marker : Component {
    static constexpr std::string_view ClassName = "Test.Marker";
};

// Four objects: Island, two children both named Ground, and Sign under the first of them. The
// shared name makes the path Ground/Sign depend on sibling order, and Sign is inactive, so paths
// and references have to reach inactive objects too. Several tests compare against these exact
// values.
constexpr const char* kTree = R"({
  "name": "Island", "position": {"x": 1, "y": 2, "z": -10},
  "components": [{"$type": "Test.Wiring", "target": {"$ref": "Ground/Sign"},
                  "probe": {"$ref": "Ground/Sign"}, "self": {"$ref": ""}}],
  "children": [
    {"name": "Ground", "scale": {"x": 2, "y": 2, "z": 1}, "layer": 3, "tag": "Floor",
     "children": [{"name": "Sign", "active": false,
                   "components": [{"$type": "Test.Marker"},
                                  {"$type": "Test.Probe", "speed": 2.5, "label": "L1", "steps": [1, 2]}]}]},
    {"name": "Ground", "components": [{"$type": "Test.Probe"}]}
  ]})";

class PrefabTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A "$type" that is not registered makes the whole template fail, so these calls have to
        // run before the first Make or Load of a test.
        ComponentTypes::Register<Probe>();
        ComponentTypes::Register<Wiring>();
        ComponentTypes::Register<Marker>();
        ComponentTypes::Register<Animator>();
        Wiring::awakened = 0;
    }

    // The last argument is the name that error messages give the source, hence "Prefab test cannot
    // be read". The cast yields null both when no asset was made and when the asset is not a
    // Prefab, so a null result alone does not tell the two apart; the error tests check the log as
    // well.
    static std::shared_ptr<Prefab> Make(const std::string& text) {
        return std::dynamic_pointer_cast<Prefab>(AssetTypes::Make("Templates/Island.prefab", text, "test"));
    }
};

TEST_F(PrefabTest, MakesTheTreeWithFieldsAndReferencesSetBeforeAwake) {
    const auto prefab = Make(kTree);
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->Name(), "Island");
    EXPECT_EQ(prefab->ObjectCount(), 4u);

    GameObject* root = prefab->Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Island(Clone)");
    EXPECT_EQ(root->transform().position(), Vector3(1, 2, -10));
    ASSERT_EQ(root->transform().childCount(), 2);
    GameObject& ground = root->transform().GetChild(0)->gameObject();
    EXPECT_EQ(ground.layer(), 3);
    EXPECT_EQ(ground.tag(), "Floor");
    EXPECT_EQ(ground.transform().localScale(), Vector3(2, 2, 1));
    // The second Ground gives no tag, so this is the default and not something carried over from
    // its sibling, whose tag is Floor.
    EXPECT_EQ(root->transform().GetChild(1)->gameObject().tag(), "Untagged");
    Transform* sign = root->transform().Find("Ground/Sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->gameObject().activeSelf());
    const Probe* probe = sign->gameObject().GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->label, "L1");
    EXPECT_EQ(probe->steps, (std::vector<int>{1, 2}));

    const Wiring* wiring = root->GetComponent<Wiring>();
    ASSERT_NE(wiring, nullptr);
    EXPECT_TRUE(wiring->wiredAtAwake);
    EXPECT_EQ(wiring->target.Get(), &sign->gameObject());
    EXPECT_EQ(wiring->probe.Get(), probe);  // the first Ground, and the component of the class, not the first
    EXPECT_EQ(wiring->self.Get(), wiring);
}

TEST_F(PrefabTest, EachInstanceReferencesItsOwnTreeAndTakesItsParent) {
    const auto prefab = Make(kTree);
    ASSERT_NE(prefab, nullptr);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().SetLocalPosition({10, 0, 0});
    // By default the position in the file counts relative to the parent: 10 + 1 gives x = 11. With
    // true as the second argument it is kept as the world position, so x stays 1 although the
    // parent stands at 10.
    GameObject* local = prefab->Instantiate(&holder->transform());
    GameObject* world = prefab->Instantiate(&holder->transform(), true);
    EXPECT_EQ(local->transform().position(), Vector3(11, 2, -10));
    EXPECT_EQ(world->transform().position(), Vector3(1, 2, -10));
    // Both copies come from one template, so each target is compared with the Sign found under its
    // own root. A reference into the other copy would have the same name but another address.
    EXPECT_EQ(local->GetComponent<Wiring>()->target.Get(),
              &local->transform().Find("Ground/Sign")->gameObject());
    EXPECT_EQ(world->GetComponent<Wiring>()->target.Get(),
              &world->transform().Find("Ground/Sign")->gameObject());
    EXPECT_EQ(Wiring::awakened, 2);
}

// Messages give the place as a path of names, with GameObject for an object that has none:
// GameObject/B/GameObject is the unnamed child of B under an unnamed root. Component numbers start
// at zero, so component 1 is the second. Expected texts that end in a colon and a space stop
// before the detailed reason, which is not compared.
TEST_F(PrefabTest, AnUnsoundFileIsOneLoggedErrorAndNoTemplate) {
    // What, the file, and what the message says of where and why.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"not JSON", "{\"name\": ", ""},
        {"not an object", "[1, 2]", "object under '' is not a JSON object"},
        {"a child not an object", R"({"children": [3]})", "object under 'GameObject' is not a JSON object"},
        {"children not an array", R"({"children": {}})", "'GameObject': children is not an array"},
        {"components not an array", R"({"components": 1})", "'GameObject': components is not an array"},
        {"an object field of the wrong kind", R"({"position": "here"})", "object under '': "},
        {"a component without $type", R"({"components": [{"speed": 1}]})",
         "GameObject component 0 has no \"$type\""},
        {"an unknown class",
         R"({"name": "R", "components": [{"$type": "Test.Marker"}, {"$type": "Test.Nothing"}]})",
         "R component 1 names the unknown component class Test.Nothing"},
        {"a field of the wrong kind deep down",
         R"({"children": [{"name": "A"}, {"name": "B", "children": [{"components": [{"$type": "Test.Probe",
                                                                                     "steps": [1, "x"]}]}]}]})",
         "GameObject/B/GameObject component 0 (Test.Probe): "},
        {"a reference that is no $ref", R"({"components": [{"$type": "Test.Wiring", "target": "A"}]})",
         "GameObject component 0 (Test.Wiring): target is not a {\"$ref\": path}"},
        {"a reference to no object",
         R"({"components": [{"$type": "Test.Wiring", "target": {"$ref": "A/B"}}]})",
         "Test.Wiring.target names no object at 'A/B'"},
        {"a path with a trailing slash",
         R"({"components": [{"$type": "Test.Wiring", "target": {"$ref": "A/"}}], "children": [{"name": "A"}]})",
         "Test.Wiring.target names no object at 'A/'"},
        {"a list that is no array", R"({"components": [{"$type": "Test.Wiring", "probes": {"$ref": ""}}]})",
         "GameObject component 0 (Test.Wiring): probes is not an array"},
        {"a list entry that is no $ref",
         R"({"components": [{"$type": "Test.Wiring", "targets": [null, 1]}]})",
         "GameObject component 0 (Test.Wiring): an entry of targets is neither null nor a {\"$ref\": path}"},
        {"a list entry to an object without the class",
         R"({"components": [{"$type": "Test.Wiring", "probes": [{"$ref": ""}]}]})",
         "Test.Wiring.probes: the object at '' has no component it takes"},
        {"a reference to an object without the class",
         R"({"components": [{"$type": "Test.Wiring", "probe": {"$ref": "A"}}],
             "children": [{"name": "A", "components": [{"$type": "Test.Marker"}]}]})",
         "Test.Wiring.probe: the object at 'A' has no component it takes"},
    };
    for (const auto& [what, text, message] : cases) {
        SCOPED_TRACE(what);
        // Clearing for each case makes the count of one mean this text alone. The expected message
        // is joined to the prefix, so it has to follow directly after it; the empty one for broken
        // JSON checks the prefix only.
        log->Clear();
        EXPECT_EQ(Make(text), nullptr);
        EXPECT_EQ(log->Count(LogType::Error), 1u);
        EXPECT_TRUE(log->ContainsSubstring("Prefab test cannot be read: " + std::string(message)));
    }
    // Reading a template, even one that names a Wiring, wakes no component.
    EXPECT_EQ(Wiring::awakened, 0);
}

TEST_F(PrefabTest, ReferencesMayPointAheadAndAbsentOnesStayEmpty) {
    const auto prefab = Make(R"({"components": [{"$type": "Test.Wiring", "probe": {"$ref": "Later"},
                                                 "target": null}],
                                 "children": [{"name": "Later", "components": [{"$type": "Test.Probe"}]}]})");
    ASSERT_NE(prefab, nullptr);
    const Wiring* wiring = prefab->Instantiate()->GetComponent<Wiring>();
    // Later is written after the component that points at it, so its place in the text must not
    // matter. A null target and a self that is not mentioned both end as empty references without
    // failing the template, unlike a path that leads nowhere.
    EXPECT_NE(wiring->probe.Get(), nullptr);
    EXPECT_EQ(wiring->target.Get(), nullptr);
    EXPECT_EQ(wiring->self.Get(), nullptr);
}

TEST_F(PrefabTest, ListsOfReferencesKeepTheirOrderAndEmptyEntries) {
    const auto prefab = Make(R"({"components": [{"$type": "Test.Wiring",
        "probes": [{"$ref": "B"}, null, {"$ref": "A"}, {"$ref": "B"}], "targets": [{"$ref": ""}, {"$ref": "A"}]}],
      "children": [{"name": "A", "components": [{"$type": "Test.Probe", "label": "a"}]},
                   {"name": "B", "components": [{"$type": "Test.Probe", "label": "b"}]}]})");
    ASSERT_NE(prefab, nullptr);
    // Two copies are made so that lists filled for the first cannot be shared with or added to by
    // the second. The null entry keeps its place and B may appear twice, which gives b, -, a, b in
    // both rounds.
    for (int copy = 0; copy < 2; ++copy) {
        GameObject* root = prefab->Instantiate();
        const Wiring* wiring = root->GetComponent<Wiring>();
        std::vector<std::string> labels;
        for (const Ref<Probe>& probe : wiring->probes) labels.push_back(probe ? probe->label : "-");
        EXPECT_EQ(labels, (std::vector<std::string>{"b", "-", "a", "b"}));
        ASSERT_EQ(wiring->targets.size(), 2u);
        EXPECT_EQ(wiring->targets[0].Get(), root) << "each copy its own tree";
        EXPECT_EQ(wiring->targets[1].Get(), &root->transform().Find("A")->gameObject());
    }
}

// An instance's tree as text: each object's name, placement, activity, layer and tag, and its components
// with their fields and what their references point at.
std::string Describe(const GameObject& object) {
    const auto vector = [](const Vector3& v) {
        return "(" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + ")";
    };
    // References are written by name and not by address, because two separate instances have to
    // give equal text.
    const auto name = [](const GameObject* target) { return target ? target->name() : std::string("-"); };
    std::string text = object.name() + vector(object.transform().localPosition()) +
                       vector(object.transform().localScale()) + (object.activeSelf() ? "" : " off") + " " +
                       std::to_string(object.layer()) + object.tag() + " [";
    // Components are written in a fixed order, whatever their order on the object. A field that is
    // not written here is not compared, so a new one matters to the test below only once it is
    // added.
    if (const auto* probe = object.GetComponent<Probe>()) {
        text += " probe " + std::to_string(probe->speed) + probe->label;
        for (int step : probe->steps) text += "," + std::to_string(step);
    }
    if (const auto* wiring = object.GetComponent<Wiring>())
        text += " wiring " + name(wiring->target.Get()) + " " +
                name(wiring->probe ? &wiring->probe->gameObject() : nullptr) + " " +
                name(wiring->self ? &wiring->self->gameObject() : nullptr);
    if (object.GetComponent<Marker>()) text += " marker";
    text += " ] {";
    // Children are written in sibling order and nested in braces, so a child that is moved or hung
    // under another parent changes the text.
    for (int i = 0; i < object.transform().childCount(); ++i)
        text += Describe(object.transform().GetChild(i)->gameObject()) + ";";
    return text + "}";
}

TEST_F(PrefabTest, AnObjectsMembersMayComeInAnyOrder) {
    // The expected text comes from the tree whose own members stand first. The strings below
    // repeat the same content in pieces, so a change to that tree has to be made in them as well.
    const std::string expected = Describe(*Make(kTree)->Instantiate());
    const std::string wiring = R"("components": [{"$type": "Test.Wiring", "target": {"$ref": "Ground/Sign"},
                                                  "probe": {"$ref": "Ground/Sign"}, "self": {"$ref": ""}}])";
    const std::string children = R"("children": [
        {"name": "Ground", "scale": {"x": 2, "y": 2, "z": 1}, "layer": 3, "tag": "Floor",
         "children": [{"name": "Sign", "active": false,
                       "components": [{"$type": "Test.Marker"},
                                      {"$type": "Test.Probe", "speed": 2.5, "label": "L1", "steps": [1, 2]}]}]},
        {"name": "Ground", "components": [{"$type": "Test.Probe"}]}])";
    const std::string place = R"("position": {"x": 1, "y": 2, "z": -10})";
    // Own members after the lists, the lists the other way round, and members named twice (the last stands).
    const std::string orders[] = {
        "{" + wiring + R"(,
            "children": [
              {"children": [{"components": [{"$type": "Test.Marker"},
                                            {"$type": "Test.Probe", "speed": 2.5, "label": "L1", "steps": [1, 2]}],
                             "name": "Sign", "active": false}],
               "name": "Ground", "scale": {"x": 2, "y": 2, "z": 1}, "layer": 3, "tag": "Floor"},
              {"components": [{"$type": "Test.Probe"}], "name": "Ground"}],
            "name": "Island", )" +
            place + "}",
        R"({"name": "Island", )" + children + ", " + wiring + ", " + place + "}",
        R"({"name": "Isle", "position": {"x": 5, "y": 5, "z": 5}, )" + wiring + ", " + place + ", " +
            children + R"(, "name": "Island"})",
    };
    // The third text first says Isle at (5, 5, 5) and later Island at (1, 2, -10), and must still
    // equal the others. The object count shows that members found after the lists do not make
    // objects appear twice.
    for (const std::string& text : orders) {
        SCOPED_TRACE(text);
        const auto prefab = Make(text);
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->ObjectCount(), 4u);
        EXPECT_EQ(Describe(*prefab->Instantiate()), expected);
    }
    EXPECT_EQ(log->Count(LogType::Error), 0u);
}

TEST_F(PrefabTest, ReadsFromTheBuiltInResources) {
    TestSupport::TempDir temp;
    std::filesystem::create_directories(temp / "resources" / "Templates");
    // Each stream is a temporary that is closed at the end of its statement, so the text is on
    // disk before anything is loaded.
    std::ofstream(temp / "resources" / "Templates" / "Island.prefab") << kTree;
    std::ofstream(temp / "resources" / "Templates" / "Broken.prefab") << R"({"children": 1})";
    Application::SetResourcesPath(temp / "resources");
    const auto prefab = Resources::Load<Prefab>("Templates/Island");
    // The resource is named by its path without the extension, and the message uses that same name
    // as its source.
    EXPECT_EQ(Resources::Load<Prefab>("Templates/Broken"), nullptr);
    EXPECT_TRUE(log->ContainsSubstring("Prefab resource Templates/Broken cannot be read: "));
    // The path is set for the whole application, so it is put back before the first ASSERT, which
    // could leave the test early and let later tests look in the temporary directory. The prefab
    // is instantiated only afterwards, from what was already read.
    Application::SetResourcesPath({});
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(
        prefab->Instantiate()->transform().Find("Ground/Sign")->gameObject().GetComponent<Probe>()->label,
        "L1");
}

}  // namespace

TEST_F(PrefabTest, InstancesShareTheControllerReadWithTheTemplate) {
    const auto prefab = Make(R"({"components": [{"$type": "Animator", "controller":
        {"name": "Door", "parameters": [{"name": "open", "type": "Bool"}],
         "layers": [{"states": [{"name": "Closed", "transitions": [{"to": "Open", "conditions":
                                  [{"parameter": "open"}]}]}, {"name": "Open"}]}]}}]})");
    ASSERT_NE(prefab, nullptr);
    auto* first = prefab->Instantiate()->GetComponent<Animator>();
    auto* second = prefab->Instantiate()->GetComponent<Animator>();
    ASSERT_NE(first->runtimeAnimatorController(), nullptr);
    // The same address means that the controller is shared, while parameters and current state
    // belong to each animator. Setting open on the first moves it from Closed to Open within one
    // step, and the second stays in Closed.
    EXPECT_EQ(first->runtimeAnimatorController(), second->runtimeAnimatorController());
    first->SetBool("open", true);
    TestSupport::Step();
    EXPECT_EQ(first->GetCurrentAnimatorStateInfo().name, "Open");
    EXPECT_EQ(second->GetCurrentAnimatorStateInfo().name, "Closed");

    // A broken controller is reported once, with the template; its animators play nothing.
    log->Clear();
    // Unlike an unknown component class, a broken controller does not cost the template. Two
    // instances are made before the count, so a controller read again for each instance would show
    // up as further errors.
    const auto broken = Make(R"({"components": [{"$type": "Animator", "controller": {"layers": 3}}]})");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->Instantiate()->GetComponent<Animator>()->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(broken->Instantiate()->GetComponent<Animator>()->layerCount(), 0);
    EXPECT_EQ(log->Count(LogType::Error), 1u);
    // Also when the file is read a second time, whole, for a member named on both sides of the components.
    log->Clear();
    // The name stands on both sides of the components and the later one wins, so the instance is
    // B(Clone). The count must stay at one although the controller is met in both readings.
    const auto renamed = Make(
        R"({"name": "A", "components": [{"$type": "Animator", "controller": {"layers": 3}}], "name": "B"})");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->Instantiate()->name(), "B(Clone)");
    EXPECT_EQ(log->Count(LogType::Error), 1u);
}
