/*
 * Gathers the fixed names and numbers that other code shares, together with accessors for values
 * that depend on the environment or the build. The literals are compile-time constants with no
 * state behind them. The accessors are functions because their values come from settings that are
 * loaded on first use, so calling one can trigger that load.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Preference keys, localization sheet names, resource paths, bundle names, analytics names and links.
class Constants {
public:
    // The class serves only as a named scope for static members and cannot be instantiated.
    Constants() = delete;

    // These strings identify stored values: after a change to one, a value saved under the old
    // string is no longer found.
    static constexpr const char* PLAYER_PREFS_MUTE_MUSIC = "PlayerPrefs.MuteMusic";
    static constexpr const char* PLAYER_PREFS_MUTE_SOUND = "PlayerPrefs.MuteSound";
    static constexpr const char* PLAYER_PREFS_LAST_SAVE_DATE = "PlayerPrefs.LastSaveDate";
    static constexpr const char* SESSIONS_HISTORY_KEY = "SESSIONS_HISTORY";
    // ConstantsNetwork::PushDisableKey forwards to this, so both classes give the same key.
    static const char* PushDisableKey() { return "PushDisable"; }

    // Account preference keys of the current environment: "p_" in Production, "of_" in Office, bare
    // otherwise.
    static std::string GetKeyGameId();
    // Returned by value because the string is put together on each call. Do not keep it across a
    // change of environment, as the prefix would then be the old one.
    static std::string GetKeyGameToken();
    static std::string GetKeyGameFakeDeviceId();

    // These names are matched as text, so each must agree with its sheet exactly, including case
    // and underscores.
    static constexpr const char* LOCALIZATION_SHEET_COMMON = "Common";
    static constexpr const char* LOCALIZATION_SHEET_UI = "UI";
    static constexpr const char* LOCALIZATION_SHEET_QUESTS = "Quests";
    static constexpr const char* LOCALIZATION_SHEET_DIALOGUES = "Dialogues";
    static constexpr const char* LOCALIZATION_SHEET_MAILS = "Mails";
    static constexpr const char* LOCALIZATION_SHEET_JOURNAL = "Journal";
    static constexpr const char* LOCALIZATION_SHEET_NOTIFICATIONS = "Notifications";
    static constexpr const char* LOCALIZATION_MOTIVATION_SHEET_PHRASES = "Phrases_Motivation";
    static constexpr const char* LOCALIZATION_SHEET_PHRASES = "Phrases";
    static constexpr const char* LOCALIZATION_SHEET_FUE = "FUE";
    static constexpr const char* LOCALIZATION_SHEET_SPECIAL_OFFERS = "SpecialOffers";

    // Most of these paths have no trailing slash, so code that appends a name has to add the
    // separator.
    static constexpr const char* PATH_TO_CUSTOMIZATION_SPRITES = "Customization";
    static constexpr const char* PATH_TO_QUEST_ICONS = "UI/QuestIcons";
    static constexpr const char* PATH_TO_INVITE_ICONS = "UI/InviteImages";
    static constexpr const char* PATH_TO_SOUVENIRS_ICONS = "UI/SouvenirsIcons";
    static constexpr const char* PATH_TO_TEXT_STYLES = "TextStyles";
    // Lies inside PATH_TO_TEXT_STYLES and repeats its text, so the two must be changed together.
    static constexpr const char* PATH_TO_TEXT_STYLES_TEMPLATES = "TextStyles/NewTextStyles";
    static constexpr const char* PATH_TO_UI_AUDIO_CLIPS = "Audio/UI";
    static constexpr const char* PATH_TO_UI_BOOSTERS = "RewardPrefabs";
    static constexpr const char* PATH_TO_CHARACTER_FOLDER = "Characters";
    static constexpr const char* PATH_TO_NAVIGATIONPATH = "Navigations/Waypoints";
    static constexpr const char* PATH_TO_BUBBLE_ICONS = "UI/BubbleIcons";
    static constexpr const char* PATH_TO_SCRIPTABLE_ACTIONS = "ActionsScriptableObjects";
    static constexpr const char* PATH_TO_BUSINESS = "Business";
    // Repeats PATH_TO_BUSINESS as its first part; renaming that folder means editing both.
    static constexpr const char* PATH_TO_BUSINESS_PREFABS = "Business/BusinessPrefabs";
    static constexpr const char* PATH_TO_BUILDING_SCRIPTABLE_OBJECTS = "BuildingInteractScriptableObjects";
    static constexpr const char* PATH_TO_PASSERS = "PassersData";
    // Unlike its neighbours this one ends in a slash, so a name can be appended directly; adding
    // another slash would double it.
    static constexpr const char* PATH_TO_LOCATION_BUNDLES = "Assets/Prefabs/Locations/";
    static constexpr const char* PATH_TO_RESOURCES_BUNDLES = "Assets/Prefabs/ResBundles";
    static constexpr const char* PATH_TO_SETTINGS_BUNDLES = "Assets/SettingsBundles";
    static constexpr const char* PATH_TO_STREAMING_ASSETS_BUNDLES = "Bundles";
    // Only the start of a file name; what follows it has to tell one photo from another.
    static constexpr const char* PHOTO_FILE_PREFIX = "photo_";
    static constexpr const char* FILE_PATH_MAILS = "mails";

    // The extensions carry no dot: joining "photo_1" and "png" directly gives "photo_1png", so the
    // dot must be added.
    static constexpr const char* FILE_EXTENSION_PNG = "png";
    static constexpr const char* FILE_EXTENSION_PREFAB = "prefab";
    static constexpr const char* FILE_EXTENSION_XML = "xml";
    static constexpr const char* FILE_EXTENSION_JSON = "json";
    static constexpr const char* FILE_EXTENSION_ASSET = "asset";

    static constexpr const char* COMMON_RESOURCES_BUNDLE_NAME = "commonresources";
    static constexpr const char* CHARACTER_BUNDLE_NAME = "characters";
    static constexpr const char* COMMON_SETTINGS_BUNDLE_NAME = "settings";
    static constexpr const char* COMMON_UI_BUNDLE_NAME = "uibundle";
    static constexpr const char* AUDIO_BUNDLE_NAME = "audio";

    // The {0} marks the place of a value to be filled in, so this is a pattern and not a finished
    // name. The same holds for TurnsRefill and SpecialOffer below, while the entries without {0}
    // are complete as they stand.
    static constexpr const char* ANALYTICS_ITEM_POWER_UP = "Booster.{0}";
    static constexpr const char* ANALYTICS_ITEM_LIVES_REFILL = "LivesRefill";
    static constexpr const char* ANALYTICS_ITEM_TURNS_REFILL = "TurnsRefill.{0}";
    static constexpr const char* ANALYTICS_ITEM_LIGHTNING = "Lightning";
    static constexpr const char* ANALYTICS_ITEM_RETURN_LIZARD = "ReturnLizard";
    static constexpr const char* ANALYTICS_ITEM_SPECIAL_OFFER = "SpecialOffer.{0}";
    static constexpr const char* UI_AUDIO_CLIP_NAME_TASK = "ui_task";
    static constexpr const char* UI_AUDIO_CLIP_NAME_GET_TASK = "ui_task_get";
    // A std::string object rather than a literal, so it is built at run time. `inline` lets the
    // definition stay in the header without a duplicate in each source file that includes it.
    static inline const std::string ADS_SHOWING_VIDEO = "ADS_Showing_Video";

    static constexpr const char* BUILDINGS_ROOT_GAMEOBJECT_NAME = "Locations";
    static constexpr int CELL_SIZE_HISTORICAL_PHOTO = 128;
    static constexpr float BUILDING_START_PRESS_DURATION = 0.25f;  // seconds
    static constexpr float BUILDING_END_PRESS_DURATION = 1.35f;    // seconds
    static constexpr const char* USER_INPUT_NAME = "name";
    static constexpr const char* DRAGON_INPUT_NAME = "namedragon";
    static constexpr const char* UNAUTHORIZED_SESSION = "UNAUTH";
    // 600000 / 1000 / 60 = 10 minutes. Mind the unit: the next constant is in seconds, so the two
    // cannot be compared without converting.
    static constexpr std::int64_t SESSION_DISCONNECT_TIME = 600000;  // milliseconds
    // 24 * 60 * 60 = 86400, one full day.
    static constexpr int DELAY_BETWEEN_MARKET_REWARD = 86400;        // seconds

    // The pass phrase of the local save cipher, from the build settings; none when they are unavailable.
    static std::optional<std::string_view> PP();

    // Links and contacts, from the build settings; empty when they are unavailable.
    static const std::string& LINK_RATE_US_GOOGLE_PLAY();
    // The references returned by this group point into the cached BuildSettings object, and go
    // stale when SetFile or an engine reset discards it.
    static const std::string& LINK_RATE_US_APP_STORE();
    static const std::string& LINK_RATE_US_FACEBOOK();
    static const std::string& LINK_FACEBOOK();
    static const std::string& LINK_YOUTUBE();
    static const std::string& LINK_INSTAGRAM();
    static const std::string& LINK_TWITTER();
    static const std::string& LINK_PELLOMAR();
    static const std::string& FACEBOOK_GROUP_ID();
    static const std::string& FACEBOOK_APP_LINKS_URL();
    static const std::string& MAIL_ISSUE_REPORT();
};
