#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StorageController;
class ISocialServicePlatform;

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

    // One achievement's ids on the platforms.
    struct AchievementData {
        std::string Uid;  // the AchievementIds name
        std::string GplayId;
        std::string IosId;
    };

    // Loads the built-in achievement table "achievementsData" once per run.
    static void Init();
    // The achievement table: a JSON array of objects with the strings "uid", "gplayId" and "iosId"; none
    // when the text is not one, whole.
    static std::optional<std::vector<AchievementData>> ParseAchievementsData(std::string_view text,
                                                                             std::string* error);
    static const std::vector<AchievementData>& AchievementsData() { return _achievementsData; }

    // The platform, made on first use.
    static ISocialServicePlatform& SocialServicesPlatform();
    // Reports the achievement when the player is signed in (kept in the save's completed list with the
    // platform's answer, replacing a refused report), else keeps it in the save's not-connected list; saves.
    static void CompleteAchievement(AchievementIds id, StorageController& storage);
    // Reports the level as the score of the levels leaderboard while signed in.
    static void PostLevelToLeaderBoard(int level);

private:
    static std::unique_ptr<ISocialServicePlatform> GetDefaultSocialServicesPlatform();

    static inline bool _isInit = false;
    static inline std::vector<AchievementData> _achievementsData;
    static inline std::unique_ptr<ISocialServicePlatform> _socialServicesPlatform;
};

// The games-services platform as the game uses it.
class ISocialServicePlatform {
public:
    virtual ~ISocialServicePlatform() = default;
    virtual bool IsAuthenticated() = 0;
    virtual void Authenticate(bool isManually) = 0;
    virtual std::string GetLocalUserId() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& boardId,
                             std::function<void(bool)> done) = 0;
    virtual bool IsAchievementsSupported() = 0;
    virtual void ReportProgress(const SocialServices::AchievementData& achievement,
                                std::function<void(bool)> done) = 0;
};

// Over the engine's games-services platform; reports no achievements.
class UnityNativeSocialServicesPlatform : public ISocialServicePlatform {
public:
    bool IsAuthenticated() override;
    void Authenticate(bool /*isManually*/) override {}
    std::string GetLocalUserId() override;
    void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) override;
    bool IsAchievementsSupported() override { return false; }
    // Throws std::logic_error: achievements are not supported.
    void ReportProgress(const SocialServices::AchievementData& achievement,
                        std::function<void(bool)> done) override;
};

// Play Games: signs in through GplayServices and reports achievements by their Play Games id.
class AndroidGooglePlaySocialServicesPlatform : public UnityNativeSocialServicesPlatform {
public:
    void Authenticate(bool isManually) override;
    bool IsAchievementsSupported() override { return true; }
    void ReportProgress(const SocialServices::AchievementData& achievement,
                        std::function<void(bool)> done) override;
};

// Game Center: every achievement report succeeds at once.
class IOSGameCenterSocialServicesPlatform : public UnityNativeSocialServicesPlatform {
public:
    bool IsAchievementsSupported() override { return true; }
    void ReportProgress(const SocialServices::AchievementData& /*achievement*/,
                        std::function<void(bool)> done) override {
        if (done) done(true);
    }
};
