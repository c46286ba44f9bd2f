#include <gtest/gtest.h>

#include <string>

#include "economy/CurrencyType.h"
#include "engine/GameObject.h"
#include "support/StartedCoreFixture.h"
#include "ui/UICurrencyController.h"

using Engine::GameObject;

class CurrencyHudTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartedCoreFixture::SetUp());
        controller = GameObject::Create("Currencies")->AddComponent<UICurrencyController>();
    }

    UICurrencyItem* AddItem(SoftCurrencyType type, bool isStatic = false) {
        auto* item = GameObject::Create("Item", &controller->transform())->AddComponent<UICurrencyItem>();
        item->type = type;
        item->isStatic = isStatic;
        item->coinsCountTextMP =
            GameObject::Create("Count", &item->transform())->AddComponent<Engine::UI::Text>();
        item->currencyImage =
            GameObject::Create("Icon", &item->transform())->AddComponent<Engine::UI::Image>();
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
    runes->SetType(SoftCurrencyType::Coins);
    EXPECT_EQ(runes->type, SoftCurrencyType::Runes);
    EXPECT_EQ(coins->GetIconTransform(), &coins->currencyImage->transform());

    // A second call binds nothing anew.
    controller->preGeneratedItems.insert(controller->preGeneratedItems.begin(),
                                         AddItem(SoftCurrencyType::Coins));
    controller->GenerateCurrency();
    EXPECT_EQ(controller->GetCurrencyItem(SoftCurrencyType::Coins), coins);
}

TEST_F(CurrencyHudTest, AnItemlessCurrencyStaysUnbound) {
    AddItem(SoftCurrencyType::Coins);
    controller->GenerateCurrency();
    EXPECT_EQ(controller->GetCurrencyItem(SoftCurrencyType::Runes), nullptr);
    game->AddCurrency(2, SoftCurrencyType::Runes, "test", true);
    EXPECT_EQ(Label(SoftCurrencyType::Coins), "");
}

TEST_F(CurrencyHudTest, LabelsFollowTheBalanceUntilDisabled) {
    AddItem(SoftCurrencyType::Coins);
    AddItem(SoftCurrencyType::Runes);
    controller->GenerateCurrency();
    progress->SetCurrency(300, SoftCurrencyType::Coins);

    game->AddCurrency(30, SoftCurrencyType::Coins, "test", true);
    EXPECT_EQ(Label(SoftCurrencyType::Coins), "330") << "also without a save";
    game->AddRewardCoinsWithoutUpdateText(20, "test");
    EXPECT_EQ(Label(SoftCurrencyType::Coins), "330") << "a grant without the event leaves the label";
    EXPECT_TRUE(game->TrySubstractCurrency(1, SoftCurrencyType::Runes, "test"));
    EXPECT_EQ(Label(SoftCurrencyType::Runes), std::to_string(game->GetRunes()));

    controller->gameObject().SetActive(false);
    game->AddCurrency(5, SoftCurrencyType::Coins, "test", true);
    EXPECT_EQ(Label(SoftCurrencyType::Coins), "330");
}

TEST_F(CurrencyHudTest, ASyncWritesEveryBalance) {
    AddItem(SoftCurrencyType::Coins);
    AddItem(SoftCurrencyType::Runes);
    controller->GenerateCurrency();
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
    EXPECT_EQ(CurrencyTypeExtensions::GetCurrencyType("gems"), CurrencyType::RealMoney);
}
