/*
 * Keeps the rules of the player's economy and level flow on top of the saved progress: hearts and
 * their recovery, currencies, boosters, level results, player texts, push settings and level
 * analytics. The lasting state lives in the blocks of the storage controller, so a change usually
 * edits the progress, saves and raises an event, with flags that let callers postpone the save.
 * Update runs as a routine that advances heart recovery once a frame. The analytics counters live
 * in this object and cover the stretch between two level ends: ActionOnEnd_Analytics reports them
 * and then clears them.
 */
#include "core/GameController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/audio/AudioManager.h"
#include "core/interfaces/IIslandScene.h"
#include "core/interfaces/ILevelScene.h"
#include "core/interfaces/IOnlineServices.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/player_data/ABTestData.h"
#include "core/player_data/StorageController.h"
#include "core/player_data/UserData.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/BuyBooster_Balance_SO.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace {

int Now() {
    return DateTimeUtils::GetCurrentTime();
}

// False as well while there is no active scene.
bool InLevelScene() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->name() == SceneNames::kLevel;
}

// The balance settings as the facade keeps them for the run: a recovery time of 0 or less would never
// move the recovery timer on, so it is raised to the safe minimum.
GameSettings ValidatedGameSettings() {
    GameSettings settings = BuiltInSettings::GetGameSettings();
    if (settings.heartRecoveryTime <= 0) {
        Engine::Debug::LogError("[ERROR] GameSettings.heartRecoveryTime must be greater than 0, not " +
                                std::to_string(settings.heartRecoveryTime) + "; using " +
                                std::to_string(GameController::kMinHeartRecoveryTime) + " s");
        settings.heartRecoveryTime = GameController::kMinHeartRecoveryTime;
    }
    return settings;
}

// Analytics never stop the game flow that reports: a failure is logged and the flow goes on.
template <class Run>
void Safely(Run&& run) {
    // Handles exceptions derived from std::exception only; whatever else is thrown passes on to
    // the caller.
    try {
        run();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[ERROR] ") + e.what());
    }
}

// The scene services of Core, once made; none without a Core.
template <class T>
T* CoreService() {
    // The lookup is repeated at each use instead of being kept in a field, because scene services
    // can appear after this controller has been built.
    const Core* core = Core::Instance();
    return core ? core->Service<T>() : nullptr;
}

}  // namespace

GameController::GameController(const Services& services)
    : gameSettings_(ValidatedGameSettings()),
      _storageController(services.storage),
      analytics_(services.analytics),
      online_(services.online),
      routineHost_(services.routineHost) {
    // Online services are optional: a null pointer skips the social start here, and later uses of
    // online_ test it too.
    if (online_) online_->InitSocial();
}

// Update tests the result for null before it touches the hearts. The other methods use it
// directly, so they need progress to be in place when they are called.
ProgressData* GameController::Progress() const {
    return _storageController->Progress();
}

// Hearts

int GameController::GetHearts() const {
    return Progress()->Hearts;
}

void GameController::AddHearts(int count) {
    ProgressData* progress = Progress();
    // Cuts the gift down to the room left under the cap: if the cap were 10, adding 5 to 8 hearts
    // would add 2. A full stock leaves 0 and ends at the next line, without a save or an event, as
    // does a negative count.
    if (progress->Hearts + count > kHeartsCap) count = kHeartsCap - progress->Hearts;
    if (count <= 0) return;
    ValueChangedArgs<int> args;
    args.Old = progress->Hearts;
    progress->Hearts += count;
    _storageController->SaveAll();
    args.New = progress->Hearts;
    InvokeHeartsChanged(args);
}

void GameController::RemoveOneHeart() {
    ProgressData* progress = Progress();
    if (progress->Hearts <= 0) return;
    ValueChangedArgs<int> args;
    args.Old = progress->Hearts;
    --progress->Hearts;
    args.New = progress->Hearts;
    _storageController->SaveAll();
    InvokeHeartsChanged(args);
}

