/*
 * Shows the saved markets as cards in a journal subtab and plays each upgrade out on the island.
 * Opening the tab builds the cards from the progress records and the market settings, and closing
 * it destroys them. An upgrade click closes the journal, waits, flies the camera to the building
 * and changes it; outside the tutorial the journal then opens again on this subtab.
 * CantPressCoinButton stays raised from the click until that trip ends. The waiting steps are
 * routines run by Core, so they go on while the journal is closed.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/content/CommonSprites.h"
#include "core/interfaces/IIslandScene.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "journal/IMarketIsland.h"
#include "journal/JournalTabs.h"
#include "journal/MarketSettings.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UIMarketElement.h"
#include "journal/UIQuestJournalWindow.h"
#include "tutorial/FUESystem.h"
#include "ui/UIGameController.h"
#include "ui/UINotification.h"

namespace {

constexpr const char* kIcons = "UI/MarketIcons";
constexpr float kShowDelay = 0.5f;
constexpr float kReturnDelay = 1.0f;
constexpr float kZoom = 1.5f;

UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

bool TutorialRuns() {
    const FUE::Core::FUEManager* tutorial = FUE::FUESystem::FUEManager();
    return tutorial && tutorial->IsActive;
}

// The market's picture when the common resources hold it; otherwise logged, none.
std::string Picture(const std::string& sprite) {
    if (HasCommonSprite(kIcons, sprite)) return sprite;
    Engine::Debug::LogError("[x] UIEnchancement_Market >> no picture " + std::string(kIcons) + "/" + sprite);
    return {};
}

}  // namespace

// Has to run before OpenTab and CheckNotifications, which use _storageController without a null
// check.
void UIEnchancement_Market::Init() {
    JournalTabBase::Init();
    if (locked) locked->SetAlpha(1);
    _storageController = Core::Instance()->StorageController();
    _questJournalWindow = gameObject().GetComponentInParent<UIQuestJournalWindow>();
    _enchancementTab = gameObject().GetComponentInParent<UIJournal_EnchancementTab>();
}

void UIEnchancement_Market::OpenTab() {
    JournalTabBase::OpenTab();
    if (_tabButton) _tabButton->SetState_Off();
    if (_storageController->Progress()->IsMarketUnlock) {
        if (locked) locked->SetAlpha(0);
        // The cards are appended to _cards without clearing it first, so a second opening without
        // CloseTab between would double them.
        CheckMarketElements();
    } else if (locked) {
        locked->SetAlpha(1);
    }
    AlreadyClickOnCard = false;
}

void UIEnchancement_Market::CloseTab() {
    JournalTabBase::CloseTab();
    if (_tabButton) _tabButton->SetState_On();
    for (auto& [card, subscription] : _cards)
        if (card) {
            // The handler holds a bare pointer to this tab, so it is taken off before its card
            // goes. A card that is already gone is only dropped from the list.
            card->OnUpgradeButtonClick.Unsubscribe(subscription);
            Engine::Destroy(card->gameObject());
        }
    _cards.clear();
}

void UIEnchancement_Market::CheckMarketElements() {
    if (!root) return;
    const auto settings = Markets::Settings();
    for (const MarketItem_Data& record : _storageController->Progress()->MarketItems) {
        const MarketItem* item = settings ? settings->Item(record.Id) : nullptr;
        if (!item) {
            Engine::Debug::LogError("[x] UIEnchancement_Market >> the settings have no market " +
                                    std::to_string(record.Id) + "; its card is not shown");
            continue;
        }
        Engine::GameObject* object = Engine::Instantiate(_template, &root->transform());
        UIMarketElement* card = object ? object->GetComponent<UIMarketElement>() : nullptr;
        if (!card) return;
        card->Init(_enchancementTab.Get(), this);
        // Card levels count from 1 and the settings' lists from 0: a level 3 card reads index 2 of
        // MaxLevels, Sprites and CoinsRewards. Each of the three lists therefore needs an entry
        // for every level a record can reach.
        const auto level = static_cast<std::size_t>(Markets::CardLevel(record) - 1);
        card->SetData(record.Id, item->Name, Markets::CardLevel(record), record.BubbleLevel,
                      item->MaxLevels[level], Picture(item->Sprites[level]), item->CoinsRewards[level]);
        _cards.emplace_back(card, card->OnUpgradeButtonClick.Subscribe(
                                      [this](const MarketItem& definition, const MarketItem_Data& saved) {
                                          BuildMarket(definition, saved);
                                      }));
    }
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(root->transform());
}

// The building's name and skin are worked out here and handed over as values, so the routine does
// not depend on the record after the click.
void UIEnchancement_Market::BuildMarket(const MarketItem& definition, const MarketItem_Data& record) {
    if (_questJournalWindow) _questJournalWindow->CloseWindow();
    CantPressCoinButton = true;
    const MarketItem::Point& camera = definition.BuildingCameraPosition;
    Core::Instance()->StartRoutine(ShowOnIsland(this, camera.x, camera.y, Markets::BuildingName(record.Id),
                                                Markets::BuildingSkin(record)),
                                   "BuildMarket");
}

// The parameters are values because the routine outlives the call that started it; a reference
// could dangle after the first wait. The tab comes as a Ref for the same reason and is tested
// before use.
Engine::Routine UIEnchancement_Market::ShowOnIsland(Engine::Ref<UIEnchancement_Market> self, float x, float z,
                                                    std::string building, int skin) {
    co_await Engine::WaitForSeconds(kShowDelay);
    auto* island = Core::Instance()->Service<Markets::IMarketIsland>();
    // The building changes even if the tab has been destroyed during the flight; only the return
    // to the journal needs the tab.
    const std::function<void()> arrived = [self, island, building, skin] {
        if (island) island->ProgressBuilding(building, skin);
        if (self) self->ReturnToMarkets();
    };
    if (UIGameController* hud = Hud()) {
        hud->HideBottomElements();
        hud->HideTopElements();
    }
    // Without the camera the building changes at once.
    if (!island || !island->FlyCamera(x, z, kZoom, arrived)) arrived();
}

// While a tutorial is active the journal is not reopened, and only the press lock is released.
// Otherwise OpenAgain releases it, after its delay.
void UIEnchancement_Market::ReturnToMarkets() {
    if (TutorialRuns()) {
        CantPressCoinButton = false;
        return;
    }
    Core::Instance()->StartRoutine(OpenAgain(this), "ReturnToMarkets");
}

Engine::Routine UIEnchancement_Market::OpenAgain(Engine::Ref<UIEnchancement_Market> self) {
    co_await Engine::WaitForSeconds(kReturnDelay);
    // The tab may have been destroyed during the wait.
    if (!self) co_return;
    if (UIGameController* hud = Hud()) {
        hud->CloseAllOpenedWindow();
        hud->ShowTopElements();
        hud->OpenJournal();
    }
    UIQuestJournalWindow* journal = self->_questJournalWindow.Get();
    UIJournal_EnchancementTab* tab = self->_enchancementTab.Get();
    // The enhancement tab is selected first and this subtab inside it second, since the subtab
    // belongs to that tab.
    if (journal && tab) journal->SwitchTab(tab);
    if (tab) tab->SwitchSubTab(self.Get());
    self->CantPressCoinButton = false;
}

void UIEnchancement_Market::CheckNotifications() {
    const auto& records = _storageController->Progress()->MarketItems;
    const bool fresh = std::any_of(records.begin(), records.end(),
                                   [](const MarketItem_Data& record) { return record.ShowNotification; });
    UIGameController* hud = Hud();
    UIJournalNotificationsController* badges = hud ? hud->journalNotificationsController.Get() : nullptr;
    // Nothing is hidden here: without a flagged market the badges stay as they are.
    if (!fresh || !badges) return;
    badges->ShowNotificationByType(NotificationsNames::JournalButton, 100);
    badges->ShowNotificationByType(NotificationsNames::MarketButton, 100);
    // The enhancement badge counts lit badges of its group, so it is refreshed after the market
    // badge is shown.
    badges->UpdateEnhancementTabHint();
}
