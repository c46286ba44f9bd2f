/*
 * Checks how island characters are placed, moved, removed, saved and restored, along with the
 * animator wrapper and the state behaviours that tell it an animation is over. Most tests place a
 * character through Model(), which enters it under its name and, for ordinary characters, writes a
 * record into the CharacterData block; they then compare the live object, the registry and the
 * record. Time advances by explicit steps, so whether a check stands before or after a step
 * matters: registry and record change at once, while objects and callbacks follow in later frames.
 * The last tests work on the block itself, its text form, its lookup by name and its reading of
 * malformed entries.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "StartedIslandFixture.h"
#include "core/player_data/SaveUserData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "island/AnimationObjectsActivator.h"
#include "island/BaseCharacter.h"
#include "island/CharacterAnimatorController.h"
#include "island/CharacterData.h"
#include "island/CharacterStateBehaviours.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "support/FixtureCharacters.h"
#include "support/WaypointGraphs.h"

namespace {

using Record = CharacterData::SCharacter;

// A template whose object has no BaseCharacter.
constexpr const char* kNoCharacter = R"({"name": "Rock", "components": [{"$type": "MovementController"}]})";

// The island root over no buildings, started, with the fixture templates served (none for "Ghost"; "Rock"
// makes no character).
class CharacterRegistryTest : public StartedIslandFixture {
protected:
    // Hands out the block inside the live local save, so assigning to the result replaces the
    // records the island works with.
    CharacterData& Block() { return core->StorageController()->LocalSaves()->Block<CharacterData>(); }
    const std::vector<Record>& Saved() { return Block().Characters(); }
    // Returns the first record of that name, or null. The pointer leads into the block's vector,
    // so fetch it again after a placement, a removal or a replaced block.
    const Record* SavedRecord(const std::string& name) {
        for (const Record& record : Saved())
            if (record.CharacterName == name) return &record;
        return nullptr;
    }
    // Places through the model and then looks the name up, so the result is null when the
    // placement failed. A name already registered gives back the same character, moved.
    Engine::Ref<BaseCharacter> Place(const std::string& name, Engine::Vector3 position = {}, bool idle = true,
                                     const std::string& animation = "idle") {
        Model().CreateCharacterInScene(name, position, {0, 90, 0}, idle, animation);
        return Model().GetCharacterByName(name);
    }
    // Goes through the wrapper to the engine's animator without null checks, so the character
    // needs both parts.
    static Engine::Animator& AnimatorOf(const BaseCharacter& character) {
        return *character.AnimController->Animator();
    }
    // Counts objects in the scene rather than registry entries, so a duplicate the registry has
    // lost track of still shows up.
    static std::size_t LiveObjects(const std::string& name) {
        std::size_t count = 0;
        for (const BaseCharacter* character : Engine::FindObjectsOfType<BaseCharacter>(true))
            count += character->gameObject().name() == name;
        return count;
    }

    // As a member it is built before SetUp runs and destroyed after TearDown, so the templates are
    // served for the whole of a test.
    TestSupport::ServedCharacters served{{{"Rock", kNoCharacter}, {"Ghost", ""}}, true};
};

// --- the animator wrapper and the state behaviours ---

TEST_F(CharacterRegistryTest, ABoolAnimationClearsTheOtherBoolsAndIsHeldForItsTime) {
    const auto wolf = Place("Wolf");
    CharacterAnimatorController& anim = *wolf->AnimController;
    TestSupport::Step();
    // Set by hand so that there is another bool for the walk to clear.
    AnimatorOf(*wolf).SetBool("idle", true);
    anim.PlayAnimation("walk", 2, 0, true);
    EXPECT_FALSE(AnimatorOf(*wolf).GetBool("idle"));
    EXPECT_TRUE(AnimatorOf(*wolf).GetBool("walk"));
    EXPECT_TRUE(anim.isWaitEndAnimation);
    EXPECT_EQ(anim.currentAnimation, "walk");
    // 19 steps of 0.1 s make 1.9 s, just short of the 2 s hold; the two steps further down make
    // 2.1 s. Neither check lands on 2 s itself, where rounding would decide the result.
    TestSupport::Step(0.1f, 19);
    EXPECT_TRUE(AnimatorOf(*wolf).GetBool("walk"));
    TestSupport::Step(0.1f, 2);
    EXPECT_FALSE(AnimatorOf(*wolf).GetBool("walk")) << "2 s later the bool is cleared";
    EXPECT_FALSE(anim.isSetAnimationEnd) << "only a behaviour or an animation event ends it";
    // Takes the animation event's way in: the method is found by its name and is given the
    // animation that ended.
    wolf->gameObject().SendMessage("AnimationEnd", std::string("walk"));
    EXPECT_TRUE(anim.isSetAnimationEnd);
    EXPECT_FALSE(anim.isWaitEndAnimation);
}

TEST_F(CharacterRegistryTest,
       ATriggerIsEndedByTheStatesCallEventWhichClearsTheHeldAnimationExceptOnFourNames) {
    // Wolf stands for the ordinary names and Inga for the exceptions, whose held animation
    // outlives the end event.
    for (const char* name : {"Wolf", "Inga"}) {
        SCOPED_TRACE(name);
        const auto character = Place(name);
        CharacterAnimatorController& anim = *character->AnimController;
        TestSupport::Step();
        // Raised beforehand, so that a trigger clearing the bools, as a bool animation does, would
        // be noticed.
        AnimatorOf(*character).SetBool("walk", true);
        // Written by hand because the wrapper is called directly here. The end event later empties
        // this field for Wolf and leaves it for Inga.
        character->currentAnim = "wave";
        anim.PlayAnimation("wave", 0, 1, false);
        EXPECT_TRUE(AnimatorOf(*character).GetBool("walk")) << "a trigger touches no bool";
        EXPECT_TRUE(anim.isWaitEndAnimation);
        EXPECT_FALSE(anim.isSetAnimationEnd);
        // The end comes from the state itself, not from a hold time, so the test polls for it,
        // with 200 steps as the limit.
        ASSERT_TRUE(TestSupport::StepUntil([&] { return anim.isSetAnimationEnd; }, 200));
        EXPECT_EQ(character->currentAnim, std::string(name) == "Inga" ? "wave" : "");
    }
}

TEST_F(CharacterRegistryTest, UnknownAndEmptyNamesAndAnAnimatorNotSetUp) {
    const auto wolf = Place("Wolf");
    CharacterAnimatorController& anim = *wolf->AnimController;
    // Both flags are set to the opposite of an ended animation. The empty name must leave them so,
    // while the unknown name must turn the first one to true.
    anim.isSetAnimationEnd = false;
    anim.isWaitEndAnimation = true;
    anim.PlayAnimation("", 1, 0, false);
    EXPECT_FALSE(anim.isSetAnimationEnd) << "an empty name changes nothing";
    EXPECT_TRUE(anim.isWaitEndAnimation);
    anim.PlayAnimation("dance", 1, 0, false);
    EXPECT_TRUE(anim.isSetAnimationEnd) << "an unknown name ends at once";

    anim.AnimatorActivate(false);
    EXPECT_FALSE(AnimatorOf(*wolf).enabled());
    // The unknown name above left this flag true. Without the reset the next check would pass even
    // if the call did nothing.
    anim.isSetAnimationEnd = false;
    anim.PlayAnimation("walk", 1, 0, false);
    EXPECT_TRUE(anim.isSetAnimationEnd) << "an animator switched off ends it at once";
    EXPECT_FALSE(anim.isWaitEndAnimation);
    EXPECT_FALSE(AnimatorOf(*wolf).GetBool("walk"));

    // Switching the animator on counts an awaited animation as ended.
    anim.isSetAnimationEnd = false;
    anim.isWaitEndAnimation = true;
    // Nothing is played here: the flags alone describe an awaited animation, and switching on must
    // release whoever waits for it.
    anim.AnimatorActivate(true);
    EXPECT_TRUE(anim.isSetAnimationEnd);
}

TEST_F(CharacterRegistryTest, TheWalkingSpeedGoesIntoForwardDamped) {
    const auto wolf = Place("Wolf");
    wolf->MovementController->SetCurrentSpeed(2);
    // One short step shows the damping: the value has left 0 but is not yet halfway to 2. The 50
    // steps after it, one second in all, bring it within 0.05 of the target.
    TestSupport::Step(0.02f);
    const float first = AnimatorOf(*wolf).GetFloat("forward");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 1);
    TestSupport::Step(0.02f, 50);
    EXPECT_NEAR(AnimatorOf(*wolf).GetFloat("forward"), 2, 0.05f);

    // Another controller, "forward" at another place: it is looked up again.
    AnimatorOf(*wolf).SetRuntimeAnimatorController(Engine::AnimatorController::Parse(R"({"parameters": [
        {"name": "speed", "type": "Float"}, {"name": "forward", "type": "Float"}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})"));
    TestSupport::Step(0.02f, 50);
    EXPECT_NEAR(AnimatorOf(*wolf).GetFloat("forward"), 2, 0.05f);
    // The new controller lists "speed" ahead of "forward". A value written to a remembered
    // position could land in the wrong parameter, so this one has to stay 0.
    EXPECT_EQ(AnimatorOf(*wolf).GetFloat("speed"), 0);
}

TEST_F(CharacterRegistryTest, EnterAndUpdateBehavioursEndTheirAnimationAndSetTheirParameters) {
    // Rest is the hub: bool "a" leads to A and "b" to B, and each state falls back to Rest when
    // its bool is cleared. There is no direct way from A to B. A reports its end on entering, B
    // while it is being updated.
    const auto controller = Engine::AnimatorController::Parse(R"({"parameters": [
        {"name": "a", "type": "Bool"}, {"name": "b", "type": "Bool"}, {"name": "flag", "type": "Bool"},
        {"name": "t", "type": "Trigger"}],
      "layers": [{"states": [
        {"name": "Rest", "loop": true, "transitions": [{"to": "A", "conditions": [{"parameter": "a"}]},
                                                       {"to": "B", "conditions": [{"parameter": "b"}]}]},
        {"name": "A", "loop": true, "transitions": [{"to": "Rest", "conditions": [{"parameter": "a", "mode": "IfNot"}]}],
         "behaviours": [{"$type": "CallEventOnEnter", "AnimationName": "a"},
                        {"$type": "SetBool", "name": "flag", "value": true},
                        {"$type": "ResetTrigger", "resetTriggers": ["t"]}]},
        {"name": "B", "loop": true, "transitions": [{"to": "Rest", "conditions": [{"parameter": "b", "mode": "IfNot"}]}],
         "behaviours": [{"$type": "CallEventOnUpdate", "AnimationName": "b"}]}]}]})");
    ASSERT_NE(controller, nullptr);
    // Built by hand with an animator and the wrapper but no BaseCharacter, so the behaviours are
    // tested without the rest of a character.
    Engine::GameObject* object = Engine::GameObject::Create("Mole");
    object->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    auto* anim = object->AddComponent<CharacterAnimatorController>();
    Engine::Animator& animator = *anim->Animator();
    TestSupport::Step();

    // The 10 s hold far outlasts the few frames stepped here, so the end seen below comes from the
    // behaviour and not from the time running out.
    anim->PlayAnimation("a", 10, 0, false);
    // No transition uses "t", so nothing but the ResetTrigger behaviour of A would clear it.
    animator.SetTrigger("t");
    TestSupport::Step();
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "A");
    EXPECT_TRUE(anim->isSetAnimationEnd);
    EXPECT_TRUE(animator.GetBool("flag"));
    EXPECT_FALSE(animator.GetBool("t")) << "reset on entering";

    // Playing "b" also clears "a", and that is what lets the animator leave A. The way to B then
    // takes two transitions, one per step.
    anim->PlayAnimation("b", 10, 0, false);
    EXPECT_FALSE(anim->isSetAnimationEnd);
    TestSupport::Step();  // leaves A for Rest
    TestSupport::Step();  // enters B
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "B");
    // One more step, since the behaviour of B acts on an update of the state and not on the
    // entering itself.
    TestSupport::Step();
    EXPECT_TRUE(anim->isSetAnimationEnd);
}

TEST_F(CharacterRegistryTest,
       ACallEventOnAnObjectWithoutTheCharactersPartsIsLoggedOnceAndStillHidesItsObject) {
    // The bool "go" switches between the two states, so each change followed by one step enters or
    // leaves Splash.
    const auto controller =
        Engine::AnimatorController::Parse(R"({"parameters": [{"name": "go", "type": "Bool"}],
      "layers": [{"states": [
        {"name": "Rest", "loop": true, "transitions": [{"to": "Splash", "conditions": [{"parameter": "go"}]}]},
        {"name": "Splash", "loop": true,
         "transitions": [{"to": "Rest", "conditions": [{"parameter": "go", "mode": "IfNot"}]}],
         "behaviours": [{"$type": "CallEvent", "AnimationName": "splash"}]}]}]})");
    // The prop has an animator and an activator but neither a BaseCharacter nor the wrapper, so
    // the end event finds no controller to report to.
    Engine::GameObject* object = Engine::GameObject::Create("Prop");
    Engine::GameObject* splash = Engine::GameObject::Create("splash", &object->transform());
    auto* activator = object->AddComponent<AnimationObjectsActivator>();
    // Ties the name "splash", which the state's CallEvent carries, to the child object that is
    // shown and hidden.
    activator->animObjects = {{"splash", "", splash}};
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // The second round proves two things at once: the error is not logged again, and the hiding
    // does not depend on its being logged.
    for (int round = 0; round < 2; ++round) {
        animator->SetBool("go", true);
        TestSupport::Step();
        EXPECT_TRUE(splash->activeSelf()) << "shown while the state plays";
        animator->SetBool("go", false);
        TestSupport::Step();
        EXPECT_FALSE(splash->activeSelf()) << "hidden when it ends";
    }
    long errors = 0;
    // Adds 1 for each line equal to the whole message. A plain search of the log could not tell
    // one report from two.
    for (const auto& line : log->Messages())
        errors += line == "CallEvent splash on Prop: the object has no CharacterAnimatorController";
    EXPECT_EQ(errors, 1);
}

// --- skins ---

TEST_F(CharacterRegistryTest, SkinsFollowTheRecordOrDefaultAndIgnoreUnknownOrEmptyNames) {
    // The record is in place before the load, so the skin arrives with the restored character and
    // not by a later SetSkin. Starting from "winter" also matters below: falling back to "default"
    // would otherwise look the same as keeping the current skin.
    Block() = CharacterData({{"Wolf", "Wolf", true, {}, {}, "idle", "winter"}});
    Model().LoadSavedCharacters();
    const auto wolf = Model().GetCharacterByName("Wolf");
    ASSERT_NE(wolf, nullptr);
    // Reads the skin's child object and not the manager's field, so the checks cover what is
    // really shown. The path has to exist, since the result of Find is used unchecked.
    const auto shown = [&wolf](const char* path) {
        return wolf->Transform().Find(path)->gameObject().activeSelf();
    };
    EXPECT_EQ(wolf->skinManager.currentSkin, "winter") << "the record's skin";
    EXPECT_TRUE(shown("Winter"));
    EXPECT_FALSE(shown("Default"));
    wolf->SetSkin("summer");
    EXPECT_EQ(wolf->skinManager.currentSkin, "winter") << "an unknown skin keeps the current one";
    EXPECT_TRUE(shown("Winter"));
    wolf->SetSkin("");
    EXPECT_TRUE(shown("Winter"));

    const auto bear = Place("Bear");
    EXPECT_EQ(bear->skinManager.currentSkin, "default") << "a record without a skin";
    EXPECT_TRUE(bear->Transform().Find("Default")->gameObject().activeSelf());
    // Although the bear wears "default", its record keeps an empty skin; the fallback is applied
    // to the character and not written back.
    EXPECT_EQ(SavedRecord("Bear")->skin, "") << "the system never writes the skin";
}

// --- the registry ---

TEST_F(CharacterRegistryTest, ANamePlacedTwiceMovesTheOneCharacterAndRefreshesItsRecord) {
    const auto wolf = Place("Wolf", {1, 0, 1});
    ASSERT_NE(wolf, nullptr);
    MainCharacterAI& ai = *wolf->CharacterAI;
    EXPECT_TRUE(ai.IsEnabled);
    EXPECT_TRUE(ai.AiIsRunning);
    EXPECT_EQ(wolf->currentAnim, "idle");
    int walksEnded = 0;
    // A walk under way is imitated by setting the fields directly, which needs no waypoint graph.
    // Its target (9, 0, 9) differs from both placements, so being dragged there would show.
    wolf->MovementController->Path = {{9, 0, 9}};
    wolf->MovementController->IsMoving = true;
    wolf->MovementController->OnMovementComplete = [&walksEnded] { ++walksEnded; };
    // Cleared so that the last check on it shows that a placement without idling does not start
    // the AI again.
    ai.AiIsRunning = false;

    // Position, idling and animation all differ from the first placement, so each of them can be
    // seen to reach both the character and its record.
    Place("Wolf", {5, 0, 6}, false, "walk");
    EXPECT_EQ(Model().GetCharacterByName("Wolf"), wolf.Get());
    EXPECT_EQ(LiveObjects("Wolf"), 1u);
    EXPECT_EQ(wolf->GetPosition(), (Engine::Vector3{5, 0, 6}));
    // The walk's callback has not run yet: the reset leaves it to the coming frame, so code that
    // places a character is not called back in the middle of the placement.
    EXPECT_EQ(walksEnded, 0);
    TestSupport::Step();
    EXPECT_EQ(walksEnded, 1) << "its walk is reset, and ends at the frame's end";
    // Checked again after the step, because the ending walk must not move the character off its
    // new place.
    EXPECT_EQ(wolf->GetPosition(), (Engine::Vector3{5, 0, 6}));
    EXPECT_TRUE(ai.IsPaused());
    EXPECT_FALSE(ai.IsEnabled);
    EXPECT_FALSE(ai.AiIsRunning);
    EXPECT_EQ(wolf->currentAnim, "walk");
    // One record after two placements: the second rewrote the first instead of adding to the list.
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].Position, (Engine::Vector3{5, 0, 6}));
    EXPECT_FALSE(Saved()[0].IdleEnabled);
    EXPECT_EQ(Saved()[0].PrefabName, "Wolf");
}

TEST_F(CharacterRegistryTest, AWalkThatDeletesRemovesTheCharacterOnceAtItsEndOrStop) {
    TestSupport::ReplaceWaypoints({{TestSupport::Line(10)}});
    // Each pass needs a newly placed wolf, because the one before has been destroyed.
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "arrived");
        const auto wolf = Place("Wolf");
        ASSERT_NE(SavedRecord("Wolf"), nullptr);
        int removed = 0, completed = 0;
        wolf->OnRemoveCharacter += [&removed](BaseCharacter&) { ++removed; };
        wolf->MovementController->OnMovementComplete = [&completed] { ++completed; };
        // The last argument asks for the character to be removed when the walk ends, whether it
        // arrives or is stopped.
        wolf->MovementController->MoveToTarget(Engine::Vector3{3, 0, 0}, 10, 2, true);
        if (stopped) {
            // One step puts the walk under way before it is stopped.
            TestSupport::Step();
            wolf->MovementController->Stop();
        } else {
            // The character may be destroyed while the test is stepping, so the reference is
            // tested before it is used.
            ASSERT_TRUE(TestSupport::StepUntil([&] { return !wolf || !wolf->MovementController->IsMoving; }));
        }
        // Registry and record are cleared as soon as the walk is over. The object itself needs
        // further frames, hence the two steps before it is checked.
        EXPECT_EQ(Model().GetCharacterByName("Wolf"), nullptr);
        EXPECT_EQ(SavedRecord("Wolf"), nullptr);
        // The completion may be reported more than once, but the removal checked below must be
        // reported exactly once.
        EXPECT_GE(completed, 1);
        TestSupport::Step(1.0f / 60.0f, 2);
        EXPECT_FALSE(wolf) << "destroyed";
        EXPECT_EQ(removed, 1);
        EXPECT_EQ(LiveObjects("Wolf"), 0u);
    }
}

TEST_F(CharacterRegistryTest, TheOtherFormsPlaceAtAPointHandTheCharacterBackAndTheBirdsMakeNoRecord) {
    // A graph of a single waypoint, named "Well", at (4, 0, 5).
    TestSupport::ReplaceWaypoints({{{{{4, 0, 5}, {}, "Well"}}}});
    Model().CreateCharacterInSceneByPointName(3, "Bear", "Nowhere", {}, true, "idle");
    EXPECT_EQ(Model().GetCharacterByName("Bear"), nullptr);
    EXPECT_TRUE(log->Contains("Not found point Nowhere"));
    Model().CreateCharacterInSceneByPointName(3, "Bear", "Well", {}, true, "idle");
    const auto bear = Model().GetCharacterByName("Bear");
    ASSERT_NE(bear, nullptr);
    EXPECT_EQ(bear->GetPosition(), (Engine::Vector3{4, 0, 5}));
    // The rotation passed in was zero, so the 315 degrees come from the first argument, 3.
    EXPECT_FLOAT_EQ(bear->GetRotation().y, 315);
    // The same bear is placed again, so its reference stays valid, and its 315 degrees give way to
    // the zero rotation passed in.
    Model().CreateCharacterInSceneByPointName(-1, "Bear", "Well", {}, true, "idle");
    EXPECT_FLOAT_EQ(bear->GetRotation().y, 0) << "-1 keeps the rotation given";

    BaseCharacter* handed = nullptr;
    // This form returns the character through its fourth argument and takes no animation name; the
    // fox still starts in "idle".
    Model().CreateCharacterInScene("Fox", {1, 0, 0}, {}, handed, true);
    EXPECT_EQ(handed, Model().GetCharacterByName("Fox"));
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->currentAnim, "idle");

    // Template and character name are separate here, so several storks can come from one template
    // and be registered side by side.
    Model().CreateCharacterInScene("Stork", "Stork_1", {2, 0, 0}, {}, true);
    const auto stork = Model().GetCharacterByName("Stork_1");
    ASSERT_NE(stork, nullptr);
    EXPECT_EQ(stork->CharacterAI->characterName, "Stork_1");
    EXPECT_TRUE(stork->CharacterAI->IsEnabled);
    EXPECT_FALSE(stork->CharacterAI->AiIsRunning);
    EXPECT_EQ(stork->currentAnim, "") << "no animation is played";
    BaseCharacter* bird = nullptr;
    Model().CreateCharacterInScene("Stork", "Stork_2", {3, 0, 0}, {}, bird, false);
    EXPECT_EQ(bird, Model().GetCharacterByName("Stork_2"));
    std::vector<std::string> recorded;
    for (const Record& record : Saved()) recorded.push_back(record.CharacterName);
    // The records stand in the order of placement. Bear appears once although it was placed twice,
    // and both storks are absent.
    EXPECT_EQ(recorded, (std::vector<std::string>{"Bear", "Fox"}));
}

TEST_F(CharacterRegistryTest, AMissingTemplateOrOneWithoutACharacterLeavesNothing) {
    // The two ways to fail: Ghost has no template at all, while Rock's object is created first and
    // then found to lack a character.
    for (const char* name : {"Ghost", "Rock"}) {
        SCOPED_TRACE(name);
        BaseCharacter* handed = nullptr;
        Model().CreateCharacterInScene(name, {}, {}, handed, true);
        EXPECT_EQ(handed, nullptr);
        // The object is destroyed with the frame, so it is searched for after a step.
        TestSupport::Step();
        EXPECT_EQ(Engine::GameObject::Find(name), nullptr) << "the half-made object is destroyed";
    }
    EXPECT_TRUE(Model().GetAllCharacters().empty());
    EXPECT_TRUE(Saved().empty());
    EXPECT_TRUE(log->Contains("Character template Characters/Ghost is missing; the character is not placed"));
    EXPECT_TRUE(log->Contains(
        "Character template Characters/Rock has no BaseCharacter; the character is not placed"));
}

TEST_F(CharacterRegistryTest, AGluttonLeavesRegistryAndSaveAtOnceAndItsObjectLaterEvenAcrossAScene) {
    const auto glutton = Place("Glutton_02");
    const auto wolf = Place("Wolf");
    Place("Bear");
    // The hold ends at 0.3 s, before the glutton's object goes at 0.6 s, so the delayed reset
    // falls due on a character already removed.
    glutton->AnimController->PlayAnimation("walk", 0.3f, 0, false);
    int removed = 0;
    glutton->OnRemoveCharacter.Subscribe([&removed](BaseCharacter&) { ++removed; });

    Model().RemoveCharacterFromScene("Glutton_02");
    Model().RemoveCharacterFromScene("Wolf");
    // A name that is not registered must pass without effect on the others.
    Model().RemoveCharacterFromScene("Nobody");
    EXPECT_EQ(Model().GetCharacterByName("Glutton_02"), nullptr);
    EXPECT_EQ(SavedRecord("Glutton_02"), nullptr);
    EXPECT_EQ(SavedRecord("Wolf"), nullptr);
    ASSERT_NE(SavedRecord("Bear"), nullptr);
    TestSupport::Step();
    EXPECT_FALSE(wolf) << "destroyed at once";
    // These 0.4 s and the step before them lie past the 0.3 s hold but short of 0.6 s, so the
    // object is still there to look at. The two steps further down take the time beyond 0.6 s.
    TestSupport::Step(0.1f, 4);
    ASSERT_TRUE(glutton);
    EXPECT_TRUE(AnimatorOf(*glutton).GetBool("walk")) << "its delayed reset does nothing once removed";
    TestSupport::Step(0.1f, 2);
    EXPECT_FALSE(glutton) << "0.6 s later";
    EXPECT_EQ(removed, 1);

    // The island goes before the 0.6 s are over: the routine finds the object gone.
    const auto second = Place("Glutton_05");
    Model().RemoveCharacterFromScene("Glutton_05");
    // The scene is replaced right after the removal, so the object goes with it. The 0.8 s stepped
    // next let the waiting routine come due afterwards.
    Engine::SceneManager::LoadScene(SceneNames::kLevel);
    TestSupport::Step(0.1f, 8);
    EXPECT_FALSE(second);
}

TEST_F(CharacterRegistryTest, SavedCharactersArePlacedOnceWithTheirPoseAndUnplaceableRecordsAreKept) {
    // One record for each case: a character that will already be there, one without a template
    // name, one whose template is missing and one without a character name.
    Block() = CharacterData({{"Wolf", "Wolf", true, {9, 0, 9}, {}, "idle", ""},
                             {"Zodev", "", false, {2, 0, 3}, {0, 45, 0}, "walk", ""},
                             {"Casper", "Ghost", true, {}, {}, "idle", ""},
                             {"", "Bear", true, {}, {}, "idle", ""}});
    // Placed earlier in the same start.
    const auto wolf = Place("Wolf", {1, 0, 1});
    // A copy, not a reference, since the load works on the same list and its size is compared
    // afterwards.
    const std::vector<Record> before = Saved();
    Model().LoadSavedCharacters();

    EXPECT_EQ(LiveObjects("Wolf"), 1u) << "a registered character is not placed again";
    EXPECT_EQ(wolf->GetPosition(), (Engine::Vector3{1, 0, 1}));
    const auto zodev = Model().GetCharacterByName("Zodev");
    ASSERT_NE(zodev, nullptr) << "the template is the character's name when the record has none";
    EXPECT_EQ(zodev->GetPosition(), (Engine::Vector3{2, 0, 3}));
    EXPECT_NEAR(zodev->GetRotation().y, 45, 1e-3f);
    EXPECT_EQ(zodev->currentAnim, "walk");
    EXPECT_FALSE(zodev->CharacterAI->IsEnabled);
    EXPECT_TRUE(root->DS.contains("Zodev")) << "its built-in sprite set";
    EXPECT_EQ(Model().GetCharacterByName("Casper"), nullptr);
    // All four remain, including the two that could not be placed, and Casper is still the third.
    EXPECT_EQ(Saved().size(), before.size()) << "no record is doubled or dropped";
    EXPECT_EQ(Saved()[2].CharacterName, "Casper");
    EXPECT_EQ(Saved()[1].PrefabName, "Zodev") << "the placement refreshed its record";
    EXPECT_TRUE(log->Contains("Saved character Casper cannot be placed; its record is kept"));
    // The log counts from zero, so 3 is the fourth record.
    EXPECT_TRUE(log->Contains("Saved character 3 has no name; it is skipped"));
    EXPECT_TRUE(log->Contains("[x] LocationController >> Zodev is back at (2, 0, 3)"));
}

TEST_F(CharacterRegistryTest, EveryLocalSaveRefreshesTheLiveCharactersRecordsAndLeavesTheOthers) {
    const auto wolf = Place("Wolf", {1, 0, 1});
    // A record with no live character behind it, filled with values that a refresh would visibly
    // change.
    const Record casper{"Casper", "Ghost", true, {7, 0, 7}, {}, "sleep", "old"};
    // Saved() gives read access, so the list is copied, extended and put back as a new block.
    std::vector<Record> records = Saved();
    records.push_back(casper);
    Block() = CharacterData(records);
    // These changes go straight to the character and its AI, so the record is out of date until
    // the save.
    wolf->SetPosition({3, 0, 4});
    wolf->currentAnim = "wave";
    wolf->CharacterAI->Enable(false);
    core->StorageController()->SaveAll();
    const Record* saved = SavedRecord("Wolf");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Position, (Engine::Vector3{3, 0, 4}));
    EXPECT_EQ(saved->currentAnim, "wave");
    EXPECT_FALSE(saved->IdleEnabled);
    // Comparing the JSON text covers the fields of the record in one go.
    EXPECT_EQ(Engine::ToJsonText(*SavedRecord("Casper")), Engine::ToJsonText(casper));
    EXPECT_EQ(Saved().size(), 2u);
}

TEST_F(CharacterRegistryTest, AroundALevelTheCharactersFreezeAndComeBackWithTheirAIsOnlyWithoutACutScene) {
    const auto wolf = Place("Wolf");
    for (const bool cutScene : {true, false}) {
        SCOPED_TRACE(cutScene);
        Model().DisableCharacters();
        EXPECT_FALSE(AnimatorOf(*wolf).enabled());
        EXPECT_TRUE(wolf->CharacterAI->IsPaused());
        EXPECT_TRUE(wolf->MovementController->ignoreLockedWaypoints);
        // Cleared by hand, so that a running AI afterwards can be put down to EnableCharacters.
        wolf->CharacterAI->AiIsRunning = false;
        // Set between freezing and enabling, because the enabling has to see whether a cut-scene
        // is running. If one is, the AI stays paused and locked waypoints stay ignored.
        Model().ActionManager()->IsRunning = cutScene;
        Model().EnableCharacters();
        EXPECT_TRUE(AnimatorOf(*wolf).enabled());
        EXPECT_EQ(wolf->CharacterAI->IsPaused(), cutScene);
        EXPECT_EQ(wolf->CharacterAI->AiIsRunning, !cutScene);
        EXPECT_EQ(wolf->MovementController->ignoreLockedWaypoints, cutScene);
    }
    Model().ActionManager()->IsRunning = false;
}

// --- the save block ---

TEST_F(CharacterRegistryTest, TheBlockWritesItsCyrillicKeyItsMembersInOrderAndEmptyStrings) {
    // 1.5 and -2 have exact binary forms, so the expected text does not depend on rounding.
    const CharacterData block({{"Olaf", "", true, {1.5f, 0, -2}, {0, 90, 0}, "idle", ""}});
    // The key's first letter is spelled as its two UTF-8 bytes, since on screen it looks like a
    // Latin c. The escape ends by itself at the following h, which is no hex digit.
    EXPECT_EQ(Engine::ToJsonText(block),
              "{\"\xD1\x81haracters\":[{\"CharacterName\":\"Olaf\",\"PrefabName\":\"\",\"IdleEnabled\":true,"
              "\"Position\":{\"x\":1.5,\"y\":0.0,\"z\":-2.0},\"Rotation\":{\"x\":0.0,\"y\":90.0,\"z\":0.0},"
              "\"currentAnim\":\"idle\",\"skin\":\"\"}]}");
    EXPECT_EQ(std::string("\xD1\x81", 2), std::string("с")) << "the key's first letter is the Cyrillic es";
}

TEST_F(CharacterRegistryTest, RecordsAreFoundByNameAfterTheReadARemovalAndARename) {
    // Reads the list afresh on every call, so one lambda serves before and after each change.
    const auto names = [this] {
        std::vector<std::string> out;
        for (const Record& record : Saved()) out.push_back(record.CharacterName);
        return out;
    };
    // "Wolf" stands first and third, which makes it visible which of two equal names a lookup
    // picks. The entries carry only a name, and that is enough for them to be read.
    Block() = CharacterData::Read(*Engine::ParseJson(
        R"({"сharacters": [{"CharacterName": "Wolf"}, {"CharacterName": "Zodev"}, {"CharacterName": "Wolf"}]})"));
    // Placed in the opposite order to the records, so a match by position instead of by name would
    // fail.
    const auto zodev = Place("Zodev", {2, 0, 2});
    const auto wolf = Place("Wolf", {1, 0, 1});
    ASSERT_EQ(names(), (std::vector<std::string>{"Wolf", "Zodev", "Wolf"})) << "read records are found";
    EXPECT_EQ(Saved()[1].Position, (Engine::Vector3{2, 0, 2}));
    EXPECT_EQ(Saved()[0].Position, (Engine::Vector3{1, 0, 1})) << "the first of a name";
    EXPECT_EQ(Block().Find("Wolf"), &Saved()[0]);

    // Takes out the first "Wolf" alone. Zodev moves from index 1 to 0 and the second "Wolf" from 2
    // to 1.
    Model().RemoveCharacter(*wolf);
    ASSERT_EQ(names(), (std::vector<std::string>{"Zodev", "Wolf"}));
    zodev->SetPosition({3, 0, 3});
    // Were Zodev still looked up at its former index 1, this would overwrite the remaining "Wolf".
    Block().AddCharactersInCache(*zodev);
    EXPECT_EQ(Saved()[0].Position, (Engine::Vector3{3, 0, 3})) << "the records after the removed one moved";
    EXPECT_EQ(Block().Find("Wolf"), &Saved()[1]) << "the next record of the name is the first";

    // The name is changed on the live character alone; the save then has to carry it over to the
    // existing record.
    zodev->characterName = "Zed";
    Model().SaveCharacters();
    ASSERT_EQ(names(), (std::vector<std::string>{"Zed", "Wolf"})) << "the save renames the record";
    EXPECT_EQ(Block().Find("Zodev"), nullptr);
    zodev->SetPosition({4, 0, 4});
    // A lookup that did not know the new name would add a second "Zed" here.
    Block().AddCharactersInCache(*zodev);
    ASSERT_EQ(names(), (std::vector<std::string>{"Zed", "Wolf"})) << "the renamed record is not doubled";
    EXPECT_EQ(Saved()[0].Position, (Engine::Vector3{4, 0, 4}));
}

TEST_F(CharacterRegistryTest, EntriesOfTheWrongShapeAreLoggedAndSkippedAndTheSaveStaysReadable) {
    // The malformed blocks with the names that should survive. In the last one, entry 1 is a
    // number, entry 2 has text for a bool and entry 3 text for a coordinate, which leaves entries
    // 0 and 4.
    const struct {
        const char* block;
        std::vector<std::string> names;
    } cases[] = {
        {"[1, 2]", {}},
        {R"({"сharacters": 5})", {}},
        {R"({"сharacters": [{"CharacterName": "Olaf"}, 7, {"CharacterName": "Sven", "IdleEnabled": "yes"},
                             {"CharacterName": "Erik", "Position": {"x": "far"}}, {"CharacterName": "Ingrid"}]})",
         {"Olaf", "Ingrid"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        // The block is set into a save beside another one, whose three hearts show that the damage
        // does not spread.
        const auto json = Engine::ParseJson(
            std::string(R"({"progressData": {"Hearts": 3}, "characterData": )") + c.block + "}");
        ASSERT_TRUE(json);
        const auto save = SaveUserData::Read(*json);
        ASSERT_TRUE(save) << "the save stays readable";
        EXPECT_EQ(save->Block<ProgressData>().Hearts, 3);
        std::vector<std::string> names;
        for (const Record& record : save->Block<CharacterData>().Characters())
            names.push_back(record.CharacterName);
        EXPECT_EQ(names, c.names);
    }
    EXPECT_TRUE(log->Contains(
        "The saved characters block is not an object with a list of characters; it is read as empty"));
    // The indexes count from zero and are those of the three bad entries of the last case.
    for (const char* index : {"1", "2", "3"})
        EXPECT_TRUE(log->ContainsSubstring(std::string("Saved character ") + index + " cannot be read ("))
            << index;
}

}  // namespace
