#pragma once

#include <memory>

#include "engine/Bytes.h"

#include "platform/AdMediation.h"
#include "platform/AdvertisingId.h"
#include "platform/AttributionSdk.h"
#include "platform/BackOfficeBridge.h"
#include "platform/Clipboard.h"
#include "platform/CrossvaneBridge.h"
#include "platform/DeviceLanguage.h"
#include "platform/DynamicLinks.h"
#include "platform/GameAnalyticsSdk.h"
#include "platform/GamesServices.h"
#include "platform/KeyChainBinding.h"
#include "platform/LocalNotifications.h"
#include "platform/PackageManager.h"
#include "platform/PushNotifications.h"
#include "platform/ShareSheet.h"
#include "platform/SocialAppEvents.h"
#include "platform/SocialNetwork.h"
#include "platform/Store.h"
#include "platform/SystemInfo.h"
#include "platform/UrlOpener.h"

// The device and Android services the game calls. Each getter returns the current implementation, the desktop
// stand-in unless one was installed with its setter; passing nullptr, and Engine::Application::Reset, restore
// the stand-ins.
namespace Platform {

ISystemInfo& SystemInfo();
void SetSystemInfo(std::shared_ptr<ISystemInfo> service);

IDeviceLanguage& DeviceLanguage();
void SetDeviceLanguage(std::shared_ptr<IDeviceLanguage> service);

IAdvertisingId& AdvertisingId();
void SetAdvertisingId(std::shared_ptr<IAdvertisingId> service);

IPackageManager& PackageManager();
void SetPackageManager(std::shared_ptr<IPackageManager> service);

IUrlOpener& UrlOpener();
void SetUrlOpener(std::shared_ptr<IUrlOpener> service);

IKeyChainBinding& KeyChain();
void SetKeyChain(std::shared_ptr<IKeyChainBinding> service);

IAdMediation& AdMediation();
void SetAdMediation(std::shared_ptr<IAdMediation> service);

// The Crossvane cross-promotion and video SDK's bridge class.
ICrossvaneBridge& CrossvaneBridge();
void SetCrossvaneBridge(std::shared_ptr<ICrossvaneBridge> service);

IClipboard& Clipboard();
void SetClipboard(std::shared_ptr<IClipboard> service);

ISocialNetwork& SocialNetwork();
void SetSocialNetwork(std::shared_ptr<ISocialNetwork> service);

IGamesServices& GamesServices();
void SetGamesServices(std::shared_ptr<IGamesServices> service);

// The game-analytics service's push-notification manager.
IPushManager& PushManager();
void SetPushManager(std::shared_ptr<IPushManager> service);
IBackOfficeBridge& BackOfficeBridge();
void SetBackOfficeBridge(std::shared_ptr<IBackOfficeBridge> service);

IGameAnalyticsSdk& GameAnalyticsSdk();
void SetGameAnalyticsSdk(std::shared_ptr<IGameAnalyticsSdk> service);

IAttributionSdk& AttributionSdk();
void SetAttributionSdk(std::shared_ptr<IAttributionSdk> service);

// The social network SDK's app events.
ISocialAppEvents& SocialAppEvents();
void SetSocialAppEvents(std::shared_ptr<ISocialAppEvents> service);

IStorePurchasing& StorePurchasing();
void SetStorePurchasing(std::shared_ptr<IStorePurchasing> service);

ILocalNotifications& LocalNotifications();
void SetLocalNotifications(std::shared_ptr<ILocalNotifications> service);

IDynamicLinks& DynamicLinks();
void SetDynamicLinks(std::shared_ptr<IDynamicLinks> service);

IShareSheet& ShareSheet();
void SetShareSheet(std::shared_ptr<IShareSheet> service);

// The key the desktop stand-ins sign their players' identity tokens with (the build settings' IKEY, shared
// with the game server); while it is empty they issue none.
const Engine::Bytes& IdentityKey();
void SetIdentityKey(Engine::Bytes key);
// The key the desktop store signs its purchases with (the build settings' STORE_KEY, shared with the game
// server); while it is empty its receipts prove nothing.
const Engine::Bytes& StoreKey();
void SetStoreKey(Engine::Bytes key);

}  // namespace Platform
