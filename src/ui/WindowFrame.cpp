/*
 * Builds the common parts of a window by creating or styling an object through PopupTemplates and
 * then giving its transform two anchors and two corner offsets. The root is measured from the
 * screen's middle, the title and the bands downwards from their parent's top edge, and the two
 * buttons upwards from the root's bottom edge. Nothing is kept between calls, so a template can
 * call these functions for the parts it wants and keep the returned pointers.
 */
#include "ui/WindowFrame.h"

#include <utility>

#include "ui/PopupTemplates.h"

namespace WindowFrame {

namespace {

// An empty key means the caller fills in the text later, so the label is made without a
// localisation key.
Engine::UI::Text* Label(Engine::GameObject& parent, const std::string& name, const std::string& key) {
    return key.empty() ? PopupTemplates::AddLabel(parent, name)
                       : PopupTemplates::AddLocalizedLabel(parent, name, key);
}

}  // namespace

void Frame(Engine::GameObject& root, const std::string& sprite, float height) {
    // Both anchors are the centre, so the offsets are the corners themselves: a height of 1000
    // gives (-470, -500) to (470, 500).
    PopupTemplates::Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kWidth / 2, -height / 2},
                          {kWidth / 2, height / 2});
    PopupTemplates::AddPanel(root, sprite);
}

Engine::UI::Text* Title(Engine::GameObject& root, const std::string& key) {
    Engine::UI::Text* title = PopupTemplates::Style(*Label(root, "Title", key), kTitleFont);
    // Anchored to the top edge, so distances downwards are negative: the band runs from -150 up to
    // -30 and is 120 units tall.
    PopupTemplates::Place(title->transform(), {0, 1}, {1, 1}, {kSide, -kTitleBottom}, {-kSide, -kTitleTop});
    return title;
}

Engine::UI::Text* Band(Engine::GameObject& parent, const std::string& name, const std::string& key, float top,
                       float bottom, float from, float to) {
    Engine::UI::Text* label = PopupTemplates::Style(*Label(parent, name, key), kTextFont);
    // The 50-unit side margin applies at the parent's outer edges, and an inner edge gets 8
    // instead. Bands of 0 to 0.5 and 0.5 to 1 therefore stand 16 units apart.
    PopupTemplates::Place(label->transform(), {from, 1}, {to, 1}, {from > 0 ? 8 : kSide, -bottom},
                          {to < 1 ? -8 : -kSide, -top});
    return label;
}

Engine::UI::Button* Buttons(Engine::GameObject& root, UIBaseWindow& window, const std::string& continueKey,
                            std::function<void(UIBaseWindow&)> onContinue,
                            std::function<void(UIBaseWindow&)> onClose) {
    Engine::UI::Button* next =
        PopupTemplates::AddLabelledButton(root, window, "Continue", continueKey, std::move(onContinue));
    // 520 wide, from 190 to 330 above the bottom. The close button below ends at 160, which leaves
    // a gap of 30, so the two placements must be changed together.
    PopupTemplates::Place(next->transform(), {0.5f, 0}, {0.5f, 0}, {-260, 190}, {260, 330});
    PopupTemplates::DressRow(next->gameObject());
    Engine::UI::Button* close = PopupTemplates::AddCloseButton(root, window, std::move(onClose));
    PopupTemplates::Place(close->transform(), {0.5f, 0}, {0.5f, 0}, {-200, 50}, {200, 160});
    PopupTemplates::DressRow(close->gameObject());
    return next;
}

}  // namespace WindowFrame
