/*
 * Carries out the cheat menu's buttons by writing straight into the saved progress and the game
 * controller. Level jumps share one path: read every input, write progress, start the level, close
 * the settings and clear the inputs. The special levels go through StartSpecialLevel, which finds
 * the task asset by folder and level number. The currency, heart and bonus actions leave the
 * settings window open.
 */
#include "ui/UIChangeLevelMenu.h"

#include <algorithm>
#include <charconv>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/content/LevelTaskObject.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Log.h"
#include "tutorial/FUESystem.h"
#include "tutorial/legacy/editor/FUEConsole.h"
#include "ui/UIGameController.h"
#include "ui/UISettingsWindow.h"

namespace {

GameController* Game() {
    return Core::Instance()->GameController();
}
// Dereferences without a check, so Core and the loaded progress must exist before any button is
// used.
ProgressData& Progress() {
    return *Core::Instance()->StorageController()->Progress();
}

}  // namespace

std::optional<int> UIChangeLevelMenu::Read(const Engine::Ref<Engine::UI::InputField>& input) {
    if (!input || input->text().empty()) return std::nullopt;
    const std::string& text = input->text();
    int value = 0;
    const char* begin = text.data();
    // from_chars accepts a minus but no leading plus, so the plus is skipped by hand and "+5"
    // reads as 5.
    if (*begin == '+') ++begin;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // The whole text has to be consumed: "12a" stops early and " 7" fails on the space. A number
    // too large for int, such as 3000000000, comes back as an error and is refused too.
    if (error != std::errc() || end != text.data() + text.size() || begin == end) {
        Engine::Debug::LogError("Cheat menu: '" + text + "' is not a whole number");
        return std::nullopt;
    }
    return value;
}

void UIChangeLevelMenu::Clear(const Engine::Ref<Engine::UI::InputField>& input) {
    if (input) input->SetText({});
}

void UIChangeLevelMenu::CloseSettingsWindow() {
    if (settingsWindow) settingsWindow->CloseWindow();
}

void UIChangeLevelMenu::OpenTutorialConsole() {
    FUEConsole::Open();
    CloseSettingsWindow();
}

void UIChangeLevelMenu::StartSpecialLevel(AdvancedType type, const std::string& folder, int level) {
    AssetBundlesLoader* loader = Core::Instance()->AssetBundlesLoader();
    // The task assets are looked up through the loader, so this stops before any game state is
    // touched.
    if (!loader || !loader->IsAssetBundleLoaded(Constants::COMMON_SETTINGS_BUNDLE_NAME)) {
        Engine::Debug::LogError("Cheat menu: bundle settings is not loaded; no level starts");
        return;
    }
    const auto task = loader->GetTaskAsset(folder, std::to_string(level));
    if (!task) return;
    // Mode, type and id are all in place before StartBubbleLevel, which has to stay last.
    Core::Instance()->isAdvancedLevels = true;
    Game()->LevelType = type;
    Game()->LevelId = task->levelID;
    Game()->StartBubbleLevel();
}

void UIChangeLevelMenu::SetLevel() {
    const auto level = Read(levelInput);
    if (!level) return;
    // Stored before the HUD is called, so progress already holds the new level when the HUD
    // updates and starts it. Without a HUD the level is still stored and saved, but not started.
    Progress().BubblesLevel = *level;
    if (UIGameController* hud = UIGameController::Instance()) {
        hud->UpdateBubblesLevel();
        hud->OnStartBubblesButtonClick();
    }
    CloseSettingsWindow();
    Core::Instance()->StorageController()->SaveAll();
    Clear(levelInput);
}

void UIChangeLevelMenu::StartBanditLevel() {
    const auto level = Read(BanditInput);
    const auto pack = Read(BanditFolderInput);
    // Both inputs are read before this test, so two bad texts are both logged in one press.
    if (!level || !pack) return;
    // Out-of-range numbers are pulled in rather than refused: level 9 with pack 0 becomes level 4
    // of pack 1, which loads asset "4" from BanditLevelTask/1.
    const int l = std::clamp(*level, 0, 4);
    const int p = std::clamp(*pack, 1, 6);
    Progress().AssaultOnTheVillage_CurrentProgress = l;
    Progress().AssaultOnTheVillage_CurrentDayInAssault = p;
    Game()->advancedLevelNum = l;
    Game()->idOfTrick = p;
    StartSpecialLevel(AdvancedType::Bandit, std::string(PATH_BANDITS) + "/" + std::to_string(p), l);
    CloseSettingsWindow();
    Clear(BanditInput);
    Clear(BanditFolderInput);
}

