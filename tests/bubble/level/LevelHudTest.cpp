/*
 * Builds the level HUD over a test field and checks its windows, its pause button and its animated
 * characters. Windows come from templates in hud->popups: GetWindow makes one on the first request
 * for its class and returns the same one afterwards, and windows already placed under the HUD are
 * registered by StartGame. The pause button reads flags of the session, the field and the gun
 * before it opens its window and stops play. Character animations and the callbacks waiting for
 * them advance only with Step, so those tests count frames.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/UIPauseWindow.h"
#include "engine/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "support/FieldTest.h"
#include "support/Windows.h"

namespace {

using TestSupport::Step;

constexpr float kFrame = 1.0f / 60;

// A level window that counts the presses of its close button.
class LevelTestWindow : public UIBaseWindow {
public:
    void CloseWindowByButton() override { ++closes; }
    int closes = 0;
};
// Has no template in popups, so a request for it has to fail.
class UnknownLevelWindow : public UIBaseWindow {};

class LevelHudTest : public TestSupport::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        hud = &LevelHud::Build(nullptr);
        ASSERT_EQ(HUDController::Instance(), hud);
        // The windows read the UI camera through the session, so it must be there before the first
        // one is made.
        session->UICamera = Engine::GameObject::Create("UICamera")->AddComponent<Engine::Camera>();
        AddTemplate<LevelTestWindow>("LevelTestWindow");
    }
    template <class T>
    void AddTemplate(const std::string& name) {
        // The builder is kept and runs later, when the window is asked for, so it holds its own
        // copy of the name instead of the reference passed in.
        hud->popups.Add<T>(name, [name](Engine::GameObject& root, T& window) {
            TestSupport::DressWindow(root, window, false);
            window.nameID = name;
            // Gives the window a child particle system, whose scale the test of a window's making
            // reads.
            Engine::GameObject::Create("Sparks", &root.transform())->AddComponent<Engine::ParticleSystem>();
        });
    }
    // The animation on the character's track 0.
    static std::string Playing(const Engine::SkeletonAnimation* character) {
        // animationState() is asked for on a non-const object, hence the cast; nothing is changed
        // through it. An empty track gives an empty name.
        const auto entry = const_cast<Engine::SkeletonAnimation*>(character)->animationState().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }

    HUDController* hud = nullptr;
};

TEST_F(LevelHudTest, AWindowIsMadeOnceByItsExactClassAndAgainAfterItsDestroy) {
    // The aspect is set before the window is made, since the particle scale is worked out from it
    // then: 0.5 gives 2/3.
    session->UICamera->SetAspect(0.5f);
    LevelTestWindow* first = hud->GetWindow<LevelTestWindow>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hud->GetWindow<LevelTestWindow>(), first);
    EXPECT_EQ(first->gameObject().name(), "LevelTestWindow");
    EXPECT_EQ(first->transform().parent(), &hud->windowsRoot->transform()) << "on the HUD's canvas";
    EXPECT_FALSE(first->IsWindowVisible()) << "made hidden";
    const auto* sparks = first->gameObject().GetComponentInChildren<Engine::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_NEAR(sparks->transform().localScale().x, 2.0f / 3, 1e-5f);

    // The reference follows the object's life: it turns false once the window is destroyed, which
    // a plain pointer could not show.
    const Engine::Ref<LevelTestWindow> kept(first);
    // A mark on the first window; the second one starting at 0 proves that it is not the old one
    // handed out again.
    first->closes = 7;
    hud->DestroyWindow<LevelTestWindow>();
    hud->DestroyWindow<LevelTestWindow>();  // nothing left to destroy
    // The destruction is checked a frame after the request.
    Step(kFrame);
    EXPECT_FALSE(kept);
    LevelTestWindow* second = hud->GetWindow<LevelTestWindow>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->closes, 0) << "a new window from the template";
}

TEST_F(LevelHudTest, AWindowWithoutATemplateIsAContentFaultAndNone) {
    // The caller gets null and the log gets the reason, so callers have to test the result.
    EXPECT_EQ(hud->GetWindow<UnknownLevelWindow>(), nullptr);
    EXPECT_TRUE(log->ContainsSubstring("no level window template"));
}

TEST_F(LevelHudTest, TheBackKeyClosesOnlyTheOpenVisibleWindows) {
    auto* open = hud->GetWindow<LevelTestWindow>();
    // Asking for the pause window makes it without showing it, so the back key has a hidden window
    // to pass over.
    auto* hidden = hud->GetWindow<UIPauseWindow>();
    hud->CloseAllOpenedWindow();
    EXPECT_EQ(open->closes, 0) << "no window open";
    open->OpenWindow();
    // The window must be completely open here, or the next call would not show that an open window
    // is closed.
    ASSERT_TRUE(open->IsWindowCompletelyOpen());
    hud->CloseAllOpenedWindow();
    EXPECT_EQ(open->closes, 1);
    EXPECT_FALSE(hidden->IsWindowVisible());
}

TEST_F(LevelHudTest, TheLevelStartRegistersTheWindowsUnderTheHudOnceByClass) {
    std::vector<LevelTestWindow*> placed;
    // Two windows of one class are placed by hand, so registration has to choose: the first in
    // child order wins and the second is logged.
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Placed", &hud->transform());
        placed.push_back(object->AddComponent<LevelTestWindow>());
        TestSupport::DressWindow(*object, *placed.back(), false);
        placed.back()->nameID = "Placed";
    }
    hud->StartGame();
    EXPECT_EQ(hud->GetWindow<LevelTestWindow>(), placed[0]);
    EXPECT_TRUE(log->ContainsSubstring("a second Placed under the HUD is left unregistered"));
    // Both are opened, yet only the registered one hears the back key.
    for (auto* window : placed) window->OpenWindow();
    hud->CloseAllOpenedWindow();
    EXPECT_EQ(placed[0]->closes, 1);
    EXPECT_EQ(placed[1]->closes, 0);
}

struct PauseCase {
    const char* name;
    // The four conditions the button looks at; play can be paused only when fieldReady is true and
    // the other three are false.
    bool direct, fieldReady, aiming, won;
    bool paused;
};
// The case as its test name shows it.
void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class PauseButton : public LevelHudTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseButton, OpensThePauseWindowOnlyWhileTheLevelPlays) {
    const PauseCase& c = GetParam();
    session->IsDirectStart = c.direct;
    // The field is left as it was built when the case wants it not ready.
    if (c.fieldReady) field->OpenPlay();
    gun->isAIMing = c.aiming;
    gun->isCompleteTarget = c.won;
    ASSERT_TRUE(TestSupport::Press(hud->gameObject(), "PauseButton"));
    // GetWindow makes the window if the press did not, so the pointer can be used in the refused
    // cases too, where the window is simply not visible.
    auto* pause = hud->GetWindow<UIPauseWindow>();
    EXPECT_EQ(pause->IsWindowVisible(), c.paused);
    EXPECT_EQ(gun->gameObject().activeSelf(), !c.paused);
    // Checked only after a pause, because in the refused cases the readiness depends on the case
    // itself.
    if (c.paused) {
        EXPECT_FALSE(field->isFieldReady());
    }
}

// The cases after Playing change one condition each, so a guard that is dropped fails under its
// own name.
INSTANTIATE_TEST_SUITE_P(Guards, PauseButton,
                         ::testing::Values(PauseCase{"Playing", false, true, false, false, true},
                                           PauseCase{"DirectStart", true, true, false, false, false},
                                           PauseCase{"FieldNotReady", false, false, false, false, false},
                                           PauseCase{"Aiming", false, true, true, false, false},
                                           PauseCase{"GoalReached", false, true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelHudTest, WithoutAPauseWindowThePauseButtonLeavesTheLevelPlaying) {
    // Without templates the button can get no window. It must find this out before it stops the
    // field and the gun, or the player would have nothing to resume with.
    hud->popups.popups.clear();
    field->OpenPlay();
    hud->OnPauseButtonClick();
    EXPECT_TRUE(field->isFieldReady());
    EXPECT_TRUE(gun->gameObject().activeSelf());
    EXPECT_TRUE(log->ContainsSubstring("no level window template"));
}

TEST_F(LevelHudTest, ANewWaitForACharacterReplacesThePendingOne) {
    std::vector<std::string> heard;
    hud->EndOfCharacterAnimation("Excitement", [&] { heard.push_back("first"); });
    // Half of the first wait. The second request comes at frame 30, and by frame 85 the first
    // callback would have been due if it were still pending; the second one is heard only between
    // 55 and 65 frames after its own request.
    Step(kFrame, 30);
    hud->EndOfCharacterAnimation("Win", [&] { heard.push_back("second"); });
    Step(kFrame, 55);
    EXPECT_TRUE(heard.empty()) << "the second wait is a whole play of its own";
    Step(kFrame, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
    // The bandit and the pig wait at the same time, and neither request replaces the other.
    hud->EndOfBanditAnimation("Angry", [&] { heard.push_back("bandit"); });
    hud->EndOfPigAnimation("pig_warn_hide", [&] { heard.push_back("pig"); });
    Step(kFrame, 65);
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "bandit", "pig"})) << "one wait per character";
}

TEST_F(LevelHudTest, AWaitForAnAnimationTheSkeletonLacksCallsBackAtOnce) {
    bool called = false;
    // The callback comes within the call, without a Step, so a level flow waiting on the animation
    // cannot get stuck.
    hud->EndOfCharacterAnimation("Moonwalk", [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(log->ContainsSubstring("no animation 'Moonwalk' on Zodev"));
}

TEST_F(LevelHudTest, ThePigsWarningPlaysThroughAndTheCheerWaitsForItsEnd) {
    Engine::SkeletonAnimation* pig = hud->pigAchtung.Get();
    hud->ShowAchtungPig();
    EXPECT_TRUE(pig->gameObject().activeSelf());
    EXPECT_EQ(Playing(pig), "pig_warn_appear");
    hud->ShowHappyPig();
    EXPECT_EQ(Playing(pig), "pig_warn_appear") << "the pig is shown already";
    // The animations follow one another by themselves: appear has ended after 65 frames, idle has
    // given way to hide 60 frames later, and after 65 more the object is switched off.
    Step(kFrame, 65);
    EXPECT_EQ(Playing(pig), "pig_warn_idle");
    Step(kFrame, 60);
    EXPECT_EQ(Playing(pig), "pig_warn_hide");
    Step(kFrame, 65);
    EXPECT_FALSE(pig->gameObject().activeSelf());
    // The cheer asked for during the warning was dropped, not queued, so it has to be asked for
    // again once the pig is hidden.
    hud->ShowHappyPig();
    EXPECT_EQ(Playing(pig), "pig_cheer_appear");
}

// What the characters play is no text on the HUD.
TEST_F(LevelHudTest, NoTextOfTheHudReadsOutTheCharacters) {
    hud->PlayHero("Excitement", false);
    hud->PlayBandit("Laugh", true);
    hud->ShowAchtungPig();
    Step(kFrame);
    for (const auto* text : hud->gameObject().GetComponentsInChildren<Engine::UI::Text>(true))
        for (const char* name : {"Zodev", "Bandit", "Kite", "pigAchtung"})
            EXPECT_EQ(text->text().find(name), std::string::npos) << text->gameObject().name();
}

}  // namespace