// Records the start of a try that counts as lost until CompleteBubblesLevel turns the streaks
// round. During endless hearts it returns true without taking anything, so the result does not
// tell whether a heart is gone; TakeLevelHeart compares the counts for that.
bool GameController::TrySubstractHeart() {
    ProgressData* progress = Progress();
    if (!progress->dayBonus_IsEndlessHearts) {
        if (progress->Hearts <= 0) return false;
        RemoveOneHeart();
    }
    progress->WinningStreak = 0;
    ++progress->LosingStreak;
    return true;
}

// Fills up to maxHearts, not to the higher limit that AddHearts enforces, and never lowers a stock
// that is already above it.
void GameController::RefillHearts() {
    const int hearts = Progress()->Hearts;
    if (hearts < gameSettings_.maxHearts) AddHearts(gameSettings_.maxHearts - hearts);
    _storageController->SaveAll();
}

// Saves and raises the event even when the count was 0 already. The recovery countdown is not
// touched here; the next UpdateHearts starts it if none is running.
void GameController::ResetHearts() {
    ProgressData* progress = Progress();
    ValueChangedArgs<int> args;
    args.Old = progress->Hearts;
    progress->Hearts = 0;
    _storageController->SaveAll();
    args.New = progress->Hearts;
    InvokeHeartsChanged(args);
}

bool GameController::IsHeartsLimitReached() const {
    return Progress()->Hearts >= gameSettings_.maxHearts;
}

// Means something only while WaitingForNextHeart is set, and drops below zero once the due time
// has passed.
int GameController::GetHeartRecoveryTimeLeft() const {
    return Progress()->NextHeartRecoveryTime - Now();
}

bool GameController::IsWaitingForNextHeart(int& scheduledFillingTime) const {
    const ProgressData* progress = Progress();
    if (!progress->WaitingForNextHeart) {
        scheduledFillingTime = 0;
        return false;
    }
    // The next heart has its own due time, so only the hearts after it add full periods. With 2 of
    // 5 hearts, a period of 1800 and the next one due at T, the stock is full at T + 2 * 1800 = T
    // + 3600.
    scheduledFillingTime = progress->NextHeartRecoveryTime +
                           gameSettings_.heartRecoveryTime * (gameSettings_.maxHearts - progress->Hearts - 1);
    return true;
}

// Pulls a due time that lies too far ahead back to kMaxHeartWait from now. Without it, a clock
// that has been set back would leave the player waiting for the whole difference.
void GameController::ClampHeartTime() {
    ProgressData* progress = Progress();
    const int latest = Now() + kMaxHeartWait;
    if (latest < progress->NextHeartRecoveryTime) progress->NextHeartRecoveryTime = latest;
}

void GameController::UpdateHearts() {
    ProgressData* progress = Progress();
    if (!progress->WaitingForNextHeart) {
        // The first call below the maximum only starts the countdown; hearts come from later
        // calls.
        if (!IsHeartsLimitReached()) {
            progress->WaitingForNextHeart = true;
            progress->NextHeartRecoveryTime = Now() + gameSettings_.heartRecoveryTime;
        }
        return;
    }
    // One heart, with its own save and event, for every full period that has passed.
    while (true) {
        ClampHeartTime();
        // The due time moves on by whole periods, not from the present, so a part-used period is
        // not lost. With a period of 100, a due time of 1000 and now 1150, hearts are added for
        // 1000 and 1100, and the next is due at 1200. A heart due exactly now waits until the
        // clock has moved past it.
        if (progress->NextHeartRecoveryTime >= Now()) break;
        AddHearts(1);
        if (IsHeartsLimitReached()) break;
        progress->NextHeartRecoveryTime += gameSettings_.heartRecoveryTime;
    }
    // Also ends the countdown when the stock was filled from elsewhere, such as by RefillHearts.
    if (IsHeartsLimitReached()) progress->WaitingForNextHeart = false;
}

Engine::Routine GameController::Update() {
    while (true) {
        // Progress may not be there yet when the routine starts, so frames pass without work until
        // it is.
        if (_storageController->Progress()) UpdateHearts();
        co_await Engine::EndOfFrame();
    }
}

