/*
 * Lets the player try skins on a building and then keeps one or restores the old one. Opening
 * remembers the building's current skin, fills a row of pooled elements and hides the locked ones,
 * after which a routine plays the pictures in and enables clicks. Each click moves _selectedSkin,
 * while _currentSkin stays as the skin to go back to. Accept applies the selected skin, after a
 * purchase where one is needed; decline restores the current one. Both end in CloseWithResult, and
 * the list is emptied once the closing has finished. Init has to come before opening, since it
 * makes the pool.
 */
#include "island/UICustomizeBuildingWindow.h"

#include <algorithm>
#include <utility>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/LayoutGroup.h"
#include "island/BuildingGameObject.h"
#include "island/BuildingSettingsController.h"
#include "island/Locations.h"
#include "store/IapController.h"
#include "store/UIPackBankPopup.h"
#include "story/UICharacterDialogueWindow.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

using Engine::GameObject;

// Elements take clicks after this delay plus one interval per listed element: with three, 0.35 + 3
// * 0.15 = 0.8 s.
constexpr float kOpenDelay = 0.35f;
constexpr float kIconInterval = 0.15f;
constexpr int kPoolStart = 3;
// The row of elements gets what its insets leave, 760 - 190 - 130 = 440 units, enough for an
// element 330 high.
constexpr float kPanelHeight = 760;
constexpr Engine::Vector2 kElementSize{230, 330};
constexpr float kElementSpacing = 30;
constexpr int kTitleFont = 60;
constexpr int kFont = 48;
constexpr const char* kSheet = Constants::LOCALIZATION_SHEET_UI;
constexpr const char* kBankSource = "customization";

std::string Text(const char* key) {
    return Language::Get(std::string("CustomizeBuildingWindow.") + key, kSheet);
}

// Where both anchors are the same point, the offsets alone give the size: the coins' box runs from
// -440 to -40 and from -120 to -20 off the top right corner, so it is 400 by 100.
GameObject* Placed(GameObject& parent, const char* name, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                   Engine::Vector2 offsetMin = {}, Engine::Vector2 offsetMax = {}) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    PopupTemplates::Place(object->transform(), anchorMin, anchorMax, offsetMin, offsetMax);
    return object;
}

Engine::UI::Text* Label(GameObject& object, const std::string& text, int fontSize) {
    auto* label = object.AddComponent<Engine::UI::Text>();
    PopupTemplates::Style(*label, fontSize);
    label->SetText(text);
    return label;
}

// A button of the window with its caption, along the bottom of the panel between the two fractions.
Engine::UI::Button* AddWindowButton(GameObject& root, UICustomizeBuildingWindow& window, const char* name,
                                    float from, float to, void (UICustomizeBuildingWindow::*onClick)()) {
    // The cast holds because the window handed to AddButton is a UICustomizeBuildingWindow. The
    // name is also the caption's localization key, so "Accept" reads
    // "CustomizeBuildingWindow.Accept".
    auto* button = PopupTemplates::AddButton(root, window, name, [onClick](UIBaseWindow& w) {
        (static_cast<UICustomizeBuildingWindow&>(w).*onClick)();
    });
    // The button is 120 units high and ends at 160, which leaves 30 units below the row of
    // elements.
    PopupTemplates::Place(button->transform(), {from, 0}, {to, 0}, {0, 40}, {0, 160});
    PopupTemplates::AddPanel(button->gameObject(), "Button");
    GameObject* caption = GameObject::Create("Text", &button->transform());
    PopupTemplates::Fill(caption->transform());
    Label(*caption, Text(name), kFont);
    return button;
}

}  // namespace

