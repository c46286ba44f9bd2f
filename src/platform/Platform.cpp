#include "platform/Platform.h"

#include "engine/Application.h"

namespace Platform {

namespace {

struct Services {
    std::shared_ptr<ISystemInfo> systemInfo;
    std::shared_ptr<IDeviceLanguage> deviceLanguage;
    std::shared_ptr<IAdvertisingId> advertisingId;
    std::shared_ptr<IPackageManager> packageManager;
    std::shared_ptr<IUrlOpener> urlOpener;
    std::shared_ptr<IKeyChainBinding> keyChain;
    std::shared_ptr<IAdMediation> adMediation;
    std::shared_ptr<ICrossvaneBridge> crossvaneBridge;
    std::shared_ptr<IClipboard> clipboard;
    std::shared_ptr<ISocialNetwork> socialNetwork;
    std::shared_ptr<IGamesServices> gamesServices;
    std::shared_ptr<IPushManager> pushManager;
    std::shared_ptr<IBackOfficeBridge> backOfficeBridge;
    std::shared_ptr<IGameAnalyticsSdk> gameAnalyticsSdk;
    std::shared_ptr<IAttributionSdk> attributionSdk;
    std::shared_ptr<ISocialAppEvents> socialAppEvents;
    std::shared_ptr<IStorePurchasing> store;
    std::shared_ptr<ILocalNotifications> localNotifications;
    std::shared_ptr<IDynamicLinks> dynamicLinks;
    std::shared_ptr<IShareSheet> shareSheet;
    Engine::Bytes identityKey;
    Engine::Bytes storeKey;
};

// The check for the system is made on each access, not once, because the static structure outlives
// a registration: if the system is gone, the next getter or setter registers it anew. Setters come
// through here too, so a service installed before any getter runs is also covered by the reset
// callback.
Services& State() {
    static Services services;
    if (!Engine::Application::HasSystem("platform")) {
        // Stand-ins that answer asynchronously do it on a later frame.
        Engine::Application::AddSystem(
            Engine::FramePhase::Network, "platform",
            [] {
                // The cast gives null both for an empty slot and for an implementation that is not
                // this desktop class, so either is skipped. The slot is looked at anew on each
                // frame, so a desktop object installed through a setter is driven just like one
                // built by a getter.
                if (auto* desktop = dynamic_cast<DesktopAdvertisingId*>(services.advertisingId.get()))
                    desktop->OnFrame();
                if (auto* desktop = dynamic_cast<DesktopCrossvaneBridge*>(services.crossvaneBridge.get()))
                    desktop->OnFrame();
                if (auto* desktop = dynamic_cast<DesktopPushManager*>(services.pushManager.get()))
                    desktop->OnFrame();
                if (auto* desktop = dynamic_cast<DesktopBackOfficeBridge*>(services.backOfficeBridge.get()))
                    desktop->OnFrame();
                if (auto* desktop = dynamic_cast<DesktopStore*>(services.store.get())) desktop->OnFrame();
                if (auto* desktop = dynamic_cast<DesktopSocialNetwork*>(services.socialNetwork.get()))
                    desktop->OnFrame();
            },
            [] { services = {}; });
    }
    return services;
}

// The caller names both types: the interface is what callers see, the desktop class is what gets
// built for an empty slot.
template <class Interface, class Desktop>
Interface& Current(std::shared_ptr<Interface>& slot) {
    if (!slot) slot = std::make_shared<Desktop>();
    // The reference borrows from the slot, so it must not be used after the slot is replaced or
    // cleared unless the caller also owns the object.
    return *slot;
}

}  // namespace

ISystemInfo& SystemInfo() {
    return Current<ISystemInfo, DesktopSystemInfo>(State().systemInfo);
}
void SetSystemInfo(std::shared_ptr<ISystemInfo> service) {
    State().systemInfo = std::move(service);
}

IDeviceLanguage& DeviceLanguage() {
    return Current<IDeviceLanguage, DesktopDeviceLanguage>(State().deviceLanguage);
}
void SetDeviceLanguage(std::shared_ptr<IDeviceLanguage> service) {
    State().deviceLanguage = std::move(service);
}

IAdvertisingId& AdvertisingId() {
    return Current<IAdvertisingId, DesktopAdvertisingId>(State().advertisingId);
}
void SetAdvertisingId(std::shared_ptr<IAdvertisingId> service) {
    State().advertisingId = std::move(service);
}

IPackageManager& PackageManager() {
    return Current<IPackageManager, DesktopPackageManager>(State().packageManager);
}
void SetPackageManager(std::shared_ptr<IPackageManager> service) {
    State().packageManager = std::move(service);
}

IUrlOpener& UrlOpener() {
    return Current<IUrlOpener, DesktopUrlOpener>(State().urlOpener);
}
void SetUrlOpener(std::shared_ptr<IUrlOpener> service) {
    State().urlOpener = std::move(service);
}

IKeyChainBinding& KeyChain() {
    return Current<IKeyChainBinding, DesktopKeyChainBinding>(State().keyChain);
}
void SetKeyChain(std::shared_ptr<IKeyChainBinding> service) {
    State().keyChain = std::move(service);
}

IAdMediation& AdMediation() {
    return Current<IAdMediation, DesktopAdMediation>(State().adMediation);
}
void SetAdMediation(std::shared_ptr<IAdMediation> service) {
    State().adMediation = std::move(service);
}

ICrossvaneBridge& CrossvaneBridge() {
    return Current<ICrossvaneBridge, DesktopCrossvaneBridge>(State().crossvaneBridge);
}
void SetCrossvaneBridge(std::shared_ptr<ICrossvaneBridge> service) {
    State().crossvaneBridge = std::move(service);
}

IClipboard& Clipboard() {
    return Current<IClipboard, DesktopClipboard>(State().clipboard);
}
void SetClipboard(std::shared_ptr<IClipboard> service) {
    State().clipboard = std::move(service);
}

ISocialNetwork& SocialNetwork() {
    return Current<ISocialNetwork, DesktopSocialNetwork>(State().socialNetwork);
}
void SetSocialNetwork(std::shared_ptr<ISocialNetwork> service) {
    State().socialNetwork = std::move(service);
}

IGamesServices& GamesServices() {
    return Current<IGamesServices, DesktopGamesServices>(State().gamesServices);
}
void SetGamesServices(std::shared_ptr<IGamesServices> service) {
    State().gamesServices = std::move(service);
}

IPushManager& PushManager() {
    return Current<IPushManager, DesktopPushManager>(State().pushManager);
}
void SetPushManager(std::shared_ptr<IPushManager> service) {
    // A desktop manager that is replaced gets no more frames from here, so pushes still scripted
    // in it stay undelivered.
    State().pushManager = std::move(service);
}
IBackOfficeBridge& BackOfficeBridge() {
    return Current<IBackOfficeBridge, DesktopBackOfficeBridge>(State().backOfficeBridge);
}
void SetBackOfficeBridge(std::shared_ptr<IBackOfficeBridge> service) {
    State().backOfficeBridge = std::move(service);
}

IGameAnalyticsSdk& GameAnalyticsSdk() {
    return Current<IGameAnalyticsSdk, DesktopGameAnalyticsSdk>(State().gameAnalyticsSdk);
}
void SetGameAnalyticsSdk(std::shared_ptr<IGameAnalyticsSdk> service) {
    State().gameAnalyticsSdk = std::move(service);
}

IAttributionSdk& AttributionSdk() {
    return Current<IAttributionSdk, DesktopAttributionSdk>(State().attributionSdk);
}
void SetAttributionSdk(std::shared_ptr<IAttributionSdk> service) {
    State().attributionSdk = std::move(service);
}

ISocialAppEvents& SocialAppEvents() {
    return Current<ISocialAppEvents, DesktopSocialAppEvents>(State().socialAppEvents);
}
void SetSocialAppEvents(std::shared_ptr<ISocialAppEvents> service) {
    State().socialAppEvents = std::move(service);
}

IStorePurchasing& StorePurchasing() {
    return Current<IStorePurchasing, DesktopStore>(State().store);
}
void SetStorePurchasing(std::shared_ptr<IStorePurchasing> service) {
    State().store = std::move(service);
}

ILocalNotifications& LocalNotifications() {
    return Current<ILocalNotifications, DesktopLocalNotifications>(State().localNotifications);
}
void SetLocalNotifications(std::shared_ptr<ILocalNotifications> service) {
    State().localNotifications = std::move(service);
}

IDynamicLinks& DynamicLinks() {
    return Current<IDynamicLinks, DesktopDynamicLinks>(State().dynamicLinks);
}
void SetDynamicLinks(std::shared_ptr<IDynamicLinks> service) {
    State().dynamicLinks = std::move(service);
}

IShareSheet& ShareSheet() {
    return Current<IShareSheet, DesktopShareSheet>(State().shareSheet);
}
void SetShareSheet(std::shared_ptr<IShareSheet> service) {
    State().shareSheet = std::move(service);
}

// Gives a reference to the stored key, not a copy: a caller that keeps it sees the new bytes after
// SetIdentityKey and none after a reset.
const Engine::Bytes& IdentityKey() {
    return State().identityKey;
}
void SetIdentityKey(Engine::Bytes key) {
    State().identityKey = std::move(key);
}

const Engine::Bytes& StoreKey() {
    return State().storeKey;
}
void SetStoreKey(Engine::Bytes key) {
    State().storeKey = std::move(key);
}

}  // namespace Platform
