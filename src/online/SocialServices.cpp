#include "online/SocialServices.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/player_data/StorageController.h"
#include "core/utils/GplayServices.h"
#include "platform/Platform.h"

std::string_view SocialServices::Name(AchievementIds id) {
    static constexpr std::array<std::string_view, 18> kNames = {"MasterOfNorvanesPower",
                                                                "ZoltOfNorvanesPower",
                                                                "BubbleShooterAmateur",
                                                                "Complete10LevelWithOutFail",
                                                                "DefenderOfTheVillage",
                                                                "TamerOfTheDragons",
                                                                "UnlockBooster1",
                                                                "UnlockBooster2",
                                                                "UnlockBooster3",
                                                                "FirstLocation",
                                                                "SecondLocation",
                                                                "ThirdLocation",
                                                                "ForthLocation",
                                                                "ActivePlayer",
                                                                "Detective",
                                                                "Builder",
                                                                "Shipbuilder",
                                                                "RichMan"};
    const auto index = static_cast<std::size_t>(id);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

void SocialServices::CompleteAchievement(AchievementIds id, StorageController& storage) {
    Platform::IGamesServices& platform = Platform::GamesServices();
    if (!platform.IsAchievementsSupported()) return;
    const int number = static_cast<int>(id);
    const auto waitingEntry = [number](std::vector<AchievementData>& waiting) {
        return std::find_if(waiting.begin(), waiting.end(),
                            [number](const AchievementData& entry) { return entry.id == number; });
    };
    if (GplayServices::Connected()) {
        platform.ReportProgress(std::string(Name(id)), [&storage, number, waitingEntry](bool answer) {
            ProgressData* progress = storage.Progress();
            progress->CompletedAchievements.push_back({number, answer});
            auto& waiting = progress->CompletedAchievementsVisNotConnected;
            if (const auto it = waitingEntry(waiting); it != waiting.end()) waiting.erase(it);
        });
    } else {
        // Earned again while still waiting (every later win of a level may earn it): it waits once.
        auto& waiting = storage.Progress()->CompletedAchievementsVisNotConnected;
        if (waitingEntry(waiting) == waiting.end()) waiting.push_back({number, false});
    }
    storage.SaveAll();
}
