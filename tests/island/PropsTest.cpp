/*
 * Checks the kraken's animation states and sounds, the objects that appear along with an
 * animation, the icons of a bubble and the coins of an animal area. The kraken is tested on the
 * island with its shipped skeletons, for real clip lengths and sounds, and on hand-made ones with
 * few animations. A call such as Dream or Appear starts a one-shot whose follow-up loop normally
 * comes once time has been stepped, so the tests compare what plays before and after. The
 * activator and bubble tests build small object trees and read which children are active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "island/AnimalArea.h"
#include "island/AnimationObjectsActivator.h"
#include "island/KrakenAnimationController.h"
#include "island/UIIconsBubble.h"
#include "support/EngineTest.h"
#include "support/IslandFixture.h"

namespace {

using Kraken = KrakenAnimationController;

// Puts name and loop flag of track 0 into one string, such as "Kraken_Idle_01 loop", so that one
// comparison covers both. The const_cast is there because animationState() is called on a
// non-const skeleton, while the callers hold const references.
std::string Playing(const Engine::SkeletonAnimation& skeleton) {
    const auto entry = const_cast<Engine::SkeletonAnimation&>(skeleton).animationState().GetCurrent(0);
    return entry ? entry->animationName() + (entry->loop() ? " loop" : " once") : "none";
}

// --- the kraken ---

// The island with its shipped kraken (two skeletons with sound players and the sleep marker) and icons.
class PropsIslandTest : public IslandFixture {
protected:
    // Finds the object by name in the running scene, so ReachIsland has to come first.
    Kraken& ShippedKraken() {
        Engine::GameObject* object = Engine::GameObject::Find("L2_Kraken");
        EXPECT_NE(object, nullptr);
        return *object->GetComponentInChildren<Kraken>(true);
    }
    // The answer "none" covers both a skeleton without a sound player and a player without a clip.
    static std::string Clip(const Engine::SkeletonAnimation& skeleton) {
        const auto* source = skeleton.GetComponent<Engine::AudioSource>();
        return source && source->clip() ? source->clip()->name() + (source->loop() ? " loop" : "") : "none";
    }
    // The list of played sounds keeps growing, so a caller notes its size before the action and
    // passes it as seen. Sounds not played as one-shots are left out, which keeps the looping
    // sleep and idle clips from mixing in.
    static std::vector<std::string> OneShotsSince(std::size_t seen) {
        std::vector<std::string> names;
        for (std::size_t i = seen; i < Engine::AudioSource::played().size(); ++i)
            if (Engine::AudioSource::played()[i].oneShot)
                names.push_back(Engine::AudioSource::played()[i].clip);
        return names;
    }
};

TEST_F(PropsIslandTest, ADreamReturnsToTheSleepingLoopAndAnAppearTurnsIdleEvenWhenItDivesAtOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    Kraken& kraken = ShippedKraken();
    ASSERT_EQ(kraken.krakenAnims.size(), 2u);
    for (const auto& skeleton : kraken.krakenAnims) ASSERT_TRUE(skeleton && skeleton->valid());

    std::size_t seen = Engine::AudioSource::played().size();
    kraken.Dream();
    for (const auto& skeleton : kraken.krakenAnims)
        EXPECT_EQ(Playing(*skeleton), "Kraken_Wrapped_dream_01 once");
    // Each of the two skeletons has its own sound player, so every one-shot is listed twice.
    EXPECT_EQ(OneShotsSince(seen), (std::vector<std::string>{"kraken_wrappeddream", "kraken_wrappeddream"}));
    TestSupport::Step(0.1f, 35);
    EXPECT_EQ(Playing(*kraken.krakenAnims[0]), "Kraken_Wrapped_dream_01 once") << "3.5 s of the 3.6 s dream";
    TestSupport::Step(0.1f, 2);
    for (const auto& skeleton : kraken.krakenAnims) {
        EXPECT_EQ(Playing(*skeleton), "Kraken_Sleeping_01 loop");
        EXPECT_EQ(Clip(*skeleton), "kraken_sleep loop");
    }
    EXPECT_TRUE(kraken.zzz->activeSelf());

    seen = Engine::AudioSource::played().size();
    kraken.Appear();
    // No time passes between the two calls, so both one-shots are listed in call order, and the
    // dive has already replaced the emerging animation when it is checked below.
    kraken.Dives();
    EXPECT_FALSE(kraken.zzz->activeSelf());
    EXPECT_EQ(OneShotsSince(seen),
              (std::vector<std::string>{"kraken_appear", "kraken_appear", "kraken_hide", "kraken_hide"}));
    EXPECT_EQ(Playing(*kraken.krakenAnims[1]), "Kraken_Dives_01 once");
    // The wait begun by Appear is still running under the dive. When it ends it turns both
    // skeletons to idle, whatever they are playing by then.
    TestSupport::Step(0.1f, 25);
    for (const auto& skeleton : kraken.krakenAnims) {
        EXPECT_EQ(Playing(*skeleton), "Kraken_Idle_01 loop") << "2.4 s after it emerged";
        EXPECT_EQ(Clip(*skeleton), "kraken_idle loop");
    }
}

class KrakenTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto data = std::make_shared<Engine::SkeletonData>();
        data->name = "NoDream";
        // The set has no dream animation, which the one-shot test needs. The length of 1 for
        // appear is why 1.1 s are enough for the follow-up in the last kraken test.
        data->animations = {{Kraken::appear, 1, {}}, {Kraken::idle, 1, {}}, {Kraken::sleeping, 1, {}}};
        Engine::SkeletonData::Register(data);
    }
    // krakenAnims ends up with one entry more than asked for: index 0 is empty and the first real
    // body sits at index 1. The data must be registered before this, as the skeletons ask for it
    // by name.
    Kraken& Make(int skeletons) {
        Engine::GameObject* object = Engine::GameObject::Create("L2_Kraken");
        marker = Engine::GameObject::Create("Zzz", &object->transform());
        auto* kraken = object->AddComponent<Kraken>();
        kraken->zzz = marker;
        kraken->krakenAnims.emplace_back();  // an absent entry is skipped
        for (int i = 0; i < skeletons; ++i) {
            auto* skeleton = Engine::GameObject::Create("Body", &object->transform())
                                 ->AddComponent<Engine::SkeletonAnimation>();
            skeleton->SetSkeletonData("NoDream");
            kraken->krakenAnims.emplace_back(skeleton);
        }
        return *kraken;
    }
    Engine::GameObject* marker = nullptr;
};

TEST_F(KrakenTest, WithoutSkeletonsOnlyTheMarkerChanges) {
    Kraken& kraken = Make(0);
    kraken.Sleep();
    EXPECT_TRUE(marker->activeSelf());
    kraken.Appear();
    EXPECT_FALSE(marker->activeSelf());
    kraken.Sleep();
    // Had Appear left a wait behind, idle would have come within these five seconds and hidden the
    // marker again.
    TestSupport::Step(0.5f, 10);
    EXPECT_TRUE(marker->activeSelf()) << "no follow-up without skeletons";
    // Here even the absent entry is gone, and so is the marker. The only demand is that the call
    // gets through without an error in the log.
    kraken.krakenAnims.clear();
    kraken.zzz.Reset();
    kraken.Appear();  // neither skeletons nor a marker
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(KrakenTest, AOneShotTheFirstSkeletonLacksGoesOnAtOnceLogged) {
    // The first entry is absent, so the first skeleton of the list has no data at all.
    Kraken& kraken = Make(1);
    // The length of the wait comes from the first entry. With none to be had there is no wait, so
    // the sleeping loop and the marker are there without a single step.
    kraken.Dream();
    EXPECT_TRUE(log->Contains(
        "Kraken: the first skeleton has no animation Kraken_Wrapped_dream_01; it goes on at once"));
    EXPECT_EQ(Playing(*kraken.krakenAnims[1]), "Kraken_Sleeping_01 loop");
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(KrakenTest, ANewStateDoesNotCancelTheRunningWait) {
    Kraken& kraken = Make(2);
    // Drops the empty entry, so the first one now has an appear animation of one second and Appear
    // really has something to wait for.
    kraken.krakenAnims.erase(kraken.krakenAnims.begin());  // the first skeleton holds the data
    kraken.Appear();
    kraken.Sleep();
    EXPECT_EQ(Playing(*kraken.krakenAnims[0]), "Kraken_Sleeping_01 loop");
    // Sleep took effect at once, but the wait from Appear goes on. At 1.1 s it has ended, turned
    // the sleeper to idle and hidden the marker that Sleep had shown.
    TestSupport::Step(0.1f, 11);
    EXPECT_EQ(Playing(*kraken.krakenAnims[0]), "Kraken_Idle_01 loop") << "the emerging time is over";
    EXPECT_FALSE(marker->activeSelf());
}

// --- the object activator ---

class ActivatorTest : public TestSupport::EngineTest {
protected:
    // Two objects share the name forge, and a further forge entry has no object and must be passed
    // over. The step lets the component's start-up run after its fields are filled in, which with
    // OnlyOneObjActive set hides all three objects.
    AnimationObjectsActivator& Make(bool onlyOne) {
        Engine::GameObject* object = Engine::GameObject::Create("Smith");
        for (const char* name : {"Hammer", "Sparks", "Tongs"})
            objects.push_back(Engine::GameObject::Create(name, &object->transform()));
        auto* activator = object->AddComponent<AnimationObjectsActivator>();
        activator->OnlyOneObjActive = onlyOne;
        activator->animObjects = {{"forge", "", objects[0]},
                                  {"forge", "", objects[1]},
                                  {"grab", "", objects[2]},
                                  {"forge", "", nullptr}};
        TestSupport::Step();
        return *activator;
    }
    // Reads each object's own flag in creation order: Hammer, Sparks, Tongs.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const Engine::GameObject* object : objects) shown.push_back(object->activeSelf());
        return shown;
    }
    std::vector<Engine::GameObject*> objects;
};

TEST_F(ActivatorTest, WithOnlyOneTheMatchingObjectsAloneAreShown) {
    AnimationObjectsActivator& activator = Make(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "all hidden at the start";
    // Only one name is active at a time, not only one object: both forge entries show together,
    // and grab then hides them both.
    activator.SetActiveGameObject("forge", true);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    activator.SetActiveGameObject("grab", true);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    // A name that matches nothing still hides what was shown before.
    activator.SetActiveGameObject("Forge", true);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "names match exactly";
}

TEST_F(ActivatorTest, WithoutOnlyOneOnlyTheMatchingObjectsChangeAndAnEndHidesByObjectName) {
    AnimationObjectsActivator& activator = Make(false);
    activator.SetActiveGameObject("grab", true);
    activator.SetActiveGameObject("forge", true);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    activator.SetActiveGameObject("forge", false);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));

    activator.SetActiveGameObject("forge", true);
    // The end of an animation is matched against object names, not entry names, so forge hides
    // nothing although several entries carry it.
    activator.DeactivateObjectByEndOfAnimation("forge");
    activator.DeactivateObjectByEndOfAnimation("");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true})) << "an animation name is no object name";
    // Hammer shares the entry name forge with Sparks but stays visible.
    activator.DeactivateObjectByEndOfAnimation("Sparks");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
}

// --- icons and animal areas ---

TEST(UIIconsBubbleTest, AKeySplitsAtSeparatorsAndDropsEmptyPieces) {
    EXPECT_EQ(UIIconsBubble::IconNames("Hammer, Fish!"), (std::vector<std::string>{"Hammer", "Fish"}));
    // The leading blank, the double blank and the closing comma would each give an empty piece, so
    // six letters have to remain and nothing else.
    EXPECT_EQ(UIIconsBubble::IconNames(" a.b?c;d:e  f,"),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_TRUE(UIIconsBubble::IconNames(",.! ").empty());
}

TEST_F(PropsIslandTest, TheIconsOfABubblesKeyFillItsSlotsInOrderAndTheOthersAreHidden) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    Engine::GameObject* object = Engine::GameObject::Create("Bubble");
    auto* bubble = object->AddComponent<UIIconsBubble>();
    for (int i = 0; i < 4; ++i)
        bubble->icons.emplace_back(
            Engine::GameObject::Create("Icon" + std::to_string(i), &object->transform())
                ->AddComponent<Engine::UI::Image>());
    // A hidden slot reads as "-" whatever sprite it may still hold.
    const auto shown = [&] {
        std::vector<std::string> sprites;
        for (const auto& icon : bubble->icons)
            sprites.push_back(icon->gameObject().activeSelf() ? icon->sprite() : "-");
        return sprites;
    };
    bubble->SetIcons("Hammer, Fish!");
    EXPECT_EQ(shown(), (std::vector<std::string>{"UI/BubbleIcons/Hammer", "UI/BubbleIcons/Fish", "-", "-"}));
    // Five names meet four slots. Anchor has no picture, so slot 1, which showed Fish a moment
    // ago, must be hidden again, Heart keeps slot 2 instead of moving up, and Hammer falls off the
    // end.
    bubble->SetIcons("Coin Anchor Heart Fish Hammer");
    EXPECT_EQ(shown(), (std::vector<std::string>{"UI/BubbleIcons/Coin", "-", "UI/BubbleIcons/Heart",
                                                 "UI/BubbleIcons/Fish"}))
        << "a name without a picture leaves its slot hidden; pieces beyond the slots are ignored";
    bubble->Hide();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(object->transform().position(), (Engine::Vector3{-1000, -1000, 0}));
}

TEST(AnimalAreaTest, CoinsAreTakenOnlyWhenThereAreEnough) {
    AnimalAreaController areas;
    areas.animalAreas["farm"] = {"farm", 30, 1, 5, {}};
    AnimalAreaData* farm = nullptr;
    // A failed lookup reports false and leaves the caller's pointer null.
    EXPECT_FALSE(areas.TryGetData("mill", farm));
    EXPECT_EQ(farm, nullptr);
    ASSERT_TRUE(areas.TryGetData("farm", farm));
    // The area holds 30 coins. Asking for 31 is refused and takes nothing, not even a part, while
    // exactly 30 is allowed and leaves 0.
    EXPECT_FALSE(farm->TrySubstractCoins(31));
    EXPECT_EQ(farm->currentCoins, 30);
    EXPECT_TRUE(farm->TrySubstractCoins(30));
    // Looks the area up again to show that farm points at the stored data and not at a copy.
    EXPECT_EQ(areas.GetData("farm")->currentCoins, 0);
}

}  // namespace
