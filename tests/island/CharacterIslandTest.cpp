/*
 * Runs the game with its shipped content and checks characters on the island: placing, skins,
 * walking, save repair, sounds and taps. Apart from the press test, which builds its own object,
 * the tests reach the island first, then place characters through the LocationController or the
 * save repair and inspect the result. Time moves by TestSupport::Step, so frame counts and step
 * lengths stand for seconds. Sounds are checked through the engine's growing list of played clips,
 * read from a remembered index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/content/AssetBundlesLoader.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "island/BaseCharacter.h"
#include "island/CameraController.h"
#include "island/CharacterAnimatorController.h"
#include "island/CharacterAudioController.h"
#include "island/CharacterData.h"
#include "island/CharacterInteract.h"
#include "island/IslandSaveRepair.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "island/PathfinderManager.h"
#include "island/UIBuildingIconsContainer.h"
#include "island/UICustomizeBuildingWindow.h"
#include "story/QuestSystem.h"
#include "support/BackgroundLife.h"
#include "support/IslandFixture.h"

namespace {

namespace fs = std::filesystem;

// Built from the source directory, so the listing does not depend on where the test is started.
// The first test walks this folder, so a character added there is checked without being named.
const fs::path kShippedCharacters =
    NORVANES_SOURCE_DIR "/content/bundles/characters/Assets/Prefabs/ResBundles/Characters";

// Records what the interaction base reports.
class TapRecorder : public InteractableObject3D {
public:
    void OnClick(Engine::PointerEventData&) override { reports.push_back("click"); }
    void OnPress(Engine::PointerEventData&, float held) override { presses.push_back(held); }
    void OnBreakPress(Engine::PointerEventData&) override { reports.push_back("end"); }

    // Clicks and ends share one list so that their order can be compared; held times are kept
    // apart because they come with each frame of a press.
    std::vector<std::string> reports;
    std::vector<float> presses;
};

// The shipped game on its island, with the shipped characters of bundle "characters".
class CharacterIslandTest : public IslandFixture {
protected:
    // Dereferences the current location, so it may be used only after ReachIsland() has succeeded.
    LocationController& Model() { return *Locations::Instance()->LC; }
    Engine::Ref<BaseCharacter> PlaceHero() {
        // Not idling: its idle graphs would walk it and sound it.
        Model().CreateCharacterInScene("Zodev", {2, 0, 1}, {}, false, "idle");
        // The lookup gives null for a character that is not there, so callers assert the result
        // before using it.
        return Model().GetCharacterByName("Zodev");
    }
    // The sounds of the hero's source played since the last clear, with the time each sounded.
    std::vector<std::pair<std::string, double>> HeroSounds(std::size_t& seen) {
        // The caller owns the index: the loop moves it to the end of the list, so each sound is
        // returned once and other sources' sounds are skipped for good. The time is that of this
        // call, not of the playing, so it is exact only when called after each frame.
        std::vector<std::pair<std::string, double>> sounds;
        const auto& played = Engine::AudioSource::played();
        for (; seen < played.size(); ++seen)
            if (played[seen].source == "Zodev") sounds.emplace_back(played[seen].clip, Engine::Time::time());
        return sounds;
    }
};

TEST_F(CharacterIslandTest, EveryShippedCharacterIsPlacedFromItsTemplateWithItsPartsAndTheCameraTakesTaps) {
    // A fatal failure inside a helper leaves only the helper; this wrapper ends the test too,
    // which would otherwise go on without an island.
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    ASSERT_NE(Engine::Camera::main()->GetComponent<Engine::PhysicsRaycaster>(), nullptr);
    int placed = 0;
    const std::set<std::string> background = TestSupport::BackgroundKinds();  // checked with their tables
    for (const auto& file : fs::directory_iterator(kShippedCharacters)) {
        const std::string name = file.path().stem().string();
        if (background.contains(name)) continue;
        SCOPED_TRACE(name);
        // The running count doubles as the x position, so the characters stand one unit apart at
        // 0, 1, 2 and 3.
        Model().CreateCharacterInScene(name, {static_cast<float>(placed++), 0, 0}, {}, true, "idle");
        const Engine::Ref<BaseCharacter> character = Model().GetCharacterByName(name);
        ASSERT_TRUE(character);
        EXPECT_EQ(character->characterName, name);
        ASSERT_TRUE(character->AnimController && character->AnimController->Animator());
        EXPECT_NE(character->AnimController->Animator()->runtimeAnimatorController(), nullptr);
        ASSERT_TRUE(character->CharacterAI);
        EXPECT_EQ(character->CharacterAI->MainCharacter, name == "Zodev") << "the hero is the main character";
        EXPECT_TRUE(character->MovementController);
        ASSERT_TRUE(character->AudioController);
        EXPECT_TRUE(character->AudioController->audioSource);
        const CharacterSkin* shown = character->skinManager.GetCurrentSkin();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->name, "default");
        EXPECT_EQ(character->skinManager.skins.size(), 2u);
        for (const CharacterSkin& skin : character->skinManager.skins) {
            ASSERT_TRUE(skin.skin) << skin.name;
            // Compares addresses, so exactly the skin object reported as current may be active and
            // the other of the two must be hidden.
            EXPECT_EQ(skin.skin->gameObject().activeSelf(), &skin == shown) << skin.name;
        }
        auto* box = character->GetComponent<Engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        auto* tap = character->GetComponent<CharacterInteract>();
        ASSERT_NE(tap, nullptr);
        // Compares the raw pointers, so a tap component wired to another character's AI fails even
        // though several stand on the island.
        EXPECT_EQ(tap->targetCharacter.Get(), character->CharacterAI.Get());
        EXPECT_TRUE(Locations::Instance()->DS.contains(name)) << "its built-in sprite set";
        // Its sound key is in the quest sounds.
        character->AudioController->PlayCharacterSound(name + (name == "Zodev" ? "_Hey"
                                                               : name == "Pig" ? "_Oink"
                                                                               : "_Hum"),
                                                       0, 0, 0);
        // A count of 0 plays nothing, yet the clip is still looked up, so a clip that is set shows
        // the key was found without making a sound.
        EXPECT_NE(character->AudioController->audioClip, nullptr);
    }
    // Guards against a loop that ran over too few files and so passed without checking much. It
    // has to change when a character outside the background kinds is added or removed.
    EXPECT_EQ(placed, 4);
    // The animators need some frames to run before the log can tell whether a behaviour failed to
    // load.
    TestSupport::Step(1.0f / 60, 10);
    EXPECT_FALSE(log->ContainsSubstring("could not be read"))
        << "every behaviour of the controllers is known";
}

// A cut-scene's one-shot "lookCamera" is kept as the hero's running animation; placing the hero with it again
// (from the save) fires it once instead of holding it as a flag.
TEST_F(CharacterIslandTest, AHeroPlacedWithASavedOneShotAnimationFiresIt) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    log->Clear();
    Model().CreateCharacterInScene("Zodev", {2, 0, 1}, {}, false, "lookCamera");
    const Engine::Ref<BaseCharacter> hero = Model().GetCharacterByName("Zodev");
    ASSERT_TRUE(hero && hero->AnimController);
    EXPECT_FALSE(hero->AnimController->isSetAnimationEnd) << "it waits for the animation's end";
    TestSupport::Step(1.0f / 60, 2);
    // This is the complaint expected in the log if the one-shot parameter were set as a flag; the
    // two frames before it give the animator time to act on the request.
    EXPECT_FALSE(log->ContainsSubstring("is not of type"));
}

TEST_F(CharacterIslandTest, AShippedCharacterAtANamedPointWalksToAnotherAcrossBothLocations) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    Model().CreateCharacterInSceneByPointName(-1, "Granddad", "L1_Tent", {}, false, "idle");
    const auto granddad = Model().GetCharacterByName("Granddad");
    ASSERT_TRUE(granddad);
    // Looked up again instead of written as numbers, so the test follows the point if the content
    // moves it. It is asserted because it is dereferenced below.
    const auto square = PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Quests, "L2_Square");
    ASSERT_TRUE(square);
    EXPECT_EQ(granddad->GetPosition(),
              PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Quests, "L1_Tent"));

    MovementController& walk = *granddad->MovementController;
    int completed = 0;
    // Counted instead of flagged, so that a completion reported twice fails as well.
    walk.OnMovementComplete = [&completed] { ++completed; };
    walk.MoveToTarget(std::string("L2_Square"), 6, 2, false);
    ASSERT_TRUE(walk.IsMoving);
    int frames = 0;
    float farthest = 0;
    // The limit of 3000 frames of 0.02 s is 60 s, while 50 units at 6 a second take about 8.3 s or
    // 417 frames, so only a stuck walk reaches it.
    while (walk.IsMoving && frames < 3000) {
        TestSupport::Step(0.02f);
        ++frames;
        farthest = std::max(farthest, granddad->GetPosition().z);
        // Two seconds in, the walk is under way, away from both its start and its end.
        if (frames == 100) {
            EXPECT_GT(granddad->AnimController->Animator()->GetFloat("forward"), 1);
        }
    }
    EXPECT_LT(Engine::Vector3::Distance(granddad->GetPosition(), *square), 0.05f);
    EXPECT_EQ(completed, 1);
    // 300 frames are 6 s, or 36 units at this speed, so a character that jumped to the target
    // would fail.
    EXPECT_GT(frames, 300) << "a walk of some 50 units at 6 a second";
    // The largest z seen on the way may pass the target's by less than one unit, which rules out a
    // long detour beyond it.
    EXPECT_LT(farthest, square->z + 1);
    // The final turn can outlast the walk, so the angle is read only once the rotation has ended.
    ASSERT_TRUE(TestSupport::StepUntil([&walk] { return !walk.IsRotating(); }, 1000, 0.02f));
    EXPECT_NEAR(granddad->GetRotation().y, 270, 0.01f);
}

TEST_F(CharacterIslandTest, TheShippedRepairPlacesTheCharactersOfCompletedQuests) {
    pressThroughOpening = false;
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    // The first quest starts, and completes, once the start screen is gone.
    ASSERT_TRUE(TestSupport::StepUntil([&] {
        return Model().QuestSystem().GetQuestByName("L1D1Q0_Start")->Status ==
               Assets::Scripts::Quests::Quest::State::Complete;
    }));
    ASSERT_EQ(Model().GetCharacterByName("Zodev"), nullptr) << "a new save has no characters";
    // Run only after the quest is complete and the hero is known to be absent, so his appearance
    // below can be credited to the repair.
    IslandSaveRepair::Run(Model(), *core->StorageController(),
                          core->AssetBundlesLoader()->GetQuestsDatabase("", "QuestsDatabase"));
    const auto hero = Model().GetCharacterByName("Zodev");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetPosition(), (Engine::Vector3{2, 0, 1}));
    EXPECT_EQ(Model().GetCharacterByName("Pig"), nullptr) << "its quest is not complete";
    const auto& saved = core->StorageController()->LocalSaves()->Block<CharacterData>().Characters();
    // The repair must also reach the save: one entry, with nothing for the pig whose quest is
    // still open.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].CharacterName, "Zodev");
}

TEST_F(CharacterIslandTest, RepeatedSoundsFollowTheirDelaysAndStopWithTheGateOrTheCharacter) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    const auto hero = PlaceHero();
    ASSERT_TRUE(hero);
    // If sound were off from the start, the later checks for silence would prove nothing.
    ASSERT_TRUE(CharacterAudioController::IsUISoundAudible());
    CharacterAudioController& audio = *hero->AudioController;
    // Starts at the current end of the list, so sounds from the opening are not counted.
    std::size_t seen = Engine::AudioSource::played().size();
    const double start = Engine::Time::time();
    // The arguments are the gap, the count and the first delay: 1 s of waiting, then three sounds
    // 0.5 s apart, due at 1.0, 1.5 and 2.0 s.
    audio.PlayCharacterSound("Zodev_Hey", 0.5f, 3, 1);
    std::vector<double> times;
    // 200 frames of 0.02 s cover 4 s, so a fourth sound, due at 2.5 s, would be caught.
    for (int frame = 0; frame < 200; ++frame) {
        TestSupport::Step(0.02f);
        for (const auto& [clip, time] : HeroSounds(seen)) {
            EXPECT_EQ(clip, "Zodev_Hey");
            times.push_back(time - start);
        }
    }
    ASSERT_EQ(times.size(), 3u);
    // Each wait can overrun by up to one 0.02 s frame and the next starts from there, so the
    // tolerance grows: 0.021, 0.042, then 0.063.
    for (std::size_t i = 0; i < times.size(); ++i)  // each wait ends on the frame that passes it
        EXPECT_NEAR(times[i], 1.0 + 0.5 * static_cast<double>(i), 0.021 * static_cast<double>(i + 1)) << i;

    audio.PlayCharacterSound("Zodev_Hey", 0.1f, 0, 0);
    TestSupport::Step(0.1f, 5);
    EXPECT_TRUE(HeroSounds(seen).empty()) << "a count of 0 plays nothing";

    // The one-shot of an animation event, with the clip's volume scale.
    hero->gameObject().SendMessage("PlaySoundEvent", std::string("Zodev_Hey"));
    // The HeroSounds call above moved the index to the end of the list, so one more entry means
    // exactly one new sound.
    ASSERT_EQ(Engine::AudioSource::played().size(), seen + 1);
    EXPECT_TRUE(Engine::AudioSource::played().back().oneShot);
    EXPECT_FLOAT_EQ(Engine::AudioSource::played().back().volumeScale, 0.8f);
    // Steps past the one-shot, so that it is not taken for a sound played while the gate is
    // closed.
    seen = Engine::AudioSource::played().size();

    // Sound off at the call: nothing, and no one-shot either.
    AudioManager::Instance()->uiAudioSource->SetEnabled(false);
    audio.PlayCharacterSound("Zodev_Hey", 0.1f, 3, 0);
    audio.PlaySingleSound("Zodev_Hey");
    TestSupport::Step(0.1f, 5);
    EXPECT_TRUE(HeroSounds(seen).empty());
    // Opened again so that the silence checked next can come only from the character's removal.
    AudioManager::Instance()->uiAudioSource->SetEnabled(true);

    // Let go by the island: the repeats stop while its object still stands.
    audio.PlayCharacterSound("Zodev_Hey", 0.2f, 5, 0);
    TestSupport::Step(0.02f);
    // Called only to move the index past what has already played; the result is dropped on
    // purpose.
    HeroSounds(seen);
    hero->MarkRemoved();
    // The five sounds would span 0.8 s and this waits 1.2 s, so a repeat that survived the removal
    // would show.
    TestSupport::Step(0.1f, 12);
    EXPECT_TRUE(HeroSounds(seen).empty());
}

TEST_F(CharacterIslandTest, APressIsReportedEveryFrameUntilTwoSecondsAndItsEndCanComeTwice) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    Engine::GameObject* object = Engine::GameObject::Create("Post");
    object->AddComponent<Engine::BoxCollider>();
    auto* tap = object->AddComponent<TapRecorder>();
    // Nothing here sets the trigger flag, so it has to come with adding the interaction component
    // after the box.
    EXPECT_TRUE(object->GetComponent<Engine::BoxCollider>()->isTrigger());
    Engine::PointerEventData pointer;

    // A tap released within 0.5 s without a drag is a click; a slower one or a drag is not.
    const struct {
        float held;
        bool dragged;
        bool click;
    } taps[] = {{0.3f, false, true}, {0.6f, false, false}, {0.2f, true, false}};
    for (const auto& t : taps) {
        tap->reports.clear();
        tap->OnPointerDown(pointer);
        TestSupport::Step(t.held);
        tap->OnPointerUp(pointer);
        // Set between the release and the click, because only the click depends on it: the release
        // reports an end in all three cases. It is cleared again so that the next case starts
        // without a drag.
        pointer.dragging = t.dragged;
        tap->OnPointerClick(pointer);
        pointer.dragging = false;
        EXPECT_EQ(tap->reports,
                  (t.click ? std::vector<std::string>{"end", "click"} : std::vector<std::string>{"end"}))
            << t.held << (t.dragged ? " dragged" : "");
    }

    tap->reports.clear();
    tap->presses.clear();
    tap->OnPointerDown(pointer);
    EXPECT_TRUE(tap->presses.empty()) << "reported from the next frame";
    // Three frames of 0.5 s hold the press for 1.5 s, short of the limit, so there is one report a
    // frame and no end yet.
    TestSupport::Step(0.5f, 3);
    EXPECT_EQ(tap->presses.size(), 3u);
    EXPECT_TRUE(tap->reports.empty());
    // Just past 2 s: a frame landing on 2 s exactly depends on how the clock's sum rounds.
    TestSupport::Step(0.51f);
    // The step of 0.51 s brings the hold to 2.01 s. That frame adds two reports to the three
    // before it and then ends the press.
    ASSERT_EQ(tap->presses.size(), 5u) << "the frame reaching 2 s reports twice";
    EXPECT_NEAR(tap->presses.back(), 2.01f, 1e-3f);
    EXPECT_EQ(tap->reports, (std::vector<std::string>{"end"}));
    TestSupport::Step(0.5f);
    EXPECT_EQ(tap->presses.size(), 5u) << "the press ended by itself";
    // Code overriding OnBreakPress must therefore cope with a second call for the same press.
    tap->OnPointerUp(pointer);
    EXPECT_EQ(tap->reports, (std::vector<std::string>{"end", "end"})) << "the release reports the end again";
}

TEST_F(CharacterIslandTest, ATapOnTheHeroReachesItsAIUnlessTheCustomisationWindowOrACutSceneHoldsIt) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    const auto hero = PlaceHero();
    ASSERT_TRUE(hero);
    auto* tap = hero->GetComponent<CharacterInteract>();
    int clicks = 0;
    tap->OnCharacterClick.Subscribe([&clicks] { ++clicks; });
    TestSupport::Step();

    // Through the pointer: down and up on the hero's tap box, as the camera's raycaster finds it.
    const Engine::Vector3 screen =
        Engine::Camera::main()->WorldToScreenPoint(hero->GetPosition() + Engine::Vector3{0, 0.75f, 0});
    Engine::PointerEventData probe;
    probe.position = {screen.x, screen.y};
    // Something else can be the first hit while the start screen is still there, so the tap is
    // injected only once the hero is in front.
    ASSERT_TRUE(TestSupport::StepUntil([&probe] {
        const auto hits = Engine::EventSystem::RaycastAll(probe);
        return !hits.empty() && hits.front().gameObject && hits.front().gameObject->name() == "Zodev";
    })) << "the start screen fades out";
    // Down and up get a frame each, so the input system handles them as separate events; together
    // they make one click.
    Engine::Input::InjectPointerDown({screen.x, screen.y});
    TestSupport::Step();
    Engine::Input::InjectPointerUp({screen.x, screen.y});
    TestSupport::Step();
    EXPECT_EQ(clicks, 1);

    Engine::PointerEventData pointer;
    // Calls the handlers directly, skipping the raycast. No time passes between them, so the hold
    // stays under the 0.5 s limit and only the window or a cut-scene can refuse the click.
    const auto click = [&] {
        tap->OnPointerDown(pointer);
        tap->OnPointerClick(pointer);
    };
    auto* window = hud->GetWindow<UICustomizeBuildingWindow>();
    ASSERT_NE(window, nullptr);
    using State = UIBaseWindow::WindowState;
    // The count stands at 1 from the pointer tap, so 1 means refused and 2 accepted: an open or
    // opening window blocks the hero, a closing or closed one does not.
    for (const State state : {State::Open, State::OpenAnimation, State::CloseAnimation, State::Closed}) {
        window->SwitchState(state);
        click();
        EXPECT_EQ(clicks, state == State::Open || state == State::OpenAnimation ? 1 : 2)
            << static_cast<int>(state);
        // Put back to 1 so that each state starts from the same count.
        clicks = 1;
    }
    // The loop left the window closed, a state that lets clicks through, so only the running flag
    // can hold this one back.
    Model().ActionManager()->IsRunning = true;
    click();
    EXPECT_EQ(clicks, 1) << "ignored during a cut-scene";
    Model().ActionManager()->IsRunning = false;

    UIBuildingIconsContainer* icons = UIBuildingIconsContainer::Instance();
    ASSERT_EQ(icons, hud->iconsContainer.Get()) << "the HUD's";
    // The arrow is shown directly and seen active first, so that finding it hidden afterwards
    // shows the release did it.
    icons->ShowPressArrow(*tap);
    ASSERT_TRUE(icons->buildingArrowIcon->gameObject().activeSelf());
    tap->OnPointerUp(pointer);
    EXPECT_FALSE(icons->buildingArrowIcon->gameObject().activeSelf()) << "the end of a press hides the arrow";
}

}  // namespace