bool GameController::TakeLevelHeart() {
    const int hearts = GetHearts();
    TrySubstractHeart();
    // The comparison has to come before UpdateHearts, which may add a recovered heart and hide the
    // one just taken. That call also starts the countdown at once when the stock has fallen below
    // the maximum.
    const bool taken = GetHearts() < hearts;
    UpdateHearts();
    return taken;
}

void GameController::LevelHeartOnPause(bool inLevel, bool videoPlaying, bool& lifesSpended) {
    if (!inLevel || videoPlaying) return;
    // Set even when endless hearts meant that nothing was taken, so that LevelHeartOnQuit does not
    // charge the same level again. Charging on pause also covers an application that is ended in
    // the background without a quit call.
    lifesSpended = true;
    heartTakenOnPause_ = TakeLevelHeart();
}

void GameController::LevelHeartOnResume(bool inLevel, bool videoPlaying, bool& lifesSpended) {
    const int hearts = GetHearts();
    // A heart goes back only if the pause really took one and 0 to 4 are left. Pausing with 3
    // leaves 2, and resuming restores 3. When none was taken, as with endless hearts, only
    // lifesSpended is cleared.
    const bool heartBack = heartTakenOnPause_ && hearts >= 0 && hearts <= 4;
    if (inLevel && !videoPlaying && (heartBack || !heartTakenOnPause_)) {
        lifesSpended = false;
        if (heartBack) {
            AddHearts(1);
            UpdateHearts();
        }
    }
    // Cleared on every resume, whichever branch ran, so one pause can give back at most one heart.
    heartTakenOnPause_ = false;
}

void GameController::LevelHeartOnQuit(bool inLevel, bool lifesSpended) {
    if (inLevel && !lifesSpended) TakeLevelHeart();
}

// Endless hearts

int GameController::GetEndlessHeartsBonusTimeLeft() const {
    const ProgressData* progress = Progress();
    return progress->daysBonus_EndlessHearts_LastSavedTime +
           progress->daysBonus_EndlessHearts_TimeInsSecondsBonus - Now();
}

void GameController::UseInfinityLives(int seconds) {
    ProgressData* progress = Progress();
    if (progress->dayBonus_IsEndlessHearts) {
        // A running bonus grows while its start stays put. Started at 1000 with 3600 seconds and
        // extended by 1800, it ends at 6400, so GetEndlessHeartsBonusTimeLeft gives 4400 at time
        // 2000.
        progress->daysBonus_EndlessHearts_TimeInsSecondsBonus += seconds;
    } else {
        progress->dayBonus_IsEndlessHearts = true;
        progress->daysBonus_EndlessHearts_LastSavedTime = Now();
        progress->daysBonus_EndlessHearts_TimeInsSecondsBonus = seconds;
    }
    SendEvent_OnEndlessHeartsBonusActivated();
}

// Currencies

int GameController::GetCurrency(SoftCurrencyType type) const {
    return Progress()->GetCurrency(type);
}

void GameController::AddCurrency(int amount, SoftCurrencyType type, std::string_view source, bool ignoreSave,
                                 bool ignoreUpdateText) {
    ProgressData* progress = Progress();
    ValueChangedArgs<int> args;
    args.Old = progress->GetCurrency(type);
    progress->AddCurrency(amount, type);
    // Read back instead of computed, so the log, the ledger and the event carry the balance that
    // is really stored.
    args.New = progress->GetCurrency(type);
    // A change of 0 leaves no log line or ledger record, but the event and the save below still
    // follow their own flags.
    if (amount != 0) {
        const CurrencyChange change{type, amount, args.New, std::string(source)};
        Engine::Debug::Log(std::string("[x] GameController >> ") +
                           (type == SoftCurrencyType::Coins ? "coins " : "runes ") + (amount > 0 ? "+" : "") +
                           std::to_string(amount) + " (" + change.source + "), now " +
                           std::to_string(args.New));
        if (ledger_) Safely([&] { ledger_->Record(change); });
    }
    // Listeners run before the save, so whatever they change in the progress is stored along with
    // the new balance.
    if (!ignoreUpdateText) InvokeCurrencyChanged(type, args);
    if (!ignoreSave) _storageController->SaveAll();
}

