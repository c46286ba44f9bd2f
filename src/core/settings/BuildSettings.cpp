/*
 * Turns one JSON document into the build settings that the whole process shares. Get returns a
 * cached object and calls Load only when the cache is empty. Load picks its source through
 * ExternalFile, copies the plain settings, then checks the three secrets and raises
 * secretsAvailable_ last. The secret accessors test that flag, so a caller gets all of PP,
 * initVector and SKEY or none of them. SetFile and an engine reset both empty the cache, so
 * references, views and pointers obtained earlier must not be kept past either.
 */
#include "core/settings/BuildSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

constexpr const char* kResourceName = "BuildSettings";

// An empty optional means "not read yet", which differs from settings that were read and failed.
// The local static is built on the first call, so the order of static initialization across source
// files does not matter.
std::optional<BuildSettings>& Cached() {
    static std::optional<BuildSettings> settings;
    return settings;
}

// The reset handler does not touch this path, so a file chosen through SetFile still applies after
// an engine reset.
std::filesystem::path& ChosenFile() {
    static std::filesystem::path file;
    return file;
}

// The file outside the built-in resources, if one is named.
std::filesystem::path ExternalFile() {
    // A path set in code wins over the environment variable.
    if (!ChosenFile().empty()) return ChosenFile();
    const char* variable = std::getenv(BuildSettings::kFileVariable);
    // A variable that is set but empty gives an empty path, which Load treats like no variable at
    // all.
    return variable ? std::filesystem::path(variable) : std::filesystem::path();
}

// The cast matters where char is signed: byte 0xC3 would be negative there and pass the
// comparison. Empty text passes too, so callers test the size as well.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsLettersAndDigits(std::string_view text) {
    // std::isalnum is undefined for negative values other than EOF, hence the cast. Empty text
    // passes here as well.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Names the setting that is wrong, never its value.
bool Check(bool valid, const char* name, const char* rule) {
    // The verdict is handed back unchanged, so a caller can log and store it in one expression.
    if (!valid) Engine::Debug::LogError(std::string("Build setting ") + name + " must be " + rule);
    return valid;
}

}  // namespace

const BuildSettings& BuildSettings::Get() {
    auto& cached = Cached();
    if (!cached) {
        Engine::Application::AddResetHandler("BuildSettings", [] { Cached().reset(); });
        // Load returns an object even when it fails, so a failure is cached too: it is not retried
        // or logged again on each call, only after the cache is emptied.
        cached = Load();
    }
    return *cached;
}

void BuildSettings::SetFile(std::filesystem::path file) {
    ChosenFile() = std::move(file);
    // Nothing is read here; the next Get loads from the new path.
    Cached().reset();
}

std::optional<std::string_view> BuildSettings::PP() const {
    // Without this test a caller would receive an empty string that looks like a real value.
    if (!secretsAvailable_) return std::nullopt;
    return pp_;
}

std::optional<std::string_view> BuildSettings::initVector() const {
    if (!secretsAvailable_) return std::nullopt;
    return initVector_;
}

std::optional<std::string_view> BuildSettings::SKEY() const {
    if (!secretsAvailable_) return std::nullopt;
    return sKey_;
}

const std::vector<std::uint8_t>* BuildSettings::SKeyBytes() const {
    return secretsAvailable_ ? &sKeyBytes_ : nullptr;
}

