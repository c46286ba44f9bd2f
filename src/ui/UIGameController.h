#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/localization/ILocalize.h"
#include "core/model/SoftCurrencyType.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tutorial/FueArrowController.h"
#include "ui/PopupCallbackParameters.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIElementBaseAnimation.h"
#include "ui/WindowHost.h"

class BuildingGameObject;
class ChestUI;
class CrossPromoSettings;
class FindThePigUI;
class SiegeUI;
namespace Norvanes::InterfaceAnimations {
class IconsAnimationsController;
}
using Norvanes::InterfaceAnimations::IconsAnimationsController;
class MagicChestBalance_SO;
class ShowDrakkar;
class UIAllLevelCompleteButton;
class UIBubbles;
class UIBuildingIconsContainer;
class UICurrencyController;
class UIDialogueBubble;
class UIJournalNotificationsController;
class UILocationFacebookButton;
class UINotificationsPanel;
class UIOfferSaleButton;
class UIQuestNotificationController;
class UIUpdater;

// The island's window manager and HUD, at the root of the island scene's canvas. Windows are made from the
// persistent manager's templates on first request, kept in a registry by exact class and destroyed on
// request; the HUD shows the hearts, currencies and level and opens the HUD buttons' windows.
class UIGameController : public Engine::Component, public ILocalize {
public:
    using ProgressAnimationsCallBack = std::function<void()>;

    static constexpr float defaultAspect = 0.75f;

    // The island's manager, found in the loaded scenes and initialised on first use; none outside the
    // island.
    static UIGameController* Instance();
    static bool HasInstance() { return static_cast<bool>(_instance); }
    // Releases the HUD buttons' guard; windows opened by a HUD button call it when they close.
    static void ReleaseOpeningGuard() {
        if (HasInstance()) _instance->IsOpeningByButton = false;
    }

    // One-shot handlers, run and removed by AnimationsCompleted.
    static Engine::Event<>& OnAnimationsCompleted();

    // What the modules' HUD parts registered: the decisions behind the documented HUD calls (run after the
    // HUD's own guards) and the HUD's steps they take part in. A call that no part registered does nothing.
    struct Handlers {
        // The journal window, and the level task window that a level start opens.
        std::function<UIBaseWindow*()> journal;
        std::function<UIBaseWindow*()> levelTask;
        // The open journal's tab (0 when the journal is not open), and the journal opened on a tab.
        std::function<int()> journalTab;
        std::function<void(int)> openJournalTab;
        std::function<void()> hearts;
        std::function<void()> bank;
        std::function<void()> specialOffer;
        std::function<void()> runes;
        std::function<void(SoftCurrencyType)> currency;
        std::function<void()> startLevel;
        // The special level task window set for that market's (from 1) level to play, not opened; none
        // without the window.
        std::function<UIBaseWindow*(int market, int marketLevel, int level)> marketLevel;
        // The special level task window of the drakkar pack's level, opened.
        std::function<void(int pack, int level, int toPlay, int count)> drakkarLevel;
        std::function<void()> cutScene;
        // The magic chest's rewards of chest `index` drawn into the save, not saved; and the platform
        // achievement of its tenth opening.
        std::function<void(int index)> drawChestRewards;
        std::function<void()> chestAchievement;
        std::function<void(BuildingGameObject*, std::function<void(PopupCallbackParameters)>, bool)>
            customizeBuilding;
        std::function<void()> crossPromo;
        std::function<void(bool)> crossPromoAnalytics;
        // Init's start, where the parts take their settings assets; Init's set-up, after the windows are
        // registered; UpdateElements, after the counters.
        Engine::Event<> starting;
        Engine::Event<> initialised;
        Engine::Event<> elementsUpdated;
        // The bottom or the top elements are shown (true) or hidden.
        Engine::Event<bool> bottomShown;
        Engine::Event<bool> topShown;
        // The back key, before it closes the open windows.
        Engine::Event<> backKey;
        // The games-services button was refreshed while the player is signed in.
        Engine::Event<> gamesSignedIn;
    };
    Handlers handlers;

    // Registers the windows among the active children, then sets up the HUD.
    void Init();

