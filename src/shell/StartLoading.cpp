/*
 * Drives the start screen from the first hint to its own removal. StartGame begins the island's
 * load and an updater copies the load's progress into the slider; Close later stops that updater,
 * runs the first checks if the island is active, fades the screen and destroys it. The checks read
 * waiting flags and times from the saved progress and open popups on the HUD. Callbacks that may
 * outlive the screen hold a Ref and test it before use.
 */
#include "shell/StartLoading.h"

#include <memory>
#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/helpers/InvokeHelper.h"
#include "core/player_data/SaveUserData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "economy/UICoinsRewardPopup.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "economy/UpdateGameBalance_SO.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "events/UIBanditRewardPopup.h"
#include "events/UIEventSiegePopup.h"
#include "journal/DrakkarPacksController.h"
#include "journal/ShopController.h"
#include "journal/SouvinirsController.h"
#include "online/ISocialLoginReward.h"
#include "online/Server.h"
#include "shell/EntryScene.h"
#include "shell/IslandChecks.h"
#include "shell/LoadingHintsController.h"
#include "store/AdsController.h"
#include "ui/UIGameController.h"
#include "ui/UIUpdater.h"

namespace {

constexpr const char* kOwner = "StartLoading";
constexpr const char* kBalanceFolder = "BalanceSettings";
// Coins given for an update when the balance asset cannot be read.
constexpr int kUpdateRewardFallback = 300;
constexpr int kPigReward = 50;

ProgressData* Progress() {
    return Core::Instance()->StorageController()->Progress();
}

void SetScale(const Engine::Ref<Engine::GameObject>& object, Engine::Vector3 scale) {
    if (object) object->transform().SetLocalScale(scale);
}

}  // namespace

std::string StartLoading::VersionText() {
    const GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    return Engine::Application::Version() + " (" + settings.androidVersionCode +
           ") bv=" + std::to_string(settings.MajorBundleVersionInt());
}

void StartLoading::Awake() {
    if (versionTextElement) versionTextElement->SetText(VersionText());
    ChangeElementsScale();
}

void StartLoading::ChangeElementsScale() {
    const float aspect =
        static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    if (aspect >= kNarrowAspect) return;
    SetScale(_loadingTextTransform, {0.85f, 0.85f, 0.85f});
    SetScale(_sliderTransform, {0.7f, 0.7f, 0.7f});
    SetScale(_hintTextTransform, {0.85f, 0.825f, 0.825f});
}

void StartLoading::ShowLoadingHint() {
    if (_hintsController) _hintsController->Init();
}

void StartLoading::StartGame() {
    // The operation is stored before the updater starts, because UpdateProgressBar reads it. The
    // interval 0 refreshes the slider every frame.
    asyncOperation = Engine::SceneManager::LoadSceneAsync(SceneNames::kIsland);
    if (sliderUpdater) sliderUpdater->StartUpdater([this] { UpdateProgressBar(); }, 0);
}

void StartLoading::UpdateProgressBar() {
    if (_loadingSlider && asyncOperation) _loadingSlider->SetValue(asyncOperation->progress());
}

void StartLoading::OnResetProgress() {
    if (confirmPanel) confirmPanel->SetActive(true);
}

void StartLoading::ConfirmReset() {
    if (confirmPanel) confirmPanel->SetActive(false);
    Engine::Debug::Log("RESET !!!");
    Core* core = Core::Instance();
    auto save = std::make_unique<SaveUserData>();
    save->Block<ProgressData>().SetCurrency(300, SoftCurrencyType::Coins);
    save->Block<ProgressData>().SetCurrency(0, SoftCurrencyType::Runes);
    // Ownership of the new save passes to the storage controller here, so both balances have to be
    // set before this line.
    core->StorageController()->ForcedSave(std::move(save));
    core->ShopController()->Reset();
    core->DrakkarPackController()->Reset();
    core->DrakkarPackController()->CheckPacksDataCountIsZero();
    core->SouvinirsController()->Reset();
    core->StorageController()->SaveAll();
    Engine::PlayerPrefs::DeleteAll();
    StartGame();
}

void StartLoading::Deceline() {
    if (confirmPanel) confirmPanel->SetActive(false);
    StartGame();
}

void StartLoading::ConfirmResetKeyChain() {
    Core::Instance()->StorageController()->ClearKeyChain();
    Core::Instance()->StorageController()->SaveAll();
}