BuildSettings BuildSettings::Load() {
    constexpr const char* kUnavailable = "; the save cannot be read or written and requests cannot be signed";
    BuildSettings settings;
    const std::filesystem::path external = ExternalFile();
    const std::string name = external.empty() ? std::string(kResourceName) : external.string();
    std::optional<std::string> content;
    if (!external.empty()) {
        content = Engine::Files::ReadText(external);
        if (!content) {
            Engine::Debug::LogError("The build settings file " + name + " cannot be read" + kUnavailable);
            // The object returned here still has its defaults: empty links, empty keys and
            // secretsAvailable_ false.
            return settings;
        }
    } else if (const auto file = Engine::Resources::Load<Engine::TextAsset>(kResourceName)) {
        content = file->Text();
    } else {
        Engine::Debug::LogError("The build settings file " + name +
                                " is missing from the built-in resources" + kUnavailable);
        return settings;
    }
    // The parser's message may quote the file, so it is not logged.
    std::string parseError;
    // Both branches that leave content empty have already returned, so the dereference is valid.
    const auto parsed = Engine::ParseJson(*content, &parseError);
    // Well-formed JSON such as an array or a bare number is refused too, because the lookups below
    // go by key.
    if (!parsed || !parsed->is_object()) {
        Engine::Debug::LogError("The build settings file " + name + " is not a JSON object" + kUnavailable);
        return settings;
    }
    const Engine::Json& doc = *parsed;
    // An absent key and a value of another type both read as empty: the JSON number 12 gives "",
    // not "12".
    const auto text = [&](const char* key) {
        const auto it = doc.find(key);
        return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
    };

    // These are stored unchecked and before the secrets are looked at, so a bad secret still
    // leaves the links usable.
    settings.LINK_RATE_US_GOOGLE_PLAY = text("LINK_RATE_US_GOOGLE_PLAY");
    settings.LINK_RATE_US_APP_STORE = text("LINK_RATE_US_APP_STORE");
    settings.LINK_RATE_US_FACEBOOK = text("LINK_RATE_US_FACEBOOK");
    settings.LINK_FACEBOOK = text("LINK_FACEBOOK");
    settings.LINK_YOUTUBE = text("LINK_YOUTUBE");
    settings.LINK_INSTAGRAM = text("LINK_INSTAGRAM");
    settings.LINK_TWITTER = text("LINK_TWITTER");
    settings.LINK_PELLOMAR = text("LINK_PELLOMAR");
    settings.FACEBOOK_GROUP_ID = text("FACEBOOK_GROUP_ID");
    settings.FACEBOOK_APP_LINKS_URL = text("FACEBOOK_APP_LINKS_URL");
    settings.MAIL_ISSUE_REPORT = text("MAIL_ISSUE_REPORT");
    settings.LEADERBOARD_LEVELS_ID_ANDROID = text("LEADERBOARD_LEVELS_ID_ANDROID");
    settings.IOS_APP_ID = text("IOS_APP_ID");
    settings.ANDROID_PACKAGE_NAME = text("ANDROID_PACKAGE_NAME");
    settings.APPSFLYER_CALLBACK = text("APPSFLYER_CALLBACK");
    settings.CROSSVANE_APP_ID = text("CROSSVANE_APP_ID");
    // The value is stored only when it has the right form, so a non-empty APPSFLYER_DEV_KEY has
    // exactly 21 characters.
    if (const std::string devKey = text("APPSFLYER_DEV_KEY");
        devKey.size() == 21 && IsLettersAndDigits(devKey))
        settings.APPSFLYER_DEV_KEY = devKey;
    else
        Engine::Debug::LogWarning(std::string("Build setting APPSFLYER_DEV_KEY of ") + name +
                                  " is not 21 letters and digits: the attribution service is not started");

    // A key of the stand-ins: without it what they sign is refused, and the game goes on.
    const auto standInKey = [&](const char* key, std::vector<std::uint8_t>& bytes, const char* without) {
        // On failure `bytes` is left empty, which is how users of the key can tell that there is
        // none.
        const std::string value = text(key);
        if (value.size() == 128 && IsLettersAndDigits(value))
            bytes.assign(value.begin(), value.end());
        else
            Engine::Debug::LogWarning(std::string("Build setting ") + key + " of " + name +
                                      " is not 128 letters and digits: " + without);
    };
    // Neither of these keys affects secretsAvailable_; a file without them can still supply the
    // save and signing secrets.
    standInKey("IKEY", settings.iKeyBytes_, "the platforms prove no identity");
    standInKey("STORE_KEY", settings.storeKeyBytes_, "no store receipt is accepted");
    const std::string pp = text("PP");
    const std::string initVector = text("initVector");
    const std::string sKey = text("SKEY");
    // ASCII makes the 16 characters exactly 16 bytes; in UTF-8 a letter such as é takes two bytes
    // and would upset that count. Each result goes into its own variable so that every wrong
    // secret is logged, where one chained condition would stop at the first.
    const bool ppValid = Check(pp.size() == 16 && IsAscii(pp), "PP", "16 ASCII characters");
    const bool vectorValid =
        Check(initVector.size() == 16 && IsAscii(initVector), "initVector", "16 ASCII characters");
    const bool keyValid =
        Check(sKey.size() == 128 && IsLettersAndDigits(sKey), "SKEY", "128 letters and digits");
    if (!ppValid || !vectorValid || !keyValid) {
        Engine::Debug::LogError("The build settings file " + name + " is incomplete" + kUnavailable);
        return settings;
    }
    // Reached only when all three secrets passed, so the flag and the values it vouches for are
    // set together.
    settings.secretsAvailable_ = true;
    settings.pp_ = pp;
    settings.initVector_ = initVector;
    settings.sKey_ = sKey;
    settings.sKeyBytes_.assign(sKey.begin(), sKey.end());
    return settings;
}
