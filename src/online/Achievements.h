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
    // Reports the achievement unless the save lists it as completed, which is only logged.
    void TryReportAchievement(SocialServices::AchievementIds id);

private:
    ::StorageController* _storageController;
};
