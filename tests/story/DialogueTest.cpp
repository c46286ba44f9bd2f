/*
 * Drives the dialogue window, the cut-scene nodes and the speech bubbles on a running island, from
 * the opening cut-scene to single nodes started by hand. The fixture reaches the island with the
 * opening still to play; a test either plays it through or calls SkipOpening for a free island, a
 * fresh window and three characters. Nodes are mostly started without a stage, so a test calls
 * Update itself where a node needs it and moves time on with TestSupport::Step. Button presses are
 * made by calling the window's click handlers, which run the callbacks the nodes left there. The
 * HUD, camera, log and typed user input are shared by the nodes within a test, which is why many
 * steps reset or preset them before checking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/RunnerSteps.h"
#include "core/GameController.h"
#include "core/interfaces/IIslandScene.h"
#include "core/interfaces/IStartScreen.h"
#include "core/localization/Language.h"
#include "engine/Text.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "island/BaseCharacter.h"
#include "island/CameraController.h"
#include "island/CharacterAnimatorController.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/UIBubbles.h"
#include "journal/UIQuestJournalWindow.h"
#include "story/ActionManager.h"
#include "story/BubbleNodes.h"
#include "story/DialogueNodes.h"
#include "story/UICharacterDialogueWindow.h"
#include "story/UIFewMomentsLater.h"
#include "support/IslandFixture.h"
#include "support/ScriptedRandom.h"
#include "ui/UIUserInputWindow.h"

namespace {

using namespace Assets::Scripts::Cutscene;
using State = ActionNode::State;

// The shipped game on the island of a new player. The opening cut-scene either plays as a test drives it
// or is pressed through first, so that a test starts with the island free and a new dialogue window.
class DialogueTest : public IslandFixture {
protected:
    // The flag has to be cleared before ReachIsland, and the runner and camera can be fetched only
    // after it, once the island exists. The fatal-failure guards keep a failed setup from going on
    // to use them.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        pressThroughOpening = false;  // the tests drive the opening themselves
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        runner = Locations::Instance()->LC->ActionManager();
        camera = CameraController::Instance();
    }
    // Presses through the opening, then gives the test a new window and the story's first characters on the
    // beach.
    void SkipOpening() {
        // An ASSERT in a helper returns from the helper alone, so callers wrap SkipOpening in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(PlayThroughOpening());
        hud->DestroyWindow<UICharacterDialogueWindow>();
        // Counts up as the characters are placed, one unit apart: Zodev at x 0, Granddad at 1, Pig
        // at 2.
        float x = 0;
        for (const char* name : {"Zodev", "Granddad", "Pig"})
            Locations::Instance()->LC->CreateCharacterInScene(name, {x++, 0, 0}, {}, true, "idle");
        // Tests count errors from zero, so whatever the opening logged is dropped.
        log->Clear();
    }
    // Looked up on every call, so it follows the window when SkipOpening destroys the old one; a
    // reference kept from before that would dangle.
    UICharacterDialogueWindow& Window() { return *hud->GetWindow<UICharacterDialogueWindow>(); }
    // A window open with its panel shown, as the dialogue nodes leave it.
    UICharacterDialogueWindow& OpenPanel() {
        UICharacterDialogueWindow& window = Window();
        window.OpenCutScene();
        window.ShowDialoguePanel();
        TestSupport::Step(0.5f);
        return window;
    }
    // The cast is unchecked: use it only for names whose portrait is a TweenDialogueGameObject.
    // The name must be present, as at() does not add it.
    TweenDialogueGameObject& Portrait(const std::string& name) {
        return static_cast<TweenDialogueGameObject&>(*Window().dialogueObjects.at(name));
    }
    // The sprites the portrait's emotions show, by emotion; empty for an emptied one.
    std::vector<std::string> Sprites(const std::string& name) {
        std::vector<std::string> sprites;
        // The result keeps the order of groups, and the tests compare by position: for Granddad
        // the default emotion comes first and the happy one second. The image is expected at the
        // first child of the variant's first child.
        for (const auto& variant : Portrait(name).groups)
            sprites.push_back(variant->transform()
                                  .GetChild(0)
                                  ->GetChild(0)
                                  ->gameObject()
                                  .GetComponent<Engine::UI::Image>()
                                  ->sprite());
        return sprites;
    }
    BaseCharacter* Character(const std::string& name) const {
        return Locations::Instance()->LC->GetCharacterByName(name);
    }
    // Starts a node outside any stage and hands it back. Nothing updates it afterwards, so a node
    // that finishes in its Update must be updated by the test.
    template <class T>
    static std::shared_ptr<T> Started(std::shared_ptr<T> node) {
        node->Start();
        return node;
    }

    // Both are borrowed from the island and set in SetUp; the fixture does not own them.
    ActionManager* runner = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(DialogueTest, TheOpeningPlaysOnceTheStartScreenIsGoneAndQuotesTheTypedName) {
    const IStartScreen* screen = core->Service<IStartScreen>();
    // The opening waits for the start screen to go.
    EXPECT_FALSE(runner->IsRunning);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return runner->IsRunning; }, 2000));
    EXPECT_FALSE(screen->IsShown());
    EXPECT_TRUE(log->Contains("[x] ActionManager >> L1D1Q0_Start plays for quest L1D1Q0_Start"));
    ASSERT_TRUE(TestSupport::StepUntil([&] { return Window().IsWindowCompletelyOpen(); }));
    EXPECT_TRUE(Locations::Instance()->LC->IsQuestRun);
    EXPECT_TRUE(camera->isFreezedByCutscene);

    // Keeps the name from being submitted twice, since the prompt can still count as open in the
    // steps after the button press.
    bool typed = false;
    Game::CutSceneJournal journal;
    ASSERT_TRUE(TestSupport::StepUntil(
        [&] {
            // Each step does one of two things: types the name once the prompt is fully open, or
            // answers whatever else the cut-scene shows. Answering also goes on while the prompt
            // is still opening and after the name is in.
            if (auto* prompt = Engine::FindObjectOfType<UIUserInputWindow>();
                prompt && prompt->IsWindowCompletelyOpen() && !typed) {
                typed = true;
                prompt->inputField->SetText("Sparky");
                prompt->OnSubmitButtonClick();
            } else {
                Game::AnswerCutScene();
            }
            // Stepped every time, before the runner is looked at, because the journal opens at the
            // end of the cut-scene. The loop ends only when the runner has stopped and the journal
            // is no longer being closed.
            const bool closing = journal.Step();
            return !runner->IsRunning && !closing;
        },
        6000));
    EXPECT_TRUE(typed);
    EXPECT_EQ(core->GameController()->GetUserInput("namedragon"), "Sparky");
    for (const char* line :
         {"[x] UICharacterDialogueWindow >> Granddad: Well, well! The sea has brought us a "
          "visitor. Welcome to our little island!",
          "[x] UICharacterDialogueWindow >> Zodev: I will call it Sparky!",
          "[x] ActionManager >> the cut-scene queue is done"})
        EXPECT_TRUE(log->Contains(line)) << line;
    EXPECT_FALSE(Window().IsWindowVisible());
    EXPECT_FALSE(camera->isFreezedByCutscene);
    // The opening ends on the journal's first task, which the runner closes as a player would.
    EXPECT_TRUE(log->Contains("[x] norvanes >> closing the journal the cut-scene opened"));
    // One second in 60 frames, for the journal to finish closing and the camera to be released.
    // The cut-scene's own hold on the camera is a separate flag, already checked above.
    TestSupport::Step(1.0f / 60, 60);
    EXPECT_TRUE(hud->GetWindow<UIQuestJournalWindow>()->IsWindowCompletelyClosed());
    EXPECT_FALSE(camera->IsFreezed());
    // The island takes taps and the back key again.
    EXPECT_FALSE(Locations::Instance()->LC->IsQuestRun);
}

TEST_F(DialogueTest, ALineIsRevealedOverItsLengthInUtf16UnitsAndAcceptMovesOnAtOnce) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    UICharacterDialogueWindow& window = OpenPanel();
    int accepted = 0;
    // Registered once, before any line is shown; it must survive the later ShowDialogText calls to
    // be counted at the end.
    window.ShowAcceptButton([&] { ++accepted; });
    // "I will call it %namedragon%!" is 16 units around the name.
    struct Case {
        std::string name;
        int units;
    } cases[] = {{std::string(34, 'a'), 50},
                 {"<b>" + std::string(77, 'b') + "</b>", 100},
                 {"\xF0\x9F\x90\x89" + std::string(32, 'c'), 50}};
    // With the 16 units around it, a 34-letter name gives 50. The tagged name gives 3 + 77 + 4 +
    // 16 = 100, so the tags take reveal time too. The emoji is four bytes and one code point but
    // two UTF-16 units: 2 + 32 + 16 = 50, where counting bytes would give 52 and counting code
    // points 49.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        // The name has to be stored before the line is shown, as the text is checked with the name
        // already in it.
        core->GameController()->SetUserInput("namedragon", c.name);
        window.ShowDialogText("Zodev", "L1D1Q0.Zodev2", DialogueNamePosition::Left);
        const Engine::UI::Text& line = *window.dialogueTextElement;
        ASSERT_EQ(Engine::Text::Utf16Length(line.text()), c.units);
        EXPECT_EQ(line.maxVisibleCharacters(), 0);
        const float seconds = static_cast<float>(c.units) * UICharacterDialogueWindow::kRevealPerUnit;
        // Halfway through, the line must be partly visible, neither empty nor whole. The second
        // half gets 0.02 s extra so that rounding in the summed time cannot leave the last unit
        // hidden.
        TestSupport::Step(seconds / 2);
        EXPECT_GT(line.maxVisibleCharacters(), 0);
        EXPECT_LT(line.maxVisibleCharacters(), c.units);
        EXPECT_FALSE(window.IsLineRevealed());
        TestSupport::Step(seconds / 2 + 0.02f);
        EXPECT_TRUE(window.IsLineRevealed());
        EXPECT_EQ(line.visibleText(), line.text());
    }
    // A new line is cut short after a single step. Accept runs its callback at once and hides the
    // button; it does not first complete the reveal, which is still unfinished afterwards.
    window.ShowDialogText("Zodev", "L1D1Q0.Zodev1", DialogueNamePosition::Left);
    TestSupport::Step();
    window.OnAcceptedButtonClick();
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(window.IsLineRevealed());
    EXPECT_FALSE(window.goAcceptButton->activeSelf());
}

TEST_F(DialogueTest, TheNamePlateTakesTheSideItIsGiven) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    UICharacterDialogueWindow& window = OpenPanel();
    // Reads a hidden side as an empty string, so one comparison checks both the text and whether
    // the plate shows.
    const auto plate = [](const Engine::Ref<Engine::GameObject>& side) {
        return side->activeSelf() ? side->GetComponentInChildren<Engine::UI::Text>()->text() : std::string();
    };
    window.SetNameText("Granddad", DialogueNamePosition::Right);
    EXPECT_EQ(plate(window._rightLabel), Language::Get("CharacterName.Granddad", "Dialogues"));
    EXPECT_EQ(plate(window._leftLabel), "");
    window.SetNameText("Zodev", DialogueNamePosition::Left);
    EXPECT_EQ(plate(window._leftLabel), "Zodev");
    EXPECT_EQ(plate(window._rightLabel), "");
    // 5 is neither side, and the call must leave the plates as they were: Zodev stays on the left
    // and Pig appears nowhere.
    window.SetNameText("Pig", static_cast<DialogueNamePosition>(5));
    EXPECT_EQ(plate(window._leftLabel), "Zodev");
    EXPECT_EQ(plate(window._rightLabel), "");
    // A name without a translation still gets its plate, showing the key between markers.
    window.SetNameText("Nobody", DialogueNamePosition::Right);
    EXPECT_EQ(plate(window._rightLabel), "#!#CharacterName.Nobody#!#");
}

TEST_F(DialogueTest, TheSpeakerGrowsTheListenerShrinksAndOnlyTheShownEmotionHoldsSprites) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    UICharacterDialogueWindow& window = OpenPanel();
    // The second of stepping after each change lets the scale and position tweens end, so the
    // exact comparisons hit their final values.
    window.ChangeDialogueSprite("Granddad", DialogueGameObjectSpriteType::Default, "Granddad_default");
    TestSupport::Step(1);
    EXPECT_EQ(window.lastCharacter, "Granddad");
    EXPECT_EQ(Portrait("Granddad").transform().localScale().x, 1);
    EXPECT_EQ(Portrait("Granddad").transform().anchoredPosition(),
              Portrait("Granddad").activeDialoguePosition);
    EXPECT_EQ(Sprites("Granddad"), (std::vector<std::string>{"Character/GR/dialogue_default", "", ""}));

    // A new speaker shrinks the previous one to its passive scale, so the window has to remember
    // who spoke last; lastCharacter is that memory.
    window.ChangeDialogueSprite("Zodev", DialogueGameObjectSpriteType::Default, "Zodev_default");
    EXPECT_TRUE(window.IsAnimationPlaying("Zodev"));
    TestSupport::Step(1);
    EXPECT_EQ(Portrait("Granddad").transform().localScale().x, Portrait("Granddad").passiveScale);
    EXPECT_EQ(Portrait("Zodev").transform().localScale().x, 1);
    EXPECT_EQ(window.lastCharacter, "Zodev");

    // Changing the emotion moves the sprite: the happy slot is filled and the default one emptied,
    // so one picture per portrait is held at a time.
    window.ChangeDialogueSprite("Granddad", DialogueGameObjectSpriteType::Default, "Granddad_happy");
    TestSupport::Step(1);
    EXPECT_EQ(Sprites("Granddad"), (std::vector<std::string>{"", "Character/GR/dialogue_happy", ""}));
    EXPECT_EQ(Portrait("Zodev").transform().localScale().x, Portrait("Zodev").passiveScale);
    // An emotion the portrait lacks keeps the one shown.
    window.ChangeDialogueSprite("Granddad", DialogueGameObjectSpriteType::Default, "Granddad_angry");
    EXPECT_TRUE(
        log->Contains("[x] TweenDialogueGameObject >> no emotion Granddad_angry in portrait Granddad"));
    EXPECT_EQ(Sprites("Granddad"), (std::vector<std::string>{"", "Character/GR/dialogue_happy", ""}));

    // Hiding the panel releases the sprites of both portraits, including the last speaker's.
    window.HideDialoguePanel(false);
    for (const char* name : {"Granddad", "Zodev"})
        EXPECT_EQ(Sprites(name), (std::vector<std::string>{"", "", ""})) << name;
    // Opened again, the window keeps its portraits and does not set them up twice.
    window.CloseWindow();
    // Lets the closing end before the window is opened again.
    TestSupport::Step(1);
    window.OpenWindow();
    EXPECT_EQ(Portrait("Granddad").groups.size(), 3u);
    EXPECT_EQ(window.dialogueObjects.size(), std::size(UICharacterDialogueWindow::kPortraits));
}

TEST_F(DialogueTest, UnknownPortraitsAreLoggedAndMissingKeysShowTheMarker) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    UICharacterDialogueWindow& window = OpenPanel();
    window.ChangeDialogueSprite("Nobody", DialogueGameObjectSpriteType::Default, "Nobody_default");
    window.PlayDialogueAnimation("Nobody", DialogueObjectActionType::Show, "");
    // One error from each of the two calls. The unknown name must not become the last speaker
    // either, or the next real speaker would have a missing portrait to shrink.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(log->Contains("Create DialogueGO in canvas"));
    EXPECT_FALSE(window.IsAnimationPlaying("Nobody"));
    EXPECT_TRUE(window.lastCharacter.empty());
    window.ShowDialogText("Zodev", "L1D1Q0.Missing", DialogueNamePosition::Left);
    EXPECT_EQ(window.dialogueTextElement->text(), "#!#L1D1Q0.Missing#!#");
}

TEST_F(DialogueTest, TwoSpritePortraitsSetUpReleaseAndPlayBothParts) {
    auto* object = Engine::GameObject::Create("Both");
    auto* both = object->AddComponent<MultiSpriteDialogueGameObject>();
    TweenDialogueGameObject* parts[2];
    // The loop variable is a reference to the pointer, so the assignment at its end fills the
    // array. Each part gets the hierarchy a portrait expects, emotions with one variant holding
    // its images, before the portrait component is added.
    for (auto*& part : parts) {
        Engine::GameObject* portrait = Engine::GameObject::Create("Part", &object->transform());
        Engine::GameObject* emotions = Engine::GameObject::Create("Emotions", &portrait->transform());
        Engine::GameObject* variant = Engine::GameObject::Create("Part_default", &emotions->transform());
        Engine::GameObject::Create("Images", &variant->transform());
        // Starts visible, so that the zero checked after OFF is a change.
        variant->AddComponent<DialoguePathes>()->SetALPHA(1);
        part = portrait->AddComponent<TweenDialogueGameObject>();
    }
    both->defaultDialougeGameObject = parts[0];
    both->backDialogueGameObject = parts[1];
    // Init, the action and OFF are called on the pair alone; the loops check that each one reached
    // both parts.
    both->Init();
    both->DoAction(DialogueObjectActionType::Show, "");
    for (auto* part : parts) {
        ASSERT_EQ(part->groups.size(), 1u);
        EXPECT_TRUE(part->IsActionPlaying());
    }
    EXPECT_TRUE(both->IsActionPlaying());
    both->OFF();
    for (auto* part : parts) EXPECT_EQ(part->groups[0]->ALPHA(), 0);
    EXPECT_EQ(both->GetDialogueGameObjectByType(DialogueGameObjectSpriteType::BackSprite), parts[1]);
}

TEST_F(DialogueTest, AConversationFollowsItsSpeakersAndEndsWithTheWindowClosedAndTheCameraHeld) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    ASSERT_NE(Character("Granddad"), nullptr);
    ASSERT_NE(Character("Zodev"), nullptr);
    const auto talk = [](const char* who, const char* key, const char* anim) {
        DialogueElement line;
        line.character = who;
        line.textKey = key;
        line.animKey = anim;
        return line;
    };
    struct Case {
        const char* name;
        std::vector<DialogueElement> lines;
        // Expected visibility of the skip button: hidden for none or one line, shown for three.
        bool skipShown;
    } cases[] = {
        {"no lines", {}, false},
        {"one line", {talk("Granddad", "L1D1Q0.Granddad1", "walk")}, false},
        {"three lines",
         {talk("Granddad", "L1D1Q0.Granddad1", "walk"), talk("Granddad", "L1D1Q0.Granddad2", "walk"),
          talk("Zodev", "L1D1Q0.Zodev1", "")},
         true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = std::make_shared<DialogueZoomNode>();
        // The node works on its own copy and writes the emotion names into it, so c.lines keeps
        // the authored values to compare with.
        node->dialogues = c.lines;
        hud->ShowHUD();
        // The previous case left the window closed, so each case opens it and waits until it is
        // fully open before the node starts.
        Window().OpenCutScene();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return Window().IsWindowCompletelyOpen(); }));
        node->Start();
        UICharacterDialogueWindow& window = Window();
        EXPECT_EQ(window.skipBtn->activeSelf(), c.skipShown);
        EXPECT_TRUE(camera->IsFreezed());
        // The node stays running until its last line is accepted. With no lines the loop is passed
        // over, and the node must already be completed by its Start.
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            ASSERT_EQ(node->CurrentState, State::Running);
            TestSupport::Step(0.5f);
            EXPECT_EQ(window.lastCharacter, c.lines[i].character);
            EXPECT_EQ(window.dialogueTextElement->text(), Language::Get(c.lines[i].textKey, "Dialogues"));
            // The emotion is filled in for the next run.
            EXPECT_EQ(node->dialogues[i].emotionName, c.lines[i].character + "_default");
            const Engine::Animator* animator = Character(c.lines[i].character)->AnimController->Animator();
            if (!c.lines[i].animKey.empty()) {
                EXPECT_TRUE(animator->GetBool(c.lines[i].animKey));
            }
            // Moves on to the next line, or ends the conversation if this was the last.
            window.OnAcceptedButtonClick();
        }
        EXPECT_EQ(node->CurrentState, State::Completed);
        TestSupport::Step(0.5f);
        EXPECT_FALSE(window.IsWindowVisible());
        EXPECT_FALSE(window.IsDialoguePanelShown);
        // The conversation does not give the camera back; a later step, such as the node that
        // hides the cut-scene, has to release it.
        EXPECT_TRUE(camera->IsFreezed());
        // The walk bool set by Granddad's lines must be cleared by the end, or he would go on
        // walking on the spot.
        EXPECT_FALSE(Character("Granddad")->AnimController->Animator()->GetBool("walk"));
    }
}

TEST_F(DialogueTest, AConversationThatWaitsForTheCameraCanBeSkippedBeforeItArrives) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    auto node = std::make_shared<DialogueZoomNode>();
    node->waitCameraMove = true;
    node->dialogues.resize(1);
    node->dialogues[0].character = "Granddad";
    node->dialogues[0].textKey = "L1D1Q0.Granddad1";
    node->Start();
    UICharacterDialogueWindow& window = Window();
    // A single line shows the skip button here, unlike the one-line case without the camera wait:
    // until the camera arrives there is no accept button to press.
    EXPECT_TRUE(window.skipBtn->activeSelf());
    EXPECT_FALSE(window.IsDialoguePanelShown);
    window.OnSkipButtonClick();
    EXPECT_EQ(node->CurrentState, State::Completed);
    // Ending the node has to take its handler off the camera event. Raising the event by hand then
    // stands for the camera arriving late, and must not open the panel of a finished conversation.
    EXPECT_TRUE(camera->OnMovingToTargetComplete.Empty());
    camera->OnMovingToTargetComplete.Raise();
    EXPECT_FALSE(window.IsDialoguePanelShown);
}

TEST_F(DialogueTest, AConversationEndsAtASpeakerOffTheIslandOrALineWithoutText) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    // The first pair has a valid text but no such character, the second a present character but no
    // text.
    for (const auto& [who, key] : {std::pair{"Nobody", "L1D1Q0.Granddad1"}, std::pair{"Granddad", ""}}) {
        SCOPED_TRACE(who);
        auto node = std::make_shared<DialogueZoomNode>();
        node->dialogues.resize(2);
        node->dialogues[0].character = who;
        node->dialogues[0].textKey = key;
        node->dialogues[1].character = "Zodev";
        node->dialogues[1].textKey = "L1D1Q0.Zodev1";
        node->Start();
        // The second line is a valid one, so ending here shows that a bad line ends the whole
        // conversation and is not skipped over. Nothing was shown, so there is no last speaker.
        EXPECT_EQ(node->CurrentState, State::Completed);
        EXPECT_EQ(Window().lastCharacter, "");
        EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
        log->Clear();
    }
}

TEST_F(DialogueTest, TheTextPromptStoresTheTypedTextOrItsDefault) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    const auto prompt = [] {
        auto node = std::make_shared<SetUserStringNode>();
        node->inputStringKey = "namedragon";
        node->defaultValue = "Ember";
        node->localizationTextKey = "L1D1Q0.NamePrompt";
        node->characterLimit = 12;
        return node;
    };
    GameController& game = *core->GameController();
    // The empty entry stands for closing the prompt without submitting, which stores the default
    // "Ember".
    for (const char* typed : {"Sparky", ""}) {
        SCOPED_TRACE(typed);
        // A value that is neither the typed text nor the default, so a node that stores nothing
        // would be noticed.
        game.SetUserInput("namedragon", "before");
        auto node = Started(prompt());
        UIUserInputWindow* input = node->inputWindow.Get();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return input->IsWindowCompletelyOpen(); }));
        EXPECT_EQ(input->_title->text(), Language::Get("L1D1Q0.NamePrompt", "Dialogues"));
        if (*typed) {
            input->inputField->SetText(typed);
            input->OnSubmitButtonClick();
        } else {
            input->ClickOnCloseButton();
        }
        // The text is stored by the button press itself, before the node completes; completion is
        // waited for below, with the test supplying the updates.
        EXPECT_EQ(game.GetUserInput("namedragon"), *typed ? typed : "Ember");
        EXPECT_TRUE(TestSupport::StepUntil([&] {
            node->Update();
            return node->IsCompleted();
        }));
    }
    game.SetUserInput("namedragon", "before");
    // Skipped without ever starting, the node opens no prompt and still leaves the default, so
    // later lines have a name to quote.
    prompt()->ForceFinish();
    EXPECT_EQ(game.GetUserInput("namedragon"), "Ember");
}

TEST_F(DialogueTest, TheCutSceneNodesOpenAndCloseItAndHidingWorksUnstarted) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    auto show = Started(std::make_shared<ShowCutSceneNode>());
    EXPECT_TRUE(camera->isFreezedByCutscene);
    EXPECT_TRUE(Locations::Instance()->LC->IsQuestRun);
    ASSERT_TRUE(TestSupport::StepUntil([&] {
        show->Update();
        return show->IsCompleted();
    }));
    auto text = std::make_shared<ShowTextNode>();
    text->CharacterName = "Granddad";
    text->Text = "L1D1Q0.Granddad1";
    text->NamePosition = DialogueNamePosition::Right;
    text->Start();
    UICharacterDialogueWindow& window = Window();
    EXPECT_TRUE(window.isPlaing);
    EXPECT_TRUE(window.isDialogueStart);
    // The text node keeps running for as long as the window plays its line. Hiding the text is
    // what lets its next Update complete it, so the two nodes work together through the window's
    // state.
    text->Update();
    EXPECT_FALSE(text->IsCompleted());
    auto hideText = Started(std::make_shared<HideTextNode>());
    hideText->Update();
    text->Update();
    EXPECT_TRUE(hideText->IsCompleted());
    EXPECT_TRUE(text->IsCompleted());

    // Freezes the camera directly as well, so that the checks below show both holds being
    // released, the cut-scene's and the plain one.
    camera->SetIsFreezed(true);
    // The node was never started: its forced finish alone has to close the window and free the
    // camera.
    std::make_shared<HideCutSceneNode>()->ForceFinish();
    TestSupport::Step(1);
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_FALSE(window.isDialogueStart);
    EXPECT_FALSE(camera->isFreezedByCutscene);
    EXPECT_FALSE(camera->IsFreezed());
}

TEST_F(DialogueTest, APauseEndsAfterItsTimeOrAtTheAcceptButton) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    auto timed = Started(std::make_shared<PauseNode>());
    // No time has passed since Start, so the first Update must not end the pause; a single step is
    // enough for the default duration.
    timed->Update();
    EXPECT_FALSE(timed->IsCompleted());
    TestSupport::Step();
    timed->Update();
    EXPECT_TRUE(timed->IsCompleted());

    // Detached it leaves the stage at once and, getting no updates, never ends.
    auto detached = std::make_shared<PauseNode>();
    detached->DoNotWaitForFinish = true;
    detached->Duration = 0.1f;
    detached->Start();
    TestSupport::Step(1);
    EXPECT_EQ(detached->CurrentState, State::RunningDetached);

    auto key = std::make_shared<PauseNode>();
    key->WaitForAnyKey = true;
    // Far shorter than the second stepped below: when waiting for the button, the duration must
    // not end the pause.
    key->Duration = 0.01f;
    key->Start();
    TestSupport::Step(1);
    key->Update();
    EXPECT_FALSE(key->IsCompleted());
    EXPECT_TRUE(Window().goAcceptButton->activeSelf());
    Window().OnAcceptedButtonClick();
    EXPECT_TRUE(key->IsCompleted());
    // The callback stays with the window; the node gone, a later press does nothing.
    key.reset();
    Window().OnAcceptedButtonClick();
}

TEST_F(DialogueTest, TheBackKeyPressesAcceptWhileItShowsAndSkipOtherwise) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    UICharacterDialogueWindow& window = OpenPanel();
    // The panel was opened by hand and not by a cut-scene node, so the flag that marks a running
    // cut-scene is raised here before the back key is used.
    Locations::Instance()->LC->IsQuestRun = true;
    int accepted = 0, skipped = 0;
    window.ShowSkipBtn(true, [&] { ++skipped; });
    window.ShowAcceptButton([&] { ++accepted; });
    window.ShowDialogText("Zodev", "L1D1Q0.Zodev1", DialogueNamePosition::Left);
    // The first press goes to the accept button, which hides itself when pressed. The second finds
    // it gone and goes to skip, leaving the accept count at 1.
    core->Service<IIslandScene>()->OnBackKey();
    EXPECT_EQ(accepted, 1);
    core->Service<IIslandScene>()->OnBackKey();
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(accepted, 1);
}

TEST_F(DialogueTest, BubblesComeFromPoolsThatGrowOnlyWhenEveryBubbleIsInUse) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    UIBubbles& bubbles = *hud->bubbles;
    ASSERT_EQ(hud->dialogueBubble.Get(), bubbles.dialogueBubble.Get());
    // The two lengths lie on either side of the width limit: 22 letters leave the preferred width
    // at -1, 23 switch to the fixed wide one.
    const std::string free(22, 'a'), wide(23, 'b');
    UIDialogueBubble* first = bubbles.ShowDialogueBubble(*Character("Granddad"), free);
    // The first bubble is still in use, so the pool has to grow to two.
    UIDialogueBubble* second = bubbles.ShowDialogueBubble(*Character("Zodev"), wide);
    EXPECT_EQ(first, bubbles.dialogueBubble.Get());
    EXPECT_NE(second, first);
    EXPECT_EQ(bubbles.dialogueBubbles.size(), 2u);
    EXPECT_EQ(first->preferredWidth, -1);
    EXPECT_EQ(second->preferredWidth, UIDialogueBubble::kWideWidth);
    EXPECT_TRUE(log->Contains("[x] UIBubbles >> Zodev: " + wide));
    TestSupport::Step(1);
    EXPECT_EQ(first->transform().localScale(), (Engine::Vector3{1, 1, 1}));
    first->Hide();
    second->Hide();
    // Hiding takes time; after half a second the bubbles are inactive and free to be used again.
    TestSupport::Step(0.5f);
    EXPECT_FALSE(second->gameObject().activeSelf());
    // Both bubbles are free, and the first in the pool is taken, so its size stays at two.
    EXPECT_EQ(bubbles.ShowDialogueBubble(*Character("Pig"), "Oink"), first);
    EXPECT_EQ(bubbles.dialogueBubbles.size(), 2u);
    UIQuestIconBubble* icon = bubbles.ShowQuestIconBubble(*Character("Pig"), "L1D1Q1_ClearTheBeach");
    EXPECT_EQ(icon, bubbles.questIconBubble.Get());
    EXPECT_EQ(icon->_questIcon->sprite(), "UI/QuestIcons/L1D1Q1_ClearTheBeach");
}

TEST_F(DialogueTest, ABubbleLineStaysForItsLengthWithinBoundsAndAnIconForItsDuration) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    // A key the sheet lacks shows its marker, "#!#" + key + "#!#": keys of 4, 7 and 54 letters give lines of
    // 10, 13 and 60 units.
    struct Case {
        std::string key, icon;
        float duration, seconds;
    } cases[] = {{"abcd", "", 0, 1.5f},
                 {"abcdefg", "", 9, 1.04f},
                 {std::string(54, 'k'), "", 0, 4},
                 {"", "L1D1Q1_ClearTheBeach", 0, 2},
                 {"", "L1D1Q1_ClearTheBeach", 5, 5}};
    // 13 units for 1.04 s is 0.08 s a unit. At that rate 10 units would last 0.8 s and 60 units
    // 4.8 s, where the table expects the bounded 1.5 and 4. A text's authored 9 is overwritten by
    // its length, while an icon keeps its 5 and gets 2 when it has 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + c.icon);
        auto node = std::make_shared<ShowBubbleTextNode>();
        node->CharacterName = "Granddad";
        node->TextKey = c.key;
        node->ICON = c.icon;
        node->Duration = c.duration;
        // Start writes the time it worked out back into Duration, which is why the field is
        // checked against c.seconds and not c.duration.
        node->Start();
        EXPECT_NEAR(node->Duration, c.seconds, 1e-4);
        EXPECT_EQ(static_cast<bool>(node->_bubble), !c.key.empty());
        EXPECT_EQ(static_cast<bool>(node->_iconBubble), !c.icon.empty());
        // Stops 0.05 s short of the end and then goes 0.05 s past it. The node completes without a
        // call to Update, so it ends on its own timing.
        TestSupport::Step(c.seconds - 0.05f);
        EXPECT_FALSE(node->IsCompleted());
        TestSupport::Step(0.1f);
        EXPECT_TRUE(node->IsCompleted());
        EXPECT_FALSE(node->_bubble);
        // Gives the bubble time to hide before the next case shows one.
        TestSupport::Step(0.5f);
    }
    // No character, or neither text nor icon: no bubble, done.
    for (const char* who : {"Nobody", "Granddad"}) {
        auto node = std::make_shared<ShowBubbleTextNode>();
        node->CharacterName = who;
        // Nobody gets a text but is absent; Granddad is present but has neither text nor icon.
        node->TextKey = std::string(who) == "Nobody" ? "abcd" : "";
        node->Start();
        EXPECT_TRUE(node->IsCompleted()) << who;
        EXPECT_FALSE(node->_bubble);
    }
}

TEST_F(DialogueTest, AMotivationPhraseThatRepeatsTheLastGivesWayToItsNeighbour) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    RandomBubbleMotivationTextNode node;
    node.Phrases.resize(2);
    node.Phrases[0].TextKey = "Motivation.Beach";
    node.Phrases[1].TextKey = "Motivation.Work";
    // Plays the node once with a chosen draw and returns the index of the phrase said. With two
    // phrases, 0.25 picks index 0 and 0.75 index 1. The same node is started again each time, as
    // it has to remember its last phrase between plays.
    const auto run = [&](double draw) {
        TestSupport::ScriptedRandom::Install({draw});
        node.Start();
        const int said = node.phr_p;
        EXPECT_TRUE(node._bubble);
        node.Finish();
        TestSupport::Step(0.5f);
        return said;
    };
    // Drawn A, then B: a third draw of B says A.
    EXPECT_EQ(run(0.25), 0);
    EXPECT_EQ(run(0.75), 1);
    EXPECT_EQ(run(0.75), 0);
    // The phrase keeps the values the run wrote into it.
    EXPECT_EQ(node.Phrases[0].Speed, RandomBubbleMotivationTextNode::kSpeed);
    // The test set no character for this phrase; the run filled in the speaker.
    EXPECT_EQ(node.Phrases[0].CharacterName, "Zodev");
    EXPECT_GT(node.Phrases[0].Duration, 0);

    // A second node with its own memory: 0.25 is drawn twice in a row and index 0 is said both
    // times, unlike the repeated draw of index 1 above, which gave way to 0.
    RandomBubbleMotivationTextNode again;
    again.Phrases = node.Phrases;
    TestSupport::ScriptedRandom::Install({0.25});
    again.Start();
    again.Finish();
    TestSupport::ScriptedRandom::Install({0.25});
    again.Start();
    EXPECT_EQ(again.phr_p, 0);
    again.Finish();

    // An icon shows for 3 s whatever its duration; said at once where the character stands.
    RandomBubbleMotivationTextNode icon;
    icon.Phrases.resize(1);
    icon.Phrases[0].ICON = "L1D1Q1_ClearTheBeach";
    icon.Phrases[0].Duration = 10;
    icon.Start();
    EXPECT_TRUE(icon._iconBubble);
    EXPECT_EQ(icon.Phrases[0].Duration, RandomBubbleMotivationTextNode::kIconSeconds);
    // 2.9 s and then 3.1 s lie on either side of the 3 s limit; the authored 10 would still be
    // running at both. This node checks its time in Update, so the test calls it after each step.
    TestSupport::Step(2.9f);
    icon.Update();
    EXPECT_FALSE(icon.IsCompleted());
    TestSupport::Step(0.2f);
    icon.Update();
    EXPECT_TRUE(icon.IsCompleted());
}

TEST_F(DialogueTest, AMotivationWithNothingToSayEndsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    // With no phrases there is nothing to draw from, and Start must complete the node before it
    // picks an index.
    RandomBubbleMotivationTextNode empty;
    empty.Start();
    EXPECT_TRUE(empty.IsCompleted());
    RandomBubbleMotivationTextNode away;
    away.Phrases.resize(1);
    away.Phrases[0].CharacterName = "Nobody";
    away.Phrases[0].TextKey = "Motivation.Work";
    // A missing speaker must not hold up the stage: the node finishes in its Start, shows no
    // bubble and logs why.
    away.Start();
    EXPECT_TRUE(away.IsCompleted());
    EXPECT_FALSE(away._bubble);
    EXPECT_TRUE(
        log->Contains("[x] RandomBubbleMotivationTextNode >> Nobody is not on the island: done at once"));
}

TEST_F(DialogueTest, TheInterludeSwingsItsClockFromAMomentAfterOpeningAndGoesWhenClosed) {
    ASSERT_NO_FATAL_FAILURE(SkipOpening());
    // Held in an engine reference, which becomes false when the window is destroyed; a plain
    // pointer could not be tested after Hide.
    Engine::Ref<UIFewMomentsLater> interlude(hud->GetWindow<UIFewMomentsLater>());
    interlude->Show();
    const Engine::Vector3 rest = interlude->clock->transform().localPosition();
    // At 0.7 s the clock has not moved and has no waypoints. The 30 frames below add half a
    // second, so the swing has to begin between 0.7 and 1.2 s after opening.
    TestSupport::Step(0.7f);
    EXPECT_EQ(interlude->clock->transform().localPosition(), rest);
    EXPECT_TRUE(interlude->waypoints.empty());
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_EQ(interlude->waypoints.size(), 2u);
    EXPECT_NE(interlude->clock->transform().localPosition(), rest);
    interlude->Hide();
    TestSupport::Step(1);
    // Hiding destroys the window and does not just make it inactive.
    EXPECT_FALSE(interlude);
}

}  // namespace