void UICustomizeBuildingWindow::BuildTemplate(GameObject& root, UICustomizeBuildingWindow& window) {
    // Along the bottom of the screen, so that the building stays in sight above it.
    PopupTemplates::Place(root.transform(), {0, 0}, {1, 0}, {0, 0}, {0, kPanelHeight});
    PopupTemplates::AddPanel(root, kWindowName);
    Label(*Placed(root, "Title", {0, 1}, {1, 1}, {40, -120}, {-460, -20}), Text("Title"), kTitleFont);
    // The player's coins: the coin, the count and its word.
    GameObject* coins = Placed(root, "Coins", {1, 1}, {1, 1}, {-440, -120}, {-40, -20});
    auto* coin = Placed(*coins, "Coin", {0, 0.1f}, {0.2f, 0.9f})->AddComponent<Engine::UI::Image>();
    coin->SetSprite("icon_coin");
    coin->SetPreserveAspect(true);
    coin->SetRaycastTarget(false);
    window._coinsCount = Label(*Placed(*coins, "Count", {0.2f, 0}, {0.5f, 1}), "", kFont);
    Label(*Placed(*coins, "Word", {0.52f, 0}, {1, 1}), Text("Coins"), kFont)
        ->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);

    GameObject* elements = Placed(root, "Elements", {0, 0}, {1, 1}, {40, 190}, {-40, -130});
    auto* row = elements->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(kElementSpacing);
    row->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    window.customizeBuildingsRoot = elements;
    // The template hangs under the root, not under the row, so the row's layout does not count it.
    // It is inactive, as it serves only to be copied.
    GameObject* element = GameObject::Create("CustomizeBuildingElement", &root.transform());
    element->transform().SetSizeDelta(kElementSize);
    element->SetActive(false);
    window.customizeBuildingTemplate = element->AddComponent<UICustomizeBuildingElement>();
    GameObject* parking = GameObject::Create("ElementsPool", &root.transform());
    parking->SetActive(false);
    window.elementsPoolContainer = parking;

    // The arrow stands 10 to 110 units above the panel's top edge and lets presses through to what
    // lies behind it.
    GameObject* arrow = Placed(root, "HintArrow", {0.2f, 1}, {0.8f, 1}, {0, 10}, {0, 110});
    PopupTemplates::AddPanel(*arrow, "CustomizeArrow")->SetRaycastTarget(false);
    GameObject* arrowText = GameObject::Create("Text", &arrow->transform());
    PopupTemplates::Fill(arrowText->transform());
    Label(*arrowText, Text("Hint"), kFont);
    arrow->SetActive(false);
    window._arrowAnimation = arrow;

    Engine::UI::Button* decline = AddWindowButton(root, window, "Decline", 0.06f, 0.46f,
                                                  &UICustomizeBuildingWindow::OnDeclineButtonClick);
    window._declinceBtnCanvasGroup = decline->gameObject().AddComponent<Engine::UI::CanvasGroup>();
    AddWindowButton(root, window, "Accept", 0.54f, 0.94f, &UICustomizeBuildingWindow::OnAcceptButtonClick);
}

void UICustomizeBuildingWindow::Init() {
    UIPopupWindow::Init();
    if (!customizeBuildingTemplate || !customizeBuildingsRoot) {
        Engine::Debug::LogError("UICustomizeBuildingWindow: no element template; the list stays empty");
        return;
    }
    _elementsPool =
        UIPool<UICustomizeBuildingElement>(*customizeBuildingTemplate, &customizeBuildingsRoot->transform(),
                                           kPoolStart, elementsPoolContainer.Get());
}

void UICustomizeBuildingWindow::OpenCustomizeBuildingWindow(
    BuildingGameObject* building, std::function<void(PopupCallbackParameters)> callback,
    bool freeCustomization, bool isUnlockShopItem) {
    if (isWinOpen) return;
    // Free customisation offers no decline button. Zero alpha only makes it invisible, so its
    // raycasts are blocked as well; otherwise the unseen button could still be pressed.
    if (_declinceBtnCanvasGroup) {
        _declinceBtnCanvasGroup->SetAlpha(freeCustomization ? 0.0f : 1.0f);
        _declinceBtnCanvasGroup->SetBlocksRaycasts(!freeCustomization);
    }
    OpenWindow();
    _callback = std::move(callback);
    _targetBuilding = building;
    _freeCustomization = freeCustomization;
    _isUnlock = isUnlockShopItem;
    // This has to be read before any preview, because decline and a failed purchase go back to
    // this skin.
    _currentSkin = _selectedSkin = building ? building->GetCurrentBuildingSkin() : nullptr;
    FillList();
    for (const auto& element : _list)
        if (element && element->hint) element->hint->ShowAlreadytPurchased(*element, _freeCustomization);
    // The opening routine is already started, but it begins with a wait, so the locked elements
    // are hidden before it picks one to select.
    HideLockedSkins();
    // The event carries buildingName, which FillList has just set.
    SendFunnel("_start");
}

