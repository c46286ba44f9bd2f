/*
 * Runs the settings window and what it opens (name popup, name panel, copied-id popup, share area,
 * cheat menu) on a reached island and checks the effects on the game. The base fixture gets the
 * window from hud, keeps it in settings and presses its buttons by path; two derived fixtures add
 * the name panel and the cheat menu. Results are read from shared state: progress, game, log, the
 * opened addresses and the platform services. Order matters in the tests: settings that decide
 * what the window contains are set before it is made, and a destroyed window is followed through a
 * Ref, not through the raw pointer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubble/level/UIAdvancedTaskForLevelWindow.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "core/player_data/ProgressData.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "island/CameraController.h"
#include "online/FacebookActions.h"
#include "online/GameServer.h"
#include "platform/GamesServices.h"
#include "platform/Platform.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"
#include "tutorial/legacy/TutorialFolder.h"
#include "tutorial/legacy/editor/FUEConsole.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIChangeLevelMenu.h"
#include "ui/UIChangeNameWindow.h"
#include "ui/UIConstants.h"
#include "ui/UICopyIDPopup.h"
#include "ui/UIGameController.h"
#include "ui/UISettingsWindow.h"
#include "ui/UIUserInputWindow.h"

namespace {

using TestSupport::Step;

// The island reached from "Entry", its window manager making the windows from the game's templates.
class SettingsWindowTest : public IslandFixture {
protected:
    // A fatal failure inside ReachIsland ends this method before core is used, and GoogleTest then
    // skips the test body.
    void SetUp() override {
        IslandFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        game = core->GameController();
        // The fixture shares ownership of the opener with the platform, so that a test can read
        // the list of opened addresses afterwards.
        urls = std::make_shared<Platform::DesktopUrlOpener>();
        Platform::SetUrlOpener(urls);
    }

    // Stores the window in settings for the other helpers, then steps until its opening has ended.
    // A window that does not finish opening is reported as a non-fatal failure and still returned.
    UISettingsWindow* Open() {
        settings = hud->GetWindow<UISettingsWindow>();
        settings->OpenWindow();
        EXPECT_TRUE(TestSupport::StepUntil([&] { return settings->IsWindowCompletelyOpen(); }));
        return settings;
    }
    // Closes the window and steps until the manager has destroyed it.
    void CloseAndForget() {
        // The Ref turns false once the window is destroyed, which the raw pointer cannot tell.
        // After this method settings points to a destroyed window until Open() sets it again.
        const Engine::Ref<UISettingsWindow> handle(settings);
        settings->CloseWindow();
        EXPECT_TRUE(TestSupport::StepUntil([&] { return !handle; }));
    }
    // A button of the window by its object path below the window.
    void Press(Engine::GameObject& root, const std::string& path) {
        // Raises the button's own click event instead of calling a handler, so the wiring between
        // button and handler is covered too. The path has to name an existing object with a
        // Button.
        root.transform().Find(path)->gameObject().GetComponent<Engine::UI::Button>()->onClick().Raise();
    }
    // Gives null when the window was made without the cheat menu; the test of the testing controls
    // relies on that.
    UIChangeLevelMenu* Cheats() { return settings->gameObject().GetComponentInChildren<UIChangeLevelMenu>(); }
    // Clears the save stamp, so that Saved() tells whether a local save ran since.
    void ForgetSaves() { progress->SaveTime = 0; }
    // Zero stands for "no save since ForgetSaves()", so the stamp has to be cleared right before
    // the action under test.
    bool Saved() const { return progress->SaveTime != 0; }

    GameController* game = nullptr;
    UISettingsWindow* settings = nullptr;
    std::shared_ptr<Platform::DesktopUrlOpener> urls;
};

// Shows which flag decides in which environment: isShowReset in Development, serverTestMode in
// Production and Office. The two flags are opposite in all five rows, so a window that looked at
// the wrong one would fail. In the second row, for example, serverTestMode is on and isShowReset
// off, and Development shows nothing.
TEST_F(SettingsWindowTest, TestingControlsShowOnlyInTestSetups) {
    struct Case {
        GeneralSettings::Environment environment;
        bool serverTestMode;
        bool isShowReset;
        bool shown;
    };
    using Env = GeneralSettings::Environment;
    for (const Case& c :
         {Case{Env::Development, false, true, true}, Case{Env::Development, true, false, false},
          Case{Env::Production, false, true, false}, Case{Env::Production, true, false, true},
          Case{Env::Office, true, false, true}}) {
        // The three values are set before GetWindow, since the controls are expected to be there
        // or not as soon as the window is made.
        BuiltInSettings::GetGeneralSettings().environment = c.environment;
        BuiltInSettings::GetGeneralSettings().serverTestMode = c.serverTestMode;
        core->isShowReset = c.isShowReset;
        settings = hud->GetWindow<UISettingsWindow>();
        EXPECT_EQ(Cheats() != nullptr, c.shown)
            << static_cast<int>(c.environment) << c.serverTestMode << c.isShowReset;
        // Without destroying the window and stepping once, the next round could get this one
        // again, made under the settings of the previous row.
        hud->DestroyWindow<UISettingsWindow>();
        TestSupport::Step();
    }
}

TEST_F(SettingsWindowTest, SwitchesShowTheStateAndChangeIt) {
    // Music is turned off first so that the three toggles differ; toggles that were simply all on
    // would not pass.
    AudioManager::Instance()->SwitchMusic(false, false);
    Open();
    EXPECT_FALSE(settings->_musicToggle->isOn());
    EXPECT_TRUE(settings->_soundToggle->isOn());
    EXPECT_TRUE(settings->_notificationsToggle->isOn());
    EXPECT_FALSE(log->Contains("True"));  // opening ran no switch

    settings->_musicToggle->SetIsOn(true);
    EXPECT_TRUE(AudioManager::Instance()->IsMusicOn());
    // Switching has two visible effects here: the push setting changes and the new value appears
    // in the log. The check after opening uses that log to show that filling in the toggles did
    // not count as a switch.
    settings->_notificationsToggle->SetIsOn(false);
    EXPECT_FALSE(GameController::PushEnabled());
    EXPECT_TRUE(log->Contains("False"));
    EXPECT_EQ(settings->_languageCodeTextElement->text(), "EN");
    // Nobody has logged in in this test, so the button carries the log-in label.
    EXPECT_EQ(settings->_fbButtonText->text(), Language::Get("SettingsWindow.Btn.FBLogIn", "UI"));
}

TEST_F(SettingsWindowTest, ClosingDropsThePendingLoginAndDestroysTheWindow) {
    Open();
    // Set by hand so that the later check for false proves that closing cleared it.
    hud->IsOpeningByButton = true;
    Press(settings->gameObject(), "CommonTab/Rows/SocialLogin");
    EXPECT_TRUE(settings->_fbCallBackIsSetted);
    // The window's listener and the login backdrop's, which waits for the result.
    EXPECT_EQ(FacebookActions::OnFbLogin().Count(), 2u);
    // Taken before the close, as it is needed to see the destruction at the end of the test.
    const Engine::Ref<UISettingsWindow> handle(settings);
    Press(settings->gameObject(), "Close");
    // The count falls from 2 to 1: closing removes the window's own listener and leaves the one of
    // the backdrop, which is still waiting.
    EXPECT_EQ(FacebookActions::OnFbLogin().Count(), 1u);
    EXPECT_FALSE(hud->IsOpeningByButton);
    // Two steps of 0.3 seconds have to be enough for the closing effect and the destruction after
    // it.
    Step(0.3f, 2);
    EXPECT_FALSE(handle);
}

TEST_F(SettingsWindowTest, LinksAndTheSupportMailOpenTheirAddresses) {
    Open();
    // The addresses are compared by position below, so the order of this list matters: entry 0 is
    // RateUs, entry 5 Twitter and entry 6 the mail. The entries 2 to 4 are covered by the count
    // alone.
    for (const char* button : {"CommonTab/Rows/RateUs", "CommonTab/Rows/PrivacyPolicy",
                               "CommunityTab/Facebook", "CommunityTab/Youtube", "CommunityTab/Instagram",
                               "CommunityTab/Twitter", "CommonTab/Rows/ReportIssue"})
        Press(settings->gameObject(), button);
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(urls->opened.size(), 7u);
    EXPECT_EQ(urls->opened[0], Constants::LINK_RATE_US_GOOGLE_PLAY());
    EXPECT_EQ(urls->opened[1], Constants::LINK_PELLOMAR());
    EXPECT_EQ(urls->opened[5], Constants::LINK_TWITTER());
    // Only the beginning is compared: the recipient is fixed, and the text after the subject mark
    // is left open.
    EXPECT_TRUE(urls->opened[6].starts_with("mailto:" + Constants::MAIL_ISSUE_REPORT() + "?subject="));
}

TEST_F(SettingsWindowTest, RatingSendsItsEvent) {
    // Made before the press, so that it is already recording when the event is sent.
    TestSupport::AnalyticsRecorder recorder;
    Open();
    Press(settings->gameObject(), "CommonTab/Rows/RateUs");
    const auto events = recorder.Find(TestSupport::BACK_OFFICE, "RateApp");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(events[0], "ScreenId"), "SettingsWindow");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(events[0], "TrigeredBy"), "User");
}

TEST_F(SettingsWindowTest, TheNamePopupStoresOnlyAnAcceptedName) {
    Open();
    // A name is stored first, so that the popup has something to show and the refusal something to
    // leave untouched.
    game->SetUserInput("name", "Sigrid");
    Press(settings->gameObject(), "CommonTab/Rows/ChangeNameInput");
    auto* popup = hud->GetWindow<UIUserInputWindow>();
    EXPECT_TRUE(log->Contains("OnChangeNameButtonClick"));
    ASSERT_TRUE(popup->IsWindowVisible());
    EXPECT_EQ(popup->inputField->text(), "Sigrid");
    EXPECT_EQ(popup->inputField->characterLimit(), 15);

    // The popup gets its own Ref because the pointer is reused for the second popup further down.
    const Engine::Ref<UIUserInputWindow> denied(popup);
    popup->CloseWindow(PopupCallbackParameters{PopupCallbackType::Denied, {}});
    EXPECT_EQ(game->GetUserInput("name"), "Sigrid");
    // The wait has to come before the next request; otherwise GetWindow could hand back the popup
    // that is still closing.
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !denied; }));  // the closed popup is destroyed

    // Calls the handler directly, since the press above has already covered the button's wiring.
    settings->OnChangeNameButtonClick();
    popup = hud->GetWindow<UIUserInputWindow>();
    popup->inputField->SetText("Astrid");
    // Cleared after typing and right before the submit, so that Saved() can be true only through a
    // save made by the submit.
    ForgetSaves();
    popup->TryCloseWindowByEscapeButton();  // the back key submits what was typed
    EXPECT_EQ(game->GetUserInput("name"), "Astrid");
    EXPECT_TRUE(Saved());
}

// Choosing a tab shows its content and hides its own button, as the chosen tab needs none. The
// community tab is chosen here, which leaves the common and the more-games buttons visible.
TEST_F(SettingsWindowTest, TabsShowTheirContentAndHideTheirButton) {
    Open();
    UISettingsWindowTabs& tabs = *settings->windowTabs;
    tabs.OnClickCommunityButton();
    EXPECT_TRUE(tabs._communityTab->activeSelf());
    EXPECT_FALSE(tabs._commonTab->activeSelf());
    EXPECT_FALSE(tabs._communityButton->activeSelf());
    EXPECT_TRUE(tabs._commonButton->activeSelf());
    // The two buttons left share the bar: the first starts at its left, the second ends at its right.
    using Engine::UI::RectTransformUtility;
    // The rectangle of the open tab's content serves as the measure of the bar's width.
    const Engine::UI::Rect bar = RectTransformUtility::ScreenRect(tabs._communityTab->transform());
    const Engine::UI::Rect first = RectTransformUtility::ScreenRect(tabs._commonButton->transform());
    const Engine::UI::Rect second = RectTransformUtility::ScreenRect(tabs._moreGamesButton->transform());
    // Half a unit of tolerance absorbs rounding in the layout. The last comparison is strict, so
    // the two buttons may neither overlap nor touch.
    EXPECT_NEAR(first.x, bar.x, 0.5f);
    EXPECT_NEAR(second.xMax(), bar.xMax(), 0.5f);
    EXPECT_LT(first.xMax(), second.x);
    // Reopening has to be tested on a newly made window. The reference tabs belongs to the
    // destroyed one, which is why the last line goes through settings again.
    CloseAndForget();
    Open();  // every opening starts on the common tab
    EXPECT_TRUE(settings->windowTabs->_commonTab->activeSelf());
}

// The switches and the tab buttons carry their labels in the player's language, and follow a switch of it.
TEST_F(SettingsWindowTest, SwitchesAndTabsCarryTheirLabels) {
    Open();
    // Pairs the object path of a label with the key of its text.
    const std::pair<const char*, const char*> labels[] = {
        {"CommonTab/Rows/Music/Label", "SettingsWindow.Music"},
        {"CommonTab/Rows/Sound/Label", "SettingsWindow.Sound"},
        {"CommonTab/Rows/Notifications/Label", "SettingsWindow.Notifications"},
        {"CommonButton/Label", "SettingsWindow.Tab.Common"},
        {"MoreGamesButton/Label", "SettingsWindow.Tab.MoreGames"},
        {"CommunityButton/Label", "SettingsWindow.Tab.Community"}};
    // Looks the label up anew at each call, so the same helper serves before and after the
    // language switch. A missing label gives "(none)", which fails the comparison with a readable
    // message instead of dereferencing null.
    const auto text = [&](const char* path) {
        const Engine::Transform* label = settings->transform().Find(path);
        return label ? label->gameObject().GetComponent<Engine::UI::Text>()->text() : std::string("(none)");
    };
    for (const auto& label : labels) {
        EXPECT_EQ(text(label.first), Language::Get(label.second, "UI")) << label.first;
        // Needed beside the comparison: if both the label and the looked-up text were empty, they
        // would still be equal.
        EXPECT_FALSE(text(label.first).empty()) << label.first;
    }
    // The window stays open during the switch, so the labels have to change in place. The French
    // words are written out so that the check does not lean on the same lookup as the labels.
    ASSERT_TRUE(Language::SwitchLanguage(LanguageCode::FR));
    EXPECT_EQ(text("CommonTab/Rows/Music/Label"), "Musique");
    EXPECT_EQ(text("CommunityButton/Label"), "Communauté");
}

// The games-service button signs a signed-in player out and does nothing otherwise; the share button opens
// the share area, which closes this window.
TEST_F(SettingsWindowTest, TheGamesServiceButtonSignsOutAndTheShareButtonOpensTheShareArea) {
    auto games = std::make_shared<Platform::DesktopGamesServices>();
    Platform::SetGamesServices(games);
    Engine::GameObject& root = Open()->gameObject();
    Press(root, "CommonTab/Rows/GamesServices");
    EXPECT_EQ(games->signIns, 0) << "a player signed out is not signed in by it";
    // Signs in directly through the service, so that the second press meets a signed-in player and
    // has to clear the user id.
    games->SignIn("gp-player");
    Press(root, "CommonTab/Rows/GamesServices");
    EXPECT_FALSE(games->AuthenticatedUserId());

    // Taken before the press, which closes the window and so leads to its destruction.
    const Engine::Ref<UISettingsWindow> handle(settings);
    Press(root, "CommonTab/Rows/Screenshot");
    UIBaseWindow* area = hud->GetWindow(std::string("UIShareScreenArea"));
    ASSERT_NE(area, nullptr);
    // One wait covers both conditions, as the area's opening and this window's end may finish in
    // either order.
    EXPECT_TRUE(TestSupport::StepUntil([&] { return area->IsWindowCompletelyOpen() && !handle; }));
    // An unknown name gives null, so the non-null result for the share area above does mean
    // something.
    EXPECT_EQ(hud->GetWindow(std::string("NoSuchWindow")), nullptr);
}

TEST_F(SettingsWindowTest, TheCopiedIdPopupClosesItselfWhileTheWindowStays) {
    Open();
    Press(settings->gameObject(), "CommonTab/Rows/PlayerId");
    EXPECT_EQ(Platform::Clipboard().GetText(), core->GameServer()->GetActualId());
    // The popup goes away by itself, so it is held through a Ref that can be tested afterwards.
    const Engine::Ref<UICopyIDPopup> popup(settings->_copyIdPopup);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_EQ(popup->_description->text(),
              Engine::Text::Format(Language::Get("SettingsWindow.CopyMyID.Description", "UI"),
                                   core->GameServer()->GetActualId()));
    // Three steps of 0.5 seconds leave the popup alive at 1.5 seconds, and two more see it gone at
    // 2.5, so its lifetime has to end between the two.
    Step(0.5f, 3);
    EXPECT_TRUE(popup);
    Step(0.5f, 2);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(settings->IsWindowCompletelyOpen());
}

// Adds access to the name panel inside the settings window. Closing the panel hides it and does
// not destroy it, so a test may keep the pointer from Panel() and show the panel again with
// OnSwitchChangeName().
class NamePanelTest : public SettingsWindowTest {
protected:
    // The panel is read after the switch that shows it, and the switch needs an open window, so
    // the three steps keep this order.
    UIChangeNameWindow* Panel() {
        Open();
        settings->OnSwitchChangeName();
        return settings->ChangeNameMenu.Get();
    }
    // What the field keeps of the typed text.
    static std::string Typed(Engine::UI::InputField& field, const std::string& text) {
        // Clearing first keeps the cases apart. The field is then activated and the text injected
        // as typed input, since the filter is about what a player types.
        field.SetText({});
        field.ActivateInputField();
        field.InjectText(text);
        return field.text();
    }
};

TEST_F(NamePanelTest, TheFilterTakesLettersDigitsUnderscoresAndSingleInnerSpaces) {
    Engine::UI::InputField& field = *Panel()->_inputFieldForName;
    struct Case {
        const char* typed;
        const char* kept;
    };
    // A leading space is dropped, and so is the second of two spaces in a row. "Sig!rid-a" loses
    // the two signs and becomes "Sigrida". The 17 letters from A to Q are cut to 15. The Cyrillic
    // row shows that the limit counts characters, not bytes: its 15 kept letters take 30 bytes in
    // UTF-8.
    for (const Case& c :
         {Case{" Astrid", "Astrid"}, Case{"Bjorn  Iron", "Bjorn Iron"}, Case{"Дракон_7", "Дракон_7"},
          Case{"Élodie Müß", "Élodie Müß"}, Case{"Sig!rid-a", "Sigrida"},
          Case{"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO"},  // 15 code points
          Case{"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"}})
        EXPECT_EQ(Typed(field, c.typed), c.kept) << c.typed;
}

TEST_F(NamePanelTest, TheNamesAreShownAndStored) {
    UIChangeNameWindow* panel = Panel();
    EXPECT_EQ(panel->_inputFieldForName->text(), "name");  // no stored name: the bare word
    // Before the dragon is born its name cannot be entered: the field is hidden and the blocker
    // stands in its place.
    EXPECT_FALSE(panel->_dragonInput->activeSelf());
    EXPECT_TRUE(panel->_dragonInputBlocker->activeSelf());

    panel->_inputFieldForName->SetText("");
    panel->ChangeName();  // an empty name is not stored and the panel stays
    EXPECT_TRUE(panel->gameObject().activeSelf());
    // The result is empty while no name has been stored, which differs from a stored empty text.
    EXPECT_FALSE(game->GetUserInput("name"));

    panel->_inputFieldForName->SetText("Astrid");
    ForgetSaves();
    panel->ChangeName();
    EXPECT_EQ(game->GetUserInput("name"), "Astrid");
    EXPECT_TRUE(Saved());
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(settings->IsChangeNamePopupOpen);

    // Changed while the panel is hidden, so the next switch has to read the progress and the
    // stored names again.
    progress->isDragonBorn = true;
    game->SetUserInput("namedragon", "Smok");
    settings->OnSwitchChangeName();
    EXPECT_EQ(panel->_inputFieldForName->text(), "Astrid");
    EXPECT_TRUE(panel->_dragonInput->activeSelf());
    EXPECT_EQ(panel->_inputFieldForDragonName->text(), "Smok");
}

TEST_F(NamePanelTest, AvatarsAreMadeAfreshAndTheChoiceWaitsForTheNextSave) {
    UIChangeNameWindow* panel = Panel();
    // Fatal, because the lines below index up to entry 11.
    ASSERT_EQ(panel->avatarsList.size(), 12u);
    EXPECT_TRUE(panel->avatarsList[0]->Checkmark->activeSelf());
    EXPECT_EQ(panel->avatarsList[11]->AvatarImage->sprite(), "Avatars/Avatar_11");

    ForgetSaves();
    panel->avatarsList[5]->gameObject().GetComponent<Engine::UI::Button>()->onClick().Raise();
    EXPECT_EQ(progress->SelectedPlayerAvatarId, 5);
    // The choice is written to the progress at once but starts no local save; it reaches the disk
    // with the next one.
    EXPECT_FALSE(Saved());
    EXPECT_TRUE(panel->avatarsList[5]->Checkmark->activeSelf());
    EXPECT_FALSE(panel->avatarsList[0]->Checkmark->activeSelf());

    panel->CloseWindow();
    // Gives objects waiting for destruction a step to go before the panel is filled again.
    Step();
    settings->OnSwitchChangeName();
    EXPECT_EQ(panel->avatarsList.size(), 12u);
    // Counts the objects as well as the list: avatars left over from the first showing would make
    // 24 children while the list still held 12.
    EXPECT_EQ(panel->_rootForAvatars->transform().childCount(), 12);
    EXPECT_TRUE(panel->avatarsList[5]->Checkmark->activeSelf());
}

// Opens the window in a setup that shows the testing controls and keeps the cheat menu in menu.
// The environment and isShowReset are set before Open(), because a window made earlier would come
// without the menu. The menu belongs to the window, so the pointer ends with it.
class CheatMenuTest : public SettingsWindowTest {
protected:
    void SetUp() override {
        SettingsWindowTest::SetUp();
        BuiltInSettings::GetGeneralSettings().environment = GeneralSettings::Environment::Development;
        core->isShowReset = true;
        Open();
        menu = Cheats();
        ASSERT_NE(menu, nullptr);
    }
    void Type(Engine::Ref<Engine::UI::InputField>& field, const std::string& text) { field->SetText(text); }

    UIChangeLevelMenu* menu = nullptr;
};

TEST_F(CheatMenuTest, CurrenciesAndHeartsChangeTheSave) {
    // The starting amounts are read first, so the checks hold whatever the save begins with.
    const int coins = game->GetCoins(), runes = game->GetRunes();
    Type(menu->coinsInput, "250");
    ForgetSaves();
    menu->AddCoins();
    EXPECT_EQ(game->GetCoins(), coins + 250);
    EXPECT_TRUE(Saved());
    // An accepted amount empties its field, while a refused one stays for correction, as the next
    // case shows.
    EXPECT_EQ(menu->coinsInput->text(), "");

    // The text is refused as a whole; the leading 12 is not taken as an amount.
    Type(menu->currencyInput, "12x");  // not a number: nothing changes
    menu->AddCurrency();
    EXPECT_EQ(game->GetRunes(), runes);
    EXPECT_EQ(menu->currencyInput->text(), "12x");
    Type(menu->currencyInput, "7");
    menu->AddCurrency();
    EXPECT_EQ(game->GetRunes(), runes + 7);

    menu->ResetCoins();
    menu->ResetRunes();
    EXPECT_EQ(game->GetCoins(), 0);
    EXPECT_EQ(game->GetRunes(), 0);

    menu->ResetHearts();
    EXPECT_EQ(game->GetHearts(), 0);
    // Refilling starts from the zero just checked, so the five hearts come from this call alone.
    menu->RefillHearts();
    EXPECT_EQ(game->GetHearts(), 5);
}

TEST_F(CheatMenuTest, EndlessHeartsAddUpAndReset) {
    int activated = 0, deactivated = 0;
    game->OnEndlessHeartsActivated.Subscribe([&] { ++activated; });
    game->OnEndlessHeartsDeactivated.Subscribe([&] { ++deactivated; });
    // Typed once and used twice: the field keeps its text after an addition, unlike the coins
    // field.
    Type(menu->infinityLivesTimeInput, "600");
    menu->AddInfinityLives();
    clock->AdvanceSeconds(100);
    menu->AddInfinityLives();
    EXPECT_TRUE(progress->dayBonus_IsEndlessHearts);
    // The total is 600 + 600 = 1200, with nothing taken off for the 100 seconds that passed. The
    // start time stays that of the first addition, now 100 seconds back, so the remaining time
    // comes out right.
    EXPECT_EQ(progress->daysBonus_EndlessHearts_TimeInsSecondsBonus, 1200);
    EXPECT_EQ(progress->daysBonus_EndlessHearts_LastSavedTime, DateTimeUtils::GetCurrentTime() - 100);
    // The event is raised for an addition to running endless hearts too, not just for the first
    // one.
    EXPECT_EQ(activated, 2);
    EXPECT_EQ(menu->infinityLivesTimeInput->text(), "600");

    menu->ResetInfinityLives();
    EXPECT_FALSE(progress->dayBonus_IsEndlessHearts);
    EXPECT_EQ(progress->daysBonus_EndlessHearts_TimeInsSecondsBonus, 0);
    EXPECT_EQ(deactivated, 1);
}

TEST_F(CheatMenuTest, LevelJumpsSetTheProgressTheySay) {
    Type(menu->levelInput, "37");
    ForgetSaves();
    menu->SetLevel();
    EXPECT_EQ(progress->BubblesLevel, 37);
    EXPECT_TRUE(Saved());
    // The jump has closed the window. The test takes no step from here on, so the manager does not
    // get to destroy it while menu is still in use.
    EXPECT_FALSE(settings->IsWindowVisible());

    struct Bandit {
        const char *level, *pack;
        int playedLevel, playedPack;
    };
    // Numbers out of range are pulled to the nearest limit. The level is typed from 1 and kept
    // from 0, so 7 becomes 4 and -2 becomes 0; the pack keeps its number, so 9 becomes 6 and 0
    // becomes 1.
    for (const Bandit& b : {Bandit{"7", "9", 4, 6}, Bandit{"-2", "0", 0, 1}}) {
        Type(menu->BanditInput, b.level);
        Type(menu->BanditFolderInput, b.pack);
        menu->StartBanditLevel();
        EXPECT_EQ(progress->AssaultOnTheVillage_CurrentProgress, b.playedLevel);
        EXPECT_EQ(progress->AssaultOnTheVillage_CurrentDayInAssault, b.playedPack);
        EXPECT_EQ(game->advancedLevelNum, b.playedLevel);
        EXPECT_EQ(game->idOfTrick, b.playedPack);
    }

    Type(menu->DrakkarInput, "3");
    Type(menu->DrakkarFolderInput, "2");
    menu->StartDrakkarLevel();
    ASSERT_EQ(progress->DrakkarPacks_Data.size(), 1u);
    EXPECT_EQ(progress->DrakkarPacks_Data[0].PackId, 2);
    // The typed level 3 is kept as 2, counted from zero, while the pack number stays as typed.
    EXPECT_EQ(progress->DrakkarPacks_Data[0].CurrentLevelId, 2);
    EXPECT_EQ(progress->drakkar_CurrentPackId, 2);

    // The levels to win come from the market's definition: none for a market the settings lack.
    for (const auto& [market, count] : std::vector<std::pair<int, int>>{{3, 0}, {2, 9}}) {
        Type(menu->MarketLevelToPlay, "6");
        Type(menu->MarketFolderInput, std::to_string(market));
        Type(menu->MarketLevel, "2");
        menu->StartMarketLevel();
        // Still one entry in the second round: a jump replaces the market of the jump before it.
        ASSERT_EQ(progress->MarketItems.size(), 1u);
        // Market and level are both kept from zero: market 3 gets the id 2, and level 6 becomes 5.
        // The next reward lies 86400 seconds ahead, which is one day.
        EXPECT_EQ(progress->MarketItems[0].Id, market - 1);
        EXPECT_EQ(progress->MarketItems[0].BubbleLevel, 5);
        EXPECT_EQ(progress->MarketItems[0].TimeToNextReward, DateTimeUtils::GetCurrentTime() + 86400);
        EXPECT_EQ(progress->market_LastPlayedMarketId, market - 1);
        EXPECT_EQ(hud->GetWindow<UIAdvancedTaskForLevelWindow>()->_currentAdvancedLevelsCount, count);
    }
    // The shipped level of the second market's second level started last.
    EXPECT_EQ(game->LevelType, AdvancedType::Market);
}

// The runner's tutorial folder adds the button that opens the legacy tutorials' console.
TEST_F(CheatMenuTest, TheTutorialsButtonComesWithAChosenTutorialFolder) {
    EXPECT_EQ(menu->transform().Find("Tutorials"), nullptr);
    // A new window is needed, as the button is expected when the window is made with a folder
    // already chosen. The pointer menu ends here, hence the fresh Cheats() below.
    CloseAndForget();
    FUE_OLD::TutorialFolder::SetPath(*dataFolder / "authoring");
    Open();
    Engine::Transform* button = Cheats()->transform().Find("Tutorials");
    // The path is reset before the assertion, so that a failure there does not leave the folder
    // set for later tests.
    FUE_OLD::TutorialFolder::SetPath({});
    ASSERT_NE(button, nullptr);
    button->gameObject().GetComponent<Engine::UI::Button>()->onClick().Raise();
    const auto* console = Engine::FindObjectOfType<FUEConsole>();
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->_consoleInput);
    EXPECT_TRUE(TestSupport::StepUntil([&] { return !settings->IsWindowVisible(); }));
}

}  // namespace