void StartLoading::SetSlider(float value) {
    count = value;
    // For 0.5 this gives 57.475, so countInt is 57 and the slider shows 0.57. For 0.87 it gives
    // just over 100 and the cap applies. The cast drops the fraction, so the slider moves in whole
    // hundredths.
    countFloat = value * 100.0f * 1.1495f;
    countInt = countFloat > 100.0f ? 100 : static_cast<int>(countFloat);
    if (_loadingSlider) _loadingSlider->SetValue(static_cast<float>(countInt) / 100.0f);
}

void StartLoading::ShowConnecting(bool connecting) {
    // The label is looked up on the same object that narrow screens scale down; without the object
    // or the component the call does nothing.
    if (auto* label =
            _loadingTextTransform ? _loadingTextTransform->GetComponent<UIContentLoading>() : nullptr)
        label->connecting = connecting;
}

void StartLoading::Close() {
    StartRoutine(CloseRoutine());
}

Engine::Routine StartLoading::CloseRoutine() {
    // The slider is put at full and its updater stopped, so that no later refresh replaces the
    // value with the load's progress.
    if (_loadingSlider) _loadingSlider->SetValue(1);
    if (sliderUpdater) sliderUpdater->StopUpdater();
    IslandChecks::CheckAudio(false);
    IslandChecks::AddLevelCompletedReminders();
    // The checks start before the fade, while the screen still covers the island. With another
    // scene active they are skipped, but the fade and the removal still follow.
    if (IslandChecks::IsIslandActive()) RunFirstChecks();

    // Each frame takes 0.1 off the alpha, so a fade from 1 lasts about ten frames and its length
    // depends on the frame rate. The group is tested again after every wait because it may have
    // gone.
    while (group && group->alpha() > 0) {
        group->SetAlpha(group->alpha() - 0.1f);
        co_await Engine::EndOfFrame();
    }
    // Touches reach the island as soon as the fade ends. The object itself lives two seconds
    // longer, more than either delay used for the daily bonus (0.35 and 1).
    if (group) group->SetBlocksRaycasts(false);
    co_await Engine::WaitForSeconds(2);
    IslandChecks::LogStep(kOwner, "start screen closed");
    Engine::Destroy(&gameObject());
}

void StartLoading::RunFirstChecks() {
    IslandChecks::LogStep(kOwner, "first checks on the island");
    const Engine::Ref<StartLoading> self(this);
    IslandArrival arrival(IslandArrivalKind::FirstStart, [](double seconds, std::function<void()> step) {
        InvokeHelper::Invoke(nullptr, std::move(step), static_cast<float>(seconds));
    });
    // The order of adding does not decide the order of running: Order lists the checks by name. A
    // check renamed here or below must be renamed there as well.
    arrival.AddModuleChecks();
    // Wraps a member function so that the screen is looked up when the check runs. A step that is
    // delayed past the screen's destruction then does nothing.
    const auto own = [self](void (StartLoading::*check)()) {
        return [self, check](IslandArrival&) {
            if (StartLoading* screen = self.Get()) (screen->*check)();
        };
    };
    arrival.Add("CheckShow_DailyBonus", own(&StartLoading::CheckShow_DailyBonus));
    arrival.Add("interrupted video", own(&StartLoading::CheckSend_ADS_Failed));
    arrival.Add("pending rewards", own(&StartLoading::ShowPendingRewards));
    arrival.Run(IslandChecks::Order(IslandArrivalKind::FirstStart));
    IslandChecks::LogStep(kOwner, "first checks done");
}

void StartLoading::CheckShow_DailyBonus() {
    // With isShowReset set no request is made: the time from DateTimeUtils decides at once, with
    // the shorter delay.
    if (Core::Instance()->isShowReset) {
        DecideDailyBonus(DateTimeUtils::GetCurrentTime(), 0.35f);
        return;
    }
    // Without the server's time (a failed request or an unreadable reply) there is no daily bonus this run.
    const Engine::Ref<StartLoading> self(this);
    // The reply may come after the screen has destroyed itself; the Ref is then empty and the
    // reply is dropped.
    Core::Instance()->Server()->GetTime([self](std::optional<int> serverTime) {
        StartLoading* screen = self.Get();
        if (screen && serverTime) screen->DecideDailyBonus(*serverTime, 1.0f);
    });
}

