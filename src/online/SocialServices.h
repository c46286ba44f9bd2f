#pragma once

#include <string_view>

class StorageController;

// The platform's games services (achievements, leaderboard).
class SocialServices {
public:
    SocialServices() = delete;

    // The game's achievements; the save stores the number, the platform knows the name.
    enum class AchievementIds {
        MasterOfNorvanesPower = 0,
        ZoltOfNorvanesPower = 1,
        BubbleShooterAmateur = 2,
        Complete10LevelWithOutFail = 3,
        DefenderOfTheVillage = 4,
        TamerOfTheDragons = 5,
        UnlockBooster1 = 6,
        UnlockBooster2 = 7,
        UnlockBooster3 = 8,
        FirstLocation = 9,
        SecondLocation = 10,
        ThirdLocation = 11,
        ForthLocation = 12,
        ActivePlayer = 13,
        Detective = 14,
        Builder = 15,
        Shipbuilder = 16,
        RichMan = 17,
    };
    static std::string_view Name(AchievementIds id);

    // Loads the achievement id table once per run; the platform stand-in knows the achievements by name.
    static void Init() {}
    // Reports the achievement when the player is signed in (kept in the save's completed list with the
    // platform's answer), else keeps it in the save's not-connected list; then saves.
    static void CompleteAchievement(AchievementIds id, StorageController& storage);
};