void UICustomizeBuildingWindow::OpenWindow() {
    if (UIGameController* hud = UIGameController::Instance()) {
        hud->IsCustimizeWindowOpen = true;
        if (auto* dialogue = hud->GetWindow<UICharacterDialogueWindow>();
            dialogue && dialogue->IsWindowVisible())
            dialogue->CloseWindow();
    }
    isWinOpen = true;
    UIPopupWindow::OpenWindow();
    UpdateCoins();
}

void UICustomizeBuildingWindow::FillList() {
    buildingName = _targetBuilding ? _targetBuilding->buildingName : std::string();
    if (_targetBuilding)
        for (SkinObject* skin : _targetBuilding->GetBuildingSkins()) {
            // Only a skin with an option can be shown and bought.
            if (!skin || !skin->data.GetSkinOption()) continue;
            // Positions in _list are not skin ids, since skipped skins leave no gap: if id 0 has
            // no option while 1 and 2 do, skin 1 stands at position 0. SelectBuildingSkin takes
            // the position.
            UICustomizeBuildingElement* element = _elementsPool.Get(true);
            if (!element) break;
            element->SetSkin(*skin);
            _list.emplace_back(element);
            _selectionLightsList.push_back(element->SelectionLights);
        }
    if (customizeBuildingsRoot)
        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(customizeBuildingsRoot->transform());
    StartRoutine(OpeningRoutine(), "OpeningRoutine");
}

void UICustomizeBuildingWindow::HideLockedSkins() {
    if (!_targetBuilding || !Core::HasInstance()) return;
    const BuildingSettingsController* settings = Core::Instance()->BuildingSettingsController();
    if (!settings || !settings->bs) return;
    // The settings entry is matched by the scene object's name, not by buildingName.
    const std::string& sceneName = _targetBuilding->gameObject().name();
    const auto entry =
        std::find_if(settings->bs->building.begin(), settings->bs->building.end(),
                     [&sceneName](const auto& building) { return building.name == sceneName; });
    if (entry == settings->bs->building.end()) return;
    // Steps are in skin order, so the step of a listed skin is the one at its id; steps beyond the
    // listed skins are left alone.
    for (const auto& element : _list) {
        const SkinObject* skin = element ? element->SkinOption() : nullptr;
        if (!skin || skin->id < 0 || skin->id >= static_cast<int>(entry->steps.size())) continue;
        const BuildingSkinOption* option = skin->data.GetSkinOption();
        // A locked step hides a skin unless the player already owns it. The hidden element stays
        // in _list, so positions do not shift.
        if (entry->steps[static_cast<std::size_t>(skin->id)].status ==
                BuildingSettingsSpace::Status::Locked &&
            !(option && option->Purchased))
            element->gameObject().SetActive(false);
    }
}

Engine::Routine UICustomizeBuildingWindow::OpeningRoutine() {
    co_await Engine::WaitForSeconds(kOpenDelay);
    // The loop goes by index and reads the size again after each wait, because ClearList can empty
    // the list in between and would invalidate an iterator.
    for (std::size_t i = 0; i < _list.size(); ++i) {
        const UICustomizeBuildingElement* element = _list[i].Get();
        if (element && element->mainSprite)
            for (auto* tween : element->mainSprite->gameObject().GetComponents<Engine::TweenAnimation>())
                if (tween->id == UICustomizeBuildingElement::kOpenTween) tween->Restart();
        co_await Engine::WaitForSeconds(kIconInterval);
    }
    // Clicks are connected after the last picture has played, so a press during the opening does
    // nothing. The handler holds references and tests both before it uses them.
    for (const auto& entry : _list) {
        UICustomizeBuildingElement* element = entry.Get();
        if (!element || !element->button) continue;
        element->button->onClick().Subscribe([self = Engine::Ref<UICustomizeBuildingWindow>(this),
                                              entry = Engine::Ref<UICustomizeBuildingElement>(element)] {
            if (self && entry) self->OnElementClick(*entry, true);
        });
    }
    // When opened for an unlock, no element is selected in advance and _selectedSkin stays the
    // current skin until the player clicks.
    if (!_isUnlock) {
        // The element of the current skin, else the first one shown: the default skin is not listed, and a
        // hidden skin is not to be offered.
        UICustomizeBuildingElement* chosen = nullptr;
        for (const auto& element : _list) {
            if (!element || !element->gameObject().activeSelf()) continue;
            if (!chosen) chosen = element.Get();
            if (element->SkinOption() == _currentSkin) {
                chosen = element.Get();
                break;
            }
        }
        // Without the preview flag, free customisation leaves the building's look alone until a
        // real click; in the paid mode the chosen skin is previewed straight away.
        if (chosen) OnElementClick(*chosen, false);
    }
    ShowFirstTimeArrow();
}

