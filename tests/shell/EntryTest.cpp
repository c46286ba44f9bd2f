/*
 * Drives the start-up scene from the logo to the start of Core and checks the loading hints,
 * stepping the engine by hand. Two tests load the entry scene with and without a stored consent
 * and watch whether a Core exists, which shows that the consent gates the start. The third goes on
 * to the hand-over, where a UIMainController is available, and draws hints repeatedly.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/localization/Language.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "shell/EntryScene.h"
#include "shell/LoadingHintsController.h"
#include "support/IslandFixture.h"

class EntryTest : public IslandFixture {
protected:
    static UIPrivacyPolicyWindow* ConsentWindow() {
        return Engine::FindObjectOfType<UIPrivacyPolicyWindow>();
    }
    // The logo takes two seconds.
    static void PlayLogo() { TestSupport::Step(0.1f, 21); }
};

TEST_F(EntryTest, WithoutTheNativeDialogTheBuiltInWindowRecordsTheConsentAndOnlyThenCoreStarts) {
    Engine::SceneManager::LoadScene(SceneNames::kEntry);
    PlayLogo();
    EXPECT_TRUE(log->ContainsSubstring("the native consent dialog failed"));
    ASSERT_NE(ConsentWindow(), nullptr);
    EXPECT_TRUE(ConsentWindow()->IsWindowVisible());
    // No consent, no start.
    TestSupport::Step(0.5f, 20);
    // Twenty steps of 0.5 s let ten more seconds pass, so a start that was merely late would show
    // here.
    EXPECT_FALSE(Core::HasInstance());

    // Raising the click directly needs no step, so the stored consent, the start of Core and the
    // closing of the window must all happen within the handler.
    ConsentWindow()->gameObject().GetComponentInChildren<Engine::UI::Button>()->onClick().Raise();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(LogoAnimObserver::IS_PRIVACY_POLICY), 1);
    EXPECT_TRUE(Core::HasInstance());
    EXPECT_FALSE(ConsentWindow()->IsWindowVisible());
}

TEST_F(EntryTest, WithTheConsentStoredCoreStartsAtTheEndOfTheLogo) {
    Engine::PlayerPrefs::SetInt(LogoAnimObserver::IS_PRIVACY_POLICY, 1);
    Engine::SceneManager::LoadScene(SceneNames::kEntry);
    // Together the two calls bracket the two-second logo: after 19 steps (1.9 s) nothing may have
    // started, after 21 (2.1 s) Core must exist.
    TestSupport::Step(0.1f, 19);
    EXPECT_FALSE(Core::HasInstance());
    TestSupport::Step(0.1f, 2);
    EXPECT_TRUE(Core::HasInstance());
    EXPECT_EQ(ConsentWindow(), nullptr);
    EXPECT_FALSE(log->ContainsSubstring("consent dialog failed"));
}

TEST_F(EntryTest, WithEveryFeatureLockedTheHintIsAnAlwaysUnlockedOneAndNeverTheLastAgain) {
    ASSERT_NO_FATAL_FAILURE(StartToHandOver());
    auto* hints = Engine::GameObject::Create("Hints")->AddComponent<LoadingHintsController>();
    hints->_hintText =
        Engine::GameObject::Create("Text", &hints->transform())->AddComponent<Engine::UI::Text>();
    UIMainController* ui = UIMainController::Instance();
    const std::set<int> locked = {1, 10, 11, 12, 13};
    std::set<int> shown;
    int previous = -1;
    for (int i = 0; i < 200; ++i) {
        hints->Init();
        // Init leaves the index it chose in PreviousHintId, which lets the test compare draws
        // without parsing the text. The first draw is compared with -1, which no hint uses.
        const int index = ui->PreviousHintId;
        EXPECT_FALSE(locked.contains(index)) << index;
        EXPECT_NE(index, previous);
        EXPECT_EQ(hints->_hintText->text(),
                  Language::Get("LoadingHints.Hint_" + std::to_string(index), "UI"));
        shown.insert(index);
        previous = index;
    }
    // With 200 draws each unlocked hint is expected at least once, so the exact size catches both
    // a hint that can't come up and one too many.
    EXPECT_EQ(shown.size(), 10u);
}
