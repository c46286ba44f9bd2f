/*
 * Hooks the store into the game by handing factories, builders and handlers to shared registries.
 * Services get a factory and, where needed, a start step; the island's popups get builders; and
 * the HUD gets the cross-promotion icon with its handlers. Those handlers meet in the HUD's
 * CrossPromo settings: the starting one fills them from the settings bundle, while the click and
 * analytics ones read them at call time and cope when there are none.
 */
#include "store/StoreModule.h"

#include <memory>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/modules/IslandArrival.h"
#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuildSettings.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/Platform.h"
#include "store/AdsController.h"
#include "store/CrossPromoSettings.h"
#include "store/CrossvaneWrapper.h"
#include "store/GameCard.h"
#include "store/IapController.h"
#include "store/UIBankLoadingWindow.h"
#include "store/UINoInternetConnectionForAdsPopup.h"
#include "store/UIOfferBankPopup.h"
#include "store/UIPackBankPopup.h"
#include "store/UIThanksForPurchasePopup.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"

class GameServer;
class NotificationsController;
class Server;
class StorageController;

void StoreModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<Norvanes::ADS::CrossvaneWrapper>(
        "CrossvaneWrapper",
        [](ServiceRegistry&) { return std::make_unique<Norvanes::ADS::CrossvaneWrapper>(); }, {},
        [](Norvanes::ADS::CrossvaneWrapper& crossPromo, ServiceRegistry& registry) {
            // The video is cached only after Init has returned, and each trace is written once its
            // call is done, so the last trace shows how far the start got.
            crossPromo.Init();
            registry.Trace("CrossvaneWrapper.Init");
            crossPromo.CacheVideo("default");
            registry.Trace("CrossvaneWrapper.CacheVideo");
        });
    services.Provide<Norvanes::ADS::AdsController>(
        "AdsController", [](ServiceRegistry&) { return std::make_unique<Norvanes::ADS::AdsController>(); },
        {},
        [](Norvanes::ADS::AdsController& ads, ServiceRegistry& registry) {
            ads.Init();
            registry.Trace("AdsController.Init");
        });
    services.Provide<IapController>(
        "IapController",
        [](ServiceRegistry& registry) {
            // The key is set before the controller is made, so its constructor and everything
            // after it find the key in place.
            Platform::SetStoreKey(BuildSettings::Get().StoreKeyBytes());
            return std::make_unique<IapController>(registry.Get<StorageController>());
        },
        ServiceRegistry::Before<NotificationsController>());
    // Hands out the registry's own IapController under its interface, so both types lead to the
    // same object, with the same ordering before NotificationsController.
    services.Lend<IPurchaseFront>(
        {}, [](ServiceRegistry& registry) -> IPurchaseFront* { return registry.Get<IapController>(); },
        ServiceRegistry::Before<NotificationsController>());
}

void StoreModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UIPackBankPopup>(UIPackBankPopup::Build);
    windows.AddIslandWindow<UIOfferBankPopup>(UIOfferBankPopup::Build);
    windows.AddIslandWindow<UIBankLoadingWindow>([](Engine::GameObject& root, UIBankLoadingWindow&) {
        PopupTemplates::AddLocalizedLabel(root, "Title", "BankLoadingWindow.Title");
    });
    UIThanksForPurchasePopup::AddTemplate(windows);
    GameCard::Register();
    // The more-lives popup's videos need a connection.
    windows.AddIslandWindow<UINoInternetConnectionForAdsPopup>(
        [](Engine::GameObject& root, UINoInternetConnectionForAdsPopup& popup) {
            PopupTemplates::AddLocalizedLabel(root, "Description", "NoInternetForAdsPopup.Description");
            // OK leaves by the escape button's way of closing instead of calling CloseWindow
            // itself.
            PopupTemplates::AddLabelledButton(
                root, popup, "OK", "NoInternetForAdsPopup.Ok",
                [](UIBaseWindow& window) { window.TryCloseWindowByEscapeButton(); });
        });
}

