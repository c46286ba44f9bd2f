/*
 * Puts a sheet text on an object's label and looks it up again by the stored key and sheet at a
 * language switch, which does nothing when the object has no Text.
 */
#include "core/localization/LocalizedLabel.h"

#include "core/localization/Language.h"

Engine::UI::Text& LocalizedLabel::Add(Engine::GameObject& object, const std::string& key,
                                      const std::string& sheet) {
    auto* label = object.AddComponent<Engine::UI::Text>();
    auto* localized = object.AddComponent<LocalizedLabel>();
    localized->key = key;
    localized->sheet = sheet;
    label->SetText(Language::Get(key, sheet));
    return *label;
}

void LocalizedLabel::OnLanguageSwitch() {
    if (auto* text = GetComponent<Engine::UI::Text>()) text->SetText(Language::Get(key, sheet));
}
