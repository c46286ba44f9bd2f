/*
 * Connects the economy to the rest of the game: it registers services and store hooks, the
 * builders of its windows, its parts of the island HUD, and steps that run when the player arrives
 * on the island. Most of the code is callbacks that are stored now and run later, so they look up
 * Core, the HUD and the windows at the time of the call and test what may be absent. The HUD
 * object is the meeting point: the scene parts store their components and handlers in it, and the
 * callbacks find them there.
 */
#include "economy/EconomyModule.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/modules/IslandArrival.h"
#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/FacebookConnctionBalance_SO.h"
#include "economy/MagicChestBalance_SO.h"
#include "economy/SpecialOffer.h"
#include "economy/SpecialOfferTemplates.h"
#include "economy/SpecialOffersController.h"
#include "economy/UIAdvertismentButton.h"
#include "economy/UICoinsRewardPopup.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "economy/UIFuulSetOfLivesWarning.h"
#include "economy/UILivesFullPopup.h"
#include "economy/UIMoreLivesPopUp.h"
#include "economy/UIOfferSaleButton.h"
#include "economy/UIOfferSalePopup.h"
#include "economy/UIReceiveCurrencyPopup.h"
#include "economy/UIRunesPopup.h"
#include "economy/UISaleNotification.h"
#include "economy/UIThanksForUpdatePopup.h"
#include "economy/UIThanxForWatching.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "online/Achievements.h"
#include "online/FacebookActions.h"
#include "online/ISocialLoginReward.h"
#include "online/OnlineHudElements.h"
#include "online/UIConnectionLostPopup.h"
#include "online/UIEndlessLivesPopup.h"
#include "store/IapController.h"
#include "store/UIBankLoadingWindow.h"
#include "store/UIPackBankPopup.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UICurrencyController.h"
#include "ui/UIGameController.h"
#include "ui/UIUpdater.h"
#include "ui/kvrGL.h"

// Both types appear here only as template arguments, so a declaration is enough and their headers
// are not needed.
class NotificationsController;
class Server;

