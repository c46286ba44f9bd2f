/*
 * Fills the shop tab with rows of purchasable items and carries a purchase from the click to the
 * camera flight. SwitchShopPack asks the shop controller for the items of one type, lets that
 * type's subtab build the rows and subscribes BuyShopItem to each row's click event. Rows and
 * subscriptions are parallel lists that Reset_ShopItemsElements tears down together, on a switch
 * and on closing. Items are held by pointer and owned elsewhere, so they must outlive the rows.
 * Badge clearing depends on the tab still being open, so it runs before the tab or the journal
 * closes.
 */
#include "journal/UIJournal_ShopTab.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "analytics/LevelAnalytics.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "journal/DrakkarSettings.h"
#include "journal/IShopIsland.h"
#include "journal/ShopController.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISendingDrakkarsPopup.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace Norvanes::Journal::Shop {

namespace {

using ::Shop::ShopItem;
using ::Shop::Status;

// Achievements of a paid purchase.
constexpr int kBuilderAchievement = 15;
constexpr int kShipbuilderAchievement = 16;

// The list's rows (canvas units).
constexpr float kRowHeight = 220;
constexpr float kRowGap = 16;

// Null while no HUD instance exists, so callers test the result before using it.
UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

::Shop::IShopIsland* Island() {
    // Looked up afresh on each call instead of being kept, and tested for null by the callers.
    return Core::Instance()->Service<::Shop::IShopIsland>();
}

// After the purchase: the camera flies to the building, whose customisation window then opens on the skin.
void MoveCameraTotarget(const ::Shop::UnlockBuildingsContainer& building) {
    ::Shop::IShopIsland* island = Island();
    if (!island) return;
    // The container is captured by value, since the flight ends after this function has returned
    // and the argument may be gone by then.
    island->FlyCamera(building.CameraPosition.x, building.CameraPosition.y, building.CameraZoom, [building] {
        Engine::Debug::Log("[x] UIJournal_ShopTab >> at " + building.BuildingName + ": customising skin " +
                           std::to_string(building.SkinId));
        // The island is fetched again on arrival rather than captured, as it may have changed
        // during the flight. The skin is passed here as one less than its stored id, while
        // BuyShopItem marks it purchased under the id itself: SkinId 3 is marked as 3 and opened
        // as 2.
        if (::Shop::IShopIsland* arrived = Island())
            arrived->CustomizeBoughtSkin(building.BuildingName, building.SkinId - 1);
    });
}

}  // namespace

// Keeps the address of the item, not a copy, so later refreshes read its current status and price.
void UIShopItemElement::Init(const ShopItem& container) {
    _container = &container;
    CheckAndSetVisuals();
}

// Order matters here: the status is checked, a locked item leaves early with its row hidden, and
// prices are written for the remaining ones. LayOut skips inactive rows, so a hidden row takes up
// no space in the list.
void UIShopItemElement::CheckAndSetVisuals() {
    if (!_container) return;
    if (_title) _title->SetText(Language::Get(_container->Title(), Constants::LOCALIZATION_SHEET_UI));
    if (_icon) _icon->SetSprite(::Shop::CustomizationSprite(_container->Icon(), "UIShopItemElement"));
    CheckStatus();
    const Status status = _container->Get_Status();
    if (status == Status::Locked) {
        gameObject().SetActive(false);
        return;
    }
    CheckPrices();
    // CheckPrices ends by turning the buy button on, which undoes what CheckStatus did for a
    // bought item. The owned mark therefore has to be set again after it, or an owned item would
    // look purchasable.
    if (status == Status::Bought) Set_BuyButtonTo_Bought();
}

void UIShopItemElement::CheckStatus() {
    const Status status = _container->Get_Status();
    // The comparison relies on Bought being the highest known status value; a larger one is logged
    // and otherwise left alone.
    if (static_cast<int>(status) > static_cast<int>(Status::Bought))
        Engine::Debug::LogError(
            Engine::Text::Format("[ERORR] Unknown Status: <{0}>", static_cast<int>(status)));
    if (status == Status::Bought) Set_BuyButtonTo_Bought();
}

