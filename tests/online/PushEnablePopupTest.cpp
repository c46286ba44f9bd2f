/*
 * Opens the push popup on the island, answers it both ways and checks the push preference, the
 * save and the analytics record. Answer steps the game after opening and again after pressing, so
 * the popup's callback can run before its result is returned.
 */
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "online/UIPushEnablePopup.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"

namespace {

using R = TestSupport::AnalyticsRecorder;

class PushEnablePopupTest : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
    }
    // Opens the popup and answers it; the opener's result.
    PopupCallbackType Answer(bool yes) {
        auto* popup = hud->GetWindow<UIPushEnablePopup>();
        // A fatal gtest assertion cannot be used in a method that returns a value, so the null
        // case is recorded here and left by the explicit return.
        EXPECT_NE(popup, nullptr);
        if (!popup) return PopupCallbackType::None;
        PopupCallbackType result = PopupCallbackType::None;
        popup->OpenPopup([&result](PopupCallbackParameters answer) { result = answer.CallbackType; });
        TestSupport::Step(1.0f / 60, 30);
        if (yes)
            popup->OnButtonClick_YesIWant();
        else
            popup->OnButtonClick_Close();
        TestSupport::Step(1.0f / 60, 60);
        return result;
    }
};

// The yes allows reminders, remembers the answer in the save and reports it; the close disallows them.
TEST_F(PushEnablePopupTest, TheAnswerSetsThePushPreferenceAndIsReported) {
    // Starts from disabled, so the yes has to change the value.
    GameController::SetPushEnabled(false);
    const R analytics;
    EXPECT_EQ(Answer(true), PopupCallbackType::Accepted);
    EXPECT_TRUE(GameController::PushEnabled());
    EXPECT_TRUE(progress->EverPushTooltipEnable);
    EXPECT_EQ(Answer(false), PopupCallbackType::Denied);
    EXPECT_FALSE(GameController::PushEnabled());
    const auto answers = analytics.Find("BackOffice", "PushPopup");
    ASSERT_EQ(answers.size(), 2u);
    // The trailing space is part of the parameter's name as it is reported.
    EXPECT_EQ(R::Int(answers[0], "Accept "), 1);
    EXPECT_EQ(R::Int(answers[1], "Accept "), 0);
}

}  // namespace
