#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/LanguageCode.h"
#include "engine/Asset.h"
#include "engine/Json.h"
#include "engine/Math.h"

namespace Engine::UI {
class Text;
}

// A shared look for labels: a settings asset that applies itself to one label. Styles that hold other
// styles name them by their resource path ("TextStyles/NewTextStyles/Red"); an empty or unknown path is an
// unset entry.
class TextStyleBase : public Engine::SettingsAsset {
public:
    virtual void ApplyStyle(Engine::UI::Text& label) const = 0;

    // The style at the built-in resource path; null when there is none or it is not a style.
    static std::shared_ptr<TextStyleBase> Load(const std::string& path);
};

class TextStyleColor : public TextStyleBase {
public:
    static constexpr std::string_view TypeName = "TextStyleColor";
    Engine::Color color = Engine::Color::white();
    ENGINE_JSON_FIELDS(color)
    void ApplyStyle(Engine::UI::Text& label) const override;
};

class TextStyleEnableGradient : public TextStyleBase {
public:
    static constexpr std::string_view TypeName = "TextStyleEnableGradient";
    bool _value = false;
    ENGINE_JSON_FIELDS(_value)
    void ApplyStyle(Engine::UI::Text& label) const override;
};

class TextStyleFontAsset : public TextStyleBase {
public:
    static constexpr std::string_view TypeName = "TextStyleFontAsset";
    std::string fontAsset;
    std::string material;  // empty: the label keeps its material
    ENGINE_JSON_FIELDS(fontAsset, material)
    void ApplyStyle(Engine::UI::Text& label) const override;
};

class TextStyleFontSize : public TextStyleBase {
public:
    static constexpr std::string_view TypeName = "TextStyleFontSize";
    int fontSize = 0;
    ENGINE_JSON_FIELDS(fontSize)
    void ApplyStyle(Engine::UI::Text& label) const override;
};

class TextStyleSetGradient : public TextStyleBase {
public:
    static constexpr std::string_view TypeName = "TextStyleSetGradient";
    std::string _GradientStyle;
    ENGINE_JSON_FIELDS(_GradientStyle)
    void ApplyStyle(Engine::UI::Text& label) const override;
};

// A choice by the current language, over records that name their language by its code name ("RU"). The
// map from language to record is built on first use and kept; a repeated language keeps its first record.
template <class Record>
class LanguageChoice {
public:
    const Record* Find(const std::vector<Record>& records, LanguageCode language) const;

private:
    mutable std::optional<std::map<LanguageCode, std::size_t>> byLanguage_;  // index into the records
};

struct LanguageTextStyles {
    std::string languageCode;
    std::vector<std::string> textStyles;
    ENGINE_JSON_FIELDS(languageCode, textStyles)
};

class TextStyleLocalized : public TextStyleBase {
public:
    static constexpr std::string_view TypeName = "TextStyleLocalized";
    std::vector<std::string> defaultTextStyles;
    std::vector<LanguageTextStyles> languageTextStyles;
    ENGINE_JSON_FIELDS(defaultTextStyles, languageTextStyles)
    // Every set style of the current language's list (the default list without one), in order.
    void ApplyStyle(Engine::UI::Text& label) const override;

private:
    LanguageChoice<LanguageTextStyles> choice_;
};

struct LanguageFontAsset {
    std::string languageCode;
    std::string fontAsset;
    ENGINE_JSON_FIELDS(languageCode, fontAsset)
};

class TextStyleLocalizedFontAsset : public TextStyleBase {
public:
    static constexpr std::string_view TypeName = "TextStyleLocalizedFontAsset";
    std::string defaultFontAsset;
    std::vector<LanguageFontAsset> languageFontAssets;
    ENGINE_JSON_FIELDS(defaultFontAsset, languageFontAssets)
    // The current language's font (the default one without a record); the material is left alone.
    void ApplyStyle(Engine::UI::Text& label) const override;

private:
    LanguageChoice<LanguageFontAsset> choice_;
};
