#include "ui/UIGameController.h"

#include <cstdio>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "bubble/level/UIBubbleTaskWindow.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/MagicChestBalance_SO.h"
#include "economy/SpecialOffersController.h"
#include "economy/UICoinsRewardPopup.h"
#include "economy/UICurrencyController.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "economy/UILivesFullPopup.h"
#include "economy/UIMoreLivesPopUp.h"
#include "economy/UIOfferSalePopup.h"
#include "economy/UIReceiveCurrencyPopup.h"
#include "economy/UIRunesPopup.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "events/EventsHudButtons.h"
#include "events/UIBanditRewardPopup.h"
#include "events/UIChestReward.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "events/UITowerOfLevelsRewardPopup.h"
#include "island/Locations.h"
#include "island/UICustomizeBuildingWindow.h"
#include "journal/JournalHudElements.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISailingRewardPopup.h"
#include "online/GplayServices.h"
#include "online/OnlineHudElements.h"
#include "online/UIConnectionLostPopup.h"
#include "online/UIEndlessLivesPopup.h"
#include "platform/Platform.h"
#include "store/CrossPromoSettings.h"
#include "store/IapController.h"
#include "store/StoreHudButtons.h"
#include "store/UIBankLoadingWindow.h"
#include "store/UIPackBankPopup.h"
#include "store/UIThanxForWatching.h"
#include "story/UICharacterDialogueWindow.h"
#include "tutorial/FUESystem.h"
#include "ui/IconsAnimationsController.h"
#include "ui/UIChangeNameWindow.h"
#include "ui/UIMainController.h"
#include "ui/UISettingsWindow.h"
#include "ui/UIUpdater.h"
#include "ui/kvrGL.h"

