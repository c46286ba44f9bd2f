/*
 * Drives the island HUD's social windows against a scripted desktop social network, a recording
 * URL opener and pictures from a local content server, and checks both what the windows show and
 * which SDK calls they cause. The fixture installs the network and the opener before the island is
 * reached; a test then logs in where it needs friends, opens windows through the HUD and steps
 * frames until they settle. Tests keep the installed `social` object and change its answers
 * midway, so later calls get the new ones. SDK calls are read from a cumulative log, so a test
 * that has already caused a call compares counts before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/Constants.h"
#include "core/utils/NetworkUtilities.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"
#include "engine/ui/Button.h"
#include "online/FacebookActions.h"
#include "online/OnlineHudElements.h"
#include "online/UIFriendsContainer.h"
#include "online/UISocialPopups.h"
#include "platform/Platform.h"
#include "platform/SdkCallLog.h"
#include "platform/UrlOpener.h"
#include "support/IslandFixture.h"
#include "support/RecordingServer.h"

namespace {

using FA = FacebookActions;
using Platform::DesktopSocialNetwork;

// A 2 by 1 PNG.
const unsigned char kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                              0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
                              0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
                              0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0x00,
                              0x42, 0xff, 0x01, 0x0f, 0xf9, 0x03, 0xfd, 0x98, 0x79, 0xd7, 0x00, 0x00,
                              0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Entries from other sinks are skipped, so a method of the same name logged elsewhere does not add
// to the count.
size_t Count(const std::string& method) {
    size_t n = 0;
    for (const auto& call : Platform::SdkCallLog::Calls())
        n += call.sink == DesktopSocialNetwork::kSink && call.method == method;
    return n;
}

// The game on the island with player-a at the social login dialog; player-a's friend is player-b, and
// player-c (a picture on the content server) and player-d (a silhouette) are invitable.
class SocialWindowsTest : public IslandFixture {
protected:
    // The base set-up runs first because the steps after it use the fixture's served folder and
    // server. ReachIsland comes last so that the game already finds the directory, the login user
    // and both platform objects when it starts.
    void SetUp() override {
        IslandFixture::SetUp();
        std::filesystem::create_directories(Pictures());
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before anything asks for it. Binary mode keeps the PNG's 0x0a bytes from being rewritten
        // as line ends on Windows.
        std::ofstream(Pictures() / "c.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(kPng), sizeof kPng);
        // Friendship is entered on both sides. Cnut and Dagny have empty friend lists and stand in
        // nobody else's.
        social->directory = {{"player-a", "Astrid", "", {"player-b"}},
                             {"player-b", "Bjorn", "", {"player-a"}},
                             {"player-c", "Cnut", PictureUrl("c.png"), {}},
                             {"player-d", "Dagny", "", {}}};
        social->loginUser = "player-a";
        Platform::SetSocialNetwork(social);
        urls = std::make_shared<Platform::DesktopUrlOpener>();
        Platform::SetUrlOpener(urls);
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
    }

    std::filesystem::path Pictures() const { return Served() / "v2-bundles" / "pictures"; }
    std::string PictureUrl(const std::string& file) const {
        return server->BaseUrl() + "v2-bundles/pictures/" + file;
    }
    // Uses ASSERT, which returns from this function alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well. The three extra frames let whatever reacts to the
    // login run before the test looks.
    void Login() {
        FA::LoginToFbWithInternetChecking(FA::FbLoginRewardedType::None);
        ASSERT_TRUE(TestSupport::StepUntilNetwork([] { return FA::IsFacebookLoggedIn(); }, 800));
        TestSupport::Step(1.0f / 60, 3);
    }
    // A missing window is recorded as a failure with EXPECT, since ASSERT cannot be used in a
    // function that returns a value. The caller then gets null.
    template <class T>
    T* Open() {
        T* window = hud->GetWindow<T>();
        EXPECT_NE(window, nullptr);
        if (window) window->OpenWindow();
        TestSupport::Step(1.0f / 60, 3);
        return window;
    }
    // Searches the listed rows by player id; null when that player has no row.
    UIFriend* Row(UIInviteFriendsPopUp& picker, const std::string& id) {
        for (const auto& [key, row] : picker.FriendsContainer->GetAllItems())
            if (key == id) return row.Get();
        return nullptr;
    }

    std::shared_ptr<DesktopSocialNetwork> social = std::make_shared<DesktopSocialNetwork>();
    std::shared_ptr<Platform::DesktopUrlOpener> urls;
    Engine::LogCapture capture;
};

TEST_F(SocialWindowsTest, ThePickerListsInvitableFriendsAndInvitesTheSelectedOnes) {
    ASSERT_NO_FATAL_FAILURE(Login());
    auto* picker = Open<UIInviteFriendsPopUp>();
    ASSERT_NE(picker, nullptr);
    // Two rows are Cnut and Dagny; Bjorn is already a friend and is not offered.
    ASSERT_TRUE(TestSupport::StepUntil([&] { return picker->FriendsContainer->Count() == 2; }));
    UIFriend* cnut = Row(*picker, "player-c");
    UIFriend* dagny = Row(*picker, "player-d");
    ASSERT_TRUE(cnut && dagny);
    EXPECT_EQ(cnut->nameTextElement->text(), "Cnut");
    EXPECT_TRUE(picker->AllSelected && picker->SelectAllFlag->activeSelf());
    EXPECT_TRUE(picker->ButtonObject->interactable());

    // Rows start selected, so a click deselects: the count goes from 2 to 1 here, and Dagny's
    // click takes it to 0, which disables the invite button.
    cnut->OnButtonClick();
    EXPECT_FALSE(cnut->Active || cnut->iconCheckbox->activeSelf());
    EXPECT_FALSE(picker->AllSelected || picker->SelectAllFlag->activeSelf()) << "one row off clears the tick";
    EXPECT_EQ(picker->_selectedFriendsCount, 1);
    dagny->OnButtonClick();
    EXPECT_FALSE(picker->ButtonObject->interactable()) << "nothing selected, nothing to invite";

    // Select-all selects all unless all are selected, then deselects them all.
    picker->CheckAll();
    // No frame is stepped here, so the container is updated by hand before the rows are read. The
    // first CheckAll goes from 0 of 2 selected to both, the second from both back to 0.
    picker->UpdateContainer();
    EXPECT_TRUE(cnut->Active && dagny->Active && picker->AllSelected);
    picker->CheckAll();
    picker->UpdateContainer();
    EXPECT_FALSE(cnut->Active || dagny->Active);

    // Selects Dagny alone again, so that there is someone to invite; with nothing selected the
    // button was disabled.
    dagny->OnButtonClick();
    const size_t requests = Count("AppRequest");
    picker->InviteFriends();
    TestSupport::Step(1.0f / 60, 2);
    EXPECT_EQ(Count("AppRequest"), requests + 1);
    // Takes the newest log entry to be the invitation, so this holds only while nothing else is
    // logged after it in the two frames above.
    EXPECT_NE(Platform::SdkCallLog::Calls().back().arguments.size(), 0u);
    EXPECT_TRUE(picker->IsWindowVisible()) << "the picker stays open";
    picker->Close();
    EXPECT_FALSE(picker->_isSubscridedForFb);
}

TEST_F(SocialWindowsTest, AnEmptyPickerShowsNoOneToInviteOrAsksOnceForTheFriendsPermission) {
    ASSERT_NO_FATAL_FAILURE(Login());
    // An answer that arrives but lists nobody. It is set after the login and before the picker
    // opens, so that the opening gets the empty list.
    social->graphReplies["/me/invitable_friends"] = {false, "", R"({"data": []})"};
    auto* picker = Open<UIInviteFriendsPopUp>();
    TestSupport::Step(1.0f / 60, 5);
    EXPECT_TRUE(picker->NoFriendsLabel->activeSelf()) << "granted: no one left to invite";
    EXPECT_FALSE(picker->ButtonObject->gameObject().activeSelf() || picker->SelectAllFlag->activeSelf());
    picker->Close();
    TestSupport::Step(1.0f / 60, 20);

    // Declined: one new login per opening, and the next delivery fills the view.
    social->friendsPermissionDeclined = true;
    // Login has already logged one such call, so the later check is on the difference.
    const size_t logins = Count("LogInWithReadPermissions");
    picker = Open<UIInviteFriendsPopUp>();
    TestSupport::Step(1.0f / 60, 8);
    // Eight frames with an empty list still bring just one more login: the counter stops at 1, so
    // the picker does not ask again and again while the permission stays declined.
    EXPECT_EQ(Count("LogInWithReadPermissions"), logins + 1);
    EXPECT_EQ(picker->_permissionRequestsCounter, 1);
    EXPECT_TRUE(picker->_isSubscridedForFb);
    // Without the scripted reply the network answers from its directory again, with Cnut and
    // Dagny. The picker is still open and subscribed, so the fetch fills it without a new opening.
    social->graphReplies.clear();
    FA::FacebookGetInvitableFriends();
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_EQ(picker->FriendsContainer->Count(), 2);
}

TEST_F(SocialWindowsTest, PicturesAreAskedForOnlyWhenShownAndKeepTheTemplateOnBadAnswers) {
    std::ofstream(Pictures() / "big.png", std::ios::binary)
        << std::string(UIFriend::kMaxPictureBytes + 10, 'x');
    std::ofstream(Pictures() / "garbage.png", std::ios::binary) << "<html>not a picture</html>";
    // Sends a valid picture under a 404 status. The matching case expects the picture to be shown
    // and an error to be logged: the body decides the sprite, and the status alone does not
    // discard it.
    const TestSupport::RecordingServer refused(std::string(reinterpret_cast<const char*>(kPng), sizeof kPng),
                                               "404 Not Found");
    Engine::GameObject* parent = Engine::GameObject::Create("Rows");
    // The url, silhouette and active fields are the input. The last three are expectations: a
    // request starts, the template sprite is replaced, an error is logged.
    struct Case {
        const char* name;
        std::string url;
        bool silhouette;
        bool active;
        bool asks;
        bool replaced;
        bool logged;
    };
    const Case cases[] = {
        {"image", PictureUrl("c.png"), false, true, true, true, false},
        {"silhouette", PictureUrl("c.png"), true, true, false, false, false},
        {"inactive", PictureUrl("c.png"), false, false, false, false, false},
        {"404", PictureUrl("missing.png"), false, true, true, false, true},
        {"404 with a picture", refused.BaseUrl() + "c.png", false, true, true, true, true},
        {"oversize", PictureUrl("big.png"), false, true, true, false, true},
        {"garbage", PictureUrl("garbage.png"), false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops earlier log lines, so an error counts for the case that caused it.
        capture.Clear();
        Engine::GameObject* object = Engine::GameObject::Create(c.name, &parent->transform());
        // Set before the row gets its friend, because the decision to ask for the picture is made
        // at that moment.
        object->SetActive(c.active);
        auto* row = object->AddComponent<UIFriend>();
        row->InitPool();
        // No frame passes between this count and the next one, so the request has to start inside
        // SetOrigin. Each case waits below until nothing is in flight, which gives the next one a
        // quiet start.
        const size_t before = Engine::WebRequest::InFlightCount();
        row->SetOrigin(std::make_shared<Friend>(Friend{c.name, {c.name, "Friend", c.url, c.silhouette}}));
        EXPECT_EQ(Engine::WebRequest::InFlightCount() > before, c.asks);
        TestSupport::StepUntilNetwork([] { return Engine::WebRequest::InFlightCount() == 0; });
        TestSupport::Step(1.0f / 60, 2);
        EXPECT_EQ(row->iconImage->sprite() != UIFriend::kSilhouette, c.replaced) << row->iconImage->sprite();
        EXPECT_EQ(capture.ContainsSubstring("Error: "), c.logged);
        if (c.replaced) {
            // A width of 2 matches the served PNG, so the sprite is the downloaded picture and not
            // just some other name.
            const auto info = Engine::UI::SpriteTable::Info(row->iconImage->sprite());
            ASSERT_TRUE(info);
            EXPECT_EQ(info->size.x, 2);
            EXPECT_EQ(info->pivot.x, 0);
        }
    }
}

TEST_F(SocialWindowsTest, TheMoreFriendsPopupAndTheSocialButton) {
    UILocationFacebookButton* button = hud->FacebookButton.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject().activeSelf()) << "hidden until the popup was seen";

    // The handler is called directly, so the tap works although the button is still hidden.
    button->ClickOnFBButton();
    auto* popup = hud->GetWindow<UIMoreFriendsPopup>();
    ASSERT_TRUE(popup->IsWindowVisible());
    EXPECT_TRUE(hud->IsOpeningByButton);
    EXPECT_NE(popup->_coinsCountText->text().find("200"), std::string::npos)
        << popup->_coinsCountText->text();
    button->ClickOnFBButton();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_EQ(hud->GetOpenedWindowsCount(), 1) << "a second tap while opening is ignored";

    popup->CloseWindow();
    TestSupport::Step(1.0f / 60, 30);
    // Closing the popup sets this progress flag, and with it the button appears.
    EXPECT_TRUE(progress->canShowFacebookButton);
    EXPECT_FALSE(hud->IsOpeningByButton);
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_EQ(button->icon->sprite(), "FacebookButton");

    // A login from the popup hides the button for good, also after a logout.
    button->ClickOnFBButton();
    hud->GetWindow<UIMoreFriendsPopup>()->ClickFbButtonAction();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([] { return FA::IsFacebookLoggedIn(); }, 800));
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_FALSE(button->gameObject().activeSelf());
    FA::FacebookLogout();
    // Rechecks by hand after the logout. If the button followed the current login state alone, it
    // would come back here.
    button->CheckActive();
    EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST_F(SocialWindowsTest, TheBackdropCoversTheLoginUntilItsResult) {
    auto* backdrop = hud->GetWindow<UIFacebookBackGround>();
    ASSERT_NE(backdrop, nullptr);
    social->loginAnswer = DesktopSocialNetwork::LoginAnswer::Cancel;
    FA::LoginToFbWithInternetChecking(FA::FbLoginRewardedType::None);
    // Checked without stepping a frame: the backdrop is up as soon as the login is asked for,
    // before the network has answered.
    EXPECT_TRUE(backdrop->IsWindowVisible());
    TestSupport::StepUntilNetwork([] { return Count("LogInWithReadPermissions") > 0; }, 800);
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(backdrop->IsWindowVisible()) << "closed by a cancelled login too";

    // Points the probe at a local port where normally nothing listens, so the connection fails and
    // the login ends before its dialog.
    core->NetworkUtilities()->probeUrl = "http://127.0.0.1:1/probe";
    FA::LoginToFbWithInternetChecking(FA::FbLoginRewardedType::None);
    TestSupport::StepUntilNetwork([&] { return !backdrop->IsWindowVisible(); }, 800);
    EXPECT_FALSE(backdrop->IsWindowVisible()) << "closed when the probe fails";
}

TEST_F(SocialWindowsTest, TheReminderButtonLivesFromTheReminderUntilItsLifetimeOrALogin) {
    auto* reminder = hud->gameObject().GetComponentInChildren<FbLoginButton>(true);
    ASSERT_NE(reminder, nullptr);
    EXPECT_FALSE(reminder->_button->gameObject().activeSelf());
    // Watches the component's lifetime: the reference turns false once the object is destroyed,
    // when the plain pointer may no longer be used.
    const Engine::Ref<FbLoginButton> alive(reminder);

    // The login popup opened with true raises the reminder when it closes.
    auto* login = hud->GetWindow<UIFacebookloginPopUp>();
    login->OpenWindow(std::any(true));
    TestSupport::Step(1.0f / 60, 20);
    EXPECT_NE(login->_rewardMoneyLabel->text().find("200"), std::string::npos);
    login->ClickCloseButton();
    TestSupport::Step(1.0f / 60, 20);
    EXPECT_TRUE(reminder->_button->gameObject().activeSelf() && reminder->_button->enabled());
    // 25 frames of 3600 seconds each make 25 hours, one more than the reminder's day.
    TestSupport::Step(3600.0f, 25);
    EXPECT_FALSE(alive) << "destroyed once its day is over";

    // A second button (a new island HUD would make one) hides on a login.
    Engine::GameObject* object = Engine::GameObject::Create("Reminder");
    auto* part = Engine::GameObject::Create("Button", &object->transform());
    part->AddComponent<Engine::UI::Button>();
    auto* again = object->AddComponent<FbLoginButton>();
    FA::CallFbReminderCb();
    again->ClickButtonAction();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([] { return FA::IsFacebookLoggedIn(); }, 800));
    TestSupport::Step(1.0f / 60, 3);
    // A login only deactivates the object, while the end of the lifetime destroyed the first one.
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(SocialWindowsTest, FollowUsOpensThePageAndTheInvitePopupsStartTheInvitation) {
    auto* follow = Open<UIFollowUsPopup>();
    follow->FollowButtonAction();
    // Compares the whole list, so one tap must open the page exactly once.
    EXPECT_EQ(urls->opened, std::vector<std::string>{Constants::LINK_FACEBOOK()});
    EXPECT_TRUE(progress->EverFollowUs);
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_EQ(hud->GetOpenedWindowsCount(), 0);

    // Logged out and never logged in: the invitation waits for a login from the more-friends popup.
    Open<UIInvitePopup>()->Invite();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_TRUE(hud->GetWindow<UIMoreFriendsPopup>()->IsWindowVisible());
    hud->GetWindow<UIMoreFriendsPopup>()->ClickFbButtonAction();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([] { return FA::IsFacebookLoggedIn(); }, 800));
    TestSupport::Step(1.0f / 60, 5);
    // An absolute count works because nothing earlier in this test asks for publish permissions.
    EXPECT_EQ(Count("LogInWithPublishPermissions"), 1u) << "the queued invitation ran";

    auto* window = Open<UIInviteFriendsWindow>();
    EXPECT_TRUE(TestSupport::StepUntil([&] {
        return !window->transform().Find("SignIn")->gameObject().activeSelf();
    })) << "its sign-in button hides while logged in";
    window->Invite();
    TestSupport::Step(1.0f / 60, 5);
    // Already logged in, the second invitation goes ahead without the more-friends popup and asks
    // for publish permissions once more, from 1 to 2.
    EXPECT_EQ(Count("LogInWithPublishPermissions"), 2u);
}

}  // namespace