namespace {

// The balance's coins for the first social login, given through the coins reward popup.
class FacebookLoginReward : public ISocialLoginReward {
public:
    // The default reward stands in when there is no bundle loader, when the "settings" bundle is
    // not loaded yet, or when the balance is not found in it. The result can therefore differ
    // between a call before and a call after the bundle has loaded.
    int Coins() const override {
        AssetBundlesLoader* bundles = Core::Instance()->AssetBundlesLoader();
        const auto balance =
            bundles && bundles->IsAssetBundleLoaded("settings")
                ? bundles->Get_FacebookConnctionBalance("BalanceSettings", "FacebookConnction_Balance")
                : nullptr;
        return balance ? balance->GetReward() : FacebookActions::DEFAULT_REWARD;
    }
    // Without a HUD or without the popup the call does nothing, and the caller is not told. The
    // amount is set before OpenWindow, so that the popup has it when it opens.
    void Offer(int coins) override {
        UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
        if (auto* popup = hud ? hud->GetWindow<UICoinsRewardPopup>() : nullptr) {
            popup->Coins = coins;
            popup->OpenWindow(std::string("facebook_reward"));
        }
    }
};

// Dereferences each step without a test, so it may be called only once Core and its storage exist
// and the progress is loaded.
ProgressData& Progress() {
    return *Core::Instance()->StorageController()->Progress();
}

// The side of the currencies' "?" buttons, in canvas units.
constexpr float kInfoButton = 70;

// The hearts button's window: the endless hearts', the full hearts' or the more-lives popup.
void OpenHeartsWindow(UIGameController& hud) {
    UIBaseWindow* window = nullptr;
    // Endless hearts are tested first, so they win when the hearts are also full.
    if (Progress().dayBonus_IsEndlessHearts)
        window = hud.GetWindow<UIEndlessLivesPopup>();
    else if (hud.IsFullHearts())
        window = hud.GetWindow<UILivesFullPopup>();
    else
        window = hud.GetWindow<UIMoreLivesPopUp>();
    if (window) window->OpenWindow();
}

// The coins button: the bank once the connection is known, else the connection-lost popup for the bank.
void OpenBank(UIGameController& hud) {
    // The loading window covers the wait for the probe, which can last up to the probe's time
    // limit of 5 seconds. The callback closes it again before it opens anything else, whichever
    // way the probe went.
    if (auto* loading = hud.GetWindow<UIBankLoadingWindow>()) loading->OpenWindow();
    // The HUD can be destroyed while the probe runs. The callback therefore holds a Ref instead of
    // the reference, and gives up when the Ref has become null.
    const Engine::Ref<UIGameController> self(&hud);
    Core::Instance()->NetworkUtilities()->CheckInternetConnection([self](bool connected) {
        UIGameController* open = self.Get();
        if (!open) return;
        if (auto* loading = open->GetWindow<UIBankLoadingWindow>()) loading->CloseWindow();
        kvrGL::DBGaddString("UIGameController.CheckInternetConnection");
        if (connected) {
            if (auto* bank = open->GetWindow<UIPackBankPopup>()) bank->OpenWindow();
            // Set for an online player even when the bank window is not found, and only after the
            // window has been opened.
            Core::Instance()->IapController()->CurrentSourceTypeID = "main_scene";
        } else if (auto* lost = open->GetWindow<UIConnectionLostPopup>()) {
            // The type is set before the popup opens and ties it to the bank, the action that was
            // interrupted.
            lost->type = EnternetChekingType::Bank;
            lost->OpenWindow();
        }
    });
}

// The one-time offer's button: its window once the connection is known and the offer runs.
void OpenSpecialOffer(UIGameController& hud) {
    if (auto* loading = hud.GetWindow<UIBankLoadingWindow>()) loading->OpenWindow();
    // Set before the probe, so it is also set when the player turns out to be offline or no offer
    // is running; nothing in this function sets it back.
    hud.IsOpeningByButton = true;
    const Engine::Ref<UIGameController> self(&hud);
    Core::Instance()->NetworkUtilities()->CheckInternetConnection([self](bool connected) {
        UIGameController* open = self.Get();
        if (!open) return;
        if (auto* loading = open->GetWindow<UIBankLoadingWindow>()) loading->CloseWindow();
        if (!connected) {
            if (auto* lost = open->GetWindow<UIConnectionLostPopup>()) {
                lost->type = EnternetChekingType::Bank;
                lost->OpenWindow();
            }
        } else if (Core::Instance()->SpecialOffers()->GetOneTimeSpecialOffer()) {
            // The offer is looked up after the probe has answered, so one that ended during the
            // wait opens no window.
            if (auto* offer = open->GetWindow<UIOfferSalePopup>()) offer->OpenWindow();
        }
    });
}

// The currency buttons' windows.
void RegisterCurrencyHandlers(UIGameController& hud) {
    // The handlers below are stored in the HUD itself, so a plain pointer to it suffices as long
    // as they are called through that HUD. Callbacks handed to anything that can outlive the HUD
    // need a Ref instead, as in OpenBank.
    UIGameController* owner = &hud;
    hud.handlers.starting.Subscribe([owner] {
        AssetBundlesLoader* bundles = Core::Instance()->AssetBundlesLoader();
        // If the bundle is not loaded when the HUD starts, the chest balance stays unset, and
        // drawChestRewards then finds none and logs an error.
        if (bundles->IsAssetBundleLoaded("settings"))
            owner->SetMagicChestBalance(
                bundles->Get_MagicChestBalance("BalanceSettings", "MagicChest_Balance"));
    });
    // The balance is read when a chest is drawn, not when the handler is stored, because the
    // starting handler above sets it later.
    hud.handlers.drawChestRewards = [owner](int index) {
        if (const auto& balance = owner->MagicChestBalance())
            balance->SaveReward(index);
        else
            Engine::Debug::LogError("[x] MagicChest >> chest " + std::to_string(index) +
                                    " stored without rewards: no \"MagicChest_Balance\"");
    };
    hud.handlers.chestAchievement = [] {
        Core::Instance()->Achievements()->TryReportAchievement(SocialServices::AchievementIds::RichMan);
    };
    hud.handlers.bank = [owner] { OpenBank(*owner); };
    hud.handlers.specialOffer = [owner] { OpenSpecialOffer(*owner); };
    hud.handlers.runes = [owner] {
        if (auto* runes = owner->GetWindow<UIRunesPopup>()) runes->OpenWindow();
    };
    hud.handlers.currency = [owner](SoftCurrencyType type) {
        if (auto* popup = owner->GetWindow<UIReceiveCurrencyPopup>()) {
            // The currency must be set before the popup opens, since one popup serves both
            // currencies.
            popup->currencyType = type;
            popup->OpenWindow();
        }
    };
}

void CheckOfferSaleButton() {
    // Called after a purchase as well as on arrival, so there may be no HUD, or a HUD whose button
    // has not been built; both cases are passed over quietly.
    if (UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
        hud && hud->OfferSaleButton)
        hud->OfferSaleButton->CheckActive();
}

// The one-time offer's button, a row above the journal's: the icon and "Offer", the hint arrow over it;
// hidden until the offer shows.
void AddOfferSaleButton(Engine::Transform& bottom) {
    constexpr float kWidth = 300, kIcon = 100, kGap = 10;
    Engine::GameObject* object = Engine::GameObject::Create("OfferSale", &bottom);
    // Heights are measured from the middle of the left edge. Half a button plus the margin clears
    // a button centred on that middle, which leaves room for the row below.
    const float low = HudParts::kButton / 2 + HudParts::kMargin;
    PopupTemplates::Place(object->transform(), {0, 0.5f}, {0, 0.5f}, {HudParts::kMargin, low},
                          {HudParts::kMargin + kWidth, low + HudParts::kButton});
    PopupTemplates::AddPanel(*object, "OfferSaleButtonBack");
    auto* button = object->AddComponent<UIOfferSaleButton>();
    button->Group = object->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* icon = Engine::GameObject::Create("Icon", &object->transform());
    // The icon covers 10 to 110 across and reaches 50 units above and below the middle. The label
    // below starts at 2 * 10 + 100 = 120 and stops 10 before the right edge, which leaves it 170
    // of the 300 units.
    PopupTemplates::Place(icon->transform(), {0, 0.5f}, {0, 0.5f}, {kGap, -kIcon / 2},
                          {kGap + kIcon, kIcon / 2});
    button->Icon = icon->AddComponent<Engine::UI::Image>();
    button->Icon->SetRaycastTarget(false);
    Engine::UI::Text* label = PopupTemplates::AddLocalizedLabel(*object, "Label", "OfferSaleButton.Label");
    PopupTemplates::Place(label->transform(), {0, 0}, {1, 1}, {2 * kGap + kIcon, 0}, {-kGap, 0});
    PopupTemplates::Style(*label, HudParts::kFont);
    Engine::UI::Text* arrow = PopupTemplates::AddLabel(*object, "Arrow");
    PopupTemplates::Place(arrow->transform(), {0.5f, 1}, {0.5f, 1}, {-40, 0}, {40, 70});
    PopupTemplates::Style(*arrow, HudParts::kFont)->SetText("\u25BC");
    button->arrow = &arrow->gameObject();
    // The click handler keeps a Ref to the component and tests it, so a click after the component
    // is destroyed does nothing.
    object->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [kept = Engine::Ref<UIOfferSaleButton>(button)] {
            if (kept) kept->ClickOnTheButton();
        });
    // Alpha 0 alone would leave an unseen button that still takes taps, so the group lets raycasts
    // through as well. The object itself stays active; showing the button means setting both
    // values back.
    button->Group->SetAlpha(0);
    button->Group->SetBlocksRaycasts(false);
    arrow->gameObject().SetActive(false);
    // This is where CheckOfferSaleButton finds the button, so the assignment is needed for the
    // button ever to be checked from here.
    HudParts::Hud(bottom).OfferSaleButton = button;
}