void UIChangeLevelMenu::StartDrakkarLevel() {
    const auto level = Read(DrakkarInput);
    const auto pack = Read(DrakkarFolderInput);
    if (!level || !pack) return;
    Game()->advancedLevelNum = *level;
    Game()->idOfTrick = *pack;
    ProgressData& progress = Progress();
    // The pack list is replaced by a single entry, so progress on other packs is dropped.
    progress.DrakkarPacks_Data.clear();
    progress.drakkar_CurrentPackId = *pack;
    DrakkarPack_Data data;
    data.PackId = *pack;
    // Progress counts levels from 0 while the input and asset names count from 1: level 3 of pack
    // 2 is stored as 2 and loads asset "3" from DrakkarLevelTask/2.
    data.CurrentLevelId = *level - 1;
    progress.DrakkarPacks_Data.push_back(data);
    StartSpecialLevel(AdvancedType::Drakkar, std::string(PATH_DRAKKAR) + "/" + std::to_string(*pack), *level);
    CloseSettingsWindow();
    Clear(DrakkarInput);
    Clear(DrakkarFolderInput);
}

void UIChangeLevelMenu::StartMarketLevel() {
    const auto level = Read(MarketLevelToPlay);
    const auto market = Read(MarketFolderInput);
    const auto marketLevel = Read(MarketLevel);
    if (!level || !market || !marketLevel) return;
    ProgressData& progress = Progress();
    progress.MarketItems.clear();
    // Market and level are stored from 0, the market level as typed. Market 2, market level 5,
    // level 3 gives an item starting 1, 5, 2, while the handler below gets 2, 5, 3 and the asset
    // is "3" in MarketLevelTask/2/5.
    progress.MarketItems.push_back({*market - 1, *marketLevel, *level - 1,
                                    DateTimeUtils::GetCurrentTime() + Constants::DELAY_BETWEEN_MARKET_REWARD,
                                    true, false});
    if (UIGameController* windows = UIGameController::Instance(); windows && windows->handlers.marketLevel)
        windows->handlers.marketLevel(*market, *marketLevel, *level);
    progress.market_LastPlayedMarketId = *market - 1;
    StartSpecialLevel(
        AdvancedType::Market,
        std::string(PATH_MARKET) + "/" + std::to_string(*market) + "/" + std::to_string(*marketLevel),
        *level);
    CloseSettingsWindow();
    Clear(MarketLevelToPlay);
    Clear(MarketFolderInput);
    Clear(MarketLevel);
}

void UIChangeLevelMenu::AddCoins() {
    const auto amount = Read(coinsInput);
    if (!amount) return;
    Game()->AddCurrency(*amount, SoftCurrencyType::Coins, "UIChangeLevelMenu", false);
    Clear(coinsInput);
}

void UIChangeLevelMenu::ResetCoins() {
    Game()->ResetCurrency(SoftCurrencyType::Coins, "UIChangeLevelMenu", false);
    Clear(coinsInput);
}

// Adds runes, despite the general name; coins have their own method and input.
void UIChangeLevelMenu::AddCurrency() {
    const auto amount = Read(currencyInput);
    if (!amount) return;
    Game()->AddCurrency(*amount, SoftCurrencyType::Runes, "UIChangeLevelMenu", false);
    Clear(currencyInput);
}

void UIChangeLevelMenu::ResetRunes() {
    Game()->ResetCurrency(SoftCurrencyType::Runes, "UIChangeLevelMenu", false);
    Clear(currencyInput);
}

void UIChangeLevelMenu::RefillHearts() {
    Game()->RefillHearts();
}

void UIChangeLevelMenu::ResetHearts() {
    Game()->ResetHearts();
}

void UIChangeLevelMenu::AddInfinityLives() {
    const auto seconds = Read(infinityLivesTimeInput);
    if (!seconds) return;
    ProgressData& progress = Progress();
    if (progress.dayBonus_IsEndlessHearts) {
        // A running bonus is lengthened and keeps its start time: 600 seconds plus an input of 300
        // gives 900 from the original start. An inactive one starts now with just the 300.
        progress.daysBonus_EndlessHearts_TimeInsSecondsBonus += *seconds;
    } else {
        progress.dayBonus_IsEndlessHearts = true;
        progress.daysBonus_EndlessHearts_LastSavedTime = DateTimeUtils::GetCurrentTime();
        progress.daysBonus_EndlessHearts_TimeInsSecondsBonus = *seconds;
    }
    Game()->SendEvent_OnEndlessHeartsBonusActivated();
}

void UIChangeLevelMenu::ResetInfinityLives() {
    ProgressData& progress = Progress();
    // The saved start time can stay, because AddInfinityLives overwrites it whenever this flag is
    // false.
    progress.dayBonus_IsEndlessHearts = false;
    progress.daysBonus_EndlessHearts_TimeInsSecondsBonus = 0;
    Game()->SendEvent_OnEndlessHeartsBonusDeactivated();
}

void UIChangeLevelMenu::StartCycleHint(const std::string& key) {
    CloseSettingsWindow();
    FUE::FUESystem::StartFUECycle(key);
}