// Writes the same amount to both price labels, then always switches to the buy button, whatever
// the status. A caller showing a bought item must restore the owned mark afterwards.
void UIShopItemElement::CheckPrices() {
    const std::string value = std::to_string(_container->Price().value);
    if (_price) _price->SetText(value);
    if (_inactivePrice) _inactivePrice->SetText(value);
    Set_BuyButtonTo_Buy();
}

void UIShopItemElement::Set_BuyButtonTo_Buy() {
    if (_objectButtonBuy) _objectButtonBuy->SetActive(true);
    if (_objectButtonBought) _objectButtonBought->SetActive(false);
}

void UIShopItemElement::Set_BuyButtonTo_Bought() {
    if (_objectButtonBuy) _objectButtonBuy->SetActive(false);
    if (_objectButtonBought) _objectButtonBought->SetActive(true);
}

void UIShopItemElement::OnButtonClick_Buy() {
    // The row does not buy anything itself: it raises the event, and the tab's subscription runs
    // the purchase. The second argument is an empty completion, which BuyShopItem tests before
    // calling.
    if (_container && !OnClickedBuy.Empty()) OnClickedBuy.Raise(_container, nullptr);
}

// SwitchShopPack calls this before the rows exist, so the list cannot be scrolled to its top right
// here. The short wait lets CreateShopItemsElements finish first.
void UIShopTab_Subtab::OpenSubtab() {
    gameObject().SetActive(true);
    if (_objectButtonSubtab) _objectButtonSubtab->SetActive(false);
    if (!_scrollRect) return;
    // The scroll view is passed as a parameter, not captured: parameters are kept in the
    // coroutine's frame, whereas captures would die with the temporary lambda at the first
    // suspension. It is tested again after the wait because the view may have been destroyed
    // meanwhile.
    StartRoutine([](Engine::Ref<Engine::UI::ScrollRect> scroll) -> Engine::Routine {
        co_await Engine::WaitForSeconds(kScrollDelay);
        if (scroll) scroll->SetVerticalNormalizedPosition(1);
    }(_scrollRect));
}

void UIShopTab_Subtab::CloseSubtab() {
    gameObject().SetActive(false);
    if (_objectButtonSubtab) _objectButtonSubtab->SetActive(true);
}

// The result may be shorter than the input, as locked items and failed instantiations are skipped,
// so its indexes do not match those of the item list. No null element is put in it, which lets
// SwitchShopPack subscribe without a test.
std::vector<Engine::Ref<UIShopItemElement>> UIShopTab_Subtab::CreateShopItemsElements(
    const std::vector<const ShopItem*>& shopItems) {
    std::vector<Engine::Ref<UIShopItemElement>> elements;
    for (const ShopItem* item : shopItems) {
        if (item->Get_Status() == Status::Locked) continue;
        UIShopItemElement* element = Create_ShopItemElement();
        if (!element) continue;
        element->_container = item;
        element->CheckAndSetVisuals();
        elements.emplace_back(element);
    }
    // Positions are set once, after the last row is added, because LayOut walks all children of
    // the list anyway.
    LayOut();
    return elements;
}

UIShopItemElement* UIShopTab_Subtab::Create_ShopItemElement() {
    if (!_parentForElement) return nullptr;
    Engine::GameObject* object = Engine::Instantiate(_prefabElement, &_parentForElement->transform());
    if (!object) return nullptr;
    object->SetActive(true);
    object->transform().SetLocalScale({1, 1, 1});
    object->transform().SetLocalPosition({0, 0, 0});
    return object->GetComponent<UIShopItemElement>();
}

