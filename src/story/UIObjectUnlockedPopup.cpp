/*
 * Shows a list of shop items as a title and a centred row of pictures, then closes either plainly
 * or by way of the journal's shop. OpenWindow stores the items and the continuation and rebuilds
 * the contents from them. Both exits move the continuation out of its member before they call
 * Close, so it cannot run twice, and Close destroys the window once the base class reports the
 * closing done. The way to the shop carries its data in the delayed step, since the popup may be
 * gone by then.
 */
#include "story/UIObjectUnlockedPopup.h"

#include <algorithm>
#include <utility>

#include "core/Core.h"
#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "journal/ShopController.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

using Norvanes::Journal::Shop::ShopItemType;

namespace {

constexpr float kWidth = 900;
constexpr float kHeight = 1000;
constexpr float kMargin = 50;
constexpr float kTitleHeight = 260;
constexpr float kButtonHeight = 130;
constexpr float kPicture = 260;
constexpr float kPictureGap = 30;

void BuildElement(Engine::GameObject& root) {
    root.transform().MakeRect();
    auto* element = root.AddComponent<UIObjectUnlockedElement>();
    element->_icon = root.AddComponent<Engine::UI::Image>();
    element->_icon->SetPreserveAspect(true);
    element->_icon->SetRaycastTarget(false);
}

}  // namespace

void UIObjectUnlockedElement::Init(const std::string& iconName) {
    if (_icon) _icon->SetSprite(Shop::CustomizationSprite(iconName, "UIObjectUnlockedElement"));
}

void UIObjectUnlockedPopup::BuildTemplate(Engine::GameObject& root, UIObjectUnlockedPopup& popup) {
    root.transform().MakeRect();
    PopupTemplates::Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kWidth / 2, -kHeight / 2},
                          {kWidth / 2, kHeight / 2});
    PopupTemplates::AddPanel(root, kWindowName);
    // Bounds are counted up from the popup's bottom edge, with kMargin left free at either side.
    const auto row = [](Engine::GameObject& object, float fromBottom, float height) {
        object.transform().MakeRect();
        PopupTemplates::Place(object.transform(), {0, 0}, {1, 0}, {kMargin, fromBottom},
                              {-kMargin, fromBottom + height});
    };
    Engine::UI::Text* heading = PopupTemplates::AddLocalizedLabel(
        root, "Heading", "ObjectUnlockedPopup.Title", Constants::LOCALIZATION_SHEET_COMMON);
    PopupTemplates::Style(*heading, 56);
    row(heading->gameObject(), kHeight - kMargin - 80, 80);
    popup._textTitle = PopupTemplates::Style(*PopupTemplates::AddLabel(root, "Title"), 44);
    row(popup._textTitle->gameObject(), kHeight - kMargin - 100 - kTitleHeight, kTitleHeight);
    Engine::GameObject* pictures = Engine::GameObject::Create("Rewards", &root.transform());
    // The bottom is at 50 + 2 * 130 + 40 = 350, which is 20 above the shop button: that one runs
    // from 200 to 330 and the close button from 50 to 180.
    row(*pictures, kMargin + 2 * kButtonHeight + 40, kPicture);
    popup._parentForRewards = pictures;
    Engine::UI::Button* go = PopupTemplates::AddLabelledButton(
        root, popup, "GoToShop", "ObjectUnlockedPopup.GoToShop",
        [](UIBaseWindow& window) { static_cast<UIObjectUnlockedPopup&>(window).OnButtonClick_GoToShop(); },
        Constants::LOCALIZATION_SHEET_COMMON);
    row(go->gameObject(), kMargin + kButtonHeight + 20, kButtonHeight);
    Engine::UI::Button* close = PopupTemplates::AddCloseButton(
        root, popup, [](UIBaseWindow& window) { static_cast<UIObjectUnlockedPopup&>(window).CloseWindow(); });
    row(close->gameObject(), kMargin, kButtonHeight);
    for (Engine::UI::Button* button : {go, close}) PopupTemplates::DressRow(button->gameObject());
}

void UIObjectUnlockedPopup::Init() {
    if (_isWasInited) return;
    _isWasInited = true;
    UIPopupWindow::Init();
    _rewardElements.clear();
    if (UIGameController::HasInstance()) {
        _journalWindow = UIGameController::Instance()->GetWindow<UIQuestJournalWindow>();
        if (_journalWindow) _shopTab = _journalWindow->shopJournal;
    }
    _shopController = Core::Instance()->ShopController();
}

void UIObjectUnlockedPopup::OpenWindow(std::vector<const Shop::ShopItem*> shopItems,
                                       std::function<void()> callback) {
    _shopItems = std::move(shopItems);
    _callbackOnOpenWindow = std::move(callback);
    UIPopupWindow::OpenWindow();
    ShowTitle();
    // The pictures of an earlier opening go first, so opening again does not add a second set.
    ResetElements();
    CreateElements();
}