bool GameController::TrySpendCoins(int amount, std::string_view source) {
    // A negative amount is refused, because negating it below would add coins. Spending the exact
    // balance is allowed: with 100 coins, 100 passes and 101 fails.
    if (amount < 0 || amount > GetCoins()) return false;
    AddCurrency(-amount, SoftCurrencyType::Coins, source, false);
    if (InLevelScene()) Analytics_CoinsSpent_InGame += amount;
    return true;
}

// Differs from TrySpendCoins in two ways: a negative amount throws instead of returning false, and
// the change is not saved, so the caller has to see to the save.
bool GameController::TrySubstractCurrency(int amount, SoftCurrencyType type, std::string_view source) {
    if (amount < 0) throw std::invalid_argument("stars to substract must be greater or equal than zero");
    if (GetCurrency(type) < amount) return false;
    AddCurrency(-amount, type, source, true);
    return true;
}

void GameController::ResetCurrency(SoftCurrencyType type, std::string_view source, bool ignoreSave) {
    // Goes through AddCurrency instead of writing zero, so the removed amount reaches the ledger
    // under the given source.
    AddCurrency(-GetCurrency(type), type, source, ignoreSave);
}

// Boosters

const BuyBooster_Balance_SO& GameController::BoosterBalance() const {
    if (boosterBalance_) return *boosterBalance_;
    Engine::Debug::LogError("[ERROR] The booster balance BuyBooster_Balance is not loaded");
    // Static because the method returns a reference, which has to stay valid after the call.
    static const BuyBooster_Balance_SO none;
    return none;
}

int GameController::GetBoosterCount(BoosterType type) const {
    return Progress()->GetBooster(type);
}

void GameController::AddBooster(BoosterType type, int amount) {
    Progress()->AddBooster(type, amount);
    _storageController->SaveAll();
}

void GameController::RemoveBooster(BoosterType type, int amount) {
    Progress()->RemoveBooster(type, amount);
}

bool GameController::TryBuy3Boosters(BoosterType type, bool, int count) {
    const int price = BoosterBalance().GetBoosterPrice(type);
    // The guard has to be alive across both steps, since TrySpendCoins and AddBooster each call
    // SaveAll. The price is that of the whole purchase and is not multiplied by count.
    StorageController::DeferredSave save(*_storageController);
    if (!TrySpendCoins(price, analytics_->BoosterName(type))) return false;
    AddBooster(type, count);
    Safely([&] { BoostersBought.Raise(type, count, price); });
    return true;
}

void GameController::SelectBooster(BoosterType type) {
    // Keeps each type in the list at most once.
    if (!IsBoosterSelected(type)) selectedBoosters.push_back(type);
}

void GameController::DeselectBooster(BoosterType type) {
    std::erase(selectedBoosters, type);
}

bool GameController::IsBoosterSelected(BoosterType type) const {
    return std::find(selectedBoosters.begin(), selectedBoosters.end(), type) != selectedBoosters.end();
}

bool GameController::IsBoosterLocked(BoosterType type) const {
    // The minimum level itself is open: with a minimum of 7, level 6 is locked and level 7 is not.
    return GetBubblesLevel() < BoosterBalance().GetBoosterMinMatch3Level(type);
}

// Level progression

void GameController::TryStartGame(std::function<void()> callback) {
    IIslandScene* island = CoreService<IIslandScene>();
    if (island) island->ShowHUD();
    const ProgressData* progress = Progress();
    if (progress->dayBonus_IsEndlessHearts || progress->Hearts > 0) {
        if (island) island->RepairSave();
        if (callback) callback();
        return;
    }
    // The offer gets a retry instead of the plain callback, so the hearts are checked again
    // afterwards and the offer returns if there are still none. The callback is captured by copy
    // because the offer may outlive this call. Without an island, nothing is offered and the
    // callback does not run.
    if (island) island->OfferMoreLives([this, callback] { TryStartGame(callback); });
}

