/*
 * Runs a bubble level's session from its start through pauses and running out of moves to a retry
 * or an exit. Init stores the parameters, subscribes to the field and its gun, and starts Wait,
 * which leads to StartSession. The session stops play by named holds on the field, each released
 * under the same name, and by switching the gun object off. When the gun reports no steps left,
 * OutOfMovesRoutine waits for the turn to settle, pauses and opens a window; AddMovesDirectly, or
 * ApplyGoods together with ResumeAfterExtraMoves, brings the session back.
 */
#include "bubble/level/SessionAssistant.h"

#include <algorithm>
#include <cctype>

#include "bubble/field/DragAndDropTest.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/BoosterBase.h"
#include "bubble/level/BoostersController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelReports.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/TotemLogic.h"
#include "bubble/level/UILevelProgressPanel.h"
#include "bubble/level/UIOutOfMovesWindow.h"
#include "bubble/level/UITaskPanelWindow.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/interfaces/IGameAnalytics.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/player_data/StorageController.h"
#include "economy/Goods.h"
#include "economy/UICurencysHeader.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "island/Locations.h"
#include "tutorial/CoreFUELevelsList.h"

namespace {

using Bubble::Target::TargetType;

// Seconds between asking the loading window to close and starting the session; a direct start
// waits one frame instead.
constexpr double kStartDelay = 1.0;
// From "LevelLose" to the out-of-moves window.
constexpr double kOutOfMovesWindowDelay = 1.0;
constexpr float kLoseSoundVolume = 2;
constexpr Engine::Vector3 kNarrowSeaweeds{0, -1.72f, 0};
constexpr Engine::Vector3 kKiteBottomLine{-2.89f, 7, 0};

HUDController* Hud() {
    return HUDController::HasInstance() ? HUDController::Instance() : nullptr;
}

GameController* Game() {
    return Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
}

std::optional<std::string> CurrentChapterId() {
    const Locations* island = Locations::Instance();
    if (!island || !island->LC) return std::nullopt;
    const Assets::Scripts::Quests::Chapter* chapter = island->LC->QuestSystem().GetCurrentChapter();
    if (!chapter) return std::nullopt;
    return chapter->Id;
}

}  // namespace

// The id is compared in lower case, so "Farm" and "farm" give the same picture. A missing, empty
// or unknown chapter gets background_start.
std::string SessionAssistant::BackgroundName(const std::optional<std::string>& chapterId) {
    std::string id = chapterId.value_or("");
    // Taking the character as unsigned char matters: std::tolower is undefined for negative
    // values, which a plain char can hold outside ASCII.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
    if (id == "port") return "background_port";
    if (id == "farm") return "background_farm";
    if (id == "market") return "background_market";
    return "background_start";
}

void SessionAssistant::Start() {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    // Cast before dividing, as whole numbers would lose the ratio: 1080 / 1920 is 0 in int and
    // 0.5625 in float.
    const float coeff = static_cast<float>(width) / static_cast<float>(height);
    Engine::Debug::Log(
        Engine::Text::Format("[x] SessionAssistant >> ({0}x{1} => coeff = {2}", width, height, coeff));
    if (IsNarrow(coeff)) {
        if (mainCamera) mainCamera->SetOrthographicSize(kNarrowCameraSize);
        if (UICamera) UICamera->SetOrthographicSize(kNarrowCameraSize);
        if (frontSeaweeds) frontSeaweeds->transform().SetPosition(kNarrowSeaweeds);
    }
    if (Core::HasInstance() && icon) icon->SetSprite(BackgroundName(CurrentChapterId()));
}