// What the banks show of the offers: their packs, the bank offers of the cards and the boosters' products.
void RegisterBankOffers() {
    // The controller is looked up on each call instead of being captured, so the hooks hold no
    // pointer that could go stale. While there is no Core they answer with no offers.
    const auto offers = []() -> SpecialOffersController* {
        return Core::HasInstance() ? Core::Instance()->SpecialOffers() : nullptr;
    };
    UIBankPopup::Offers& hook = UIBankPopup::OffersHook();
    // The bank passes the location as a plain int, here and in productsByLocation, so its numbers
    // must match the values of SpecialOfferLocation.
    hook.initBankOffers = [offers](UIBankPopup&, int location) {
        if (SpecialOffersController* list = offers())
            list->InitBankOffers(static_cast<SpecialOfferLocation>(location));
    };
    hook.bankOffer = [offers](const std::string& key) -> std::optional<UIBankPopup::BankOffer> {
        SpecialOffersController* list = offers();
        // The key, the percent and both price texts go into a BankOffer, so the bank does not
        // handle the offer object itself. No controller and no offer for the key give the same
        // answer, nullopt.
        const StoreSpecialOffer* offer = list ? list->GetBankSpecialOffer(key) : nullptr;
        if (!offer) return std::nullopt;
        return UIBankPopup::BankOffer{offer->ProductKey, offer->Percent, offer->GetLocalizedOldPriceText(),
                                      offer->GetLocalizedNewPriceText()};
    };
    hook.productsByLocation = [offers](int location) {
        // Each offer's product is looked up again by its key in the store's own list, and the
        // entry found there is returned. Offers without a product, or with one the store does not
        // have, are left out. The others keep the order of the offers, and two offers of one
        // product give it twice.
        std::vector<IAPProduct*> products;
        SpecialOffersController* list = offers();
        IapController* iap = Core::HasInstance() ? Core::Instance()->IapController() : nullptr;
        if (!list || !iap) return products;
        for (const ISpecialOfferProduct* offer :
             list->GetProductsByLocation(static_cast<SpecialOfferLocation>(location)))
            if (const IAPProduct* product = offer->GetIAPProduct())
                if (IAPProduct* sold = iap->ProductsStorage->GetItemByProductKey(product->Key))
                    products.push_back(sold);
        return products;
    };
}

}  // namespace