void GameController::StartBubbleLevel() {
    if (IIslandScene* island = CoreService<IIslandScene>()) island->OnStartBubbleLevel();
    CoreService<ISceneLoader>()->Load_Bubbles();
}

// The steps follow what they need: the level's type and id go into the progress before the save,
// and the analytics run before the scene change because they ask the level scene for the steps
// left.
void GameController::QuitBubblesLevel(bool isCompleted) {
    if (ILevelScene* level = CoreService<ILevelScene>()) level->ResetDestroyedBubbles();
    ProgressData* progress = Progress();
    progress->Analytics_LastPlayedLevelType = static_cast<int>(LevelType);
    Safely([&] { progress->Analytics_LastPlayedLevelId = analytics_->LevelIdByLevelType(); });
    _storageController->SaveAll();
    _storageController->SaveGlobal();
    Safely([&] { ActionOnEnd_Analytics(isCompleted); });
    CoreService<ISceneLoader>()->Load_Locations();
}

// Passes ignoreSave for the level and the rewards and calls no save of its own; the SaveAll in
// QuitBubblesLevel stores them. Levels of another type than Default pay rewards and count for the
// streaks but do not raise BubblesLevel. A null list means no rewards.
void GameController::CompleteBubblesLevel(const std::vector<Reward>* rewards) {
    if (LevelType == AdvancedType::Default) AddBubblesLevel(true);
    if (rewards) {
        for (const Reward& reward : *rewards) {
            AddCurrency(reward.count, reward.type, "level_complete", true);
            Safely([&] { LevelRewardPaid.Raise(reward); });
        }
    }
    if (ILevelScene* level = CoreService<ILevelScene>()) level->SaveAllCompletedTutorials();
    ProgressData* progress = Progress();
    ++progress->WinningStreak;
    progress->LosingStreak = 0;
}

void GameController::AddBubblesLevel(bool ignoreSave) {
    ProgressData* progress = Progress();
    ValueChangedArgs<int> args;
    args.Old = progress->BubblesLevel;
    ++progress->BubblesLevel;
    if (!ignoreSave) _storageController->SaveAll();
    args.New = progress->BubblesLevel;
    Mathc3LevelChanged.Raise(args);
}

int GameController::GetBubblesLevel() const {
    return Progress()->BubblesLevel;
}

int GameController::GetWinningStreakValue() const {
    return Progress()->WinningStreak;
}

void GameController::SwitchToBubbles() {
    AudioManager::Instance()->StopAllSounds(true);
}