void SessionAssistant::Init(int trick, int lvlNum, int gunDif, bool isDirectStart, bool isAdvancedLevel,
                            AdvancedType kind) {
    idOfTrick = trick;
    if (Core::HasInstance() && AudioManager::HasInstance() && music)
        music->SetVolume(AudioManager::Instance()->IsMusicOn() ? 1.0f : 0.0f);
    gunDifficulty = gunDif;
    type = kind;
    levelNumber = lvlNum;
    isAdvancedLevels = isAdvancedLevel;
    IsDirectStart = isDirectStart;
    FC = FieldController::Instance();
    // Both subscribing methods return at once for a field or gun they already know, so a second
    // Init does not double the handlers.
    if (FC) ListenTo(*FC);
    if (FC && FC->gun) SubscribeGun(*FC->gun);
    // An Init during an earlier wait replaces that wait, so only one pending start remains, and it
    // uses the newest parameters.
    if (_wait.IsRunning()) StopRoutine(_wait);
    _wait = StartRoutine(Wait());
}

Engine::Routine SessionAssistant::Wait() {
    if (IsDirectStart) {
        co_await Engine::NextFrame();
    } else {
        if (Core::HasInstance())
            if (ISceneLoader* loader = Core::Instance()->Service<ISceneLoader>())
                loader->CloseLoadingWindow(true);
        co_await Engine::WaitForSeconds(kStartDelay);
    }
    StartSession();
    // StartSession can end without a level. The HUD panels are then left alone, as there is
    // nothing for them to show.
    if (!FC || FC->loadResult == LevelLoadResult::LoadFailed) co_return;
    if (HUDController* hud = Hud()) {
        if (hud->progressPanel) hud->progressPanel->Init();
        hud->ShowTopPanel(true);
        if (hud->header) hud->header->Init();
        hud->ShowHeader(false);
    }
}

void SessionAssistant::StartSession() {
    if (!FC) {
        Engine::Debug::LogError("[x] SessionAssistant >> StartSession(): the level scene has no field");
        return;
    }
    // loadResult is read straight after this call, so the field must have finished loading, or
    // failed, by the time Init returns.
    FC->Init(
        idOfTrick, levelNumber, [this] { OpenTaskPanel(); }, isAdvancedLevels, type, gunDifficulty);
    if (FC->loadResult == LevelLoadResult::LoadFailed) {
        AbortStart();
        return;
    }
    Engine::Debug::Log("[x] SessionAssistant >> level " + std::to_string(levelNumber) + " started: " +
                       (FC->Target
                            ? std::string(ToString(FC->Target->TargetType())) + ", " + FC->Target->Counter()
                            : std::string("no goal")) +
                       ", " + std::to_string(FC->LevelSettings.stepsCount) + " moves");
    // Comes after the load because the goal quantity is counted on the built field.
    ActionsOnStart_Analytics();
    if (HUDController* hud = Hud(); hud && hud->bottomLine) {
        const bool kite = FC->Target && FC->Target->TargetType() == TargetType::Kite;
        // Set for each kind of goal, so a line left visible by a kite level is hidden again.
        hud->bottomLine->SetActive(kite);
        if (kite) hud->bottomLine->transform().SetPosition(kKiteBottomLine);
    }
    BindDisplay();
}

void SessionAssistant::AbortStart() {
    Engine::Debug::LogError("[x] SessionAssistant >> StartSession(): level " + std::to_string(levelNumber) +
                            " could not be built; back to the island");
    // Without a Core or a scene loader nothing is loaded, and the log entry is all that happens.
    if (Core::HasInstance())
        if (ISceneLoader* loader = Core::Instance()->Service<ISceneLoader>()) loader->Load_Locations();
}

void SessionAssistant::ActionsOnStart_Analytics() {
    GameController* game = Game();
    if (!game) return;
    game->Start_GameSessionTimer();
    game->Analytics_NorvanesBolt_CountOnStart = game->GetBoosterCount(BoosterType::NorvanesBolt);
    game->Analytics_DragonsBreath_CountOnStart = game->GetBoosterCount(BoosterType::DragonsBreath);
    game->Analytics_WindFlow_CountOnStart = game->GetBoosterCount(BoosterType::WindFlow);
    // LevelRun::GoalQuantityAtEnd measures progress against this number, so every attempt has to
    // store it anew; RetrySession does so through this method. It is stored before LevelStarted is
    // sent, because that report is given `game`.
    game->Analytics_Goal_1_quantity = FC ? FC->GetQuantityForGoal_Start() : 0;
    if (auto* analytics = LevelReports::Analytics())
        analytics->LevelStarted(*game, LevelReports::InPlay(), levelNumber);
}