void EconomyModule::RegisterServices(ServiceRegistry& services) {
    // The last argument places the offers controller ahead of NotificationsController. Server is
    // fetched inside the factory, so it is asked for when the controller is made and not while the
    // services are being listed.
    services.Provide<SpecialOffersController>(
        "SpecialOffersController",
        [](ServiceRegistry& registry) {
            return std::make_unique<SpecialOffersController>(registry.Get<Server>());
        },
        ServiceRegistry::Before<NotificationsController>());
    // The store grants a purchase's rewards and refreshes the offers through these.
    services.Step(
        [](ServiceRegistry& registry) {
            // The hooks belong to the store's controller, so this step runs in the AfterLogin
            // stage and fetches it there. Without that controller no hook is set.
            IapController* iap = registry.Get<IapController>();
            if (!iap) return;
            // The rewards reach the file in the grant's one save.
            iap->hooks.grantRewards = [](const std::vector<ProductReward>& rewards) {
                // The guard must be a named local declared before the loop: it lives to the end of
                // the function and so spans every ReceiveReward call. As an unnamed temporary it
                // would be gone before the first reward.
                StorageController::DeferredSave save(*Core::Instance()->StorageController());
                for (const ProductReward& reward : rewards)
                    BaseReward::CreateRewardByType(reward.type, reward.amount)->ReceiveReward();
            };
            iap->hooks.refreshOffers = [] {
                if (SpecialOffersController* offers = Core::Instance()->SpecialOffers())
                    offers->UpdateSpecialOfferNotificationOnDefaultLocation();
            };
            // A purchase can change which offer is running, so the button is checked again after a
            // successful one.
            iap->hooks.afterSuccessActions = [] { CheckOfferSaleButton(); };
        },
        ServiceRegistry::Stage::AfterLogin);
    // Registered under the interface, so code that gives the login reward needs no knowledge of
    // the economy's class or its popup. It is placed ahead of GameController.
    services.Provide<ISocialLoginReward>(
        {}, [](ServiceRegistry&) { return std::make_unique<FacebookLoginReward>(); },
        ServiceRegistry::Before<GameController>());
}

