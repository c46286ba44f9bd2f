/*
 * Counts completed levels in the save's progress and passes earned achievements on to
 * SocialServices, filtering out those already completed.
 */
#include "online/Achievements.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/player_data/StorageController.h"
#include "engine/Log.h"

void Achievements::LevelComleted(int level) {
    ProgressData* progress = _storageController->Progress();
    // Only the last level is compared: after another level, 5, 5, 6, 5 counts three times.
    if (level == progress->LastLevelCompleted) return;
    progress->LastLevelCompleted = level;
    // Tested for equality, so an eleventh level in the row does not report again.
    if (++progress->LevelsInRowWithOutFail == 10)
        TryReportAchievement(SocialServices::AchievementIds::Complete10LevelWithOutFail);
}

void Achievements::TryReportAchievement(SocialServices::AchievementIds id) {
    const auto& completed = _storageController->Progress()->CompletedAchievements;
    const int number = static_cast<int>(id);
    // An entry whose value is false does not block a new report.
    if (std::any_of(completed.begin(), completed.end(),
                    [number](const AchievementData& entry) { return entry.id == number && entry.value; })) {
        Engine::Debug::LogError("You Opened This Achievment: " + std::string(SocialServices::Name(id)));
        return;
    }
    SocialServices::CompleteAchievement(id, *_storageController);
}

// Loops over a copy, because each report is handed the storage controller and could change the
// saved list meanwhile.
void Achievements::ReportWaiting() {
    const std::vector<AchievementData> waiting =
        _storageController->Progress()->CompletedAchievementsVisNotConnected;
    for (const AchievementData& entry : waiting)
        TryReportAchievement(static_cast<SocialServices::AchievementIds>(entry.id));
}