// A level counts as a tutorial when the list has a key for its id. Without a Core or analytics the
// id stays 0, and the list is asked about level 0.
bool SessionAssistant::IsTutorial() const {
    const auto list =
        Engine::Resources::Load<FUE::Core::CoreFUELevelsList>(FUE::Core::CoreFUELevelsList::kResourcePath);
    if (!list) return false;
    int levelId = 0;
    if (Core::HasInstance())
        if (IGameAnalytics* analytics = Core::Instance()->Service<IGameAnalytics>())
            levelId = analytics->LevelIdByLevelType();
    return !list->GetFUEKey(levelId).empty();
}

void SessionAssistant::RetrySession() {
    if (HUDController* hud = Hud()) hud->PlayHero("Idle", true);
    if (!FC) {
        Engine::Debug::LogError("[x] SessionAssistant >> RetrySession(): the level scene has no field");
        return;
    }
    // Stopped first, or a routine still in its one-second delay could open the out-of-moves window
    // over the new attempt.
    if (_outOfMoves.IsRunning()) StopRoutine(_outOfMoves);
    if (FC->gun && FC->gun->shotBubble) FC->gun->shotBubble->SetActive(true);
    // The end of the old attempt is handled before Restart, while the field and the saved start
    // counts still belong to it; the callback below overwrites those counts.
    if (GameController* game = Game()) game->ActionOnEnd_Analytics(false);
    FC->Restart(
        [this] {
            isOutOfMoves = false;
            // Only switches the gun back on. Unlike ContinueSession, it releases no holds.
            Continue();
            ActionsOnStart_Analytics();
            BindDisplay();
            if (HUDController* hud = Hud()) {
                if (hud->progressPanel) hud->progressPanel->Init();
                if (hud->header) hud->header->Init();
            }
        },
        true);
}

void SessionAssistant::BindDisplay() {
    GunController* gun = FC ? FC->gun.Get() : nullptr;
    if (gun && gun->dragAndDrop) gun->dragAndDrop->Init(*gun);
}

void SessionAssistant::OpenTaskPanel() {
    HUDController* hud = Hud();
    // When the panel opens, the "task panel" hold is left in place here. Only the path without a
    // panel releases it, or the field would stay held with nothing to close.
    if (UITaskPanelWindow* panel = hud ? hud->GetWindow<UITaskPanelWindow>() : nullptr) {
        panel->OpenWindow();
        return;
    }
    // Logged by the HUD when it lacks the template: the level plays without its goal shown.
    if (FC) FC->Release("task panel");
}

void SessionAssistant::ListenTo(FieldController& field) {
    if (listenedField_.Get() == &field) return;
    // Remembered so that the same field is not subscribed to twice, which would play each
    // requested sound twice.
    listenedField_ = &field;
    // The handlers live in the field's events and may outlast this session, hence the reference
    // they test instead of a bare `this`.
    const Engine::Ref<SessionAssistant> self(this);
    field.Events.SoundRequested.Subscribe([self](const std::string& name, float volumeScale) {
        if (self) self->PlaySound(name, volumeScale);
    });
    field.Events.LoopSoundRequested.Subscribe([self](const std::string& name) {
        if (!self) return;
        // An empty name is the field's request to stop the loop.
        if (name.empty())
            self->StopLoopSound();
        else
            self->PlayLoopSound(name);
    });
    field.Events.Wow.Subscribe([self] {
        if (self) self->DoWowEffect();
    });
    field.Events.TurnEnded.Subscribe([self] {
        if (!self) return;
        // Both sound counts are per turn and start again from zero after each one.
        self->soundsCount = 0;
        self->turtleAddSoundsCount = 0;
    });
    if (HUDController* hud = Hud()) hud->ListenTo(field);
}