namespace {

// The cross-promotion icon (shown when its settings say so, launching the promoted game or opening its store
// page) and the bank, which the back key closes first.
void RegisterHudHandlers(UIGameController& hud) {
    // The handlers are kept in the HUD and hold it by plain pointer, so they must not be called
    // once it is gone.
    UIGameController* owner = &hud;
    hud.handlers.starting.Subscribe([owner] {
        AssetBundlesLoader* bundles = Core::Instance()->AssetBundlesLoader();
        // If the bundle is not loaded the settings stay as they were; when that is null, the icon
        // is hidden below.
        if (bundles->IsAssetBundleLoaded("settings"))
            owner->SetCrossPromo(bundles->GetCrossPromoSettingsAsset());
        if (!owner->crossPromoIcon) return;
        const bool show =
            owner->CrossPromo() && owner->CrossPromo()->isShowIcon && owner->CrossPromo()->GetActiveGame();
        // Alpha and raycasts change together, since alpha alone would leave an unseen icon that
        // still takes touches.
        owner->crossPromoIcon->SetBlocksRaycasts(show);
        owner->crossPromoIcon->SetAlpha(show ? 1.0f : 0.0f);
    });
    hud.handlers.crossPromo = [owner] {
        const CrossPromoSettings::GameInfo* game =
            owner->CrossPromo() ? owner->CrossPromo()->GetActiveGame() : nullptr;
        if (!game) {
            Engine::Debug::LogError(
                "[ERROR] UIGameController >> StartPlayOrRedirect(): no active cross-promotion game");
            return;
        }
        // The analytics flag means that the game did not open, hence the negation: the analytics
        // handler sends false as GAME and true as LINK_GOOGLE_PLAY.
        owner->CrossPromoIcon_Analytics(
            !CrossPromoSettings::StartGameOrStorePage(game->bundleId, game->linkToGooglePlay));
    };
    hud.handlers.crossPromoAnalytics = [owner](bool isFailedOpenGame) {
        Norvanes::Analytics::BackOfficeAnalytics::CrossPromoIconContainer container;
        container.LevelId = Norvanes::Analytics::LevelDataHelper::Get_LevelId_Main();
        // Without settings GameShowed keeps its default, and the event is still sent.
        if (owner->CrossPromo()) container.GameShowed = owner->CrossPromo()->ActiveGame;
        using Norvanes::Analytics::BackOfficeAnalytics::CrossPromo_Opened;
        container.Opened = static_cast<int>(isFailedOpenGame ? CrossPromo_Opened::LINK_GOOGLE_PLAY
                                                             : CrossPromo_Opened::GAME);
        Core::Instance()->AnalyticsController()->BackOffice()->CrossPromoIcon()->Send(container);
    };
    hud.handlers.backKey.Subscribe([owner] {
        // The bank can exist without being shown, so its group's alpha decides; at 0 this handler
        // does nothing.
        if (UIPackBankPopup* bank = owner->GetWindow<UIPackBankPopup>();
            bank && bank->group && bank->group->alpha() > 0)
            bank->CloseWindow();
    });
}

}  // namespace

void StoreModule::BuildScenePart(SceneSlots& slots) {
    slots.Add("hud.bottom", "CrossPromo", [](Engine::Transform* bottom) {
        UIGameController& hud = HudParts::Hud(*bottom);
        // The icon is stored before the handlers are registered, because the starting handler
        // finds it through the HUD and gives up when it is null.
        hud.crossPromoIcon =
            Engine::GameObject::Create("CrossPromo", bottom)->AddComponent<Engine::UI::CanvasGroup>();
        RegisterHudHandlers(hud);
    });
}

void StoreModule::OnIslandArrived(IslandArrival& arrival) {
    // The controller is looked up when the step runs, not when it is added here.
    arrival.Add("Check_ResetShowsAdsCount",
                [](IslandArrival&) { Core::Instance()->AdsController()->Check_ResetShowsAdsCount(); });
}
