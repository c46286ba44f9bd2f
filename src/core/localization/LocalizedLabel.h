#pragma once

#include <memory>
#include <string>

#include "core/localization/ILocalize.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

// A text of a language sheet on the label of its object, set again after every language switch.
class LocalizedLabel : public Engine::Component, public ILocalize {
public:
    // A label on the object showing the text of `key` (of that sheet) in the player's language.
    static Engine::UI::Text& Add(Engine::GameObject& object, const std::string& key,
                                 const std::string& sheet);

    std::string key;
    std::string sheet = "UI";
    void OnLanguageSwitch() override;

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new LocalizedLabel(*this));
    }
};