void UIObjectUnlockedPopup::ShowTitle() {
    std::string title;
    // Each name ends with a line break, the last one too; no items give an empty title.
    for (const Shop::ShopItem* item : _shopItems)
        title += Language::Get(item->Title(), Constants::LOCALIZATION_SHEET_UI) + "\n";
    if (_textTitle) _textTitle->SetText(title);
}

void UIObjectUnlockedPopup::CreateElements() {
    if (!_parentForRewards) return;
    if (!Engine::Templates::Has(_rewardPrefab)) Engine::Templates::Register(_rewardPrefab, BuildElement);
    // The pictures side by side in the middle of their row.
    const float count = static_cast<float>(_shopItems.size());
    // Left edge of the first picture, measured from the row's centre. Three items take 3 * 260 + 2
    // * 30 = 840, so they start at -420, -130 and 160, and the last ends at 420.
    float left = -(count * kPicture + (count - 1) * kPictureGap) / 2;
    for (const Shop::ShopItem* item : _shopItems) {
        Engine::GameObject* object = Engine::Instantiate(_rewardPrefab, &_parentForRewards->transform());
        auto* element = object ? object->GetComponent<UIObjectUnlockedElement>() : nullptr;
        // A skipped item does not move left on, so the following picture takes its place.
        if (!element) continue;
        object->transform().SetLocalScale({1, 1, 1});
        object->transform().SetLocalPosition({0, 0, 0});
        PopupTemplates::Place(object->transform(), {0.5f, 0}, {0.5f, 1}, {left, 0}, {left + kPicture, 0});
        left += kPicture + kPictureGap;
        element->Init(item->Icon());
        _rewardElements.emplace_back(element);
    }
}

void UIObjectUnlockedPopup::ResetElements() {
    for (const auto& element : _rewardElements)
        if (element) Engine::Destroy(&element->gameObject());
    _rewardElements.clear();
}

void UIObjectUnlockedPopup::Close() {
    ResetElements();
    // The Ref is tested when the closing ends, as the popup may have been destroyed another way
    // meanwhile.
    const Engine::Ref<UIObjectUnlockedPopup> self(this);
    UIPopupWindow::CloseWindow([self] {
        if (self && UIGameController::HasInstance())
            UIGameController::Instance()->DestroyWindow<UIObjectUnlockedPopup>();
    });
}

void UIObjectUnlockedPopup::CloseWindow() {
    // Held in a local, the continuation stays valid even if closing destroys the popup, and a
    // second close finds the member empty.
    auto callback = std::exchange(_callbackOnOpenWindow, nullptr);
    Close();
    if (callback) callback();
}

void UIObjectUnlockedPopup::OnButtonClick_GoToShop() {
    auto callback = std::exchange(_callbackOnOpenWindow, nullptr);
    auto items = std::exchange(_shopItems, {});
    Close();
    // The step captures the items and the continuation but not the popup, which can be destroyed
    // during the delay. For the same reason the journal is looked up again instead of read from
    // _journalWindow.
    Core::WaitSeconds(kShopDelay, [items = std::move(items), callback = std::move(callback)] {
        auto* journal = UIGameController::HasInstance()
                            ? UIGameController::Instance()->GetWindow<UIQuestJournalWindow>()
                            : nullptr;
        if (journal) {
            journal->OpenWindow();
            journal->SwitchTab(journal->ShopTab());
            if (journal->shopJournal && Core::Instance()->ShopController())
                CheckShowShopTab(*journal->shopJournal, *Core::Instance()->ShopController(), items);
        }
        // Outside the journal check, so the opener goes on even when there is no journal to show.
        if (callback) callback();
    });
}

void UIObjectUnlockedPopup::CheckShowShopTab(UIJournal_ShopTab& shopTab, const Shop::ShopController& shop,
                                             const std::vector<const Shop::ShopItem*>& shopItems) {
    const auto all = [&](ShopItemType type) {
        return std::all_of(shopItems.begin(), shopItems.end(), [&](const Shop::ShopItem* item) {
            return shop.IsShopItemBelongToType(*item, type);
        });
    };
    // Returns without switching, which leaves the tab on the pack it shows. An empty list ends
    // here too, because all_of is true for no elements.
    if (all(ShopItemType::Buildings)) return;
    if (all(ShopItemType::Drakkar)) {
        shopTab.SwitchShopPack(ShopItemType::Buildings);
        shopTab.SwitchShopPack(ShopItemType::Drakkar);
        return;
    }
    // Reached with, for example, one building and one drakkar: neither test holds for both, so no
    // switch is made.
    Engine::Debug::LogError("[ERROR] Not all shopItems belongs to one type !");
}
