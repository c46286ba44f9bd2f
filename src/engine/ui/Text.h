#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

// A label. Its text is UTF-8 and kept exactly as set, rich-text tags ("<color=#FF0000>") included: drawing
// them is the renderer's business.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // How much of the text is drawn, in UTF-16 units of the text as set (tags included); -1 draws it all.
    int maxVisibleCharacters() const { return maxVisibleCharacters_; }
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters_ = count; }
    // The text as far as maxVisibleCharacters reaches, never ending inside a character or a tag.
    std::string visibleText() const;
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    // The font asset and its material, by name; empty means the renderer's default.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    const std::string& fontMaterial() const { return fontMaterial_; }
    void SetFontMaterial(std::string material) { fontMaterial_ = std::move(material); }
    // The vertex-colour gradient: its switch and the name of its preset.
    bool enableVertexGradient() const { return enableVertexGradient_; }
    void SetEnableVertexGradient(bool value) { enableVertexGradient_ = value; }
    const std::string& colorGradientPreset() const { return colorGradientPreset_; }
    void SetColorGradientPreset(std::string preset) { colorGradientPreset_ = std::move(preset); }

private:
    std::string text_;
    int maxVisibleCharacters_ = -1;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::string font_;
    std::string fontMaterial_;
    bool enableVertexGradient_ = false;
    std::string colorGradientPreset_;
};

}  // namespace Engine::UI