void StartLoading::DecideDailyBonus(int now, float delayAfterOneDay) {
    const int days = UIDailyBonusNewPopup::GetDeltaDays(now);
    const int shown = UIDailyBonusNewPopup::GetDelta_AutoShowedDays(now);
    // A save that never had a bonus holds time 0: its count of days since 1970 says nothing.
    const auto since = [](int saved, int count, const char* unit) {
        return saved == 0 ? std::string("never") : std::to_string(count) + unit;
    };
    const ProgressData* progress = Progress();
    IslandChecks::LogStep(
        kOwner, "daily bonus: last given " + since(progress->dayBonus_LastSavedDay, days, " days ago") +
                    ", last shown " + since(progress->dayBonus_AutoShowed_LastSavedTime, shown, " days ago"));
    // The popup opens at most once per counted day, since shown must be at least 1. With days 1
    // and shown 1 it opens after the caller's delay; with days 3 and shown 1 it opens after 0.35
    // seconds, and only if dayBonus_IsCanShow is set. With days 0 it stays closed.
    if (days == 1 && shown >= 1)
        StartRoutine(Delayed_ShowDailyBonus(delayAfterOneDay));
    else if (days >= 2 && shown >= 1 && Progress()->dayBonus_IsCanShow)
        StartRoutine(Delayed_ShowDailyBonus(0.35f));
}

Engine::Routine StartLoading::Delayed_ShowDailyBonus(float delay) {
    co_await Engine::WaitForSeconds(delay);
    if (UIGameController* hud = UIGameController::Instance())
        if (auto* popup = hud->GetWindow<UIDailyBonusNewPopup>()) popup->OpenWindow();
    // Written after the wait, so a routine that ends early leaves the old time in place. The
    // progress is fetched again here instead of being held across the wait.
    Progress()->dayBonus_AutoShowed_LastSavedTime = DateTimeUtils::GetCurrentTime();
}

void StartLoading::CheckSend_ADS_Failed() {
    ProgressData* progress = Progress();
    // A flag still set at this point means a video was cut off before its end was recorded. One
    // record with End 0 and Reward 0 is sent, and clearing the flag keeps the same video from
    // being reported twice.
    if (!progress->ADS_isShowing) return;
    Norvanes::Analytics::BackOfficeAnalytics::AdContainer ad;
    ad.End = 0;
    ad.Reward = 0;
    ad.SourceTypeId = ToString(static_cast<Norvanes::ADS::ClickSender>(progress->ADS_ClickSender));
    Core::Instance()->AnalyticsController()->BackOffice()->Ad()->Send(ad);
    progress->ADS_isShowing = false;
    // The notifications would otherwise wait for that video's end forever.
    Engine::PlayerPrefs::SetInt(Constants::ADS_SHOWING_VIDEO, 0);
}

void StartLoading::ShowPendingRewards() {
    UIGameController* hud = UIGameController::Instance();
    if (!hud) return;
    ProgressData* progress = Progress();
    AssetBundlesLoader* bundles = Core::Instance()->AssetBundlesLoader();
    // The amount is set before the window opens, so the popup already has it then; the source
    // tells the popup which reward this is.
    const auto coinsReward = [hud](int coins, const char* source) {
        if (auto* popup = hud->GetWindow<UICoinsRewardPopup>()) {
            popup->Coins = coins;
            popup->OpenWindow(std::string(source));
        }
    };
    // Without bundle "settings" the balance assets read as missing.
    const bool settingsLoaded = bundles->IsAssetBundleLoaded("settings");
    // Each flag is tested on its own, so one start can ask for several rewards. Opening a popup
    // clears no flag in this method, and a flag still set at the next start offers its reward
    // again.
    if (progress->isFBRewardWaiting)
        if (auto* reward = Core::Instance()->Service<ISocialLoginReward>()) reward->Offer(reward->Coins());
    if (progress->isUpdateRewardWaiting) {
        // An unloaded bundle and a missing asset both end as null here, and the reward falls back
        // to 300 coins.
        const auto balance =
            settingsLoaded ? bundles->Get_UpdateGameBalance(kBalanceFolder, "UpdateGame_Balance") : nullptr;
        coinsReward(balance ? balance->Get_Reward() : kUpdateRewardFallback, "update");
    }
    if (progress->isPigRewardWaiting) coinsReward(kPigReward, "find_the_pig");
    if (progress->isBanditRewardWaiting) {
        const int siege = progress->AssaultOnTheVillage_CurrentProgress;
        if (!UIEventSiegePopup::IsChestDue(siege)) {
            // A damaged save: no chest is due at that progress, so there is nothing to reopen.
            Engine::Debug::LogError("[x] StartLoading >> a siege chest waits at progress " +
                                    std::to_string(siege) +
                                    " with no chest due there: the waiting flag is cleared");
            progress->isBanditRewardWaiting = false;
            // Stored at once, so that the next start does not meet the same waiting flag again.
            Core::Instance()->StorageController()->SaveAll();
        } else if (auto* popup = hud->GetWindow<UIBanditRewardPopup>()) {
            // The siege progress goes in before the window opens, because the popup shows the
            // chest that belongs to it.
            popup->SetData(siege);
            popup->OpenWindow();
        }
    }
}