// Places rows by sibling order, not by the tab's element list, so moving a child and calling this
// again is enough to reorder the display.
void UIShopTab_Subtab::LayOut() {
    if (!_parentForElement) return;
    Engine::Transform& list = _parentForElement->transform();
    float top = 0;
    for (int i = 0; i < list.childCount(); ++i) {
        Engine::GameObject& row = list.GetChild(i)->gameObject();
        if (!row.activeSelf()) continue;
        // Each row is anchored to the top edge at full width and hangs down from it. With height
        // 220 and gap 16, three active rows start at 0, 236 and 472, and the second spans -236 to
        // -456.
        PopupTemplates::Place(row.transform(), {0, 1}, {1, 1}, {0, -top - kRowHeight}, {0, -top});
        top += kRowHeight + kRowGap;
    }
    // The content height includes the gap after the last row: three rows give 708, and an empty
    // list gives 0.
    list.SetSizeDelta({0, top});
}

// Fetches the controllers and windows that the other methods use. Without a HUD the journal window
// and the badge controller are not assigned here, so later code tests both before use.
void UIJournal_ShopTab::Init() {
    JournalTabBase::Init();
    _dicSubtabs = {{ShopItemType::Buildings, _subtabBuildings}, {ShopItemType::Drakkar, _subtabDrakkar}};
    _subtabs = {_subtabBuildings, _subtabDrakkar};
    _shopItems.clear();
    _shopItemsElements.clear();
    Core* core = Core::Instance();
    _shopController = core->ShopController();
    _gameController = core->GameController();
    _storageController = core->StorageController();
    if (UIGameController* hud = Hud()) {
        _questJournalWindow = hud->GetWindow<UIQuestJournalWindow>();
        _journalNotificationsController = hud->journalNotificationsController;
    }
    for (const auto& subtab : _subtabs)
        if (subtab) subtab->Init();
    _tabType = JournalTabsTypes::Shop;
}

void UIJournal_ShopTab::OpenTab() {
    JournalTabBase::OpenTab();
    if (_tabButton) _tabButton->SetState_On();
    // This rebuilds the list because CloseTab reset the current type to NONE; with Buildings still
    // current, SwitchShopPack would return at once.
    SwitchShopPack(ShopItemType::Buildings);
}

void UIJournal_ShopTab::CloseTab() {
    // Has to come first: UpdateNotifications does nothing unless the tab is open, and it reads
    // which dependency objects are active, which closing the subtabs may change.
    UpdateNotifications();
    JournalTabBase::CloseTab();
    if (_tabButton) _tabButton->SetState_Off();
    // Back to NONE so that the next OpenTab is not taken for a repeat of the type already shown.
    _currentPackType = ShopItemType::NONE;
    Reset_ShopItemsElements();
    _currentTypeId = 0;
    for (const auto& subtab : _subtabs)
        if (subtab) subtab->CloseSubtab();
}

// The old rows go before the item list is replaced, then the other subtab closes, the chosen one
// opens and is filled, and clicks are connected last. A type without a subtab leaves no rows, so
// the cover shows.
void UIJournal_ShopTab::SwitchShopPack(ShopItemType type) {
    if (type == _currentPackType) return;
    _currentPackType = type;
    Reset_ShopItemsElements();
    _shopItems = _shopController ? _shopController->GetShopItemsByType(type) : std::vector<const ShopItem*>{};
    for (const auto& [subtabType, subtab] : _dicSubtabs)
        if (subtab && subtabType != type) subtab->CloseSubtab();
    const auto open = _dicSubtabs.find(type);
    if (open != _dicSubtabs.end() && open->second) {
        open->second->OpenSubtab();
        _shopItemsElements = open->second->CreateShopItemsElements(_shopItems);
    }
    // One subscription is added per element in the same order, so index i in both lists means the
    // same row; Reset_ShopItemsElements relies on this. The handler holds a reference it can test,
    // not a bare this, in case the tab is destroyed before a click arrives.
    for (const auto& element : _shopItemsElements)
        _buySubscriptions.push_back(
            element->OnClickedBuy.Subscribe([tab = Engine::Ref<UIJournal_ShopTab>(this)](
                                                const ShopItem* item, std::function<void()> callback) {
                if (tab && item) tab->BuyShopItem(*item, std::move(callback));
            }));
    CheckOptionsLocked();
}