// Each call pairs a window type with the function that builds its content. The offer templates and
// the bank hooks are set up first. The window handlers of the HUD ask for these types through
// GetWindow, so a type removed here needs its handlers looked at too.
void EconomyModule::RegisterWindows(PopupsDatabase& windows) {
    SpecialOfferTemplates::Register();
    RegisterBankOffers();
    windows.AddIslandWindow<UIOfferSalePopup>(UIOfferSalePopup::BuildTemplate);
    windows.AddIslandWindow<UICoinsRewardPopup>(UICoinsRewardPopup::BuildTemplate);
    UIThanksForUpdatePopup::AddTemplate(windows);
    windows.AddIslandWindow<UIDailyBonusNewPopup>(UIDailyBonusNewPopup::BuildTemplate);
    windows.AddIslandWindow<UIThanxForWatching>(UIThanxForWatching::BuildTemplate);
    windows.AddIslandWindow<UIRunesPopup>(UIRunesPopup::BuildTemplate);
    windows.AddIslandWindow<UIReceiveCurrencyPopup>(UIReceiveCurrencyPopup::BuildTemplate);
    windows.AddIslandWindow<UIMoreLivesPopUp>(UIMoreLivesPopUp::BuildTemplate);
    windows.AddIslandWindow<UILivesFullPopup>([](Engine::GameObject& root, UILivesFullPopup& popup) {
        PopupTemplates::AddLocalizedLabel(root, "Title", "LivesFullPopup.Title");
        PopupTemplates::AddLocalizedLabel(root, "Description", "LivesFullPopup.Description");
        // The callback receives the base type. The cast holds because the button is added for this
        // very popup; a builder copied for another window needs its casts changed along with it,
        // as the compiler will not notice a wrong one.
        PopupTemplates::AddLabelledButton(root, popup, "Gift", "LivesPopup.Gift", [](UIBaseWindow& window) {
            static_cast<UILivesFullPopup&>(window).ClickOnGiftButton();
        });
        PopupTemplates::AddLabelledButton(root, popup, "Ask", "LivesPopup.Ask", [](UIBaseWindow& window) {
            static_cast<UILivesFullPopup&>(window).ClickOnAskButton();
        });
        PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) {
            static_cast<UILivesFullPopup&>(window).CloseByButton();
        });
    });
    // This warning has no buttons but the close button, so there is nothing else to wire.
    windows.AddIslandWindow<UIFuulSetOfLivesWarning>(
        [](Engine::GameObject& root, UIFuulSetOfLivesWarning& warning) {
            PopupTemplates::AddLocalizedLabel(root, "Title", "FullSetOfLivesWarning.Title");
            PopupTemplates::AddLocalizedLabel(root, "Description", "FullSetOfLivesWarning.Description");
            PopupTemplates::AddCloseButton(root, warning, [](UIBaseWindow& window) {
                static_cast<UIFuulSetOfLivesWarning&>(window).CloseByButton();
            });
        });
}

