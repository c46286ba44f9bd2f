/*
 * Drives the shared popups through their own actions and checks what they show, report and save.
 * The input and lost-connection popups get a callback that feeds Results, so a test can count the
 * reports and read their kind and data. The fixture starts the core directly; some windows are
 * then built from templates by the tests, others are taken from the main controller. Time is moved
 * by hand: Step runs frames for closing, destruction and repeated effects, and the clock is
 * advanced so that a new save can be told from an old one.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/ui/ShineEffect.h"
#include "island/DirectStarter.h"
#include "support/AnalyticsRecorder.h"
#include "support/CoreFixture.h"
#include "ui/UIConstants.h"
#include "ui/UILostConnectionPopup.h"
#include "ui/UIMainController.h"
#include "ui/UIMoreGames.h"
#include "ui/UIQuitGamePopup.h"
#include "ui/UIRateUsPopup.h"
#include "ui/UIUserInputWindow.h"

using Engine::GameObject;
using TestSupport::Step;

namespace {

// The results a popup reported, in order.
struct Results {
    std::vector<PopupCallbackParameters> got;
    // The callback holds a pointer to this object, so the Results must stay in place for as long
    // as a popup may still report to it.
    std::function<void(PopupCallbackParameters)> Callback() {
        return [this](PopupCallbackParameters result) { got.push_back(std::move(result)); };
    }
    // Call it only after a result has come in, as back() needs a non-empty vector. An empty
    // optional means that the popup sent no data; data of another type than std::string makes the
    // cast throw.
    std::optional<std::string> LastText() const {
        const std::any& data = got.back().CustomData;
        if (!data.has_value()) return std::nullopt;
        return std::any_cast<std::string>(data);
    }
};

class CommonPopupsTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // Set before StartEntry, so that the flag is already in place while the core starts.
        DirectStarter::isDirectStart = true;
        core = StartEntry();
        windows = UIMainController::Instance();
    }

    // A window made from its built-in template, initialised as its manager would.
    template <class T>
    T* FromTemplate(const char* name) {
        // The template name and T have to match, since the component is used without a check.
        T* window = Engine::Instantiate(name)->template GetComponent<T>();
        window->Init();
        return window;
    }

    // The parameters are the title, the character limit, the default that the close button reports
    // and the text the field starts with. Before OpenPopup the field must not accept input, which
    // is checked at each use of this helper.
    UIUserInputWindow* OpenInput(Results& results, UserInputPopupParameters parameters) {
        auto* popup = FromTemplate<UIUserInputWindow>(UIConstants::POPUP_USER_INPUT);
        EXPECT_FALSE(popup->inputField->interactable());
        popup->OpenPopup(results.Callback(), parameters);
        return popup;
    }

    Core* core = nullptr;
    UIMainController* windows = nullptr;
};

TEST_F(CommonPopupsTest, TheNameFieldTakesLettersDigitsUnderscoresAndSingleInnerSpaces) {
    Results results;
    UIUserInputWindow* popup = OpenInput(results, {"Name", 0, std::nullopt, std::nullopt});
    // Each case types one character at the end of a text; a returned null character means that it
    // was refused.
    struct Case {
        const char* text;
        char32_t typed;
        bool accepted;
    } const cases[] = {
        {"", U' ', false},      {"Anna", U' ', true}, {"Anna ", U' ', false}, {"", U'@', false},
        {"Ёлк", U'а', true},    {"Stra", U'ß', true}, {"Jo", U'ẞ', true},     {"Ana", U'-', false},
        {"Ñandú_", U'7', true}, {"Zoë", U'!', false},
    };
    // The position is counted in code points, not bytes: "Ёлк" is three code points but six bytes
    // in UTF-8.
    for (const Case& c : cases)
        EXPECT_EQ(popup->OnValidateInput(c.text, static_cast<int>(Engine::Text::ToCodePoints(c.text).size()),
                                         c.typed) != U'\0',
                  c.accepted)
            << c.text << " + " << Engine::Text::ToUtf8(c.typed);
    // A space typed at the front of a name is refused too.
    EXPECT_EQ(popup->OnValidateInput("Anna", 0, U' '), U'\0');

    // Typing goes through the filter and the character limit.
    popup->inputField->SetCharacterLimit(6);
    // The leading space, the @ and the second of the two spaces are dropped. What is left, "Nils
    // Olsen", is cut after six characters.
    popup->inputField->InjectText(" Ni@ls  Olsen");
    EXPECT_EQ(popup->inputField->text(), "Nils O");
}

TEST_F(CommonPopupsTest, SubmitReportsTheTextAndTheCloseButtonTheDefault) {
    Results results;
    UIUserInputWindow* popup = OpenInput(results, {"Your dragon", 12, "dragon", std::nullopt});
    EXPECT_TRUE(popup->inputField->isFocused());
    EXPECT_EQ(popup->inputField->characterLimit(), 12);
    EXPECT_EQ(popup->_title->text(), "Your dragon");
    EXPECT_EQ(popup->placeHolderElement->text(), Language::Get("UserInputPopup.Placeholder.dragon", "UI"));
    // The comparison above would also hold if both texts were empty, so a missing translation is
    // ruled out here.
    EXPECT_FALSE(popup->placeHolderElement->text().empty());

    popup->TryCloseWindowByEscapeButton();  // empty field: nothing
    EXPECT_TRUE(results.got.empty());
    EXPECT_TRUE(popup->IsWindowVisible());

    popup->ClickOnCloseButton();
    // Stops the test on a wrong count, as the next lines index the vector and read its last entry.
    ASSERT_EQ(results.got.size(), 1u);
    // Closing counts as taking the default, so the kind is Accepted and not Denied.
    EXPECT_EQ(results.got[0].CallbackType, PopupCallbackType::Accepted);
    EXPECT_EQ(results.LastText(), "dragon");
    EXPECT_FALSE(popup->IsWindowVisible());

    // Reopened with a name: the back key's single-window close submits it, once.
    popup->OpenPopup(results.Callback(), {"Name", 12, std::nullopt, "Bjorn"});
    popup->TryCloseWindowByEscapeButton();
    // The popup is already closed here, so this second press must not report again: one result
    // from the first opening and one from this make two.
    popup->TryCloseWindowByEscapeButton();
    ASSERT_EQ(results.got.size(), 2u);
    EXPECT_EQ(results.LastText(), "Bjorn");

    // Without a default the close button reports no data; the island's plain close reports nothing.
    popup->OpenPopup(results.Callback(), {"Name", 12, std::nullopt, std::nullopt});
    popup->ClickOnCloseButton();
    EXPECT_EQ(results.LastText(), std::nullopt);
    popup->OpenPopup(results.Callback(), {"Name", 12, std::nullopt, "Sigrid"});
    popup->CloseWindow();
    // The three are the default, "Bjorn" and the report without data; "Sigrid" was never reported.
    EXPECT_EQ(results.got.size(), 3u);
}

TEST_F(CommonPopupsTest, TheEnterKeySubmits) {
    Results results;
    OpenInput(results, {"Name", 12, std::nullopt, "Astrid"});
    // A frame without a key press must not submit, even though the field already holds a text.
    Step();
    EXPECT_TRUE(results.got.empty());
    // The press takes effect in the frame that follows, so nothing is expected before the next
    // Step.
    Engine::Input::InjectKeyPress(Engine::KeyCode::Return);
    Step();
    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(results.LastText(), "Astrid");
}

TEST_F(CommonPopupsTest, EachLostConnectionFormShowsItsTextsAndReports) {
    using Open = void (UILostConnectionPopup::*)(UILostConnectionPopup::Callback);
    struct Case {
        const char* name;
        // The type of this pointer picks the overload that takes a Callback; OpenPopupFirstLoad
        // also has one for a completion without arguments, used in the next test.
        Open open;
        const char* title;
        const char* button;
    } const cases[] = {
        {"OpenPopupCheckConnection", &UILostConnectionPopup::OpenPopupCheckConnection,
         "LostConnection.TryOffline.Desc", "FirstLaunchWithoutInternetPopup.Btn.Play"},
        {"OpenPopupFirstLoad", &UILostConnectionPopup::OpenPopupFirstLoad, "LostConnectionPopup.FirstLoad",
         "LostConnectionPopup.TryAgain"},
        {"OpenPopupCheckConnectionFB", &UILostConnectionPopup::OpenPopupCheckConnectionFB,
         "LostConnectionPopup.CheckConnectionFB", "LostConnectionPopup.OK"},
        {"OpenPopupWaitForIAPInitialized", &UILostConnectionPopup::OpenPopupWaitForIAPInitialized,
         "LostConnectionPopup.IAPInitFailed", "LostConnectionPopup.OK"},
        {"OpenPopupSomethingWentWrong", &UILostConnectionPopup::OpenPopupSomethingWentWrong,
         "LostConnectionPopup.SomethingWentWrong", "LostConnectionPopup.OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool accept : {true, false}) {
            Results results;
            // Fetched anew in each pass, because the popup of the pass before has been destroyed.
            UILostConnectionPopup* popup = windows->GetWindow<UILostConnectionPopup>();
            (popup->*c.open)(results.Callback());
            EXPECT_TRUE(log->Contains(std::string("<<<<<<< ") + c.name));
            EXPECT_EQ(popup->titleTextElement->text(), Language::Get(c.title, "UI"));
            EXPECT_EQ(popup->buttonTextElement->text(), Language::Get(c.button, "UI"));
            EXPECT_FALSE(popup->titleTextElement->text().empty());
            // The reference turns false once the popup is destroyed, where the raw pointer would
            // be left dangling.
            const Engine::Ref<UILostConnectionPopup> opened(popup);
            if (accept)
                popup->OnAcceptButtonClick();
            else
                popup->TryCloseWindowByEscapeButton();
            // Checked before any frame has run: the report comes with the press and does not wait
            // for the popup to go.
            ASSERT_EQ(results.got.size(), 1u);
            EXPECT_EQ(results.got[0].CallbackType,
                      accept ? PopupCallbackType::Accepted : PopupCallbackType::Denied);
            Step(0.3f);
            Step();
            EXPECT_FALSE(opened) << "destroyed after its close";
        }
    }
}

TEST_F(CommonPopupsTest, TheFirstLoadPlayButtonRunsItsCompletionAndKeepsThePopup) {
    UILostConnectionPopup* popup = windows->GetWindow<UILostConnectionPopup>();
    int completions = 0;
    popup->OpenPopupFirstLoad([&] { ++completions; });
    // This overload shows another text than the callback form of the same name, which uses
    // "LostConnectionPopup.FirstLoad".
    EXPECT_EQ(popup->titleTextElement->text(),
              Language::Get("FirstLaunchWithoutInternetPopup.Description", "UI"));
    Step(0.3f);
    popup->ClickOnPlayButton();
    // The same wait as in the test above, after which the other forms are gone; this one must
    // still be there.
    Step(0.3f);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(windows->GetWindow<UILostConnectionPopup>(), popup) << "the same instance at the next opening";
}

TEST_F(CommonPopupsTest, RateUsSavesAndReportsEachPressAndStaysOpen) {
    TestSupport::AnalyticsRecorder analytics;
    auto* popup = FromTemplate<UIRateUsPopup>(UIConstants::POPUP_RATE_US);
    popup->OpenWindow();
    ProgressData* progress = core->StorageController()->Progress();
    for (int press = 1; press <= 2; ++press) {
        // Moving the clock a minute before each press keeps an earlier save from matching.
        // SaveTime is in whole seconds, hence the division of the milliseconds by 1000.
        clock->AdvanceSeconds(60);
        popup->RateUsAction();
        EXPECT_EQ(progress->SaveTime, static_cast<int>(clock->UnixMilliseconds() / 1000))
            << "written at once";
    }
    EXPECT_TRUE(progress->EverRatedUs);
    const auto events = analytics.Find("BackOffice", "RateApp");
    // Two presses give two events, so the second is reported although the player has already
    // rated.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(events[0], "ScreenId"), "RateUsPopup");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(events[0], "TrigeredBy"), "APPLICATION");
    EXPECT_TRUE(popup->IsWindowVisible());
}

TEST_F(CommonPopupsTest, QuitSavesBeforeQuitting) {
    auto* popup = FromTemplate<UIQuitGamePopup>(UIConstants::POPUP_QUIT_GAME);
    popup->OpenWindow();
    // The core may have saved at this same second while starting; a minute later, an equal
    // SaveTime can only come from EndGameAction.
    clock->AdvanceSeconds(60);
    popup->EndGameAction();
    EXPECT_EQ(core->StorageController()->Progress()->SaveTime,
              static_cast<int>(clock->UnixMilliseconds() / 1000));
    EXPECT_TRUE(Engine::Application::IsQuitting());
}

TEST_F(CommonPopupsTest, TheMoreGamesShineSweepsEverySixSecondsUntilStopped) {
    auto* shiny = GameObject::Create("MoreGamesIcon")->AddComponent<UIMoreGamesShinyController>();
    shiny->AnimationDuration = 1.5f;
    shiny->PlayShine();
    auto* shine = shiny->GetComponent<Engine::UI::ShineEffect>();
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->plays(), 1) << "at once";
    // Two frames of 1 s pass the 1.5 s duration, so the first sweep is over. Four more and the 0.1
    // s bring the total to 6.1 s, just past the second sweep.
    Step(1.0f, 2);
    EXPECT_FALSE(shine->IsPlaying());
    Step(1.0f, 4);
    Step(0.1f);
    EXPECT_EQ(shine->plays(), 2);
    shiny->StopShine();
    // Thirteen seconds would hold two more sweeps if the repetition were still running.
    Step(1.0f, 13);
    EXPECT_EQ(shine->plays(), 2);
}

}  // namespace
