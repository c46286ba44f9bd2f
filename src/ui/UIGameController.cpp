/*
 * Runs the island HUD: it keeps the registry of windows, refreshes the counters and turns button
 * clicks into calls on handlers that other parts registered. The first successful Instance call
 * finds the controller in the scene and runs Init, which registers the windows, subscribes to the
 * game's events and fills the labels. From then on game events refresh the labels, and OnDisable
 * undoes the subscriptions and gives up the instance. IsOpeningByButton is shared by the button
 * methods, several of which ignore clicks while it is set.
 */
#include "ui/UIGameController.h"

#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/IIslandScene.h"
#include "core/utils/GplayServices.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "tutorial/FUESystem.h"
#include "ui/HeartsLabels.h"
#include "ui/IconsAnimationsController.h"
#include "ui/UICurrencyController.h"
#include "ui/UIMainController.h"
#include "ui/UISettingsWindow.h"
#include "ui/UIUpdater.h"
#include "ui/kvrGL.h"

namespace {

GameController* Game() {
    return Core::Instance()->GameController();
}

// Counts as no quest when the island service is absent, so the buttons still work then.
bool QuestRuns() {
    const IIslandScene* island = Core::Instance()->Service<IIslandScene>();
    return island && island->IsQuestRun();
}

// Runs the handler when a part registered one.
template <class Handler, class... Args>
void Run(const Handler& handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
}

void SetText(const Engine::Ref<Engine::UI::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void ShowElement(const Engine::Ref<UIElementBaseAnimation>& animation, bool show) {
    if (!animation) return;
    if (show)
        animation->ShowElement(UIAnimationMode::Default);
    else
        animation->HideElement(UIAnimationMode::Default);
}

}  // namespace

UIGameController* UIGameController::Instance() {
    if (!_instance) {
        UIGameController* found = Engine::FindObjectOfType<UIGameController>();
        if (!found) return nullptr;
        // Stored before Init runs, because windows and handlers called from Init may ask for
        // Instance themselves; without this they would start a second Init. Null is not
        // remembered, so the search is repeated on the next call.
        _instance = found;
        found->Init();
    }
    return _instance.Get();
}

Engine::Event<>& UIGameController::OnAnimationsCompleted() {
    // A static event outlives any one controller, so its handlers are dropped by the reset handler
    // rather than in OnDisable.
    static Engine::Event<> event;
    Engine::Application::AddResetHandler("UIGameController.OnAnimationsCompleted", [] { event.Clear(); });
    return event;
}

void UIGameController::Init() {
    // The island's camera draws the HUD; it is enabled only once the scene is built.
    if (!UICamera) UICamera = Engine::Camera::main();
    handlers.starting.Raise();

    _windows.Clear();
    for (UIBaseWindow* window : gameObject().GetComponentsInChildren<UIBaseWindow>(false)) {
        // typeid on the dereferenced pointer gives the window's most derived class, not
        // UIBaseWindow, and that class is the key under which GetWindow and DestroyWindow look it
        // up.
        _windows.Register(*window, std::type_index(typeid(*window)));
        window->Init();
    }
    handlers.initialised.Raise();

    Subscribe();
    UpdateElements();
    // Connects at start only when the stored flag is 1; a missing flag reads as 0. In that case
    // the button picture is left to the callback, otherwise it is set at once.
    if (Engine::PlayerPrefs::GetInt(GplayServices::CONNECTED_TO_GP_SAVE_KEY, 0) == 1)
        GplayServices::InitAndConnect(true, [this] { UpdateGPButton(); });
    else
        UpdateGPButton();
}

void UIGameController::OnDisable() {
    // The stored closures hold a raw GameController pointer obtained from the core, so they are
    // run only while the core exists.
    if (!Core::HasInstance()) return;
    Unsubscribe();
    // Reset only when it still points here, so disabling an old controller does not drop a newer
    // one. A later Instance call searches and runs Init again.
    if (_instance == this) _instance.Reset();
}

void UIGameController::Subscribe() {
    // Drops earlier subscriptions first, so that a repeated call does not make each event refresh
    // the labels twice.
    Unsubscribe();
    GameController* game = Game();
    const auto hearts = game->HeartsChanged.Subscribe([this](auto) { UpdateHeartsCount(); });
    const auto coins = game->CoinsChanged.Subscribe([this](auto) { UpdateCoinsCount(); });
    const auto stars = game->StarsChanged.Subscribe([this](auto) { UpdateStarsCount(); });
    const auto endlessOn = game->OnEndlessHeartsActivated.Subscribe([this] { UpdateHeartsCount(); });
    const auto endlessOff = game->OnEndlessHeartsDeactivated.Subscribe([this] { UpdateHeartsCount(); });
    const auto all = game->OnUpdateCurrencyChanged.Subscribe([this] { UpdateCurrencysCount(); });
    // Copies the game pointer and the six subscription ids, so the closure stays usable after this
    // method returns. A subscription added above needs its counterpart here.
    _unsubscribe.push_back([=] {
        game->HeartsChanged.Unsubscribe(hearts);
        game->CoinsChanged.Unsubscribe(coins);
        game->StarsChanged.Unsubscribe(stars);
        game->OnEndlessHeartsActivated.Unsubscribe(endlessOn);
        game->OnEndlessHeartsDeactivated.Unsubscribe(endlessOff);
        game->OnUpdateCurrencyChanged.Unsubscribe(all);
    });
}

void UIGameController::Unsubscribe() {
    for (auto& unsubscribe : _unsubscribe) unsubscribe();
    _unsubscribe.clear();
}

UIBaseWindow* UIGameController::GetWindow(std::type_index windowClass) {
    return _windows.Get(
        windowClass, UIMainController::Instance()->popupsDatabase.get(), WindowsParent(),
        [](std::type_index missing) {
            Engine::Debug::LogError(std::string("[ERROR] UIGameController >> GetWindow(): no template of ") +
                                    missing.name());
        });
}

// Translates the template name into its window class and continues with the class overload, so
// both ways share one registry entry. An unknown name, or no database, is logged and gives null.
UIBaseWindow* UIGameController::GetWindow(const std::string& templateName) {
    const PopupsDatabase* database = UIMainController::Instance()->popupsDatabase.get();
    const WindowTemplate* found = database ? database->Find(templateName) : nullptr;
    if (!found) {
        Engine::Debug::LogError("[ERROR] UIGameController >> GetWindow(): no template " + templateName);
        return nullptr;
    }
    return GetWindow(found->windowClass);
}

// Asks the registry alone, without handing it the database or a parent as GetWindow does, and logs
// nothing when the name is unknown.
UIBaseWindow* UIGameController::FindWindow(const std::string& templateName) const {
    const PopupsDatabase* database = UIMainController::Instance()->popupsDatabase.get();
    const WindowTemplate* found = database ? database->Find(templateName) : nullptr;
    return found ? _windows.Find(found->windowClass) : nullptr;
}

UIBaseWindow* UIGameController::InstantiatePrefab(const std::string& templateName) {
    return _windows.Make(templateName, WindowsParent());
}

void UIGameController::DestroyWindow(std::type_index windowClass) {
    _windows.Destroy(windowClass);
}

Engine::Transform* UIGameController::WindowsParent() {
    return popupsParent ? &popupsParent->transform() : &transform();
}

// Offers the back key to the visible windows and returns whether one of them reacted. During an
// active tutorial it returns false before raising backKey, so listeners hear nothing either.
bool UIGameController::CloseAllOpenedWindow() {
    if (const FUE::Core::FUEManager* tutorial = FUE::FUESystem::FUEManager(); tutorial && tutorial->IsActive)
        return false;
    handlers.backKey.Raise();

    // A close that completes at once may change the registry: walk a copy and skip windows that are gone.
    bool result = false;
    for (const Engine::Ref<UIBaseWindow>& entry : _windows.Windows()) {
        UIBaseWindow* window = entry.Get();
        if (!window || !window->group || window->group->alpha() <= 0) continue;
        // A window that is visible but not in the Open state, such as one in transition, ends the
        // walk and uses up the key. Windows after it are not asked, though earlier ones may
        // already have handled theirs.
        if (window->CurrentState != UIBaseWindow::WindowState::Open) return true;
        if (window->OnBackKey() == UIBaseWindow::BackKey::Taken) return true;
        result = true;
    }
    return result;
}

int UIGameController::GetOpenedWindowsCount() const {
    int count = 0;
    for (const Engine::Ref<UIBaseWindow>& window : _windows.Windows())
        if (window && window->IsWindowVisible()) ++count;
    return count;
}

// Works through transparency and raycast blocking, so the HUD's objects stay active while hidden.
// Both must change together, or an invisible HUD would still catch touches.
void UIGameController::ActivateCanvas(bool isShow) {
    if (!group) return;
    group->SetAlpha(isShow ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(isShow);
}

void UIGameController::ScaleParticles(Engine::GameObject& popup) {
    if (!UICamera) return;
    // The factor is the screen's aspect relative to the default one: an aspect of 2.0 against a
    // default of 1.6 gives 1.25.
    WindowHost::ScaleParticles(popup, UICamera->aspect() / defaultAspect);
}

void UIGameController::OpenJournal() {
    if (IsOpeningByButton) return;
    HideBottomElements();
    if (UIBaseWindow* journal = handlers.journal ? handlers.journal() : nullptr) journal->OpenWindow();
}

// Unlike the overload without arguments, this one does not test IsOpeningByButton. The bottom
// elements are hidden even when no journal window is available.
void UIGameController::OpenJournal(std::function<void()> onOpenWin) {
    HideBottomElements();
    if (UIBaseWindow* journal = handlers.journal ? handlers.journal() : nullptr)
        journal->OpenWindow(std::move(onOpenWin));
}

void UIGameController::ForceOpenJournal() {
    // The explicit empty function selects the overload that skips the IsOpeningByButton test; a
    // call without arguments would pick the other one.
    OpenJournal(std::function<void()>());
}

void UIGameController::OnStartBubblesButtonClick() {
    Run(handlers.startLevel);
}

void UIGameController::OnStartBubblesButtonClick(std::function<void()> onWinOpened) {
    if (UIBaseWindow* task = handlers.levelTask ? handlers.levelTask() : nullptr)
        task->OpenWindow(std::move(onWinOpened));
    HideBottomElements();
}

void UIGameController::OpenCutScene() {
    Run(handlers.cutScene);
    HideBottomElements();
    HideTopElements();
}

void UIGameController::OpenCustomizeBuildingWindow(BuildingGameObject* building,
                                                   std::function<void(PopupCallbackParameters)> callback,
                                                   bool freeCustomization) {
    Run(handlers.customizeBuilding, building, std::move(callback), freeCustomization);
}

void UIGameController::AnimationsCompleted() {
    // Handlers added while these run wait for the next call.
    OnAnimationsCompleted().RaiseAndClear();
}

void UIGameController::UpdateElements() {
    // Must come before UpdateCurrencysCount, which writes only into items that are already bound.
    // Later calls return early because the controller remembers that it has generated.
    if (currencyController) currencyController->GenerateCurrency();
    UpdateHeartsCount();
    UpdateCurrencysCount();
    UpdateBubblesLevel();
    handlers.elementsUpdated.Raise();
}

void UIGameController::UpdateHeartsCount() {
    HeartsLabels{heartsCountTextElement, heartsTimerTextElement, timerUpdater}.Update();
}

std::string UIGameController::GetHeartRecoveryTimeLeftString() {
    return HeartsLabels::GetHeartRecoveryTimeLeftString();
}

std::string UIGameController::GetEndlessHeartsBonusTimeLeftString() {
    return HeartsLabels::GetEndlessHeartsBonusTimeLeftString();
}

void UIGameController::DeactivateEndlessHeartsBonus() {
    HeartsLabels::DeactivateEndlessHeartsBonus();
}

bool UIGameController::IsFullHearts() const {
    // A count above the maximum is full too: with a maximum of 5, both 5 and 6 hearts give true.
    return Game()->GetHearts() >= Game()->GameSettings().maxHearts;
}

void UIGameController::UpdateCurrencysCount() {
    if (currencyController) currencyController->UpdateCurrencysAfterSync();
}

// Refreshes one label from the GameController's value, whereas UpdateCurrencysCount goes through
// the saved balances of every currency.
void UIGameController::UpdateCurrencyCount(SoftCurrencyType type) {
    if (!currencyController) return;
    if (UICurrencyItem* item = currencyController->GetCurrencyItem(type))
        SetText(item->coinsCountTextMP, std::to_string(Game()->GetCurrency(type)));
}

void UIGameController::UpdateBubblesLevel() {
    SetText(bubblesLevelTextElement, std::to_string(Game()->GetBubblesLevel()));
}

void UIGameController::ShowBottomElements() {
    ShowElement(journalButtonAnimation, true);
    ShowElement(bubblesLevelButtonAnimation, true);
    if (_iconsAnimationsController) _iconsAnimationsController->ShowCenterIcons();
    // Raised even when no animation is set, so listeners can follow the state without those
    // references.
    handlers.bottomShown.Raise(true);
}

void UIGameController::HideBottomElements() {
    ShowElement(journalButtonAnimation, false);
    ShowElement(bubblesLevelButtonAnimation, false);
    if (_iconsAnimationsController) _iconsAnimationsController->HideCenterIcons();
    handlers.bottomShown.Raise(false);
}

void UIGameController::ShowTopElements() {
    ShowElement(topElementsAnimation, true);
    handlers.topShown.Raise(true);
}

void UIGameController::HideTopElements() {
    ShowElement(topElementsAnimation, false);
    handlers.topShown.Raise(false);
    // The games-services button stays hidden until the island is loaded again.
    if (_gpButton) _gpButton->SetActive(false);
}

void UIGameController::ShowHUD() {
    ShowBottomElements();
    ShowTopElements();
}

void UIGameController::HideHUD() {
    HideBottomElements();
    HideTopElements();
}

// Quest and flag are tested here, while CheckHeartsClick tests neither, so code that calls it
// directly opens the hearts handler regardless.
void UIGameController::OnHeartsButtonClick() {
    if (QuestRuns() || IsOpeningByButton) return;
    CheckHeartsClick();
}

void UIGameController::CheckHeartsClick() {
    // Set before the handler runs, so a second click arriving meanwhile is ignored. It is not
    // cleared here.
    IsOpeningByButton = true;
    Run(handlers.hearts);
}

void UIGameController::OnCoinsButtonClick() {
    if (QuestRuns() || IsOpeningByButton) return;
    kvrGL::DBGaddString("UIGameController.OnCoinsButtonClick");
    IsOpeningByButton = true;
    Run(handlers.bank);
}

void UIGameController::OnSOOneTimeButtonClick() {
    if (QuestRuns() || IsOpeningByButton) return;
    Run(handlers.specialOffer);
}

void UIGameController::OnRunesButtonClick() {
    if (QuestRuns() || IsOpeningByButton) return;
    IsOpeningByButton = true;
    Run(handlers.runes);
}

void UIGameController::OnSettingsButtonClick() {
    if (QuestRuns() || IsOpeningByButton) return;
    IsOpeningByButton = true;
    if (auto* settings = GetWindow<UISettingsWindow>()) settings->OpenWindow();
}

void UIGameController::OnCurrencyButtonClick(SoftCurrencyType type) {
    Run(handlers.currency, type);
}

void UIGameController::OnGpButtonClick() {
    if (!GplayServices::Connected()) GplayServices::InitAndConnect(true, [this] { UpdateGPButton(); });
}

void UIGameController::UpdateGPButton() {
    const bool connected = GplayServices::Connected();
    if (GPButtonImage) GPButtonImage->SetSprite(connected ? GPConnected : noGPConnected);
    // Raised on every call that finds a connection, not just on the first, so listeners must cope
    // with repeats.
    if (connected) handlers.gamesSignedIn.Raise();
}

void UIGameController::StartPlayOrRedirect() {
    Run(handlers.crossPromo);
}

void UIGameController::CrossPromoIcon_Analytics(bool isFailedOpenGame) {
    Run(handlers.crossPromoAnalytics, isFailedOpenGame);
}

// Plays the reward marker at the currency's icon when there is an item with both, then clears the
// last-change value in any case: LastMoneyChange for Coins, LastKeysChange for every other type.
void UIGameController::PlayCurrencyAnimation(SoftCurrencyType type) {
    UICurrencyItem* item = currencyController ? currencyController->GetCurrencyItem(type) : nullptr;
    if (item && item->rewardedAnimation && item->GetIconTransform()) {
        Engine::GameObject* marker = item->rewardedAnimation.Get();
        marker->SetActive(true);
        const Engine::Vector3 icon = item->GetIconTransform()->localPosition();
        // The path leaves the icon's position, passes the same x and y at depth zero and returns:
        // (40, -10, 5), (40, -10, 0), (40, -10, 5). These are local coordinates, so the marker
        // matches the icon only if their parents share a space. The marker is already visible
        // during the one-second delay and is hidden when the one-second move ends.
        Engine::Tweens::LocalPath(marker->transform(), {icon, {icon.x, icon.y, 0}, icon}, 1.0f,
                                  Engine::PathType::CatmullRom, 10)
            .SetDelay(1.0f)
            .OnComplete([marker = Engine::Ref<Engine::GameObject>(marker)] {
                // The marker may have been destroyed before the tween completes, so the closure
                // holds a Ref and tests it instead of keeping the raw pointer.
                if (marker) marker->SetActive(false);
            });
    }
    (type == SoftCurrencyType::Coins ? LastMoneyChange : LastKeysChange) = 0;
}