    // The window of class T, made from the template of exactly class T on first request (hidden and
    // Closed); null, logged, when no template has that class.
    template <class T>
    T* GetWindow() {
        return static_cast<T*>(GetWindow(std::type_index(typeid(T))));
    }
    UIBaseWindow* GetWindow(std::type_index windowClass);
    // The window of the template's class, for a window of a layer above this one; null, logged, when no
    // template has that name.
    UIBaseWindow* GetWindow(const std::string& templateName);
    // The live window of the template's class; null when none is made (or no template has that name).
    UIBaseWindow* FindWindow(const std::string& templateName) const;
    // Removes the window of class T and destroys its object; nothing when none is registered.
    template <class T>
    void DestroyWindow() {
        DestroyWindow(std::type_index(typeid(T)));
    }
    void DestroyWindow(std::type_index windowClass);
    // A window from the template under popupsParent, registered by its exact class, named after its nameID
    // and initialised.
    UIBaseWindow* InstantiatePrefab(const std::string& templateName);

    // The back key's close of the island's windows: true when something was closed or the key was taken.
    bool CloseAllOpenedWindow();
    bool IsHaveOpenedWindows() const { return GetOpenedWindowsCount() > 0; }
    // Registered windows that are Open or opening.
    int GetOpenedWindowsCount() const;
    // Shows or hides the whole canvas.
    void ActivateCanvas(bool isShow);
    // Scales the object's particle systems by the canvas camera's aspect over defaultAspect.
    void ScaleParticles(Engine::GameObject& popup);

    void OpenJournal();
    void OpenJournal(std::function<void()> onOpenWin);
    void ForceOpenJournal();
    // The play-level button.
    void OnStartBubblesButtonClick();
    void OnStartBubblesButtonClick(std::function<void()> onWinOpened);
    void OnStartBanditLevel() {}
    // The cut-scene dialogue.
    void OpenCutScene();
    void OpenCustomizeBuildingWindow(BuildingGameObject* building,
                                     std::function<void(PopupCallbackParameters)> callback,
                                     bool freeCustomization);
    // Runs the handlers of OnAnimationsCompleted once and removes them.
    virtual void AnimationsCompleted();
    void OnLanguageSwitch() override { UpdateHeartsCount(); }

    // HUD refresh.
    void UpdateElements();
    void UpdateHeartsCount();
    void UpdateCurrencysCount();
    void UpdateCurrencyCount(SoftCurrencyType type);
    void UpdateCoinsCount() { UpdateCurrencyCount(SoftCurrencyType::Coins); }
    void UpdateStarsCount() { UpdateCurrencyCount(SoftCurrencyType::Runes); }
    void UpdateBubblesLevel();
    std::string GetHeartRecoveryTimeLeftString();
    std::string GetEndlessHeartsBonusTimeLeftString();
    void DeactivateEndlessHeartsBonus();
    bool IsFullHearts() const;

    // HUD groups.
    void ShowHUD();
    void HideHUD();
    void ShowDefaultPanel() { ShowHUD(); }
    void ShowBottomElements();
    void HideBottomElements();
    void ShowTopElements();
    void HideTopElements();

    // HUD buttons.
    void OnHeartsButtonClick();
    void CheckHeartsClick();
    void OnCoinsButtonClick();
    void OnSOOneTimeButtonClick();
    void OnRunesButtonClick();
    void OnSettingsButtonClick();
    void OnCurrencyButtonClick(SoftCurrencyType type);
    void OnGpButtonClick();
    void UpdateGPButton();
    // The cross-promotion icon: launches the promoted game when it is installed, else opens its store page.
    void StartPlayOrRedirect();
    void CrossPromoIcon_Analytics(bool isFailedOpenGame);
    // The coins' and the runes' reward markers fly over their icons.
    void PlayCoinAnimation() { PlayCurrencyAnimation(SoftCurrencyType::Coins); }
    void PlayStarAnimation() { PlayCurrencyAnimation(SoftCurrencyType::Runes); }

    // Reset by the fly animations.
    static inline int LastMoneyChange = 0;
    static inline int LastKeysChange = 0;