void GameController::CheckForLevelCompletedReminders() {
    try {
        if (online_) online_->CheckLevelCompletedReminders();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

bool GameController::IsDepositor() const {
    return _storageController->IAPHistory()->IsDepositor();
}

// A/B test

void GameController::InitABTesting() {
    ABTestData& abData = _storageController->LocalSaves()->Block<ABTestData>();
    static const std::vector<std::string> none;
    const std::vector<std::string>& groupIds = online_ ? online_->ABTestGroupIds() : none;
    // The result is used as an index, so this relies on Range leaving out its upper bound: three
    // groups give 0, 1 or 2. Without groups, the id is stored empty.
    abData.groupId = groupIds.empty() ? std::string()
                                      : groupIds[Engine::Random::Range(0, static_cast<int>(groupIds.size()))];
    abData.level = 0;
}

std::string GameController::GetABTestGroupId() const {
    return _storageController->LocalSaves()->Block<ABTestData>().groupId;
}

int GameController::GetABTestVariant() const {
    return _storageController->LocalSaves()->Block<ABTestData>().variant;
}

// The player's own texts

std::optional<std::string> GameController::GetUserInput(const std::string& key) const {
    for (const auto& input : _storageController->LocalSaves()->Block<UserData>().userInputs)
        if (input.key == key) return input.name;
    // No value means that the key was never stored, which callers can tell apart from a stored
    // empty text.
    return std::nullopt;
}

void GameController::SetUserInput(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    auto& inputs = _storageController->LocalSaves()->Block<UserData>().userInputs;
    const auto found =
        std::find_if(inputs.begin(), inputs.end(), [&](const auto& input) { return input.key == key; });
    // Replacing in place keeps one entry per key, which GetUserInput counts on, as it returns the
    // first match.
    if (found == inputs.end())
        inputs.push_back({key, value});
    else
        found->name = value;
    _storageController->SaveAll();
}

// Push notifications

bool GameController::PushEnabled() {
    // The preference stores the opposite of the answer: 1 means disabled, while 0 or a missing key
    // means enabled.
    return !(HasPush() && Engine::PlayerPrefs::GetInt(Constants::PushDisableKey()) == 1);
}

void GameController::SetPushEnabled(bool enabled) {
    Engine::PlayerPrefs::SetInt(Constants::PushDisableKey(), enabled ? 0 : 1);
    Engine::PlayerPrefs::Save();
}

bool GameController::HasPush() {
    return Engine::PlayerPrefs::HasKey(Constants::PushDisableKey());
}

void GameController::EnablePushNotifications() {
    SetPushEnabled(true);
    // Follows the stored preference, so anything it asks of PushEnabled already gets the new
    // answer.
    analytics_->InitPush();
}

void GameController::DisablePushNotifications() {
    SetPushEnabled(false);
    analytics_->InitPush();
}

// Level analytics

void GameController::Start_GameSessionTimer() {
    Analytics_GameSessionTimer = 0;
    // Ends a counter that is still running; two at once would count every second twice.
    Stop_GameSessionTimer();
    // The controller is passed as a parameter, not captured. A capture would live in the lambda
    // object, which is gone when this method returns, whereas parameters are kept in the
    // coroutine's own frame.
    auto count = [](GameController* game) -> Engine::Routine {
        while (true) {
            co_await Engine::WaitForSeconds(1);
            ++game->Analytics_GameSessionTimer;
        }
    };
    gameSessionTimer_ = routineHost_->StartRoutine(count(this));
}

void GameController::Stop_GameSessionTimer() {
    if (!gameSessionTimer_) return;
    routineHost_->StopRoutine(gameSessionTimer_);
    // The emptied handle makes a second stop do nothing, so Start and the end of the level can
    // both call this freely.
    gameSessionTimer_ = {};
}

// The order matters: the timer stops first so that the reported time stands still, and the
// counters are cleared only after LevelEnded, whose listeners may read them. Unused steps are
// filled in for an unfinished level only, and only if the level scene can tell them.
void GameController::ActionOnEnd_Analytics(bool isCompleted) {
    Stop_GameSessionTimer();
    if (!isCompleted)
        if (const ILevelScene* level = CoreService<ILevelScene>())
            if (const auto steps = level->StepsLeft()) Analytics_UnusedStepsOnLevelEnd = *steps;
    LevelEnded.Raise(isCompleted);
    ResetAnalyticsVariables();
}

// A new counter that belongs to one level has to be cleared here too, or its value runs on into
// the next report.
void GameController::ResetAnalyticsVariables() {
    Analytics_NorvanesBolt_UsedInGame = 0;
    Analytics_DragonsBreath_UsedInGame = 0;
    Analytics_WindFlow_UsedInGame = 0;
    Analytics_NorvanesBolt_CountOnStart = 0;
    Analytics_DragonsBreath_CountOnStart = 0;
    Analytics_WindFlow_CountOnStart = 0;
    Analytics_StepsPurchased_InGame = 0;
    Analytics_CoinsSpent_InGame = 0;
    Analytics_Gross_InGame = 0;
    Analytics_Goal_1_quantity = 0;
    Analytics_UnusedStepsOnLevelEnd = 0;
    Analytics_GameSessionTimer = 0;
    Analytics_RunesSpent_BetweenPlayBubble = 0;
    Analytics_DepositsCount_BetweenPlayBubble = 0;
    Analytics_ExtraTurnsCount = 0;
    Analytics_AddSteps = 0;
}

void GameController::CurrencyAccuralNative_DevToDev(int amount, const std::string& currencyName,
                                                    IGameAnalytics::Accrual accrualType) {
    analytics_->CurrencyAccrualNative(amount, currencyName, accrualType);
}

int GameController::BoostersValue(int norvanesBolt, int dragonsBreath, int windFlow) const {
    const BuyBooster_Balance_SO& balance = BoosterBalance();
    const auto value = [&](int count, BoosterType type) {
        // The balance price is treated as the price of three, and the whole-number division comes
        // first: at a price of 100, one booster counts as 33 and two as 66.
        return static_cast<double>(count * (balance.GetBoosterPrice(type) / 3));
    };
    return static_cast<int>(value(norvanesBolt, BoosterType::NorvanesBolt) +
                            value(dragonsBreath, BoosterType::DragonsBreath) +
                            value(windFlow, BoosterType::WindFlow));
}

int GameController::Get_UserCost_Analytics() const {
    // With 200 coins and 3 boosts of NorvanesBolt at a price of 90, and no others, this gives 200
    // + 3 * 30 = 290.
    return GetCoins() + BoostersValue(GetBoosterCount(BoosterType::NorvanesBolt),
                                      GetBoosterCount(BoosterType::DragonsBreath),
                                      GetBoosterCount(BoosterType::WindFlow));
}

// Values the used boosters at the current balance prices, whether they were bought or received as
// a reward.
int GameController::Get_GoldValue() const {
    return Analytics_StepsPurchased_InGame + BoostersValue(Analytics_NorvanesBolt_UsedInGame,
                                                           Analytics_DragonsBreath_UsedInGame,
                                                           Analytics_WindFlow_UsedInGame);
}

int GameController::Get_ProductBalance_ForAnalytics(BoosterType boosterType) const {
    switch (boosterType) {
        case BoosterType::DragonsBreath:
        case BoosterType::NorvanesBolt:
        case BoosterType::WindFlow:
            return GetBoosterCount(boosterType);
        // Listed without a default branch, so a compiler can warn when a new booster type is not
        // handled. This type ends in the error below with a balance of 0.
        case BoosterType::NorvanesPower:
            break;
    }
    Engine::Debug::LogError(std::string("[ERROR] boosterType is unknown: <") + ToString(boosterType) + "> !");
    return 0;
}

int GameController::Get_ProductBalance_ForAnalytics(RewardType rewardType) const {
    switch (rewardType) {
        case RewardType::Coins:
            return GetCoins();
        case RewardType::BoosterNorvanesBolt:
            return GetBoosterCount(BoosterType::NorvanesBolt);
        case RewardType::BoosterDragonBreath:
            return GetBoosterCount(BoosterType::DragonsBreath);
        case RewardType::BoosterWindFlow:
            return GetBoosterCount(BoosterType::WindFlow);
        case RewardType::UnlimitedLives:
            // The balance here is the remaining seconds of endless hearts, not a count, and it can
            // be negative once the bonus has run out.
            return GetEndlessHeartsBonusTimeLeft();
        default:
            break;
    }
    Engine::Debug::LogError(std::string("[ERROR] rewardType is unknown: <") + ToString(rewardType) + "> !");
    return 0;
}

int GameController::Get_BoostersOnLevel() const {
    return Analytics_NorvanesBolt_UsedInGame + Analytics_DragonsBreath_UsedInGame +
           Analytics_WindFlow_UsedInGame;
}

// Adds up the counts noted for the start of the level, not the present stock, so it stays the same
// while boosters are used.
int GameController::Get_BoostersBeforeLevel() const {
    return Analytics_NorvanesBolt_CountOnStart + Analytics_DragonsBreath_CountOnStart +
           Analytics_WindFlow_CountOnStart;
}
