/*
 * Turns achievement numbers into platform reports and keeps the outcome in the save. Init loads
 * the table that ties an achievement's name to its platform ids; CompleteAchievement looks the
 * name up there, so Init has to run first for the ids to be found. While the player is signed in,
 * the report's answer moves the achievement into the save's completed list; otherwise it waits in
 * the not-connected list. Scores and reports go through one platform object, made on first use and
 * shared by the static methods.
 */
#include "online/SocialServices.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "core/content/ResourceManager.h"
#include "core/player_data/StorageController.h"
#include "core/settings/ConstantsSocial.h"
#include "core/utils/GplayServices.h"
#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/Platform.h"

// The enum's number is the index into the name array, so both must keep the same order: 0 gives
// "MasterOfNorvanesPower", 17 gives "RichMan". The names are also the keys matched against "uid"
// in the table, so renaming one here breaks its lookup.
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
    // A negative number becomes a huge unsigned one in the cast, so the single upper bound test
    // below covers both ends: 18 and -1 both give an empty name.
    const auto index = static_cast<std::size_t>(id);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

// All or nothing: the first bad entry ends the parse with no table, so a caller does not get a
// partly filled one. The error text is written on failure and may be null when the caller does not
// want it.
std::optional<std::vector<SocialServices::AchievementData>> SocialServices::ParseAchievementsData(
    std::string_view text, std::string* error) {
    const std::optional<Engine::Json> json = Engine::ParseJson(text, error);
    if (!json) return std::nullopt;
    const Engine::JsonNode root(*json);
    // Returns std::nullopt itself, which converts to the method's optional, so a check can report
    // and leave in one statement.
    const auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!root.IsArray()) return fail("not an array");
    std::vector<AchievementData> table;
    for (const Engine::JsonNode& entry : root.Elements()) {
        // Each accepted entry adds one record and a bad one ends the loop, so the table's size is
        // also the current entry's index: a fault in the third entry is reported as "entry 2".
        const std::size_t index = table.size();
        if (!entry.IsObject()) return fail("entry " + std::to_string(index) + " is not an object");
        for (const char* key : {"uid", "gplayId", "iosId"})
            if (!entry[key].IsString())
                return fail("entry " + std::to_string(index) + " has no text \"" + key + "\"");
        // Filled by position: the order must stay that of the struct's fields, Uid, GplayId,
        // IosId.
        table.push_back({entry["uid"].AsString(), entry["gplayId"].AsString(), entry["iosId"].AsString()});
    }
    return table;
}

void SocialServices::Init() {
    if (_isInit) return;
    // Set before loading, so a missing or broken table is logged once and not tried again until
    // the reset handler clears the flag.
    _isInit = true;
    // A reset drops the flag and the table, so the next Init loads afresh; the platform object is
    // kept.
    Engine::Application::AddResetHandler("SocialServices", [] {
        _isInit = false;
        _achievementsData.clear();
    });
    _achievementsData.clear();
    const auto resource = ResourceManager::GetResource<Engine::TextAsset>("achievementsData");
    if (!resource) {
        Engine::Debug::LogError("[SocialServices] achievementsData is missing");
        return;
    }
    std::string error;
    if (auto table = ParseAchievementsData(resource->Text(), &error))
        _achievementsData = std::move(*table);
    else
        Engine::Debug::LogError("[SocialServices] achievementsData is broken: " + error);
}

// The pointer is not replaced once set, so the returned reference stays usable between calls.
ISocialServicePlatform& SocialServices::SocialServicesPlatform() {
    if (!_socialServicesPlatform) _socialServicesPlatform = GetDefaultSocialServicesPlatform();
    return *_socialServicesPlatform;
}

std::unique_ptr<ISocialServicePlatform> SocialServices::GetDefaultSocialServicesPlatform() {
    return std::make_unique<AndroidGooglePlaySocialServicesPlatform>();
}