namespace {

constexpr const char* kHeartsFullKey = "HUD.HeartsFull";
constexpr const char* kCommonSheet = "Common";
constexpr const char* kConnectedToGp = "IsConnectedToGp";
// The counter reads as a sideways 8, an infinity sign, while endless hearts last.
constexpr Engine::Vector3 kHeartsCountNormal{0, 0, 0};
constexpr Engine::Vector3 kHeartsCountEndless{0, 0, 90};

GameController* Game() {
    return Core::Instance()->GameController();
}

bool QuestRuns() {
    const Locations* island = Locations::Instance();
    return island && island->LC && island->LC->IsQuestRun;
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

template <class T>
bool IsA(const UIBaseWindow& window) {
    return dynamic_cast<const T*>(&window) != nullptr;
}

// Reward windows keep the back key: they are never closed by it.
bool IsRewardWindow(const UIBaseWindow& window) {
    return IsA<UIChestReward>(window) || IsA<UIThanxForWatching>(window) || IsA<UICoinsRewardPopup>(window) ||
           IsA<UITowerOfLevelsRewardPopup>(window) || IsA<UIBanditRewardPopup>(window) ||
           IsA<UISailingRewardPopup>(window);
}

std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

}  // namespace

UIGameController* UIGameController::Instance() {
    if (!_instance) {
        UIGameController* found = Engine::FindObjectOfType<UIGameController>();
        if (!found) return nullptr;
        _instance = found;
        found->Init();
    }
    return _instance.Get();
}

Engine::Event<>& UIGameController::OnAnimationsCompleted() {
    static Engine::Event<> event;
    Engine::Application::AddResetHandler("UIGameController.OnAnimationsCompleted", [] { event.Clear(); });
    return event;
}

void UIGameController::Init() {
    AssetBundlesLoader* bundles = Core::Instance()->AssetBundlesLoader();
    if (bundles->IsAssetBundleLoaded("settings")) {
        _magicChestBalance = bundles->Get_MagicChestBalance("BalanceSettings", "MagicChest_Balance");
        _crossPromo = bundles->GetCrossPromoSettingsAsset();
    }
    if (crossPromoIcon) {
        const bool show = _crossPromo && _crossPromo->isShowIcon;
        crossPromoIcon->SetBlocksRaycasts(show);
        crossPromoIcon->SetAlpha(show ? 1.0f : 0.0f);
    }

    _windows.Clear();
    for (UIBaseWindow* window : gameObject().GetComponentsInChildren<UIBaseWindow>(false)) {
        _windows.Register(*window, std::type_index(typeid(*window)));
        window->Init();
    }
    if (notificationsPanel) notificationsPanel->Init();

    Subscribe();
    UpdateElements();
    if (Engine::PlayerPrefs::GetInt(kConnectedToGp, 0) == 1)
        GplayServices::InitAndConnect(true, [this] { UpdateGPButton(); });
    else
        UpdateGPButton();
}

void UIGameController::OnDisable() {
    if (!Core::HasInstance()) return;
    Unsubscribe();
    if (_instance == this) _instance.Reset();
}

void UIGameController::Subscribe() {
    Unsubscribe();
    GameController* game = Game();
    const auto hearts = game->HeartsChanged.Subscribe([this](auto) { UpdateHeartsCount(); });
    const auto coins = game->CoinsChanged.Subscribe([this](auto) { UpdateCoinsCount(); });
    const auto currency =
        game->OnCurrencyChanged.Subscribe([this](SoftCurrencyType type, auto) { UpdateCurrencyCount(type); });
    const auto stars = game->StarsChanged.Subscribe([this](auto) { UpdateStarsCount(); });
    const auto endlessOn = game->OnEndlessHeartsActivated.Subscribe([this] { UpdateHeartsCount(); });
    const auto endlessOff = game->OnEndlessHeartsDeactivated.Subscribe([this] { UpdateHeartsCount(); });
    const auto all = game->OnUpdateCurrencyChanged.Subscribe([this] { UpdateCurrencysCount(); });
    _unsubscribe.push_back([=] {
        game->HeartsChanged.Unsubscribe(hearts);
        game->CoinsChanged.Unsubscribe(coins);
        game->OnCurrencyChanged.Unsubscribe(currency);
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

UIBaseWindow* UIGameController::InstantiatePrefab(const std::string& templateName) {
    return _windows.Make(templateName, WindowsParent());
}

void UIGameController::DestroyWindow(std::type_index windowClass) {
    _windows.Destroy(windowClass);
}

Engine::Transform* UIGameController::WindowsParent() {
    return popupsParent ? &popupsParent->transform() : &transform();
}

bool UIGameController::CloseAllOpenedWindow() {
    if (const FUE::Core::FUEManager* tutorial = FUE::FUESystem::FUEManager(); tutorial && tutorial->IsActive)
        return false;
    if (UIPackBankPopup* bank = GetWindow<UIPackBankPopup>(); bank && bank->group && bank->group->alpha() > 0)
        bank->CloseWindow();

    // A close that completes at once may change the registry: walk a copy and skip windows that are gone.
    bool result = false;
    for (const Engine::Ref<UIBaseWindow>& entry : _windows.Windows()) {
        UIBaseWindow* window = entry.Get();
        if (!window || !window->group || window->group->alpha() <= 0) continue;
        if (window->CurrentState != UIBaseWindow::WindowState::Open) return true;
        if (IsRewardWindow(*window)) return true;
        if (auto* dailyBonus = dynamic_cast<UIDailyBonusNewPopup*>(window)) {
            if (dailyBonus->IsRewardOpening()) return true;
            dailyBonus->CloseWindow();
            result = true;
            continue;
        }
        if (auto* settings = dynamic_cast<UISettingsWindow*>(window)) {
            if (settings->IsChangeNamePopupOpen && settings->ChangeNameMenu) {
                settings->ChangeNameMenu->CloseWindow();
            } else {
                settings->CloseWindow();
            }
            return true;
        }
        if (auto* customize = dynamic_cast<UICustomizeBuildingWindow*>(window)) {
            customize->OnDeclineButtonClick();
            result = true;
            continue;
        }
        window->CloseWindow();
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

void UIGameController::ActivateCanvas(bool isShow) {
    if (!group) return;
    group->SetAlpha(isShow ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(isShow);
}

void UIGameController::ScaleParticles(Engine::GameObject& popup) {
    if (!UICamera) return;
    WindowHost::ScaleParticles(popup, UICamera->aspect() / defaultAspect);
}

void UIGameController::OpenJournal() {
    if (IsOpeningByButton) return;
    HideBottomElements();
    if (auto* journal = GetWindow<UIQuestJournalWindow>()) journal->OpenWindow();
}

void UIGameController::OpenJournal(std::function<void()> onOpenWin) {
    HideBottomElements();
    if (auto* journal = GetWindow<UIQuestJournalWindow>()) journal->OpenWindow(std::move(onOpenWin));
}

void UIGameController::ForceOpenJournal() {
    OpenJournal(std::function<void()>());
}

void UIGameController::OnStartBubblesButtonClick() {
    auto* journal = GetWindow<UIQuestJournalWindow>();
    if ((journal && journal->isQuestButtonClick) || IsOpeningByButton) return;
    IsOpeningByButton = true;
    if (journal) journal->IsTaskForLevelWindowOpen = true;
    const int level = Game()->GetBubblesLevel();
    const int cap = Game()->GameSettings().maxBubblesLevel;
    if (journal) journal->CloseWindow();
    if (level > cap) {
        if (auto* tower = GetWindow<UITheTowerOfLevelsPopup>()) tower->OpenWindow();
    } else if (auto* task = GetWindow<UIBubbleTaskWindow>()) {
        task->OpenWindow();
    }
    HideBottomElements();
    HideTopElements();
}

void UIGameController::OnStartBubblesButtonClick(std::function<void()> onWinOpened) {
    if (auto* task = GetWindow<UIBubbleTaskWindow>()) task->OpenWindow(std::move(onWinOpened));
    HideBottomElements();
}

void UIGameController::OpenCutScene() {
    if (auto* dialogue = GetWindow<UICharacterDialogueWindow>()) dialogue->OpenCutScene();
    HideBottomElements();
    HideTopElements();
}

void UIGameController::OpenCustomizeBuildingWindow(BuildingGameObject* building,
                                                   std::function<void(PopupCallbackParameters)> callback,
                                                   bool freeCustomization) {
    auto* window = GetWindow<UICustomizeBuildingWindow>();
    if (!window) return;
    window->OpenCustomizeBuildingWindow(
        building,
        [this, callback = std::move(callback), freeCustomization](PopupCallbackParameters result) {
            callback(std::move(result));
            if (!freeCustomization) {
                ShowBottomElements();
                ShowTopElements();
            }
        },
        freeCustomization, false);
    HideBottomElements();
    HideTopElements();
}

void UIGameController::AnimationsCompleted() {
    // Handlers added while these run wait for the next call.
    OnAnimationsCompleted().RaiseAndClear();
}

ProgressData* UIGameController::Progress() {
    return Core::Instance()->StorageController()->Progress();
}

void UIGameController::UpdateElements() {
    if (currencyController) currencyController->GenerateCurrency();
    UpdateHeartsCount();
    UpdateCurrencysCount();
    UpdateBubblesLevel();
    if (journalNotificationsController) {
        journalNotificationsController->UpdateEnhancementTabHint();
        journalNotificationsController->UpdateShopTabHint();
        journalNotificationsController->UpdateNotifications();
    }
}

void UIGameController::UpdateHeartsCount() {
    if (!Core::HasInstance()) return;
    GameController* game = Game();
    const bool endless = Progress()->dayBonus_IsEndlessHearts;
    auto setRotation = [this](Engine::Vector3 euler) {
        if (heartsCountTextElement) heartsCountTextElement->transform().SetLocalEulerAngles(euler);
    };
    if (endless) {
        SetText(heartsCountTextElement, "8");
        setRotation(kHeartsCountEndless);
    } else {
        SetText(heartsCountTextElement, std::to_string(game->GetHearts()));
        setRotation(kHeartsCountNormal);
        if (game->GetHearts() >= GameController::kHeartsCap)
            SetText(heartsTimerTextElement, Language::Get(kHeartsFullKey, kCommonSheet));
    }
    if (!timerUpdater) return;
    if (endless) {
        timerUpdater->StartUpdater(
            [this] { SetText(heartsTimerTextElement, GetEndlessHeartsBonusTimeLeftString()); }, 1.0f);
        return;
    }
    timerUpdater->StopUpdater();
    if (game->IsHeartsLimitReached()) {
        SetText(heartsTimerTextElement, Language::Get(kHeartsFullKey, kCommonSheet));
    } else {
        timerUpdater->StartUpdater(
            [this] { SetText(heartsTimerTextElement, GetHeartRecoveryTimeLeftString()); }, 1.0f);
    }
    setRotation(kHeartsCountNormal);
}

std::string UIGameController::FormatRecoveryTime(int seconds) {
    const long long total = seconds < 0 ? 0 : seconds;
    const std::string minutesAndSeconds = TwoDigits(total / 60 % 60) + ":" + TwoDigits(total % 60);
    return total < 3600 ? minutesAndSeconds : std::to_string(total / 3600) + ":" + minutesAndSeconds;
}

std::string UIGameController::FormatEndlessTime(int seconds) {
    const long long total = seconds < 0 ? 0 : seconds;
    return TwoDigits(total / 3600) + ":" + TwoDigits(total / 60 % 60) + ":" + TwoDigits(total % 60);
}

std::string UIGameController::GetHeartRecoveryTimeLeftString() {
    return FormatRecoveryTime(Game()->GetHeartRecoveryTimeLeft());
}

std::string UIGameController::GetEndlessHeartsBonusTimeLeftString() {
    const int left = Game()->GetEndlessHeartsBonusTimeLeft();
    if (left <= 0) {
        DeactivateEndlessHeartsBonus();
        return Language::Get(kHeartsFullKey, kCommonSheet);
    }
    return FormatEndlessTime(left);
}

void UIGameController::DeactivateEndlessHeartsBonus() {
    ProgressData* progress = Progress();
    progress->dayBonus_IsEndlessHearts = false;
    progress->daysBonus_EndlessHearts_TimeInsSecondsBonus = 0;
    Core::Instance()->StorageController()->SaveAll();
    Game()->SendEvent_OnEndlessHeartsBonusDeactivated();
}

bool UIGameController::IsFullHearts() const {
    return Game()->GetHearts() >= Game()->GameSettings().maxHearts;
}

void UIGameController::UpdateCurrencysCount() {
    if (!currencyController) return;
    for (const auto& [type, item] : currencyController->items)
        if (item) SetText(item->coinsCountTextMP, std::to_string(Game()->GetCurrency(type)));
}

void UIGameController::UpdateCurrencyCount(SoftCurrencyType type) {
    if (!currencyController) return;
    if (UICurrencyItem* item = currencyController->GetCurrencyItem(type))
        SetText(item->coinsCountTextMP, std::to_string(Game()->GetCurrency(type)));
}

void UIGameController::UpdateBubblesLevel() {
    SetText(bubblesLevelTextElement, std::to_string(Game()->GetBubblesLevel()));
}

void UIGameController::SetChestShown(bool shown) {
    if (!chest || !Progress()->isChestEnable) return;
    if (auto* chestGroup = chest->GetComponent<Engine::UI::CanvasGroup>())
        chestGroup->SetAlpha(shown ? 1.0f : 0.0f);
    if (auto* collider = chest->GetComponent<Engine::Collider2D>()) collider->SetEnabled(shown);
}

void UIGameController::SetPigShown(bool shown) {
    if (!Pig || !Progress()->isFindThePigEnable) return;
    if (auto* pigGroup = Pig->GetComponent<Engine::UI::CanvasGroup>()) {
        pigGroup->SetAlpha(shown ? 1.0f : 0.0f);
        pigGroup->SetBlocksRaycasts(shown);
    }
}

void UIGameController::ShowBottomElements() {
    ShowElement(journalButtonAnimation, true);
    ShowElement(bubblesLevelButtonAnimation, true);
    if (_iconsAnimationsController) _iconsAnimationsController->ShowCenterIcons();
    SetPigShown(true);
}

void UIGameController::HideBottomElements() {
    ShowElement(journalButtonAnimation, false);
    ShowElement(bubblesLevelButtonAnimation, false);
    if (_iconsAnimationsController) _iconsAnimationsController->HideCenterIcons();
    SetPigShown(false);
}

void UIGameController::ShowTopElements() {
    ShowElement(topElementsAnimation, true);
    SetChestShown(true);
}

void UIGameController::HideTopElements() {
    ShowElement(topElementsAnimation, false);
    SetChestShown(false);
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

void UIGameController::OnHeartsButtonClick() {
    if (QuestRuns() || IsOpeningByButton) return;
    CheckHeartsClick();
}

void UIGameController::CheckHeartsClick() {
    IsOpeningByButton = true;
    UIBaseWindow* window = nullptr;
    if (Progress()->dayBonus_IsEndlessHearts)
        window = GetWindow<UIEndlessLivesPopup>();
    else if (IsFullHearts())
        window = GetWindow<UILivesFullPopup>();
    else
        window = GetWindow<UIMoreLivesPopUp>();
    if (window) window->OpenWindow();
}

void UIGameController::OnCoinsButtonClick() {
    if (QuestRuns() || IsOpeningByButton) return;
    kvrGL::DBGaddString("UIGameController.OnCoinsButtonClick");
    IsOpeningByButton = true;
    if (auto* loading = GetWindow<UIBankLoadingWindow>()) loading->OpenWindow();
    const Engine::Ref<UIGameController> self(this);
    Core::Instance()->NetworkUtilities()->CheckInternetConnection([self](bool connected) {
        UIGameController* hud = self.Get();
        if (!hud) return;
        if (auto* loading = hud->GetWindow<UIBankLoadingWindow>()) loading->CloseWindow();
        kvrGL::DBGaddString("UIGameController.CheckInternetConnection");
        if (connected) {
            if (auto* bank = hud->GetWindow<UIPackBankPopup>()) bank->OpenWindow();
            Core::Instance()->IapController()->CurrentSourceTypeID = "main_scene";
        } else if (auto* lost = hud->GetWindow<UIConnectionLostPopup>()) {
            lost->type = EnternetChekingType::Bank;
            lost->OpenWindow();
        }
    });
}

void UIGameController::OnSOOneTimeButtonClick() {
    if (QuestRuns() || IsOpeningByButton) return;
    if (auto* loading = GetWindow<UIBankLoadingWindow>()) loading->OpenWindow();
    IsOpeningByButton = true;
    const Engine::Ref<UIGameController> self(this);
    Core::Instance()->NetworkUtilities()->CheckInternetConnection([self](bool connected) {
        UIGameController* hud = self.Get();
        if (!hud) return;
        if (auto* loading = hud->GetWindow<UIBankLoadingWindow>()) loading->CloseWindow();
        if (!connected) {
            if (auto* lost = hud->GetWindow<UIConnectionLostPopup>()) {
                lost->type = EnternetChekingType::Bank;
                lost->OpenWindow();
            }
        } else if (Core::Instance()->SpecialOffers()->GetOneTimeSpecialOffer()) {
            if (auto* offer = hud->GetWindow<UIOfferSalePopup>()) offer->OpenWindow();
        }
    });
}

void UIGameController::OnRunesButtonClick() {
    if (QuestRuns() || IsOpeningByButton) return;
    IsOpeningByButton = true;
    if (auto* runes = GetWindow<UIRunesPopup>()) runes->OpenWindow();
}

void UIGameController::OnSettingsButtonClick() {
    if (QuestRuns() || IsOpeningByButton) return;
    IsOpeningByButton = true;
    if (auto* settings = GetWindow<UISettingsWindow>()) settings->OpenWindow();
}

void UIGameController::OnCurrencyButtonClick(SoftCurrencyType type) {
    if (auto* popup = GetWindow<UIReceiveCurrencyPopup>()) {
        popup->currencyType = type;
        popup->OpenWindow();
    }
}

void UIGameController::OnGpButtonClick() {
    if (!GplayServices::Connected()) GplayServices::InitAndConnect(true, [this] { UpdateGPButton(); });
}

void UIGameController::UpdateGPButton() {
    if (GPButtonImage) GPButtonImage->SetSprite(GplayServices::Connected() ? GPConnected : noGPConnected);
}

void UIGameController::StartPlayOrRedirect() {
    const CrossPromoSettings::GameInfo* game = _crossPromo ? _crossPromo->GetActiveGame() : nullptr;
    if (!game) {
        Engine::Debug::LogError(
            "[ERROR] UIGameController >> StartPlayOrRedirect(): no active cross-promotion game");
        return;
    }
    if (Platform::PackageManager().StartLaunchIntent(game->bundleId)) {
        CrossPromoIcon_Analytics(false);
    } else {
        Platform::UrlOpener().OpenURL(game->iconLincToGoogle);
        CrossPromoIcon_Analytics(true);
    }
}

void UIGameController::CrossPromoIcon_Analytics(bool isFailedOpenGame) {
    Norvanes::Analytics::BackOfficeAnalytics::CrossPromoIconContainer container;
    container.LevelId = Norvanes::Analytics::LevelDataHelper::Get_LevelId_Main();
    container.GameShowed = _crossPromo ? _crossPromo->ActiveGame : std::string();
    container.Opened = isFailedOpenGame ? 0 : 1;
    Core::Instance()->AnalyticsController()->BackOffice()->CrossPromoIcon()->Send(container);
}

void UIGameController::PlayCurrencyAnimation(SoftCurrencyType type) {
    UICurrencyItem* item = currencyController ? currencyController->GetCurrencyItem(type) : nullptr;
    if (item && item->rewardedAnimation && item->icon) {
        Engine::GameObject* marker = item->rewardedAnimation.Get();
        marker->SetActive(true);
        const Engine::Vector3 icon = item->icon->transform().localPosition();
        Engine::Tweens::LocalPath(marker->transform(), {icon, {icon.x, icon.y, 0}, icon}, 1.0f,
                                  Engine::PathType::CatmullRom, 10)
            .SetDelay(1.0f)
            .OnComplete([marker = Engine::Ref<Engine::GameObject>(marker)] {
                if (marker) marker->SetActive(false);
            });
    }
    (type == SoftCurrencyType::Coins ? LastMoneyChange : LastKeysChange) = 0;
}