// Registers builders by slot and part name; each runs later with the transform of its slot and
// fills in the HUD fields that other code reads. In the bottom slot DailyBonus, AdButton and
// OfferSale form a chain, each naming another part as its last argument, so renaming a part means
// changing the name in the part that refers to it.
void EconomyModule::BuildScenePart(SceneSlots& slots) {
    // The sale badge in the notifications panel's column, a row above the hearts badge.
    slots.Add("hud.bottom", "SaleNotification", [](Engine::Transform* bottom) {
        UIGameController& hud = HudParts::Hud(*bottom);
        // The badge is a child of the notifications panel, so a HUD without that panel gets no
        // badge.
        if (!hud.notificationsPanel) return;
        Engine::GameObject* object =
            Engine::GameObject::Create("SaleNotification", &hud.notificationsPanel->transform());
        // Anchored to the panel's upper edge at full width, the badge begins one margin above the
        // edge and is one button high.
        PopupTemplates::Place(object->transform(), {0, 1}, {1, 1}, {0, HudParts::kMargin},
                              {0, HudParts::kMargin + HudParts::kButton});
        auto* container = object->AddComponent<UISaleNotificationContainer>();
        container->elementsRoot = object;
        hud.notificationsPanel->saleNotificationContainer = container;
    });
    // The hearts with their count and recovery timer, which the bar's updater ticks.
    slots.Add("hud.top", "Hearts", [](Engine::Transform* top) {
        UIGameController& hud = HudParts::Hud(*top);
        Engine::GameObject* hearts = HudParts::AddButton(*top, "Hearts", HudParts::kMargin, 300,
                                                         &UIGameController::OnHeartsButtonClick);
        HudParts::AddCounterHead(*hearts, BuiltInSettings::GetLivesSettings().icon, "Hud.Hearts");
        hud.heartsCountTextElement = PopupTemplates::AddLabel(*hearts, "HeartsCount");
        // The count takes the range 0.4 to 1 and the timer 0 to 0.45, so the two share the room
        // that the coins counter below fills alone with 0 to 1.
        HudParts::PlaceUnderHead(hud.heartsCountTextElement->transform(), 0.4f, 1);
        PopupTemplates::Style(*hud.heartsCountTextElement, HudParts::kFont);
        hud.heartsTimerTextElement = PopupTemplates::AddLabel(*hearts, "HeartsTimer");
        HudParts::PlaceUnderHead(hud.heartsTimerTextElement->transform(), 0, 0.45f);
        // The multiplication has to come first: written as 2 / 3 * kFont, the integer division
        // would give 0.
        PopupTemplates::Style(*hud.heartsTimerTextElement, HudParts::kFont * 2 / 3);
        hud.timerUpdater = top->gameObject().AddComponent<UIUpdater>();
        // The updater starts disabled, so the timer does not tick until other code enables it.
        hud.timerUpdater->SetEnabled(false);
        hud.handlers.hearts = [owner = &hud] { OpenHeartsWindow(*owner); };
    });
    slots.Add("hud.top", "Currencies", [](Engine::Transform* top) {
        UIGameController& hud = HudParts::Hud(*top);
        Engine::GameObject* currenciesObject = Engine::GameObject::Create("Currencies", top);
        PopupTemplates::Fill(currenciesObject->transform());
        auto* currencies = currenciesObject->AddComponent<UICurrencyController>();
        // The order of this list is also the order of preGeneratedItems: runes first, then coins.
        // On the bar the runes take 360 to 580 and the coins 610 to 830, which leaves a gap of 30.
        for (SoftCurrencyType type : {SoftCurrencyType::Runes, SoftCurrencyType::Coins}) {
            const bool coins = type == SoftCurrencyType::Coins;
            Engine::GameObject* itemObject = HudParts::AddButton(
                currenciesObject->transform(), coins ? "Coins" : "Runes", coins ? 610 : 360, 220,
                coins ? &UIGameController::OnCoinsButtonClick : &UIGameController::OnRunesButtonClick);
            auto* item = itemObject->AddComponent<UICurrencyItem>();
            item->type = type;
            // The small "?" under the counter tells where the currency comes from.
            Engine::GameObject* info =
                Engine::GameObject::Create(coins ? "CoinsInfo" : "RunesInfo", &itemObject->transform());
            // A square of 70 units whose upper right corner sits on the counter's lower right
            // corner, so it hangs below the counter and does not cover it.
            PopupTemplates::Place(info->transform(), {1, 0}, {1, 0}, {-kInfoButton, -kInfoButton}, {0, 0});
            PopupTemplates::AddPanel(*info, HudParts::kInfoIcon);
            HudParts::AddFilledText(*info, "Mark", HudParts::kFont)->SetText("?");
            item->currencyButton = info->AddComponent<Engine::UI::Button>();
            // The type is captured by value, because the loop variable is gone by the time the
            // button is pressed.
            item->SetButtonAction([owner = Engine::Ref<UIGameController>(&hud), type] {
                if (owner) owner->OnCurrencyButtonClick(type);
            });
            // The icon object starts out bare and is handed to AddCounterHead to be filled. Its
            // Image can be fetched only after that call, so the two must stay in this order.
            Engine::GameObject* icon = Engine::GameObject::Create("Icon", &itemObject->transform());
            HudParts::AddCounterHead(*itemObject, coins ? HudParts::kCoinsIcon : HudParts::kRunesIcon,
                                     coins ? "Hud.Coins" : "Hud.Runes", icon);
            item->currencyImage = icon->GetComponent<Engine::UI::Image>();
            item->coinsCountTextMP =
                PopupTemplates::Style(*PopupTemplates::AddLabel(*itemObject, "Count"), HudParts::kFont);
            HudParts::PlaceUnderHead(item->coinsCountTextMP->transform(), 0, 1);
            item->rewardedAnimation = Engine::GameObject::Create("Reward", &itemObject->transform());
            // The reward animation object starts inactive, so nothing of it shows until it is
            // switched on.
            item->rewardedAnimation->SetActive(false);
            currencies->preGeneratedItems.push_back(item);
        }
        hud.currencyController = currencies;
        // This sets the chest, bank and offer handlers as well as those of the currencies, so
        // leaving out the currencies part would take them away too.
        RegisterCurrencyHandlers(hud);
    });
    // The floating daily-bonus button, pinned over the island's daily board once the island is up; hidden
    // until a claim is left open.
    slots.Add(
        "hud.bottom", "DailyBonus",
        [](Engine::Transform* bottom) {
            Engine::GameObject* object = Engine::GameObject::Create("DailyBonus", bottom);
            // Centred on its anchor point, 220 wide and 160 high.
            PopupTemplates::Place(object->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-110, -80}, {110, 80});
            auto* button = object->AddComponent<DailyBonusButton>();
            button->_rectThis = object;
            // The HUD's own object serves as the canvas reference, while _rectThis is the button
            // that gets moved.
            button->_rectCanvasLocation = &HudParts::Hud(*bottom).gameObject();
            button->_canvasGroup = object->AddComponent<Engine::UI::CanvasGroup>();
            // Hidden through the group, like the offer button: unseen and not taking taps, but
            // with the object still active.
            button->_canvasGroup->SetAlpha(0);
            button->_canvasGroup->SetBlocksRaycasts(false);
            PopupTemplates::AddPanel(*object, "DailyBonusButton");
            Engine::UI::Text* label = PopupTemplates::Style(
                *PopupTemplates::AddLocalizedLabel(*object, "Text", "DailyBonusPopup.Button"),
                HudParts::kFont);
            PopupTemplates::Fill(label->transform());
            object->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
                [kept = Engine::Ref<DailyBonusButton>(button)] {
                    if (kept) kept->ClickOnButton();
                });
        },
        "Notifications");
    // The rewarded-video button, pinned over a point of the island once the island is up; hidden until a
    // video may be offered.
    slots.Add(
        "hud.bottom", "AdButton",
        [](Engine::Transform* bottom) {
            Engine::GameObject* object = Engine::GameObject::Create("AdButton", bottom);
            // Centred on its anchor point, 240 wide and 140 high.
            PopupTemplates::Place(object->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-120, -70}, {120, 70});
            auto* button = object->AddComponent<UIAdvertismentButton>();
            button->_rectThis = object;
            button->_rectCanvasLocation = &HudParts::Hud(*bottom).gameObject();
            PopupTemplates::AddPanel(*object, "AdvertismentButton");
            Engine::UI::Text* label = PopupTemplates::Style(
                *PopupTemplates::AddLocalizedLabel(*object, "Text", "AdvertismentButton.Watch"),
                HudParts::kFont);
            PopupTemplates::Fill(label->transform());
            object->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
                [kept = Engine::Ref<UIAdvertismentButton>(button)] {
                    if (kept) kept->OnButtonClick_Watch();
                });
            // Unlike the daily bonus button, this one is hidden by making the whole object
            // inactive, so it must be activated to show; it has no group whose alpha could be
            // raised. The click handler is already attached by then.
            object->SetActive(false);
        },
        "DailyBonus");
    slots.Add(
        "hud.bottom", "OfferSale", [](Engine::Transform* bottom) { AddOfferSaleButton(*bottom); },
        "AdButton");
}

// Adds two named steps to the arrival. Their bodies run when the arrival reaches them, so they see
// the progress and the HUD of that moment.
void EconomyModule::OnIslandArrived(IslandArrival& arrival) {
    arrival.Add("offer sale button", [](IslandArrival&) { CheckOfferSaleButton(); });
    // A rewarded video's reward that was never taken opens its window again.
    arrival.Add("rewarded-video thanks", [](IslandArrival&) {
        // The flag is only read here, not cleared, so the window opens again on each arrival for
        // as long as the flag stays set.
        if (!Core::Instance()->StorageController()->Progress()->ADS_isShowRewardPopup) return;
        if (UIGameController* hud = UIGameController::Instance())
            if (auto* thanks = hud->GetWindow<UIThanxForWatching>()) thanks->OpenWindow();
    });
}
