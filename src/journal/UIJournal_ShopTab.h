#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "journal/JournalTabs.h"
#include "journal/ShopSettings.h"

class DependencyObjects;
class GameController;
class StorageController;
class UIJournalNotificationsController;
class UIQuestJournalWindow;
namespace Shop {
class ShopController;
}

namespace Norvanes::Journal::Shop {

// One item of the shop's list: its title, picture and price, with its buy button or the owned mark.
class UIShopItemElement : public Engine::Component {
public:
    static constexpr const char* kTemplate = "ShopItemElement";
    // The item and an optional completion.
    using ClickButtonHandler = Engine::Event<const ::Shop::ShopItem*, std::function<void()>>;

    void Init(const ::Shop::ShopItem& container);
    void Refresh() { CheckAndSetVisuals(); }
    void ShowBoughtVisuals() { Set_BuyButtonTo_Bought(); }
    // The title and picture; a locked item hides the element, a bought one shows the owned mark.
    void CheckAndSetVisuals();
    // A status above Bought is logged; Bought shows the owned mark.
    void CheckStatus();
    void CheckPrices();
    void Set_BuyButtonTo_Buy();
    void Set_BuyButtonTo_Bought();
    void OnButtonClick_Buy();
    const ::Shop::ShopItem* Container() const { return _container; }

    ClickButtonHandler OnClickedBuy;
    Engine::Ref<Engine::UI::Text> _title;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Text> _price;
    Engine::Ref<Engine::UI::Text> _inactivePrice;
    Engine::Ref<Engine::GameObject> _objectButtonBuy;
    Engine::Ref<Engine::GameObject> _objectButtonBought;
    Engine::Ref<Engine::GameObject> _objectNonActive;
    const ::Shop::ShopItem* _container = nullptr;
};

// A subtab of the shop: its button (hidden while it is open) and its scrolling list of elements.
class UIShopTab_Subtab : public Engine::Component {
public:
    static constexpr double kScrollDelay = 0.01;

    void Init() {}
    // Shown, its button hidden, and its list at the top 0.01 s later.
    void OpenSubtab();
    void CloseSubtab();
    // An element for each item that is not locked, in order.
    std::vector<Engine::Ref<UIShopItemElement>> CreateShopItemsElements(
        const std::vector<const ::Shop::ShopItem*>& shopItems);
    // The active elements one under the other in their order.
    void LayOut();

    Engine::Ref<Engine::GameObject> _objectButtonSubtab;
    std::string _prefabElement = UIShopItemElement::kTemplate;
    Engine::Ref<Engine::GameObject> _parentForElement;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;

private:
    UIShopItemElement* Create_ShopItemElement();
};

// The journal's shop tab: building skins and drakkars that the story unlocked, sold for coins.
class UIJournal_ShopTab : public JournalTabBase {
public:
    static constexpr float kCameraDelay = 1;
    static constexpr int kNewBadge = 100;

    void Init() override;
    // Always on the buildings subtab.
    void OpenTab() override;
    // Settles the badges first.
    void CloseTab() override;
    // Rebuilds the list for that type unless it is the open one.
    void SwitchShopPack(ShopItemType type);
    // A drakkar while one is at sea or waiting opens its popup instead; short of coins opens the bank.
    // Otherwise the coins, the bought status and the skin reach the file in one save, the journal closes
    // and the camera flies to the building, whose customisation window then opens on the skin.
    void BuyShopItem(const ::Shop::ShopItem& container, std::function<void()> Callback);
    void OnButtonClick_ShopTab(const UIQuestJournalWindow* journal) { OnButtonClick_Tab(*this, journal); }
    void OnButtonClick_Buildings();
    void OnButtonClick_Drakkar();
    // The subtab badges of new items, then the tab's.
    void ShowNotification();
    // While the tab is shown: the seen subtabs' badges go out, then the journal's follow.
    void UpdateNotifications();
    void DisableNotifications();
    // The items of the dependency object's subtab are no longer new (each saved).
    void CheckShopElementsNotifications(const DependencyObjects& dependencyObject);
    // The cover shows exactly when the open subtab has no element.
    void CheckOptionsLocked();
    void Reset_ShopItemsElements();
    UIShopItemElement* GetShopItemElementById(const std::string& id) const;
    int CurrentTypeId() const { return _currentTypeId; }
    void ResetCurrentTypeId() { _currentTypeId = 0; }
    ShopItemType CurrentPackType() const { return _currentPackType; }
    const std::vector<Engine::Ref<UIShopItemElement>>& Elements() const { return _shopItemsElements; }

    Engine::Ref<Engine::GameObject> _objectLocked;
    Engine::Ref<UIShopTab_Subtab> _subtabBuildings;
    Engine::Ref<UIShopTab_Subtab> _subtabDrakkar;
    std::vector<Engine::Ref<DependencyObjects>> _dependencyObjects;

private:
    // A drakkar at sea or waiting: its popup opens; true when one did.
    bool OpenDrakkarPopup();
    void WeeHaveNotEnoughMoney();

    ShopItemType _currentPackType = ShopItemType::NONE;
    std::map<ShopItemType, Engine::Ref<UIShopTab_Subtab>> _dicSubtabs;
    std::vector<Engine::Ref<UIShopTab_Subtab>> _subtabs;
    std::vector<const ::Shop::ShopItem*> _shopItems;
    std::vector<Engine::Ref<UIShopItemElement>> _shopItemsElements;
    std::vector<Engine::Subscription> _buySubscriptions;
    const ::Shop::ShopItem* _container = nullptr;
    int _currentTypeId = 0;
    ::Shop::ShopController* _shopController = nullptr;
    GameController* _gameController = nullptr;
    StorageController* _storageController = nullptr;
    Engine::Ref<UIQuestJournalWindow> _questJournalWindow;
    Engine::Ref<UIJournalNotificationsController> _journalNotificationsController;
};

}  // namespace Norvanes::Journal::Shop

using Norvanes::Journal::Shop::UIJournal_ShopTab;
