/*
 * Drives the currency labels of the HUD controller and of the level header against a started core.
 * The first fixture builds a controller by hand. Its tests add items, let GenerateCurrency bind
 * them to currencies, then change balances through the game or straight in the progress and
 * compare label texts. The second fixture builds a header from bare text objects and checks its
 * balances, hearts count and timer, where frames are stepped separately from the clock that hearts
 * are measured by. A small table test between them covers the parsing of price kinds.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/player_data/ProgressData.h"
#include "economy/CurrencyType.h"
#include "economy/UICurencysHeader.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "support/StartedCoreFixture.h"
#include "ui/HeartsLabels.h"
#include "ui/UICurrencyController.h"
#include "ui/UIUpdater.h"

using Engine::GameObject;

// Items have to be added before GenerateCurrency, which does its binding on the first call and
// leaves it alone afterwards.
class CurrencyHudTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartedCoreFixture::SetUp());
        controller = GameObject::Create("Currencies")->AddComponent<UICurrencyController>();
    }

    // Appends to preGeneratedItems, so the order of AddItem calls decides which of two items with
    // the same type is bound: the earlier one.
    UICurrencyItem* AddItem(SoftCurrencyType type, bool isStatic = false) {
        auto* item = GameObject::Create("Item", &controller->transform())->AddComponent<UICurrencyItem>();
        item->type = type;
        item->isStatic = isStatic;
        item->coinsCountTextMP =
            GameObject::Create("Count", &item->transform())->AddComponent<Engine::UI::Text>();
        item->currencyImage =
            GameObject::Create("Icon", &item->transform())->AddComponent<Engine::UI::Image>();
        // A marker value: reading it back later proves that binding left the icon alone, while any
        // other sprite proves that it was replaced.
        item->currencyImage->SetSprite("EditorIcon");
        controller->preGeneratedItems.push_back(item);
        return item;
    }
    std::string Label(SoftCurrencyType type) const {
        return controller->GetCurrencyItem(type)->coinsCountTextMP->text();
    }

    UICurrencyController* controller = nullptr;
};

TEST_F(CurrencyHudTest, EachSavedCurrencyIsBoundToItsFirstItemOnce) {
    UICurrencyItem* coins = AddItem(SoftCurrencyType::Coins);
    AddItem(SoftCurrencyType::Coins);
    UICurrencyItem* runes = AddItem(SoftCurrencyType::Runes, true);
    controller->GenerateCurrency();
    EXPECT_EQ(controller->GetCurrencyItem(SoftCurrencyType::Coins), coins);
    EXPECT_EQ(controller->GetCurrencyItem(SoftCurrencyType::Runes), runes);
    EXPECT_EQ(coins->GetIcon()->sprite(), "HudCoinsIcon");
    EXPECT_EQ(runes->GetIcon()->sprite(), "EditorIcon") << "a static item keeps its icon";
    // A static item also refuses a new type, so runes stays the runes item.
    runes->SetType(SoftCurrencyType::Coins);
    EXPECT_EQ(runes->type, SoftCurrencyType::Runes);
    EXPECT_EQ(coins->GetIconTransform(), &coins->currencyImage->transform());

    // A second call binds nothing anew.
    controller->preGeneratedItems.insert(controller->preGeneratedItems.begin(),
                                         AddItem(SoftCurrencyType::Coins));
    // The new coins item sits at the front of the list, so a fresh search would pick it; getting
    // the old one back shows that the binding was kept.
    controller->GenerateCurrency();
    EXPECT_EQ(controller->GetCurrencyItem(SoftCurrencyType::Coins), coins);
}

TEST_F(CurrencyHudTest, AnItemlessCurrencyStaysUnbound) {
    AddItem(SoftCurrencyType::Coins);
    controller->GenerateCurrency();
    EXPECT_EQ(controller->GetCurrencyItem(SoftCurrencyType::Runes), nullptr);
    // A grant in a currency without an item has to pass through without failing and without
    // writing into another currency's label.
    game->AddCurrency(2, SoftCurrencyType::Runes, "test", true);
    EXPECT_EQ(Label(SoftCurrencyType::Coins), "");
}

TEST_F(CurrencyHudTest, LabelsFollowTheBalanceUntilDisabled) {
    AddItem(SoftCurrencyType::Coins);
    AddItem(SoftCurrencyType::Runes);
    controller->GenerateCurrency();
    // Written straight into the progress to give the sums below a known start: 300 + 30 = 330.
    progress->SetCurrency(300, SoftCurrencyType::Coins);

    game->AddCurrency(30, SoftCurrencyType::Coins, "test", true);
    EXPECT_EQ(Label(SoftCurrencyType::Coins), "330") << "also without a save";
    game->AddRewardCoinsWithoutUpdateText(20, "test");
    EXPECT_EQ(Label(SoftCurrencyType::Coins), "330") << "a grant without the event leaves the label";
    EXPECT_TRUE(game->TrySubstractCurrency(1, SoftCurrencyType::Runes, "test"));
    EXPECT_EQ(Label(SoftCurrencyType::Runes), std::to_string(game->GetRunes()));

    // Once the controller is inactive the label stops following, so the next grant of 5 leaves the
    // old text standing.
    controller->gameObject().SetActive(false);
    game->AddCurrency(5, SoftCurrencyType::Coins, "test", true);
    EXPECT_EQ(Label(SoftCurrencyType::Coins), "330");
}

TEST_F(CurrencyHudTest, ASyncWritesEveryBalance) {
    AddItem(SoftCurrencyType::Coins);
    AddItem(SoftCurrencyType::Runes);
    controller->GenerateCurrency();
    // These writes bypass the game's grant methods, so the labels are brought up to date by the
    // explicit sync call.
    progress->SetCurrency(700, SoftCurrencyType::Coins);
    progress->SetCurrency(12, SoftCurrencyType::Runes);
    controller->UpdateCurrencysAfterSync();
    EXPECT_EQ(Label(SoftCurrencyType::Coins), "700");
    EXPECT_EQ(Label(SoftCurrencyType::Runes), "12");
}

TEST(CurrencyTypeTest, ThePriceKindIsReadInAnyCase) {
    EXPECT_EQ(CurrencyTypeExtensions::GetCurrencyType("Coins"), CurrencyType::GameMoney);
    EXPECT_EQ(CurrencyTypeExtensions::GetCurrencyType("GROUP"), CurrencyType::Group);
    EXPECT_EQ(CurrencyTypeExtensions::GetCurrencyType("$"), CurrencyType::RealMoney);
    // A word that is neither of the two named kinds falls to RealMoney, just as "$" does.
    EXPECT_EQ(CurrencyTypeExtensions::GetCurrencyType("gems"), CurrencyType::RealMoney);
}

class LevelHeaderTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartedCoreFixture::SetUp());
        GameObject* root = GameObject::Create("Header");
        header = root->AddComponent<UICurencysHeader>();
        // The order matters: the header writes coins into texts[0] and runes into texts[1].
        for (const char* name : {"Coins", "Runes"})
            header->texts.emplace_back(
                GameObject::Create(name, &root->transform())->AddComponent<Engine::UI::Text>());
        header->heartsCountText =
            GameObject::Create("Hearts", &root->transform())->AddComponent<Engine::UI::Text>();
        header->heartsTimerText =
            GameObject::Create("Timer", &root->transform())->AddComponent<Engine::UI::Text>();
        header->timerUpdater = root->AddComponent<UIUpdater>();
    }
    std::string Count() const { return header->heartsCountText->text(); }
    std::string Timer() const { return header->heartsTimerText->text(); }

    UICurencysHeader* header = nullptr;
};

TEST_F(LevelHeaderTest, ShowsTheBalancesAndTheHeartsFullOrTheirRecoveryTime) {
    header->Init();
    EXPECT_EQ(header->texts[0]->text(), std::to_string(game->GetCoins()));
    EXPECT_EQ(header->texts[1]->text(), std::to_string(game->GetRunes()));
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Timer(), Language::Get("HUD.HeartsFull", "Common"));

    game->TrySubstractHeart();
    header->UpdateValues();
    EXPECT_EQ(Count(), "4");
    // 70 frames of 1/60 s are about 1.17 s, enough for the timer label to be rewritten after the
    // heart was spent.
    TestSupport::Step(1.0f / 60, 70);
    EXPECT_EQ(Timer(), HeartsLabels::FormatRecoveryTime(game->GetHeartRecoveryTimeLeft()));
}

TEST_F(LevelHeaderTest, EndlessHeartsCountDownAndAtTheirEndTheCountComesBackSaved) {
    game->UseInfinityLives(90);
    header->Init();
    // Endless hearts are drawn as an 8 turned by 90 degrees, which reads as the infinity sign.
    EXPECT_EQ(Count(), "8");
    EXPECT_FLOAT_EQ(header->heartsCountText->transform().localEulerAngles().z, 90);
    TestSupport::Step(1.0f / 60, 70);
    // Still the full 90 s: stepping frames does not move the clock that the period is measured by;
    // AdvanceSeconds does.
    EXPECT_EQ(Timer(), "00:01:30");

    clock->AdvanceSeconds(90);
    // Clears what was recorded before, so that Saved() below speaks for the end of the period
    // alone.
    ForgetSaves();
    TestSupport::Step(1.0f / 60, 70);
    EXPECT_FALSE(progress->dayBonus_IsEndlessHearts);
    EXPECT_EQ(progress->daysBonus_EndlessHearts_TimeInsSecondsBonus, 0);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Count(), std::to_string(game->GetHearts()));
    // The rotation has to be undone with the text, or the ordinary count would lie on its side.
    EXPECT_FLOAT_EQ(header->heartsCountText->transform().localEulerAngles().z, 0);
}
