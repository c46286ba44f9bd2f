#pragma once

#include <memory>
#include <string>

#include "core/localization/ILocalize.h"
#include "core/text/TextStyleBase.h"
#include "engine/Component.h"

// Applies a style to the label on its object, or with applyToChilds to every label on its object and its
// active descendants. The style is textStyle, else the built-in style named styleName under
// "TextStyles/NewTextStyles". It applies nothing by itself: the asset-reference loader and language switches
// ask for it.
class TextStyleComponent : public Engine::Component {
public:
    void ApplyStyle();

    bool applyToChilds = false;
    std::string styleName;
    std::shared_ptr<TextStyleBase> textStyle;
    // The style found by the last ApplyStyle.
    std::shared_ptr<TextStyleBase> _cachedStyle;

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new TextStyleComponent(*this));
    }
};

// Applies its style again after every language switch.
class LocalizedTextStyleComponent : public TextStyleComponent, public ILocalize {
public:
    void OnLanguageSwitch() override { ApplyStyle(); }

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new LocalizedTextStyleComponent(*this));
    }
};