void SessionAssistant::SubscribeGun(GunController& gun) {
    if (subscribedGun_.Get() == &gun) return;
    subscribedGun_ = &gun;
    gun.OnOutOfSteps.Subscribe([self = Engine::Ref<SessionAssistant>(this)] {
        if (self) self->OutOfMoves();
    });
}

// With isFromFUE true the field is held but the gun stays visible, which suits a tutorial that
// points at it.
void SessionAssistant::PauseSession(bool isFromFUE) {
    if (!FC) return;
    FC->Hold("pause");
    if (!isFromFUE && FC->gun) FC->gun->gameObject().SetActive(false);
}

void SessionAssistant::ContinueSession() {
    // Cleared even without a field, so the flag never survives a call to continue.
    isOutOfMoves = false;
    if (!FC) return;
    ReleaseField();
    Continue();
}

// Needs FC to be set; both callers check it first. Both holds are released together, whichever of
// them was the reason for the stop.
void SessionAssistant::ReleaseField() {
    FC->Release("out of moves");
    FC->Release("pause");
}

// Touches the gun object only, so it can be used where the holds must stay, as in ApplyGoods.
void SessionAssistant::Continue() {
    if (FC && FC->gun) FC->gun->gameObject().SetActive(true);
}

void SessionAssistant::EndSession() {
    if (FC && FC->gun) FC->gun->gameObject().SetActive(false);
}

void SessionAssistant::OutOfMoves() {
    if (!FC) return;
    // The routine's loop runs only while this is false, so it is cleared before the start. A
    // routine still running is replaced, which keeps two of them from opening the window.
    isOutOfMoves = false;
    if (_outOfMoves.IsRunning()) StopRoutine(_outOfMoves);
    _outOfMoves = StartRoutine(OutOfMovesRoutine());
}

Engine::Routine SessionAssistant::OutOfMovesRoutine() {
    // The report comes from inside the end of a turn: the flow starts a frame later at the earliest, once the
    // turn has settled. It takes over from whatever holds the field.
    co_await Engine::EndOfFrame();
    // Checked again after every wait, because the last shot may still complete the goal while its
    // turn settles; the routine then ends without a window.
    while (FC && !isOutOfMoves && !(FC->gun && FC->gun->isCompleteTarget)) {
        if (!FC->Turn().Settled()) {
            co_await Engine::EndOfFrame();
            continue;
        }
        const bool kite = FC->Target && FC->Target->TargetType() == TargetType::Kite;
        // A settled turn is not enough for a kite goal: the kite may still be moving, and the
        // outcome is judged only after it stops.
        if (kite && !FC->isKiteMovementComplete) {
            co_await Engine::EndOfFrame();
            co_await Engine::EndOfFrame();
            continue;
        }
        // The loop tests this flag, so this pass is the last unless something clears it during the
        // waits below.
        isOutOfMoves = true;
        // False hides the gun as well as holding the field.
        PauseSession(false);
        HUDController* hud = Hud();
        if (hud) {
            hud->ShowTopPanel(false);
            hud->PlayHero("Sadness", false);
        }
        PlaySound("LevelLose", kLoseSoundVolume);
        if (hud && FC->Target && FC->Target->TargetType() == TargetType::Bandit)
            hud->PlayBandit("Laugh", true);
        Engine::Debug::Log("[x] SessionAssistant >> level " + std::to_string(levelNumber) + " out of moves");
        co_await Engine::WaitForSeconds(kOutOfMovesWindowDelay);
        // Looked up again, since the HUD may have gone during the one-second wait.
        if (hud = Hud(); hud)
            if (UIOutOfMovesWindow* window = hud->GetWindow<UIOutOfMovesWindow>()) window->OpenWindow();
        co_await Engine::EndOfFrame();
    }
}