void UIJournal_ShopTab::OnButtonClick_Buildings() {
    if (_currentPackType != ShopItemType::Buildings) SwitchShopPack(ShopItemType::Buildings);
}

void UIJournal_ShopTab::OnButtonClick_Drakkar() {
    if (_currentPackType != ShopItemType::Drakkar) SwitchShopPack(ShopItemType::Drakkar);
}

void UIJournal_ShopTab::CheckOptionsLocked() {
    if (_objectLocked) _objectLocked->SetActive(_shopItemsElements.empty());
}

// Unsubscribes each row by its index before destroying it, then empties both lists together so
// that they stay matched. Rows already destroyed elsewhere are skipped.
void UIJournal_ShopTab::Reset_ShopItemsElements() {
    for (size_t i = 0; i < _shopItemsElements.size(); ++i) {
        const auto& element = _shopItemsElements[i];
        if (!element) continue;
        if (i < _buySubscriptions.size()) element->OnClickedBuy.Unsubscribe(_buySubscriptions[i]);
        Engine::Destroy(&element->gameObject());
    }
    _buySubscriptions.clear();
    _shopItemsElements.clear();
}

// Searches the rows of the open subtab only, so an item of the other type gives null even though
// it exists.
UIShopItemElement* UIJournal_ShopTab::GetShopItemElementById(const std::string& id) const {
    for (const auto& element : _shopItemsElements)
        if (element && element->Container() && element->Container()->Id() == id) return element.Get();
    return nullptr;
}

// Speedup is tested before Meet, so with one pack in each state the speedup popup wins. The pack
// status alone decides the result: it is true even when the popup's tab or window is not found,
// and the purchase is held back all the same.
bool UIJournal_ShopTab::OpenDrakkarPopup() {
    const auto& packs = _storageController->Progress()->DrakkarPacks_Data;
    const auto any = [&](Drakkar::ButtonStatus status) {
        return std::any_of(packs.begin(), packs.end(), [status](const DrakkarPack_Data& pack) {
            return pack.Status == static_cast<int>(status);
        });
    };
    UIGameController* hud = Hud();
    if (any(Drakkar::ButtonStatus::Speedup)) {
        UIJournal_EnchancementTab* enhancements =
            _questJournalWindow ? _questJournalWindow->enchancemenJournal.Get() : nullptr;
        if (UIEnchancement_Sailing* sailing = enhancements ? enhancements->SailingSubtab() : nullptr)
            sailing->OpenSpeedupPopup(true);
        return true;
    }
    if (any(Drakkar::ButtonStatus::Meet)) {
        if (auto* meet = hud ? hud->GetWindow<UIMeetSailingPopup>() : nullptr) meet->OpenWindow();
        return true;
    }
    return false;
}

void UIJournal_ShopTab::WeeHaveNotEnoughMoney() {
    if (::Shop::IShopIsland* island = Island()) island->OpenCoinBank();
}

