#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "island/BuildingSkins.h"
#include "island/UICustomizeBuildingElement.h"
#include "ui/PopupCallbackParameters.h"
#include "ui/UIPool.h"
#include "ui/UIPopupWindow.h"

class BuildingGameObject;

// The window in which the player chooses the look of a customisable building: its skins but the default
// one as pictures, a chosen one previewed on the building, bought for coins (or granted, in free
// customisation) on accept, and the building put back on decline. The window is destroyed once it has
// closed; the next opening makes a new one.
class UICustomizeBuildingWindow : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UICustomizeBuildingWindow";
    static constexpr const char* kArrowPreference = "CustomizeArrow";
    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    // The window's template: the title, the coins, the row of elements with their template and pool
    // parking, the first-time arrow and the accept and decline buttons.
    static void BuildTemplate(Engine::GameObject& root, UICustomizeBuildingWindow& window);

    // Opens and fills the window for the building, unless it is open; the callback gets Accepted when a skin
    // was applied, else Denied.
    void OpenCustomizeBuildingWindow(BuildingGameObject* building,
                                     std::function<void(PopupCallbackParameters)> callback,
                                     bool freeCustomization, bool isUnlockShopItem);
    // Selects the element at that position, with preview; a position outside the list is logged.
    void SelectBuildingSkin(int index);
    void OnAcceptButtonClick();
    void OnDeclineButtonClick();
    // The back key declines.
    BackKey OnBackKey() override {
        OnDeclineButtonClick();
        return BackKey::Closed;
    }
    void OnElementClick(UICustomizeBuildingElement& element, bool isPreview);

    void Init() override;
    void OpenWindow() override;
    void CloseWindow() override;

    Engine::Ref<UICustomizeBuildingElement> customizeBuildingTemplate;
    Engine::Ref<Engine::GameObject> customizeBuildingsRoot;
    Engine::Ref<Engine::GameObject> elementsPoolContainer;
    Engine::Ref<Engine::UI::CanvasGroup> _declinceBtnCanvasGroup;
    Engine::Ref<Engine::UI::Text> _coinsCount;
    Engine::Ref<Engine::GameObject> _arrowAnimation;
    std::vector<Engine::Ref<Engine::GameObject>> _selectionLightsList;

    Engine::Ref<BuildingGameObject> _targetBuilding;
    SkinObject* _selectedSkin = nullptr;
    SkinObject* _currentSkin = nullptr;
    bool _freeCustomization = false;
    bool _isUnlock = false;
    std::vector<Engine::Ref<UICustomizeBuildingElement>> _list;
    std::string buildingName;
    bool isWinOpen = false;
    bool isClicked = false;

protected:
    void OnDestroy() override;

private:
    void FillList();
    void HideLockedSkins();
    Engine::Routine OpeningRoutine();
    void ShowFirstTimeArrow();
    void HideArrow();
    void UpdateCoins();
    // The HUD's bars come back unless a cut-scene runs.
    static void ShowHud();
    void CloseWithResult(PopupCallbackType type);
    // The elements lose their click handlers and go back to the pool.
    void ClearList();
    void SendFunnel(const char* postfix) const;

    UIPool<UICustomizeBuildingElement> _elementsPool;
};
