/*
 * Resolves the component's style, remembers it and applies it to one label or to a whole subtree
 * of labels.
 */
#include "core/text/TextStyleComponent.h"

#include "core/settings/Constants.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void TextStyleComponent::ApplyStyle() {
    // The local shared_ptr keeps the style alive while labels are changed, even if the members are
    // reassigned meanwhile.
    std::shared_ptr<TextStyleBase> style = textStyle;
    if (!style)
        style = TextStyleBase::Load(std::string(Constants::PATH_TO_TEXT_STYLES_TEMPLATES) + "/" + styleName);
    // Stored before the null check, so a failed lookup also clears the style remembered from an
    // earlier call.
    _cachedStyle = style;
    if (!style) return;
    if (!applyToChilds) {
        if (auto* label = gameObject().GetComponent<Engine::UI::Text>()) style->ApplyStyle(*label);
        return;
    }
    // Labels on this object come first, then those under each direct child in turn.
    for (Engine::UI::Text* label : gameObject().GetComponents<Engine::UI::Text>()) style->ApplyStyle(*label);
    for (int i = 0; i < transform().childCount(); ++i)
        for (Engine::UI::Text* label :
             transform().GetChild(i)->gameObject().GetComponentsInChildren<Engine::UI::Text>())
            style->ApplyStyle(*label);
}