// The checks come first: a drakkar under way or too few coins ends the call before the item's
// status changes. After payment the row, the item, the achievement and the skin follow, and the
// journal closes near the end.
void UIJournal_ShopTab::BuyShopItem(const ShopItem& container, std::function<void()> Callback) {
    if (container.Type() == ShopItemType::Drakkar && OpenDrakkarPopup()) return;
    const int amount = container.Price().value;
    // The coins, the bought status and the purchased skin reach the file in one save.
    StorageController::DeferredSave save(*_storageController);
    // Coins are taken before anything is granted. On failure the bank opens, and neither the item
    // nor its row has been touched.
    if (!_gameController->TrySpendCoins(amount, container.Id())) {
        WeeHaveNotEnoughMoney();
        return;
    }
    if (auto* analytics = Core::Instance()->Service<Norvanes::Analytics::LevelAnalytics>())
        analytics->LocationItemBought(*_gameController, container.Id(), amount, "shop");
    // The row may be missing, and the purchase goes on without it. When found, it moves to the end
    // of the list and LayOut closes the space it left: buying the first of three puts the other
    // two at 0 and 236 and the bought one at 472.
    if (UIShopItemElement* element = GetShopItemElementById(container.Id())) {
        element->ShowBoughtVisuals();
        element->transform().SetAsLastSibling();
        const auto owner = _dicSubtabs.find(_currentPackType);
        if (owner != _dicSubtabs.end() && owner->second) owner->second->LayOut();
    }
    _shopController->Buy_ShopItem(container);
    _storageController->SaveAll();
    if (Callback) Callback();
    ::Shop::IShopIsland* island = Island();
    // Items with a price of 0 earn no achievement. Buildings report 15, other types 16.
    if (amount > 0 && island)
        island->ReportAchievement(container.Type() == ShopItemType::Buildings ? kBuilderAchievement
                                                                              : kShipbuilderAchievement);
    Engine::Debug::Log("Buy >>> name: " + container.Id() + " | price: " + std::to_string(amount));
    _container = &container;
    const auto& building = container.UnlockBuildingsContainer();
    // A skin the island does not know is logged, but the purchase stands: the coins are spent and
    // the item stays bought.
    if (island && !island->MarkSkinPurchased(building.BuildingName, building.SkinId))
        Engine::Debug::LogError("[x] UIJournal_ShopTab >> " + container.Id() + ": no skin " +
                                std::to_string(building.SkinId) + " of " + building.BuildingName);
    _storageController->SaveAll();
    _storageController->SaveGlobal();
    // The delayed call owns a copy of the building data and refers neither to the tab nor to its
    // rows, so it still works after the journal has closed.
    Core::WaitSeconds(kCameraDelay, [building] { MoveCameraTotarget(building); });
    // Before CloseWindow, since the badges are settled only while the tab is open.
    UpdateNotifications();
    if (_questJournalWindow) _questJournalWindow->CloseWindow();
    if (UIGameController* hud = Hud()) hud->HideHUD();
}

// Only lights badges: a subtab without new items keeps the badge state it had. The tab's own hint
// counts the lit subtab badges, so it is updated after the loop.
void UIJournal_ShopTab::ShowNotification() {
    if (!_journalNotificationsController || !_shopController) return;
    for (const ShopItemType type : {ShopItemType::Buildings, ShopItemType::Drakkar}) {
        const auto items = _shopController->GetShopItemsByType(type);
        if (std::any_of(items.begin(), items.end(),
                        [](const ShopItem* item) { return item->Get_IsAvailable(); }))
            _journalNotificationsController->ShowNotificationByType(type == ShopItemType::Buildings
                                                                        ? NotificationsNames::BuildingsButton
                                                                        : NotificationsNames::DrakkarButton,
                                                                    kNewBadge);
    }
    _journalNotificationsController->UpdateShopTabHint();
}

void UIJournal_ShopTab::UpdateNotifications() {
    if (!IsOpen()) return;
    DisableNotifications();
    if (_journalNotificationsController) _journalNotificationsController->UpdateAllHint();
}

void UIJournal_ShopTab::DisableNotifications() {
    // An inactive dependency object counts as seen and has its badge cleared; one that is still
    // active keeps its badge.
    for (const Engine::Ref<DependencyObjects>& dependency : _dependencyObjects)
        if (dependency && !dependency->gameObject().activeSelf()) dependency->UpdateNotification();
}

// Maps the badge name to an item type; a badge belonging to neither subtab changes nothing. Flags
// are written only for items that still carry them, which avoids a needless save for the others.
void UIJournal_ShopTab::CheckShopElementsNotifications(const DependencyObjects& dependencyObject) {
    ShopItemType type = ShopItemType::NONE;
    if (dependencyObject.NotificationName == NotificationsNames::DrakkarButton) type = ShopItemType::Drakkar;
    if (dependencyObject.NotificationName == NotificationsNames::BuildingsButton)
        type = ShopItemType::Buildings;
    if (type == ShopItemType::NONE || !_shopController) return;
    for (const ShopItem* item : _shopController->GetShopItemsByType(type))
        if (item->Get_IsAvailable()) _shopController->Set_IsAvailable(*item, false);
}

}  // namespace Norvanes::Journal::Shop