// Looks up the platform ids, then takes one of two ways: a report whose answer is recorded later,
// or an entry in the waiting list. On a platform without achievements it leaves before touching
// the save.
void SocialServices::CompleteAchievement(AchievementIds id, StorageController& storage) {
    const std::string_view name = Name(id);
    const auto found = std::find_if(_achievementsData.begin(), _achievementsData.end(),
                                    [name](const AchievementData& data) { return data.Uid == name; });
    // An achievement that is not in the table goes on with empty ids; the save still records it by
    // its number.
    const AchievementData data = found != _achievementsData.end() ? *found : AchievementData{};
    ISocialServicePlatform& platform = SocialServicesPlatform();
    if (!platform.IsAchievementsSupported()) return;
    const int number = static_cast<int>(id);
    // The leading :: picks the save's entry type (id and value), not the nested record of platform
    // ids that has the same name.
    const auto sameId = [number](const ::AchievementData& entry) { return entry.id == number; };
    if (platform.IsAuthenticated()) {
        // The answer may come after this method has returned, so the storage, held by reference,
        // must outlive the request. The progress is fetched when the answer arrives, not captured
        // beforehand.
        platform.ReportProgress(data, [&storage, number, sameId](bool answer) {
            ProgressData* progress = storage.Progress();
            // A refused report is tried again later; its new answer replaces it.
            auto& completed = progress->CompletedAchievements;
            if (const auto it = std::find_if(completed.begin(), completed.end(), sameId);
                it != completed.end())
                it->value = answer;
            else
                completed.push_back({number, answer});
            // Accepted or refused, the achievement stops waiting: a refusal now stands in the
            // completed list with the value false.
            auto& waiting = progress->CompletedAchievementsVisNotConnected;
            if (const auto it = std::find_if(waiting.begin(), waiting.end(), sameId); it != waiting.end())
                waiting.erase(it);
        });
    } else {
        // Earned again while still waiting (every later win of a level may earn it): it waits once.
        auto& waiting = storage.Progress()->CompletedAchievementsVisNotConnected;
        // The value false is a placeholder, as no platform has answered yet.
        if (std::none_of(waiting.begin(), waiting.end(), sameId)) waiting.push_back({number, false});
    }
    storage.SaveAll();
}

void SocialServices::PostLevelToLeaderBoard(int level) {
    // The game runs as its Android build.
    ISocialServicePlatform& platform = SocialServicesPlatform();
    // A level reached while signed out is dropped, not queued as achievements are.
    if (!platform.IsAuthenticated()) return;
    platform.ReportScore(level, ConstantsSocial::LEADERBOARD_LEVELS_ID_ANDROID(),
                         [](bool) { Engine::Debug::Log("report level to social-succes"); });
}

bool UnityNativeSocialServicesPlatform::IsAuthenticated() {
    // Having a user id is the test for being signed in; GetLocalUserId reads the same value and
    // gives an empty string without one.
    return Platform::GamesServices().AuthenticatedUserId().has_value();
}

std::string UnityNativeSocialServicesPlatform::GetLocalUserId() {
    return Platform::GamesServices().AuthenticatedUserId().value_or("");
}

void UnityNativeSocialServicesPlatform::ReportScore(std::int64_t score, const std::string& boardId,
                                                    std::function<void(bool)> done) {
    Platform::GamesServices().ReportScore(score, boardId, std::move(done));
}

void UnityNativeSocialServicesPlatform::ReportProgress(const SocialServices::AchievementData& /*achievement*/,
                                                       std::function<void(bool)> /*done*/) {
    // Callers must ask IsAchievementsSupported first, as CompleteAchievement does.
    throw std::logic_error("achievements are not supported on this platform");
}

void AndroidGooglePlaySocialServicesPlatform::Authenticate(bool isManually) {
    GplayServices::InitAndConnect(isManually, nullptr);
}

void AndroidGooglePlaySocialServicesPlatform::ReportProgress(
    const SocialServices::AchievementData& achievement, std::function<void(bool)> done) {
    // 100.0 is full progress, so one report completes the achievement; there are no partial steps.
    Platform::GamesServices().ReportProgress(achievement.GplayId, 100.0, std::move(done));
}
