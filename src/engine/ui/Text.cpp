#include "engine/ui/Text.h"

#include "engine/Text.h"

namespace Engine::UI {

std::string Text::visibleText() const {
    if (maxVisibleCharacters_ < 0) return text_;
    std::string shown = Engine::Text::Utf16Prefix(text_, maxVisibleCharacters_);
    // A tag cut short is left out until all of it is in.
    const auto open = shown.rfind('<');
    if (open != std::string::npos && shown.find('>', open) == std::string::npos) {
        const auto close = text_.find('>', open);
        if (close != std::string::npos && text_.find('<', open + 1) > close) shown.resize(open);
    }
    return shown;
}

}  // namespace Engine::UI
