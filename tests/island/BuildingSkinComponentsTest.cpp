/*
 * Drives the building skin components on real objects and checks which objects end up active and
 * what colour, scale or material they have. Make builds an object with its component and lets it
 * start, a test then sets public fields and calls SetSkin or ForceSetSkin, and Step advances the
 * clock in frames of 0.05 s so that delays and tweens can be sampled before, during and after they
 * run. The frame counts are therefore tied to the durations of the components: changing a delay or
 * a fade length means recounting the steps. SetSkin runs the transition, while ForceSetSkin
 * applies the result without waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/particles/ParticleSystem.h"
#include "island/BuildingSkinComponents.h"
#include "island/BuildingTransitions.h"
#include "support/EngineTest.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using TestSupport::Step;

// Twenty of these frames make one second, so a count such as 19 ends just inside a 1 s delay.
constexpr float kFrame = 0.05f;

class BuildingSkinComponentsTest : public TestSupport::EngineTest {
protected:
    // An object with the component and `sprites` children, each with a sprite renderer; stepped once so
    // that the component has started.
    template <class T>
    T* Make(int sprites = 0) {
        GameObject* object = GameObject::Create(std::string(T::ClassName));
        // The children come before the component, so that they are already there when it starts;
        // the hide-child test relies on this when it expects two entries in childs without filling
        // the list itself.
        for (int i = 0; i < sprites; ++i)
            GameObject::Create("Child" + std::to_string(i), &object->transform())
                ->AddComponent<Engine::SpriteRenderer>();
        T* component = object->AddComponent<T>();
        Step(kFrame);
        return component;
    }
    // Takes the index of a direct child, which for objects from Make is also the number in the
    // child's name.
    static Engine::SpriteRenderer* Sprite(Engine::Component* component, int child) {
        return component->transform().GetChild(child)->gameObject().GetComponent<Engine::SpriteRenderer>();
    }
    // Reads the object's own active flag, not whether its parents are active too.
    static bool Shown(const Engine::Component* component) { return component->gameObject().activeSelf(); }
};

TEST_F(BuildingSkinComponentsTest, TheBaseSwitchShowsTheObjectWhenTheValueDiffersFromRevert) {
    for (const bool revert : {false, true})
        for (const bool force : {false, true})
            for (const bool value : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "revert " << revert << " force " << force << " value " << value);
                auto* piece = Make<BuildingSkinComponent>();
                piece->revert = revert;
                // Starts from the opposite of the expected state, so a switch that did nothing
                // would fail. With revert false and value true the object starts hidden and must
                // end up shown.
                piece->gameObject().SetActive(!(value != revert));
                force ? piece->ForceSetSkin(value) : piece->SetSkin(value);
                EXPECT_EQ(Shown(piece), value != revert);
            }
}

TEST_F(BuildingSkinComponentsTest, AHiddenChildGroupFadesItsSpritesThenFollowsTheValue) {
    // With dependentWithState the value picks both ends of the fade, and alpha has no say. Without
    // it the fade starts at 1 and alpha picks the end, while the value still decides whether the
    // object stays shown afterwards.
    struct Case {
        bool dependentWithState;
        BuildingSkinHideChildItem::Visible alpha;
        bool value;
        float startAlpha;
        float endAlpha;
    };
    using V = BuildingSkinHideChildItem::Visible;
    const Case cases[] = {
        {true, V::notVisible, true, 0, 1},   // fades in from transparent white, stays shown
        {true, V::notVisible, false, 1, 0},  // fades out from white, then hidden
        {false, V::visible, false, 1, 1},    // to full alpha; still hidden at the end
        {false, V::notVisible, true, 1, 0},  // to none; still shown at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dependent " << c.dependentWithState << " value " << c.value);
        auto* item = Make<BuildingSkinHideChildItem>(2);
        ASSERT_EQ(item->childs.size(), 2u) << "its direct children";
        item->dependentWithState = c.dependentWithState;
        item->alpha = c.alpha;
        // Hidden first, so the check after SetSkin proves that the call itself shows the object,
        // even when the value is false.
        item->gameObject().SetActive(false);
        item->SetSkin(c.value);
        EXPECT_TRUE(Shown(item)) << "shown while it fades";
        for (int i = 0; i < 2; ++i) EXPECT_EQ(Sprite(item, i)->color().a, c.startAlpha);
        // 19 frames are 0.95 s, one frame short of the delay, so the starting alpha must still
        // stand.
        Step(kFrame, 19);
        EXPECT_EQ(Sprite(item, 1)->color().a, c.startAlpha) << "waits out its 1 s delay";
        // Now at 1.45 s, 0.45 s into the fade. The wide bounds of 0.3 and 0.7 hold for a fade in
        // either direction and do not pin the exact frame on which the tween began.
        Step(kFrame, 10);
        const float halfway = Sprite(item, 1)->color().a;
        if (c.startAlpha != c.endAlpha) {
            EXPECT_GT(halfway, 0.3f);
            EXPECT_LT(halfway, 0.7f);
        }
        // At 2.15 s the fade is over and the object has taken its final state.
        Step(kFrame, 14);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(Sprite(item, i)->color(), (Color{1, 1, 1, c.endAlpha}));
        EXPECT_EQ(Shown(item), c.value);
    }
}

TEST_F(BuildingSkinComponentsTest, ScaledChildrenGrowToTheirPlaceInLine) {
    auto* item = Make<BuildingSkinScaleChildItem>(4);
    // The depth of 3 differs from x and y, so a tween that wrote one uniform scale to all three
    // axes would be noticed.
    for (int i = 0; i < 4; ++i) Sprite(item, i)->transform().SetLocalScale({1, 1, 3});
    item->scale = 0.5f;
    item->endScale = 1;
    item->duration = 0.5f;
    item->delayDuration = 0.2f;
    item->SetSkin(true);
    // 0.15 s is still inside the 0.2 s delay.
    Step(kFrame, 3);
    EXPECT_EQ(Sprite(item, 0)->transform().localScale().x, 1) << "not yet started";
    // 0.8 s in total, past the 0.7 s that delay and duration add up to.
    Step(kFrame, 13);
    // Each child ends a quarter of endScale larger than the one before it. Child 3 reaches 1.75
    // times endScale: 1.75 here, and 0.875 below where endScale is 0.5.
    const float expected[] = {1, 1.25f, 1.5f, 1.75f};
    for (int i = 0; i < 4; ++i) {
        const Engine::Vector3 scale = Sprite(item, i)->transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, expected[i]);
        EXPECT_FLOAT_EQ(scale.y, expected[i]);
        EXPECT_EQ(scale.z, 3) << "depth kept";
    }
    EXPECT_TRUE(Shown(item));

    item->endScale = 0.5f;
    item->SetSkin(false);
    Step(kFrame, 20);
    EXPECT_FLOAT_EQ(Sprite(item, 3)->transform().localScale().x, 0.875f);
    EXPECT_FALSE(Shown(item));
}

TEST_F(BuildingSkinComponentsTest, AFadeHidesItsObjectWhenItsSpritesAreGoneAndWithoutSpritesChangesNothing) {
    auto* fade = Make<BuildingSkinFadeComponent>(2);
    // The fade works on the list it is given, so the child objects that hold the sprites are
    // entered by hand.
    for (int i = 0; i < 2; ++i) fade->renderers.emplace_back(&Sprite(fade, i)->gameObject());
    fade->SetSkin(false);
    // 0.25 s lands in the middle of the fade: the alpha has dropped but the object is still shown.
    // The 7 frames after it bring the total to 0.6 s, when the fade has ended and the object is
    // hidden.
    Step(kFrame, 5);
    EXPECT_TRUE(Shown(fade));
    EXPECT_LT(Sprite(fade, 0)->color().a, 1);
    Step(kFrame, 7);
    EXPECT_EQ(Sprite(fade, 1)->color(), (Color{1, 1, 1, 0}));
    EXPECT_FALSE(Shown(fade));
    // Switching on shows the object at once but does not restore the alpha, so the sprites stay
    // transparent from the fade before.
    fade->SetSkin(true);
    EXPECT_TRUE(Shown(fade));
    EXPECT_EQ(Sprite(fade, 0)->color().a, 0) << "colours are left alone";

    // Hiding hangs on the end of the tween. With an empty renderer list SetSkin(false) leaves the
    // object shown however long one waits, and only the forced switch hides it.
    auto* empty = Make<BuildingSkinFadeComponent>();
    empty->SetSkin(false);
    Step(kFrame, 20);
    EXPECT_TRUE(Shown(empty)) << "no tween, so nothing hides it";
    empty->ForceSetSkin(false);
    EXPECT_FALSE(Shown(empty));
}

TEST_F(BuildingSkinComponentsTest, AGroupStaysShownWhileItsMembersRunTheirOwnTransitions) {
    auto* group = Make<BuildingSkinWithChildsComponent>();
    auto* member = Make<BuildingSkinHideChildItem>(1);
    member->dependentWithState = true;
    auto* plain = Make<BuildingSkinComponent>();
    // The null entry in the middle must be stepped over, and the plain member behind it must still
    // be reached.
    group->buildingSkinChildItems = {member, nullptr, plain};
    group->SetSkin(false);
    EXPECT_TRUE(Shown(group));
    EXPECT_FALSE(Shown(plain)) << "the plain member switched at once";
    EXPECT_TRUE(Shown(member)) << "fading";
    // 2.25 s covers the member's 1 s delay and its fade. The group stays shown because hiding it
    // would hide its members before they had finished.
    Step(kFrame, 45);
    EXPECT_FALSE(Shown(member));
    EXPECT_TRUE(Shown(group));

    // Without its transition the group follows the value and leaves its members alone.
    group->ForceSetSkin(false);
    EXPECT_FALSE(Shown(group));
    // Set against the group's last value on purpose: were the forced switch to reach the members,
    // the test could not tell from a member that already matched.
    plain->gameObject().SetActive(true);
    group->ForceSetSkin(true);
    EXPECT_TRUE(Shown(group));
    EXPECT_TRUE(Shown(plain));
}

TEST_F(BuildingSkinComponentsTest, TheSurroundingsTakeTheirColourAndTheMeshItsMaterialOnlyWhenSwitchedOn) {
    auto* surroundings = Make<BuildingLocationComponent>(1);
    surroundings->renderers = {Sprite(surroundings, 0), nullptr};
    surroundings->ForceSetSkin(true);
    EXPECT_EQ(Sprite(surroundings, 0)->color(), surroundings->fromColor);
    surroundings->SetSkin(false);
    EXPECT_FALSE(Shown(surroundings));
    EXPECT_EQ(Sprite(surroundings, 0)->color(), surroundings->fromColor);
    // 2.2 s pass while the object is hidden, and the colour still arrives at white, so the tween
    // does not need an active object.
    Step(kFrame, 44);
    EXPECT_EQ(Sprite(surroundings, 0)->color(), Color::white()) << "tweened to toColor after its delay";

    auto* mesh = Make<BuildingSkinMeshMaterialComponent>();
    auto* renderer = GameObject::Create("Mesh")->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetMaterial("Plain");
    mesh->targetSkinnedMeshRenderer = renderer;
    mesh->material = "Festive";
    // Switching off hides the object and leaves the renderer's material as it was; no earlier
    // material is put back.
    mesh->SetSkin(false);
    EXPECT_EQ(renderer->material(), "Plain");
    EXPECT_FALSE(Shown(mesh));
    mesh->ForceSetSkin(true);
    EXPECT_EQ(renderer->material(), "Festive");
    EXPECT_FALSE(Shown(mesh)) << "the forced switch leaves the object alone";
    mesh->SetSkin(true);
    EXPECT_TRUE(Shown(mesh));
}

TEST_F(BuildingSkinComponentsTest, TheStateHolderShowsTheObjectOfTheStateAndSkipsAMissingOne) {
    auto* holder = Make<BuildingSkinGameObject>(3);
    GameObject& building = holder->transform().GetChild(0)->gameObject();
    GameObject& built = holder->transform().GetChild(2)->gameObject();
    // Only the building and built states get an object. WaitingForButton has none assigned, so in
    // that state both of these are hidden, and Default shows the same object as Built.
    holder->goBuildingState = &building;
    holder->goBuildState = &built;
    using State = Building::State;
    const struct {
        State state;
        bool building;
        bool built;
    } cases[] = {{State::Building, true, false},
                 {State::WaitingForButton, false, false},
                 {State::Built, false, true},
                 {State::Default, false, true}};
    for (const auto& c : cases) {
        holder->UpdateByState(c.state);
        EXPECT_EQ(building.activeSelf(), c.building);
        EXPECT_EQ(built.activeSelf(), c.built);
    }
    EXPECT_TRUE(holder->transform().GetChild(1)->gameObject().activeSelf()) << "not its to switch";
}

TEST_F(BuildingSkinComponentsTest, DependencyObjectsAreHiddenWhileTheSkinIsShown) {
    GameObject* hut = GameObject::Create("Hut");
    GameObject* skin = GameObject::Create("Skin");
    // Inactive while the component is added and its list filled, so that the first activation
    // already finds the list complete.
    skin->SetActive(false);
    auto* dependency = skin->AddComponent<BuildingSkinDependencyObjects>();
    dependency->_GOList = {hut, nullptr};
    skin->SetActive(true);
    EXPECT_FALSE(hut->activeSelf());
    // Hiding the skin brings the hut back at once, with no frame stepped in between.
    skin->SetActive(false);
    EXPECT_TRUE(hut->activeSelf());
}

TEST_F(BuildingSkinComponentsTest, TransitionsPlayTheirParticlesAndLeaveSoundToAMissingAudioManager) {
    auto* particles = Make<BuildingParticlesTransition>();
    // Played once with no particle system assigned, which must pass quietly, and again after one
    // is set.
    particles->PlayAnimation();
    particles->targetParticleSystem = particles->gameObject().AddComponent<Engine::ParticleSystem>();
    particles->PlayAnimation();
    EXPECT_TRUE(particles->targetParticleSystem->isPlaying());
    auto* sound = Make<BuildingAudioTransition>();
    sound->PlayAnimation();  // no audio manager yet: nothing
}

}  // namespace
