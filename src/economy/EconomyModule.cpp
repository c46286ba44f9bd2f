#include "economy/EconomyModule.h"

#include <memory>
#include "economy/UICoinsRewardPopup.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "economy/UILivesFullPopup.h"
#include "economy/UIMoreLivesPopUp.h"
#include "economy/UIOfferSalePopup.h"
#include "economy/UIReceiveCurrencyPopup.h"
#include "economy/UIRunesPopup.h"
#include "ui/PopupsDatabase.h"

#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "economy/SpecialOffersController.h"
#include "economy/UICurrencyController.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"
#include "ui/UIUpdater.h"

class NotificationsController;

void EconomyModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<SpecialOffersController>(
        "SpecialOffersController",
        [](ServiceRegistry&) { return std::make_unique<SpecialOffersController>(); },
        ServiceRegistry::Before<NotificationsController>());
}

void EconomyModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UIOfferSalePopup>();
    windows.AddIslandWindow<UICoinsRewardPopup>();
    // Until its day rewards come, the daily bonus says what it is and closes.
    windows.AddIslandWindow<UIDailyBonusNewPopup>([](Engine::GameObject& root, UIDailyBonusNewPopup& popup) {
        PopupTemplates::AddLocalizedLabel(root, "Title", "DailyBonusPopup.Title");
        PopupTemplates::AddCloseButton(root, popup,
                                       [](UIBaseWindow& window) { window.TryCloseWindowByEscapeButton(); });
    });
    windows.AddIslandWindow<UIRunesPopup>(UIRunesPopup::BuildTemplate);
    windows.AddIslandWindow<UIReceiveCurrencyPopup>();
    windows.AddIslandWindow<UIMoreLivesPopUp>([](Engine::GameObject& root, UIMoreLivesPopUp& popup) {
        PopupTemplates::AddLocalizedLabel(root, "Title", "MoreLivesPopup.Title");
        PopupTemplates::AddLocalizedLabel(root, "Description", "MoreLivesPopup.Description");
        // Denied to the opener, as the back key.
        PopupTemplates::AddCloseButton(root, popup,
                                       [](UIBaseWindow& window) { window.TryCloseWindowByEscapeButton(); });
    });
    windows.AddIslandWindow<UILivesFullPopup>([](Engine::GameObject& root, UILivesFullPopup& popup) {
        PopupTemplates::AddLocalizedLabel(root, "Title", "LivesFullPopup.Title");
        PopupTemplates::AddLocalizedLabel(root, "Description", "LivesFullPopup.Description");
        PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) {
            static_cast<UILivesFullPopup&>(window).CloseByButton();
        });
    });
}

void EconomyModule::BuildScenePart(SceneSlots& slots) {
    // The hearts with their count and recovery timer, which the bar's updater ticks.
    slots.Add("hud.top", "Hearts", [](Engine::Transform* top) {
        UIGameController& hud = HudParts::Hud(*top);
        Engine::GameObject* hearts = HudParts::AddButton(*top, "Hearts", HudParts::kMargin, 300,
                                                         &UIGameController::OnHeartsButtonClick);
        HudParts::AddCounterHead(*hearts, HudParts::kHeartsIcon, "Hud.Hearts");
        hud.heartsCountTextElement = PopupTemplates::AddLabel(*hearts, "HeartsCount");
        HudParts::PlaceUnderHead(hud.heartsCountTextElement->transform(), 0.4f, 1);
        PopupTemplates::Style(*hud.heartsCountTextElement, HudParts::kFont);
        hud.heartsTimerTextElement = PopupTemplates::AddLabel(*hearts, "HeartsTimer");
        HudParts::PlaceUnderHead(hud.heartsTimerTextElement->transform(), 0, 0.45f);
        PopupTemplates::Style(*hud.heartsTimerTextElement, HudParts::kFont * 2 / 3);
        hud.timerUpdater = top->gameObject().AddComponent<UIUpdater>();
        hud.timerUpdater->SetEnabled(false);
    });
    slots.Add("hud.top", "Currencies", [](Engine::Transform* top) {
        UIGameController& hud = HudParts::Hud(*top);
        Engine::GameObject* currenciesObject = Engine::GameObject::Create("Currencies", top);
        PopupTemplates::Fill(currenciesObject->transform());
        auto* currencies = currenciesObject->AddComponent<UICurrencyController>();
        for (SoftCurrencyType type : {SoftCurrencyType::Runes, SoftCurrencyType::Coins}) {
            const bool coins = type == SoftCurrencyType::Coins;
            Engine::GameObject* itemObject = HudParts::AddButton(
                currenciesObject->transform(), coins ? "Coins" : "Runes", coins ? 610 : 360, 220,
                coins ? &UIGameController::OnCoinsButtonClick : &UIGameController::OnRunesButtonClick);
            auto* item = itemObject->AddComponent<UICurrencyItem>();
            item->type = type;
            item->icon = Engine::GameObject::Create("Icon", &itemObject->transform());
            HudParts::AddCounterHead(*itemObject, coins ? HudParts::kCoinsIcon : HudParts::kRunesIcon,
                                     coins ? "Hud.Coins" : "Hud.Runes", item->icon.Get());
            item->coinsCountTextMP =
                PopupTemplates::Style(*PopupTemplates::AddLabel(*itemObject, "Count"), HudParts::kFont);
            HudParts::PlaceUnderHead(item->coinsCountTextMP->transform(), 0, 1);
            item->rewardedAnimation = Engine::GameObject::Create("Reward", &itemObject->transform());
            item->rewardedAnimation->SetActive(false);
        }
        hud.currencyController = currencies;
    });
    HudParts::AddElement<DailyBonusButton>(slots, "hud.bottom", "DailyBonus", nullptr, "SailingReward");
}