void UICustomizeBuildingWindow::ShowFirstTimeArrow() {
    if (Engine::PlayerPrefs::HasKey(kArrowPreference) && Engine::PlayerPrefs::GetInt(kArrowPreference) != 0)
        return;
    // The preference is saved as soon as the arrow is due, so it does not come back at the next
    // opening even if the player closes the window without choosing.
    Engine::PlayerPrefs::SetInt(kArrowPreference, 1);
    Engine::PlayerPrefs::Save();
    if (_arrowAnimation) _arrowAnimation->SetActive(true);
}

void UICustomizeBuildingWindow::HideArrow() {
    if (_arrowAnimation) _arrowAnimation->SetActive(false);
}

void UICustomizeBuildingWindow::SelectBuildingSkin(int index) {
    Engine::Debug::LogError("_list: " + std::to_string(_list.size()) + " index: " + std::to_string(index));
    if (index < 0 || index >= static_cast<int>(_list.size()) || !_list[static_cast<std::size_t>(index)]) {
        Engine::Debug::LogError("UICustomizeBuildingWindow: no element " + std::to_string(index) + " of " +
                                std::to_string(_list.size()) + "; nothing is selected");
        return;
    }
    OnElementClick(*_list[static_cast<std::size_t>(index)], true);
}

void UICustomizeBuildingWindow::OnElementClick(UICustomizeBuildingElement& element, bool isPreview) {
    element.SelectAnimation();
    // The chosen element's own light was just switched on and is left out; the others need this
    // loop because DeselectAnimation does not touch lights.
    for (const auto& light : _selectionLightsList)
        if (light && light != element.SelectionLights) light->SetActive(false);
    for (const auto& other : _list) {
        if (!other || other == &element) continue;
        // This takes the price off the element chosen before and leaves the owned mark on bought
        // skins.
        if (other->hint) other->hint->ShowAlreadytPurchased(*other, _freeCustomization);
        other->DeselectAnimation();
    }
    if (element.hint) element.hint->ShowHint(buildingName, element, _freeCustomization);
    _selectedSkin = element.SkinOption();
    if (_targetBuilding && _selectedSkin && (!_freeCustomization || isPreview))
        _targetBuilding->PreviewSkin(_selectedSkin->id);
}

