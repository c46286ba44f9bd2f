/*
 * Holds the checks made when the player arrives on the island: audio, reminders, tutorials and
 * tutorial arrows. Order() gives the sequence of named steps for each kind of arrival, and
 * AddChecks() registers the code for three of those names. Progress and level are read through
 * Core, which must exist by then.
 */
#include "shell/IslandChecks.h"

#include <exception>

#include "bubble/level/SessionAssistant.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SeaSoundManager.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "island/CameraController.h"
#include "tutorial/FUESystem.h"
#include "ui/UIGameController.h"

namespace {

ProgressData* Progress() {
    return Core::Instance()->StorageController()->Progress();
}

int Level() {
    return Core::Instance()->GameController()->GetBubblesLevel();
}

// Does nothing while there is no sea sound manager or it has no audio source.
void SetSeaVolume(float volume) {
    if (SeaSoundManager::HasInstance() && SeaSoundManager::Instance()->audioSource)
        SeaSoundManager::Instance()->audioSource->SetVolume(volume);
}

void UnfreezeIslandCamera() {
    if (CameraController* camera = CameraController::Instance()) camera->SetIsFreezed(false);
}

// A tutorial arrow whose tutorial is over stops; another shows at once on the first arrival and `delay`
// seconds later behind the curtain.
template <auto Arrow, class Show>
IslandArrival::Check ArrowCheck(double delay, Show show) {
    // The HUD is looked up when the check runs, not when it is registered, and without a HUD the
    // check does nothing.
    return [delay, show](IslandArrival& arrived) {
        UIGameController* hud = UIGameController::Instance();
        if (!hud) return;
        auto& arrow = hud->FueArrowController().*Arrow;
        if (arrow.IsFueEnded()) {
            arrow.Stop_CheckShow();
            return;
        }
        // Looks the HUD up again, because it may be gone or replaced once the delay has passed.
        // For that reason only show is captured, not the arrow.
        const auto showNow = [show] {
            if (UIGameController* later = UIGameController::Instance())
                show(later->FueArrowController().*Arrow);
        };
        if (arrived.IsFirstStart())
            showNow();
        else
            arrived.After(delay, showNow);
    };
}

}  // namespace

// No active scene counts as not being on the island.
bool IslandChecks::IsIslandActive() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->name() == SceneNames::kIsland;
}

void IslandChecks::LogStep(const char* owner, const std::string& step) {
    Engine::Debug::Log(std::string("[x] ") + owner + " >> " + step);
}

// Restores the UI volume wherever the player is, but the sea volume and the music only on the
// island. The level music is stopped only after the game music has been changed, and only if the
// caller asks for it.
void IslandChecks::CheckAudio(bool stopLevelMusic) {
    AudioManager* audio = AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
    if (audio && audio->uiAudioSource) {
        audio->uiAudioSource->SetVolume(1);
        if (IsIslandActive()) SetSeaVolume(1);
    }
    if (!audio || !audio->gameMusic) return;
    // The music waits for the intro video or for level 2: at level 1 with the video not yet shown
    // it is left alone, while at level 2 the flag no longer matters.
    if (!Progress()->IsIntroVideoShowed && Level() < 2) return;
    if (!IsIslandActive()) return;
    audio->ChangeGameMusic(1);
    if (!stopLevelMusic) return;
    if (SessionAssistant* level = SessionAssistant::Instance(); level && level->music) level->music->Stop();
}

// Needs a winning streak above 0 and the island scene. The reminder check does not run here but
// when OnAnimationsCompleted is raised, so the captured game controller must still exist then. A
// standard exception is logged and goes no further, so the caller carries on.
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

// The levels must match exactly: level 2 or 31 starts its tutorial, and any other level starts
// none. The camera callback tolerates a missing camera.
void IslandChecks::CheckFUE() {
    const int level = Level();
    if (level == 2) FUE::FUESystem::StartTutorial("tutorial_2", UnfreezeIslandCamera);
    if (level == 31) FUE::FUESystem::StartTutorial("tutorial_7", UnfreezeIslandCamera);
}

// The lists are static, so the returned span stays valid after the call. They differ in length and
// order, and a step's place in its list is its place in the sequence.
std::span<const IslandArrival::Step> IslandChecks::Order(IslandArrivalKind kind) {
    // The start screen's first checks, all in the frame of its closing.
    static constexpr IslandArrival::Step kFirstStart[] = {
        {"server check"},
        {"CheckFUE"},
        {"CheckShow_DailyBonus"},
        {"CheckShow_FueArrow_JournalAndPlay"},
        {"Check_ResetShowsAdsCount"},
        {"rewarded-video thanks"},
        {"ad button"},
        {"sailing notification"},
        {"market coin buttons"},
        {"daily-bonus button"},
        {"drakkar"},
        {"HUD icon cycles"},
        {"retention"},
        {"interrupted video"},
        {"CheckShow_FueArrow_Siege"},
        {"chest"},
        {"siege"},
        {"find the pig"},
        {"social login button"},
        {"all-levels button"},
        {"offer sale button"},
        {"journal's all-levels button"},
        {"journal badges"},
        {"booster unlocked"},
        {"pending rewards"},
    };
    // The curtain's checks on closing over the island: the window's closing delay (the siege win, the
    // tooltip and the unlocked booster) and the thanks for a video wait; the two arrows wait by themselves.
    static constexpr IslandArrival::Step kBackOnIsland[] = {
        {"siege win popup", 1.05},
        {"tooltip", 1.05},
        {"booster unlocked", 1.05},
        {"CheckFUE"},
        {"rewarded-video thanks", 1.0},
        {"CheckShow_FueArrow_JournalAndPlay"},
        {"CheckShow_FueArrow_Siege"},
        {"Check_ResetShowsAdsCount"},
        {"level follow-up"},
        {"ad button"},
        {"sailing notification"},
        {"market coin buttons"},
        {"drakkar"},
        {"pending quest event"},
        {"retention"},
        {"chest"},
        {"siege"},
        {"find the pig"},
        {"social login button"},
        {"all-levels button"},
        {"offer sale button"},
        {"journal badges"},
    };
    // Any kind other than FirstStart gets the list for coming back.
    if (kind == IslandArrivalKind::FirstStart) return kFirstStart;
    return kBackOnIsland;
}

// The names repeat those in Order() letter for letter, and all three occur in both lists; a
// renamed step has to change in both places. The delays of 1.0 and 1.1 seconds count only on later
// arrivals, where the siege arrow follows the journal arrow by about 0.1 seconds if both are due.
void IslandChecks::AddChecks(IslandArrival& arrival) {
    arrival.Add("CheckFUE", [](IslandArrival&) { CheckFUE(); });
    arrival.Add("CheckShow_FueArrow_JournalAndPlay",
                ArrowCheck<&FueArrowController::JournalAndPlay>(
                    1.0, [](FueArrowController::FueArrow_JournalAndPlay& arrow) {
                        arrow.CheckShow(Norvanes::ArrowTarget::NONE);
                    }));
    arrival.Add("CheckShow_FueArrow_Siege",
                ArrowCheck<&FueArrowController::Siege>(
                    1.1, [](FueArrowController::FueArrow_Siege& arrow) { arrow.CheckShow(); }));
}
