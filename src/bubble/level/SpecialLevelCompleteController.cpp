/*
 * Follows up a won bubble level on the island, according to the type of the level.
 * CheckCompleteLevels, which needs Init first, picks the handler for the type; the handlers update
 * saved progress, send reports or start a delayed routine that opens the matching window. Those
 * routines run on the Locations object and use their arguments and the global instances, not this
 * controller's fields. Where a window shows progress, it first appears one step behind and then
 * moves to the new value. The general level report goes out last, whichever handler ran.
 */
#include "bubble/level/SpecialLevelCompleteController.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelAnalytics.h"
#include "analytics/LevelDataHelper.h"
#include "bubble/field/FieldController.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "events/UIEventSiegePopup.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "island/Locations.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalHudElements.h"
#include "journal/JournalTabs.h"
#include "journal/MarketSettings.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIQuestJournalWindow.h"
#include "story/Chapter.h"
#include "tutorial/FUESystem.h"
#include "ui/UIGameController.h"

namespace Norvanes {

namespace {

using Analytics::LevelDataHelper;

constexpr double kOpenDelay = 1.25;
constexpr double kSliderDelay = 0.35;
constexpr double kCheckpointsDelay = 0.75;

// Core and its analytics service must exist by now, as neither pointer is checked.
Analytics::LevelAnalytics& Reports() {
    return *Core::Instance()->Service<Analytics::LevelAnalytics>();
}

// The sailing tab's slider at `won` and its text "{0}/{1}" of `won` and `max`.
void ShowSailing(const Engine::Ref<UIEnchancement_Sailing>& sailing, int won, int max) {
    if (!sailing) return;
    // The slider gets the plain count, not a fraction: 3 won of 10 sets 3 and the text "3/10". Its
    // range is not set here.
    if (sailing->BubbleLevelSlider) sailing->BubbleLevelSlider->SetValue(static_cast<float>(won));
    if (sailing->BubbleLevelText)
        sailing->BubbleLevelText->SetText(Engine::Text::Format("{0}/{1}", won, max));
}

// The siege map's first `lit` checkpoints on, the rest off.
void LightCheckpoints(const Engine::Ref<UIEventSiegePopup>& popup, int lit) {
    if (!popup) return;
    const auto& checkpoints = popup->GetCheckpoints();
    // With 5 checkpoints, `lit` 2 turns on indexes 0 and 1 and turns off 2 to 4. A `lit` of 0
    // turns all off, and one above the size turns all on.
    for (int i = 0; i < static_cast<int>(checkpoints.size()); ++i)
        if (checkpoints[i]) checkpoints[i]->ActivateCheckpoint(i < lit);
}

}  // namespace

void SpecialLevelCompleteController::Init() {
    // Later calls keep what the first one found.
    if (_isWasInited) return;
    Core* core = Core::Instance();
    _storageController = core->StorageController();
    _gameController = core->GameController();
    _drakkarPacksController = core->DrakkarPackController();
    // Without the window controller the journal fields stay empty; the routines that receive them
    // check each one before use.
    if (UIGameController* windows = UIGameController::Instance()) {
        _journal = windows->GetWindow<UIQuestJournalWindow>();
        _journalNotificationsController = windows->journalNotificationsController;
    }
    if (_journal) _enchancementTab = _journal->enchancemenJournal;
    if (_enchancementTab) {
        _sailingTab = _enchancementTab->SailingSubtab();
        _marketTab = _enchancementTab->MarketSubtab();
    }
    // Set last, as CheckCompleteLevels takes it as the sign that the controllers below it can be
    // used.
    _isWasInited = true;
}

bool SpecialLevelCompleteController::IsCompleteBubbleLevel() const {
    // The streak stands for the result of the last level, so it must be brought up to date before
    // this is asked.
    return _storageController->Progress()->WinningStreak > 0;
}

void SpecialLevelCompleteController::CheckCompleteLevels() {
    // The order matters: IsCompleteBubbleLevel reads through _storageController, which is filled
    // by Init.
    if (!_isWasInited || !IsCompleteBubbleLevel()) return;
    Engine::Debug::Log(Engine::Text::Format(
        "[x] SpecialLevelCompleteController >> a won {0} level is followed up, winning streak {1}",
        ToString(_gameController->LevelType), _storageController->Progress()->WinningStreak));
    switch (_gameController->LevelType) {
        case AdvancedType::Default:
            ActionsOnComplete_Default();
            break;
        case AdvancedType::Drakkar:
            ActionsOnComplete_Drakkar();
            break;
        case AdvancedType::Bandit:
            ActionsOnComplete_Bandits();
            break;
        case AdvancedType::TheTowerOfLevels:
            ActionsOnComplete_TowerOfLevels();
            break;
        case AdvancedType::Market:
            ActionsOnComplete_Market();
            break;
        // An unknown type gets no follow-up of its own, but the level report below is still sent.
        default:
            Engine::Debug::LogError(Engine::Text::Format("[ERROR] Unknown AdvancedType: <{0}> !",
                                                         static_cast<int>(_gameController->LevelType)));
            break;
    }
    // Runs after the handler, so the report carries the values the handler left, even when the
    // handler gave up early.
    LevelUpAnalytics();
}

void SpecialLevelCompleteController::LevelUpAnalytics() {
    const std::map<std::string, int> resources = {
        {"Coins", _gameController->GetCoins()},
        {"Runes", _storageController->Progress()->Stars()},
        {"booster_1", _gameController->GetBoosterCount(BoosterType::NorvanesBolt)},
        {"booster_2", _gameController->GetBoosterCount(BoosterType::DragonsBreath)},
        {"booster_3", _gameController->GetBoosterCount(BoosterType::WindFlow)},
    };
    Reports().LevelUp(_storageController->Progress()->BubblesLevel, resources);
}

void SpecialLevelCompleteController::ActionsOnComplete_Default() {
    // The chest report depends on the chest being enabled; the milestones are checked either way.
    if (IsMysteryChestEnabled()) SpecialEventAnalytics();
    CheckLevelMilestones();
}

bool SpecialLevelCompleteController::IsMysteryChestEnabled() const {
    return _storageController->Progress()->isChestEnable;
}

void SpecialLevelCompleteController::SpecialEventAnalytics() {
    const ProgressData* progress = _storageController->Progress();
    // May be null; the version and the date are then reported as 0.
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    Analytics::BackOfficeAnalytics::SpecialContainer special;
    special.TaskId = Analytics::BackOfficeAnalytics::SpecialTaskIDs::MYSTERY_CHEST;
    special.TaskActionId = Analytics::BackOfficeAnalytics::SpecialTaskActionIDs::UPDATE;
    // Each link can be absent: the island, its LC or a current chapter. LocationId then keeps its
    // default.
    if (const Locations* island = Locations::Instance(); island && island->LC)
        if (const auto* chapter = island->LC->QuestSystem().GetCurrentChapter())
            special.LocationId = chapter->Id;
    // With 10 levels to open the chest and 4 done, 6 are reported. EventBalanceLevel below carries
    // the 4.
    special.LevelsTillNextReward = progress->levelsToOpenChest - progress->currentLevelInChest;
    special.LevelVer = task ? task->version : 0;
    special.LevelId = LevelDataHelper::Get_LevelId_Main();
    special.TypeId = 1;
    special.LevelVerDate = task ? Analytics::ParseIntOrZero(task->date) : 0;
    special.BundleVer = BuiltInSettings::GetGeneralSettings().bundleVersion;
    special.EventBalanceLevel = progress->currentLevelInChest;
    // The group is filled in only while a field exists and its level is marked as an AB level.
    if (const FieldController* field = FieldController::Instance(); field && field->Is_AB_Level)
        special.AB_EventGroup = _gameController->GetABTestGroupId();
    Reports().Special(special);
}

void SpecialLevelCompleteController::CheckLevelMilestones() {
    ProgressData* progress = _storageController->Progress();
    struct Milestone {
        int level;
        // A pointer to member, so each row names the saved flag that belongs to its level. A new
        // row needs a flag of its own, or one milestone would silence another.
        bool ProgressData::*flag;
    };
    static constexpr Milestone milestones[] = {
        {15, &ProgressData::Analytics_Is_ReachedLevel_15_Tutor},
        {50, &ProgressData::Analytics_Is_ReachedLevel_50},
        {200, &ProgressData::Analytics_Is_ReachedLevel_200},
    };
    const int level = _gameController->GetBubblesLevel();
    for (const Milestone& milestone : milestones) {
        // The level must match exactly. At level 50 the rows for 15 and 200 are skipped, and 50 is
        // reported if its flag is still false. A level that jumps from 49 to 51 reports nothing.
        if (level != milestone.level || progress->*milestone.flag) continue;
        Reports().LevelMilestone(milestone.level);
        // Saved right after the report, so that another win at the same level does not send it
        // again.
        progress->*milestone.flag = true;
        _storageController->SaveAll();
    }
}

void SpecialLevelCompleteController::ActionsOnComplete_Drakkar() {
    const int id = _drakkarPacksController->Get_CurrentLevelId();
    const int count = static_cast<int>(_drakkarPacksController->Get_Levels().size());
    // With 10 levels, id 9 gives 10 > 10, which is false, and the win is counted. Id 10 gives 11 >
    // 10, so neither the counter nor the journal changes.
    if (id + 1 > count) return;
    _drakkarPacksController->Set_IncrementCurrentLevelId();
    // The id is read again here because the routine needs the value after the increment, while
    // `id` holds the one before it.
    StartOnIsland(DelayedOpen_SailingTab(_journal, _enchancementTab, _sailingTab,
                                         _drakkarPacksController->Get_CurrentLevelId(), count),
                  "DelayedOpen_SailingTab");
}

Engine::Routine SpecialLevelCompleteController::DelayedOpen_SailingTab(
    Engine::Ref<UIQuestJournalWindow> journal, Engine::Ref<UIJournal_EnchancementTab> tab,
    Engine::Ref<UIEnchancement_Sailing> sailing, int final, int max) {
    co_await Engine::WaitForSeconds(kOpenDelay);
    // The order goes from outside in: the journal opens, then its tab is chosen, then the subtab
    // inside that tab.
    if (UIGameController* windows = UIGameController::Instance()) windows->OpenJournal();
    if (journal && tab) journal->SwitchTab(tab.Get());
    if (tab && sailing) tab->SwitchSubTab(sailing.Get());
    // Started as a routine of its own once the tab is chosen, so its first value is set on the
    // opened subtab.
    StartOnIsland(DelayedVisuals_SailingTab(sailing, final, max), "DelayedVisuals_SailingTab");
}

Engine::Routine SpecialLevelCompleteController::DelayedVisuals_SailingTab(
    Engine::Ref<UIEnchancement_Sailing> sailing, int final, int max) {
    // A `final` of 4 out of 10 shows "3/10" first and "4/10" after 0.35 s. The lower bound keeps a
    // `final` of 0 from showing -1.
    ShowSailing(sailing, std::max(final - 1, 0), max);
    co_await Engine::WaitForSeconds(kSliderDelay);
    ShowSailing(sailing, final, max);
}

void SpecialLevelCompleteController::ActionsOnComplete_Bandits() {
    // Counted and saved before the routine starts, so the win is kept even if the popup never
    // opens.
    ++_storageController->Progress()->AssaultOnTheVillage_CurrentProgress;
    _storageController->SaveAll();
    StartOnIsland(DelayOpen_Bandits(), "DelayOpen_Bandits");
}

Engine::Routine SpecialLevelCompleteController::DelayOpen_Bandits() {
    co_await Engine::WaitForSeconds(kOpenDelay);
    UIGameController* windows = UIGameController::Instance();
    UIEventSiegePopup* popup = windows ? windows->GetWindow<UIEventSiegePopup>() : nullptr;
    // Without the window there is nothing to show; the progress is already saved.
    if (!popup) co_return;
    popup->OpenWindow();
    // Read after the delay, so the map shows the progress of this moment, including the win just
    // counted.
    const int progress =
        Core::Instance()->StorageController()->Progress()->AssaultOnTheVillage_CurrentProgress;
    StartOnIsland(DelayedVisuals_Bandits(popup, progress), "DelayedVisuals_Bandits");
}

Engine::Routine SpecialLevelCompleteController::DelayedVisuals_Bandits(Engine::Ref<UIEventSiegePopup> popup,
                                                                       int progress) {
    // The popup is held by reference because it may go away between the start of this routine and
    // its steps.
    if (!popup) co_return;
    const int count = static_cast<int>(popup->GetCheckpoints().size());
    // Only logged, as LightCheckpoints copes with a number that is too high: progress 7 on a map
    // of 5 lights all 5 in both steps, and no change is seen.
    if (progress > count)
        Engine::Debug::LogError(Engine::Text::Format(
            "[x] SpecialLevelCompleteController >> siege progress {0} is beyond the map's {1} checkpoints; "
            "all of them are lit",
            progress, count));
    // Progress 3 lights two checkpoints first and the third after 0.75 s.
    LightCheckpoints(popup, std::max(progress - 1, 0));
    co_await Engine::WaitForSeconds(kCheckpointsDelay);
    LightCheckpoints(popup, progress);
}

void SpecialLevelCompleteController::ActionsOnComplete_TowerOfLevels() {
    // No progress is changed here; the popup is just opened after the delay.
    StartOnIsland(Delayed_OpenedTowerOfLevels(), "Delayed_OpenedTowerOfLevels");
}

Engine::Routine SpecialLevelCompleteController::Delayed_OpenedTowerOfLevels() {
    co_await Engine::WaitForSeconds(kOpenDelay);
    if (UIGameController* windows = UIGameController::Instance())
        if (auto* tower = windows->GetWindow<UITheTowerOfLevelsPopup>()) tower->OpenWindow();
}

void SpecialLevelCompleteController::ActionsOnComplete_Market() {
    ProgressData* progress = _storageController->Progress();
    const int id = progress->market_LastPlayedMarketId;
    const auto settings = Core::Instance()->AssetBundlesLoader()->GetMarketSettings();
    // The settings are looked up by position and the saved data below by Id, so a market's Id must
    // equal its place in the settings list. The bounds are tested before the element is taken.
    const MarketItem* item = settings && id >= 0 && id < static_cast<int>(settings->MarketItems.size())
                                 ? &settings->MarketItems[id]
                                 : nullptr;
    const auto saved = std::find_if(progress->MarketItems.begin(), progress->MarketItems.end(),
                                    [id](const MarketItem_Data& market) { return market.Id == id; });
    // Points into the saved list itself, so the changes below alter the progress directly. It
    // holds only as long as that list is not resized.
    MarketItem_Data* data = saved == progress->MarketItems.end() ? nullptr : &*saved;
    // Market levels count from 1 and the list from 0: level 1 reads MaxLevels[0]. Level 0 and
    // missing data both give -1, which is rejected below.
    const int index = data ? data->MarketLevel - 1 : -1;
    // `!item` comes first, so the size of MaxLevels is read only when there is an entry.
    if (!item || !data || index < 0 || index >= static_cast<int>(item->MaxLevels.size())) {
        Engine::Debug::LogError(Engine::Text::Format(
            "[x] SpecialLevelCompleteController >> market {0} has {1}; its won level is not counted", id,
            !item   ? "no settings entry"
            : !data ? "no saved data"
                    : "no bubble level count for its level"));
        // Leaves before the count, the journal, the trade report and the save.
        return;
    }
    const int max = item->MaxLevels[static_cast<std::size_t>(index)];
    // Counts up to `max` and no further. With a `max` of 3, 2 becomes 3, and at 3 the test 3 >= 4
    // fails.
    if (max >= data->BubbleLevel + 1) ++data->BubbleLevel;
    // Tested after the count, so the win that fills the last place already notifies. IsCompleted
    // is not set here, so a further win at the maximum notifies again while it stays false.
    if (data->BubbleLevel >= max && !data->IsCompleted) {
        data->ShowNotification = true;
        if (_journalNotificationsController)
            _journalNotificationsController->ShowNotificationByType(NotificationsNames::JournalButton, 100);
        // Started before the journal's routine, which looks for an active tutorial after its
        // delay.
        FUE::FUESystem::StartTutorial("tutorial_20", {});
    }
    StartOnIsland(DelayedOpen_MarketTab(_journal, _enchancementTab, _marketTab), "DelayedOpen_MarketTab");
    // Sent after the count, with the market level as it stands now.
    TradeShopsAnalytics(*data);
    // One save at the end covers both the new count and the notification mark.
    _storageController->SaveAll();
}

Engine::Routine SpecialLevelCompleteController::DelayedOpen_MarketTab(
    Engine::Ref<UIQuestJournalWindow> journal, Engine::Ref<UIJournal_EnchancementTab> tab,
    Engine::Ref<UIEnchancement_Market> market) {
    co_await Engine::WaitForSeconds(kOpenDelay);
    const FUE::Core::FUEManager* tutorial = FUE::FUESystem::FUEManager();
    // A tutorial running by now keeps the journal closed, so the two do not open over each other.
    if (tutorial && tutorial->IsActive) co_return;
    if (UIGameController* windows = UIGameController::Instance()) windows->OpenJournal();
    if (journal && tab) journal->SwitchTab(tab.Get());
    if (tab && market) tab->SwitchSubTab(market.Get());
}

void SpecialLevelCompleteController::TradeShopsAnalytics(const MarketItem_Data& data) {
    Analytics::BackOfficeAnalytics::TradeShopsContainer shops;
    shops.TypeId = LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(AdvancedType::Market);
    shops.LevelId = _storageController->Progress()->Analytics_LastPlayedLevelId;
    // Ids start at 0 and the report counts shops from 1: Id 0 is sent as 1.
    shops.TradeShopId = data.Id + 1;
    // A completed market is sent as 3 whatever its saved level; otherwise the saved level goes
    // out, for example 2.
    shops.TradeShopLevel = data.IsCompleted ? 3 : data.MarketLevel;
    shops.ButtonsAction = static_cast<int>(Analytics::BackOfficeAnalytics::TradeShopsButtonsActions::NONE);
    shops.Coins = 0;
    Reports().TradeShops(shops);
}

void SpecialLevelCompleteController::StartOnIsland(Engine::Routine routine, const char* name) {
    // Without the island the routine is dropped, not kept for later. The name serves both the
    // start and the log line.
    if (Locations* island = Locations::Instance())
        island->StartRoutine(std::move(routine), name);
    else
        Engine::Debug::LogError(std::string("[x] SpecialLevelCompleteController >> no island root for ") +
                                name);
}

}  // namespace Norvanes