void SessionAssistant::RefillHand() {
    GunController* gun = FC ? FC->gun.Get() : nullptr;
    if (!gun) return;
    // The hand holds two elements: an empty one gets 2, one with a single element gets 1, and a
    // fuller one gets none. The number is fixed before the loop, so elements added by
    // GetItemToVisible do not change it.
    const std::size_t missing = gun->VisibleElements.empty() ? 2 : gun->VisibleElements.size() == 1 ? 1 : 0;
    for (std::size_t i = 0; i < missing; ++i) gun->GetItemToVisible();
}

void SessionAssistant::AddMovesDirectly() {
    GunController* gun = FC ? FC->gun.Get() : nullptr;
    if (!gun) return;
    gun->SetStepsCount(gun->StepsCount() + kFreeMoves);
    // If the total is still not positive after the addition, the session stays stopped.
    if (gun->StepsCount() <= 0) return;
    ContinueSession();
    RefillHand();
    gun->UpdateCurrentUISprite(true);
    if (gun->shotBubble) gun->shotBubble->SetActive(true);
}

void SessionAssistant::ResumeAfterExtraMoves() {
    isOutOfMoves = false;
    if (!FC) return;
    // A turn still running makes the field ready at its end.
    ReleaseField();
    // With no turn running there is no turn end to wait for, so the field is marked ready below.
    if (FC->isTurnRunning) return;
    FC->isFieldUpdated = true;
}

void SessionAssistant::ApplyGoods(const Goods* goods) {
    GunController* gun = FC ? FC->gun.Get() : nullptr;
    if (!gun) return;
    // Marks the field as not ready, whatever the goods are; ResumeAfterExtraMoves can set it
    // again.
    FC->isFieldUpdated = false;
    // A null pointer and goods of another kind both give null here, so neither adds moves.
    const auto* bundle = dynamic_cast<const ExtraBundle*>(goods);
    if (!bundle) return;
    gun->SetStepsCount(gun->StepsCount() + bundle->MovesCount);
    if (gun->StepsCount() <= 0) return;
    // Only the gun comes back at this point; the holds stay until ResumeAfterExtraMoves releases
    // them.
    Continue();
    RefillHand();
    // A booster that cannot be made (its template is missing) leaves the deal its moves.
    std::shared_ptr<BoosterBase> booster =
        bundle->NorvanesPower > 0 && FC->BC ? FC->BC->InitBooster(BoosterType::NorvanesPower) : nullptr;
    // Also empty when the bundle carries no NorvanesPower or the field has no booster factory. The
    // gun's display is then refreshed here, as in AddMovesDirectly.
    if (!booster) {
        gun->UpdateCurrentUISprite(true);
        if (gun->shotBubble) gun->shotBubble->SetActive(true);
        return;
    }
    // Set before the booster goes to the gun, so the totem already has the mark when the gun takes
    // it. The move leaves `booster` empty.
    if (TotemLogic* totem = TotemLogic::Current()) totem->isFormAdditionalSteps = true;
    gun->AddBoosterAfterPurchase(std::move(booster));
}

void SessionAssistant::FastCompleteLevel() {
    if (IsDirectStart) return;
    GameController* game = Game();
    if (!game) return;
    game->CompleteBubblesLevel(nullptr);
    // Core can be used without another check: Game() returns a game only when a Core exists.
    // Advanced levels do not add to the chest's count.
    if (!Core::Instance()->isAdvancedLevels)
        if (StorageController* storage = Core::Instance()->StorageController())
            ++storage->Progress()->currentLevelInChest;
    EndSession();
    if (FC) FC->ClearAll();
    game->QuitBubblesLevel(false);
    // Saved last, so the stored data includes the completion and the chest count changed above.
    if (StorageController* storage = Core::Instance()->StorageController()) storage->SaveAll();
}

void SessionAssistant::QuitLostLevel() {
    GameController* game = Game();
    if (!game) return;
    // The streak is reset before leaving the level, and a missing storage skips only this step,
    // not the exit.
    if (StorageController* storage = Core::Instance()->StorageController())
        storage->Progress()->WinningStreak = 0;
    game->QuitBubblesLevel(false);
}