void UICustomizeBuildingWindow::OnAcceptButtonClick() {
    // The first press reads false and goes on; a second one reads true and stops here, so a double
    // press cannot buy twice. The flag is not set back, since the window is destroyed after
    // closing.
    if (std::exchange(isClicked, true)) return;
    HideArrow();
    BuildingGameObject* building = _targetBuilding.Get();
    BuildingSkinOption* option = _selectedSkin ? _selectedSkin->data.GetSkinOption() : nullptr;
    if (!building || !option) {
        // Nothing that can be bought was chosen (a building without settings): put back, as a decline.
        Engine::Debug::LogError("UICustomizeBuildingWindow: no skin to apply on " + buildingName +
                                "; the building is put back");
        if (building && _currentSkin) building->ChangeSkin(_currentSkin->id, false);
        if (!_freeCustomization) ShowHud();
        CloseWithResult(PopupCallbackType::Denied);
        return;
    }
    // The skin is granted: it is marked as purchased without going through BuyCustomiazation, and
    // the HUD's bars are not brought back here.
    if (_freeCustomization) {
        option->Purchased = true;
        building->ChangeSkin(_selectedSkin->id, true);
        CloseWithResult(PopupCallbackType::Accepted);
        SendFunnel("_finish");
        return;
    }
    PopupCallbackType result = PopupCallbackType::Denied;
    // The order of the test matters: a skin already owned is applied without reaching the
    // purchase.
    if (option->Purchased || building->BuyCustomiazation(*_selectedSkin)) {
        // The skin first, so that the saves hold it as the current one.
        building->ChangeSkin(_selectedSkin->id, true);
        StorageController* storage = Core::Instance()->StorageController();
        storage->SaveAll();
        SendFunnel("_finish");
        storage->SaveGlobal();
        result = PopupCallbackType::Accepted;
    } else {
        // The purchase failed, so the preview is undone, the bank is opened where the HUD has one,
        // and the result stays Denied.
        if (_currentSkin) building->ChangeSkin(_currentSkin->id, false);
        if (UIGameController* hud = UIGameController::Instance())
            if (auto* bank = hud->GetWindow<UIPackBankPopup>()) bank->OpenWindow();
        Core::Instance()->IapController()->CurrentSourceTypeID = kBankSource;
    }
    ShowHud();
    // The count is written again because the purchase may have changed the coins since the window
    // opened.
    UpdateCoins();
    CloseWithResult(result);
}

void UICustomizeBuildingWindow::OnDeclineButtonClick() {
    HideArrow();
    if (_targetBuilding && _currentSkin) _targetBuilding->ChangeSkin(_currentSkin->id, false);
    CloseWithResult(PopupCallbackType::Denied);
    ShowHud();
}

void UICustomizeBuildingWindow::ShowHud() {
    if (Locations::CutSceneRuns()) return;
    if (UIGameController* hud = UIGameController::Instance()) {
        hud->ShowBottomElements();
        hud->ShowTopElements();
    }
}

void UICustomizeBuildingWindow::UpdateCoins() {
    if (_coinsCount && Core::HasInstance())
        _coinsCount->SetText(std::to_string(Core::Instance()->GameController()->GetCoins()));
}

void UICustomizeBuildingWindow::CloseWithResult(PopupCallbackType type) {
    // The qualified name picks the base's overload that carries a result. This class's own
    // CloseWindow takes none and clears _callback.
    UIPopupWindow::CloseWindow(PopupCallbackParameters{type, {}});
}

void UICustomizeBuildingWindow::CloseWindow() {
    if (UIGameController::HasInstance()) UIGameController::Instance()->IsCustimizeWindowOpen = false;
    isWinOpen = false;
    _callback = nullptr;
    // The closing callback may run later, so it holds a reference and checks that the window still
    // exists. The elements stay in place until then, and go back to the pool before the window is
    // destroyed.
    const Engine::Ref<UICustomizeBuildingWindow> self(this);
    UIBaseWindow::CloseWindow([self] {
        if (!self) return;
        self->ClearList();
        DestroyIslandWindow<UICustomizeBuildingWindow>();
    });
}

void UICustomizeBuildingWindow::ClearList() {
    for (const auto& element : _list) {
        if (!element) continue;
        // Pooled elements live on, so a handler left here would fire beside the new one when the
        // element is used again.
        if (element->button) element->button->onClick().Clear();
        _elementsPool.Destroy(element.Get());
    }
    _list.clear();
    _selectionLightsList.clear();
}

void UICustomizeBuildingWindow::OnDestroy() {
    _elementsPool.DestroyAll();
    for (const auto& element : _list)
        if (element && element->button) element->button->onClick().Clear();
    _list.clear();
    UIPopupWindow::OnDestroy();
}

void UICustomizeBuildingWindow::SendFunnel(const char* postfix) const {
    if (!Core::HasInstance()) return;
    // Opening sends "_start" and an applied skin "_finish"; a decline or a failed purchase sends
    // no closing event.
    Core::Instance()->AnalyticsController()->BackOffice()->Tutorial_V2()->SendEvent(
        buildingName, "customization_", postfix);
}
