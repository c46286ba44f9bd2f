#include "shell/IslandChecks.h"

#include <exception>

#include "analytics/AnalyticsController.h"
#include "analytics/QuestAnalytics.h"
#include "analytics/QuestTypeHelper.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/UIBoosterUnlockedPopup.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SeaSoundManager.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuyBooster_Balance_SO.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "events/EventsHudButtons.h"
#include "island/CameraController.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalHudElements.h"
#include "online/OnlineHudElements.h"
#include "shell/SceneLoader.h"
#include "store/StoreHudButtons.h"
#include "tutorial/FUESystem.h"
#include "ui/UIGameController.h"

using namespace Norvanes::Analytics;

namespace {

constexpr int kDay = 86400;
constexpr int kRetention7 = 7 * kDay;
constexpr int kRetention30 = 30 * kDay;

ProgressData* Progress() {
    return Core::Instance()->StorageController()->Progress();
}

int Level() {
    return Core::Instance()->GameController()->GetBubblesLevel();
}

void SetSeaVolume(float volume) {
    if (SeaSoundManager::HasInstance() && SeaSoundManager::Instance()->audioSource)
        SeaSoundManager::Instance()->audioSource->SetVolume(volume);
}

void UnfreezeIslandCamera() {
    if (CameraController* camera = CameraController::Instance()) camera->SetIsFreezed(false);
}

}  // namespace

bool IslandChecks::IsIslandActive() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->name() == kIslandScene;
}

void IslandChecks::LogStep(const char* owner, const std::string& step) {
    Engine::Debug::Log(std::string("[x] ") + owner + " >> " + step);
}

void IslandChecks::CheckAudio(bool stopLevelMusic) {
    AudioManager* audio = AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
    if (audio && audio->uiAudioSource) {
        audio->uiAudioSource->SetVolume(1);
        if (IsIslandActive()) SetSeaVolume(1);
    }
    if (!audio || !audio->gameMusic) return;
    if (!Progress()->IsIntroVideoShowed && Level() < 2) return;
    if (!IsIslandActive()) return;
    audio->ChangeGameMusic(1);
    if (!stopLevelMusic) return;
    if (SessionAssistant* level = SessionAssistant::Instance(); level && level->music) level->music->Stop();
}

void IslandChecks::AddLevelCompletedReminders() {
    if (Progress()->WinningStreak <= 0 || !IsIslandActive()) return;
    try {
        GameController* game = Core::Instance()->GameController();
        UIGameController::OnAnimationsCompleted().Subscribe(
            [game] { game->CheckForLevelCompletedReminders(); });
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

void IslandChecks::CheckFUE() {
    const int level = Level();
    if (level == 2) FUE::FUESystem::StartTutorial("tutorial_2", UnfreezeIslandCamera);
    if (level == 31) FUE::FUESystem::StartTutorial("tutorial_7", UnfreezeIslandCamera);
}

void IslandChecks::Check_ResetShowsAdsCount() {
    ProgressData* progress = Progress();
    const int now = DateTimeUtils::GetCurrentTime();
    if (static_cast<long long>(progress->ADS_SavedTime) + kDay < now) {
        progress->ADS_ShowsCount = 0;
        progress->ADS_SavedTime = now;
    }
}

void IslandChecks::CheckRetention() {
    ProgressData* progress = Progress();
    const long long age = static_cast<long long>(DateTimeUtils::GetCurrentTime()) - progress->CreateTime;
    AnalyticsController* analytics = Core::Instance()->AnalyticsController();
    // Each event once, from its day on for one day.
    const auto due = [age](int from, bool sent) { return !sent && age >= from && age < from + kDay; };
    const auto send = [&](bool& sent, void (AppsFlyerWrapper::*attribution)(),
                          void (FacebookAnalyticsWrapper::*social)()) {
        (analytics->AppsFlyer()->*attribution)();
        (analytics->FacebookAnalytics()->*social)();
        sent = true;
        Core::Instance()->StorageController()->SaveAll();
    };
    if (due(kRetention7, progress->Analytics_Is_DayRetention_7))
        send(progress->Analytics_Is_DayRetention_7, &AppsFlyerWrapper::Day_7_Retention,
             &FacebookAnalyticsWrapper::Day_7_Retention);
    else if (due(kRetention30, progress->Analytics_Is_DayRetention_30))
        send(progress->Analytics_Is_DayRetention_30, &AppsFlyerWrapper::Day_30_Retention,
             &FacebookAnalyticsWrapper::Day_30_Retention);
}

void IslandChecks::EventQuestAnalytics_Available(const std::string& questId) {
    const std::string type = QuestTypeHelper::GetType(questId);
    if (type != "quest") return;
    Norvanes::Analytics::SendQuestEvent({type, questId, "Available", 2, 1});
}

void IslandChecks::CheckAdSailingAndMarkets() {
    if (auto* adButton = Engine::FindObjectOfType<UIAdvertismentButton>()) {
        adButton->Init();
        adButton->CheckShow();
    }
    if (auto* sailing = Engine::FindObjectOfType<UISailingRewardNotification>()) sailing->Init();
    if (Progress()->IsMarketUnlock)
        for (UIMarketCoinButton* market : Engine::FindObjectsOfType<UIMarketCoinButton>()) {
            market->Init();
            market->CheckShow();
        }
}

void IslandChecks::CheckDrakkar() {
    UIGameController* hud = UIGameController::Instance();
    ShowDrakkar* drakkar = hud ? hud->ShowDrakkar() : nullptr;
    if (!drakkar) return;
    const DrakkarPacksController* packs = Core::Instance()->DrakkarPackController();
    if (packs && packs->Get_IsTimerOn() && !packs->IsAllPacksCompleted())
        drakkar->Hide();
    else
        drakkar->Show();
}

void IslandChecks::CheckHudButtons() {
    UIGameController* hud = UIGameController::Instance();
    if (!hud) return;
    if (hud->chest) hud->chest->UpdateValues();
    if (hud->Pig) hud->Pig->CheckEnabled();
    if (hud->FacebookButton) hud->FacebookButton->CheckActive();
    if (hud->AllLevelCompleteButton) {
        hud->AllLevelCompleteButton->Init();
        hud->AllLevelCompleteButton->CheckEnabled();
    }
    if (hud->OfferSaleButton) hud->OfferSaleButton->CheckActive();
}

void IslandChecks::CheckBoosterUnlocked() {
    const auto balance = Core::Instance()->BuyBoosterBalance();
    BoosterType booster = BoosterType::NorvanesPower;
    if (!balance || !balance->IsNewBoosterUnlocked(Level(), booster)) return;
    if (!Core::Instance()->SceneLoader()->IsBackFromMatch3()) return;
    if (Core::Instance()->GameController()->GetWinningStreakValue() <= 0) return;
    UIGameController* hud = UIGameController::Instance();
    if (auto* popup = hud ? hud->GetWindow<UIBoosterUnlockedPopup>() : nullptr) {
        popup->type = booster;
        popup->OpenWindow();
    }
}
