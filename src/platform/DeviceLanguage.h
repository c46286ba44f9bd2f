#pragma once

#include <string>

namespace Platform {

// The languages the device reports as its system language.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// The device's language settings.
class IDeviceLanguage {
public:
    virtual ~IDeviceLanguage() = default;
    virtual SystemLanguage GetSystemLanguage() const = 0;
    // The two-letter language name of the current culture ("ru"); "iv" for the invariant culture.
    virtual std::string GetCultureLanguageName() const = 0;
};

// Desktop stand-in: an unrecognised system language and the invariant culture; each value replaceable by
// tests.
class DesktopDeviceLanguage : public IDeviceLanguage {
public:
    SystemLanguage systemLanguage = SystemLanguage::Unknown;
    std::string cultureLanguageName = "iv";

    SystemLanguage GetSystemLanguage() const override { return systemLanguage; }
    std::string GetCultureLanguageName() const override { return cultureLanguageName; }
};

}  // namespace Platform
