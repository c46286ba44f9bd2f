/*
 * Loads label styles by path and applies them to labels. Simple styles set one aspect of a label,
 * while the localized ones first pick a record through LanguageChoice for the current language and
 * fall back to their default. TextStyleLocalized then calls Load again for each path it lists, so
 * styles can be nested. The language is read at every application, so applying a style again after
 * a switch picks up the new one.
 */
#include "core/text/TextStyleBase.h"

#include "core/content/ResourceManager.h"
#include "core/localization/Language.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

std::shared_ptr<TextStyleBase> TextStyleBase::Load(const std::string& path) {
    // Styles are asked for by their base class, so every kind is made known before the first read.
    static const bool registered = [] {
        // The static initializer runs this block once, on the first Load, even when the path is
        // empty. A new style class needs its own line here to be found through the base class.
        Engine::AssetTypes::Register<TextStyleColor>();
        Engine::AssetTypes::Register<TextStyleEnableGradient>();
        Engine::AssetTypes::Register<TextStyleFontAsset>();
        Engine::AssetTypes::Register<TextStyleFontSize>();
        Engine::AssetTypes::Register<TextStyleSetGradient>();
        Engine::AssetTypes::Register<TextStyleLocalized>();
        Engine::AssetTypes::Register<TextStyleLocalizedFontAsset>();
        return true;
    }();
    (void)registered;
    if (path.empty()) return nullptr;
    return ResourceManager::GetResource<TextStyleBase>(path);
}

void TextStyleColor::ApplyStyle(Engine::UI::Text& label) const {
    label.SetColor(color);
}

void TextStyleEnableGradient::ApplyStyle(Engine::UI::Text& label) const {
    label.SetEnableVertexGradient(_value);
}

void TextStyleFontAsset::ApplyStyle(Engine::UI::Text& label) const {
    label.SetFont(fontAsset);
    if (!material.empty()) label.SetFontMaterial(material);
}

void TextStyleFontSize::ApplyStyle(Engine::UI::Text& label) const {
    label.SetFontSize(fontSize);
}

void TextStyleSetGradient::ApplyStyle(Engine::UI::Text& label) const {
    label.SetColorGradientPreset(_GradientStyle);
}

template <class Record>
const Record* LanguageChoice<Record>::Find(const std::vector<Record>& records, LanguageCode language) const {
    // The index is built from the records seen by the first call and is not rebuilt, so the list
    // should be complete before a style is first applied.
    if (!byLanguage_) {
        byLanguage_.emplace();
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto code = LanguageCodes::FromName(records[i].languageCode);
            if (!code) {
                Engine::Debug::LogError("Text style: unknown language code '" + records[i].languageCode +
                                        "'");
                // The record is left out of the map, so its language gets the default. The error
                // appears once per choice object, since the map is built once.
                continue;
            }
            // For the records RU, EN, RU the map holds RU at 0 and EN at 1.
            byLanguage_->try_emplace(*code, i);
        }
    }
    const auto found = byLanguage_->find(language);
    // The size check covers a list that has become shorter since the map was built.
    return found == byLanguage_->end() || found->second >= records.size() ? nullptr : &records[found->second];
}

void TextStyleLocalized::ApplyStyle(Engine::UI::Text& label) const {
    const LanguageTextStyles* record = choice_.Find(languageTextStyles, Language::CurrentLanguage());
    // Styles run in list order, so a later one overrides an earlier one that sets the same
    // property. A record with an empty list still counts as found: it applies nothing and does not
    // fall back to the default list.
    for (const std::string& path : record ? record->textStyles : defaultTextStyles)
        if (const auto style = Load(path)) style->ApplyStyle(label);
}

void TextStyleLocalizedFontAsset::ApplyStyle(Engine::UI::Text& label) const {
    const LanguageFontAsset* record = choice_.Find(languageFontAssets, Language::CurrentLanguage());
    // The fallback depends on the record being present, not on its font name being filled in.
    label.SetFont(record ? record->fontAsset : defaultFontAsset);
}