    // The early-game arrows.
    ::FueArrowController& FueArrowController() { return _fueArrowController; }
    ::ShowDrakkar* ShowDrakkar() const { return _showDrakkar.Get(); }
    ::IconsAnimationsController* IconsAnimationsController() const {
        return _iconsAnimationsController.Get();
    }
    const std::shared_ptr<MagicChestBalance_SO>& MagicChestBalance() const { return _magicChestBalance; }
    const std::shared_ptr<CrossPromoSettings>& CrossPromo() const { return _crossPromo; }
    void SetCrossPromo(std::shared_ptr<CrossPromoSettings> settings) { _crossPromo = std::move(settings); }
    void SetMagicChestBalance(std::shared_ptr<MagicChestBalance_SO> balance) {
        _magicChestBalance = std::move(balance);
    }

    // A HUD control is opening a window; the HUD buttons do nothing while it is set.
    bool IsOpeningByButton = false;
    bool IsCustimizeWindowOpen = false;
    bool IsDailyBonusPopupOpen = false;

    Engine::Ref<Engine::Camera> UICamera;
    Engine::Ref<Engine::GameObject> popupsParent;
    Engine::Ref<Engine::UI::CanvasGroup> group;

    Engine::Ref<Engine::UI::Text> heartsCountTextElement;
    Engine::Ref<Engine::UI::Text> heartsTimerTextElement;
    Engine::Ref<Engine::UI::Text> bubblesLevelTextElement;
    // The play-level button, and where rewards flying to it end.
    Engine::Ref<Engine::GameObject> PlayButton;
    Engine::Ref<Engine::GameObject> PlayButtonAnimationPoint;
    Engine::Ref<UIUpdater> timerUpdater;
    Engine::Ref<UIElementBaseAnimation> journalButtonAnimation;
    Engine::Ref<UIElementBaseAnimation> bubblesLevelButtonAnimation;
    Engine::Ref<UIElementBaseAnimation> topElementsAnimation;
    Engine::Ref<UINotificationsPanel> notificationsPanel;
    Engine::Ref<UIJournalNotificationsController> journalNotificationsController;
    Engine::Ref<Engine::GameObject> _gpButton;
    Engine::Ref<Engine::UI::Image> GPButtonImage;
    std::string noGPConnected = "noGPConnected";
    std::string GPConnected = "GPConnected";
    Engine::Ref<ChestUI> chest;
    // The icons over the island's buildings and the press arrow.
    Engine::Ref<UIBuildingIconsContainer> iconsContainer;
    // The bubbles over the island's characters, and the one speech bubble of the cut-scenes.
    Engine::Ref<UIBubbles> bubbles;
    Engine::Ref<UIDialogueBubble> dialogueBubble;
    // The new-task cards.
    Engine::Ref<UIQuestNotificationController> notController;
    Engine::Ref<FindThePigUI> Pig;
    Engine::Ref<SiegeUI> Siege;
    Engine::Ref<UILocationFacebookButton> FacebookButton;
    Engine::Ref<UIAllLevelCompleteButton> AllLevelCompleteButton;
    Engine::Ref<UIOfferSaleButton> OfferSaleButton;
    Engine::Ref<Engine::UI::CanvasGroup> crossPromoIcon;
    Engine::Ref<UICurrencyController> currencyController;
    Engine::Ref<::ShowDrakkar> _showDrakkar;
    Engine::Ref<::IconsAnimationsController> _iconsAnimationsController;

protected:
    void OnDisable() override;

private:
    // Where the windows it makes go.
    Engine::Transform* WindowsParent();
    void Subscribe();
    void Unsubscribe();
    void PlayCurrencyAnimation(SoftCurrencyType type);

    static inline Engine::Ref<UIGameController> _instance;
    WindowHost _windows;
    ::FueArrowController _fueArrowController;
    std::shared_ptr<MagicChestBalance_SO> _magicChestBalance;
    std::shared_ptr<CrossPromoSettings> _crossPromo;
    std::vector<std::function<void()>> _unsubscribe;
};

// A window opened by a HUD button: its close releases the HUD's opening guard.
template <class Base>
class UIButtonOpenedWindow : public Base {
public:
    using Base::CloseWindow;
    void CloseWindow() override {
        UIGameController::ReleaseOpeningGuard();
        Base::CloseWindow();
    }
};
