#pragma once

#include "online/SocialServices.h"

class StorageController;

// The game's entry point for earned platform achievements.
class Achievements {
public:
    explicit Achievements(::StorageController* storageController) : _storageController(storageController) {}

    // Counts a completed level, never the same level twice in a row; the tenth counted level reports
    // Complete10LevelWithOutFail.
    void LevelComleted(int level);
    // Reports the achievement unless the save lists it as completed with the platform's consent, which is
    // only logged; a refused report is tried again.
    void TryReportAchievement(SocialServices::AchievementIds id);
    // Tries each achievement of the save's not-connected list, in order.
    void ReportWaiting();

private:
    ::StorageController* _storageController;
};
