#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core.h"
#include "core/model/IAPHistory.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOffersController.h"
#include "economy/UIOfferSaleButton.h"
#include "economy/UIOfferSalePopup.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "store/IapController.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"

namespace {

Platform::DesktopStore& Store() {
    return dynamic_cast<Platform::DesktopStore&>(Platform::StorePurchasing());
}

}  // namespace

// The shipped offers hold one one-time offer (welcome_pack).
class OfferSaleTest : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        ASSERT_TRUE(TestSupport::StepUntilNetwork(
            [&] { return core->SpecialOffers()->IsLoaded() && core->IapController()->IsInitialized(); }));
        offer = core->SpecialOffers()->GetOneTimeSpecialOffer();
        ASSERT_NE(offer, nullptr);
        button = hud->OfferSaleButton.Get();
        ASSERT_NE(button, nullptr);
        Engine::PlayerPrefs::DeleteKey(UIOfferSaleButton::kArrowPreference);
    }

    // The button refreshed at the level with the winning streak.
    void CheckAt(int level, int streak) {
        ProgressData& progress = *core->StorageController()->Progress();
        progress.BubblesLevel = level;
        progress.WinningStreak = streak;
        button->CheckActive();
        TestSupport::Step(1.0f / 60, 30);
    }
    UIOfferSalePopup* OpenPopup() const {
        auto* popup = static_cast<UIOfferSalePopup*>(hud->FindWindow(UIOfferSalePopup::kWindowName));
        return popup && popup->IsWindowVisible() ? popup : nullptr;
    }
    bool ArrowShown() const { return button->arrow && button->arrow->activeSelf(); }
    void ClosePopup() {
        if (UIOfferSalePopup* popup = OpenPopup()) popup->CloseWindow();
        TestSupport::Step(1.0f / 60, 30);
    }

    StoreSpecialOffer* offer = nullptr;
    UIOfferSaleButton* button = nullptr;
};

// Shown from level 22 with the arrow while the offer is unseen; the popup opens by itself only at level 22
// with a winning streak.
TEST_F(OfferSaleTest, TheButtonShowsFromLevel22AndThePopupOpensOnlyWithAStreak) {
    struct Case {
        int level, streak;
        bool shown, popup;
    };
    for (const Case& c : std::vector<Case>{{21, 0, false, false},
                                           {21, 3, false, false},
                                           {22, 0, true, false},
                                           {22, 3, true, true},
                                           {23, 3, true, false}}) {
        CheckAt(c.level, c.streak);
        const std::string at = "level " + std::to_string(c.level) + ", streak " + std::to_string(c.streak);
        EXPECT_EQ(button->IsShown(), c.shown) << at;
        EXPECT_EQ(button->Group->blocksRaycasts(), c.shown) << at;
        EXPECT_EQ(ArrowShown(), c.shown) << at;
        EXPECT_EQ(OpenPopup() != nullptr, c.popup) << at;
        ClosePopup();
        Engine::PlayerPrefs::DeleteKey(UIOfferSaleButton::kArrowPreference);
    }
}

// The first touch marks the offer seen for good: the arrow goes and the popup no longer opens by itself.
// The popup shows the offer's price and labels the purchase source; it is destroyed once closed.
TEST_F(OfferSaleTest, TheFirstTouchHidesTheArrowForGood) {
    CheckAt(22, 0);
    ASSERT_TRUE(ArrowShown());
    button->ClickOnTheButton();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(UIOfferSaleButton::kArrowPreference), 1);
    EXPECT_FALSE(ArrowShown());
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return OpenPopup() != nullptr; }));
    UIOfferSalePopup* popup = OpenPopup();
    const IAPProduct* product =
        core->IapController()->ProductsStorage->GetItemByProductKey(offer->ProductKey);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(popup->iapProduct, product);
    EXPECT_EQ(popup->PriceText->text(),
              Engine::Text::Format("{0} {1}", product->GetPrice(), product->GetCurrency()));
    EXPECT_EQ(core->IapController()->CurrentSourceTypeID, "main_scene");
    ClosePopup();
    EXPECT_FALSE(hud->IsOpeningByButton);
    EXPECT_EQ(hud->FindWindow(UIOfferSalePopup::kWindowName), nullptr) << "destroyed once closed";

    CheckAt(22, 3);
    EXPECT_TRUE(button->IsShown());
    EXPECT_FALSE(ArrowShown());
    EXPECT_EQ(OpenPopup(), nullptr);
}

// A closed popup marks the offer seen too.
TEST_F(OfferSaleTest, ClosingTheFirstPopupMarksTheOfferSeen) {
    CheckAt(22, 3);
    ASSERT_NE(OpenPopup(), nullptr);
    ASSERT_TRUE(TestSupport::Press(OpenPopup()->gameObject(), "Close"));
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(UIOfferSaleButton::kArrowPreference));
    CheckAt(22, 3);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_FALSE(ArrowShown());
}

// A double tap on the buy button starts one purchase; once the offer's product is in the history the button
// stays hidden although the offer is still listed.
TEST_F(OfferSaleTest, ADoubleTapBuysOnceAndABoughtOfferHidesTheButton) {
    CheckAt(22, 3);
    UIOfferSalePopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Store().purchases.clear();
    popup->ClickOnBuyButton();
    popup->ClickOnBuyButton();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_EQ(Store().purchases, (std::vector<std::string>{offer->GetMobileStoreKey()}));

    core->StorageController()->IAPHistory()->AddNewPurchase(offer->ProductKey, 1.99f, 0, false);
    ASSERT_EQ(core->SpecialOffers()->GetOneTimeSpecialOffer(), offer);
    EXPECT_FALSE(button->NoBuying());
    CheckAt(22, 0);
    EXPECT_FALSE(button->IsShown());
    EXPECT_FALSE(ArrowShown());
}
