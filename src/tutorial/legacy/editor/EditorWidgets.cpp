/*
 * Makes the interface pieces that the editor's panels, rows and menus and the console are put
 * together from. Part places a child rect, and the larger pieces build on it: a button is a
 * tappable panel with a label, and a field adds an input over a captioned value. Most of them add
 * components to an object the caller has already placed, and return what the caller may need to
 * keep. Scroll contents are laid out later, by a component that restacks them as frames pass.
 */
#include "tutorial/legacy/editor/EditorWidgets.h"

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "tutorial/OverlayPieces.h"

namespace FUE_OLD::FUEEditor::Widgets {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// Stacks its active children down from its top, kGap apart at their own sizes, and grows to hold them, so
// that the scroll view over it reaches the last one.
class StackedList : public Engine::Component {
protected:
    // Runs again each frame, so rows that are added, hidden or resized need not announce it. Two
    // shown children 80 high get their tops at 12 and 104, and the content becomes 196 high.
    void LateUpdate() override {
        Engine::Transform& self = transform();
        float top = kGap;
        for (int i = 0; i < self.childCount(); ++i) {
            Engine::Transform& child = *self.GetChild(i);
            // Hidden children take no space. RemoveRows relies on this: it hides rows that are
            // destroyed later, and the gap closes without waiting for that.
            if (!child.gameObject().activeSelf()) continue;
            const Vector2 size = child.sizeDelta();
            child.SetAnchorMin({0.5f, 1});
            child.SetAnchorMax({0.5f, 1});
            child.SetPivot({0.5f, 1});
            child.SetAnchoredPosition({0, -top});
            top += size.y + kGap;
        }
        // Exact comparison is enough, as the same sizes add up to the same sum; the size is
        // written only when it changes.
        if (self.sizeDelta().y != top) self.SetSizeDelta({self.sizeDelta().x, top});
    }
};

}  // namespace

GameObject& Part(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                 Vector2 offsetMin, Vector2 offsetMax) {
    // Turns corner offsets into a size delta and a position. Offsets {12, -100} and {-12, -12}
    // give the size {-24, 88} and the position {0, -56}; the midpoint is right for a pivot at the
    // centre.
    GameObject& part =
        FUE::Part(name, parent, anchorMin, anchorMax, {offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y});
    part.transform().SetAnchoredPosition({(offsetMin.x + offsetMax.x) / 2, (offsetMin.y + offsetMax.y) / 2});
    return part;
}

GameObject& Item(GameObject& parent, const std::string& name, Vector2 size) {
    GameObject& item = Part(parent, name, {0.5f, 1}, {0.5f, 1});
    item.transform().SetSizeDelta(size);
    return item;
}

Engine::UI::Image& Panel(GameObject& object, Color color, bool takesTaps) {
    auto* image = object.AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(takesTaps);
    return *image;
}

Engine::UI::Text& Label(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                        Color color, Engine::UI::TextAnchor alignment) {
    GameObject& object = Part(parent, name, {0, 0}, {1, 1}, {16, 0}, {-16, 0});
    auto* label = object.AddComponent<Engine::UI::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Taps must reach the panel or button behind the text.
    label->SetRaycastTarget(false);
    return *label;
}

Engine::UI::Button& Button(GameObject& object, const std::string& caption, Color color,
                           std::function<void()> onClick) {
    Panel(object, color, true);
    Label(object, "Label", caption, kFont, kLight, Engine::UI::TextAnchor::MiddleCenter);
    auto* button = object.AddComponent<Engine::UI::Button>();
    button->onClick().Subscribe(std::move(onClick));
    return *button;
}

GameObject& CaptionedValue(GameObject& object, const std::string& caption) {
    Panel(object, kFieldColor, true);
    // Without a caption the object itself holds the value, so the text gets the full width.
    if (caption.empty()) return object;
    Label(Part(object, "Caption", {0, 0}, {0.45f, 1}), "Text", caption, kFont, kDark);
    return Part(object, "Value", {0.45f, 0}, {0.9f, 1});
}

Engine::UI::InputField& Field(GameObject& object, const std::string& placeholder,
                              const std::string& caption) {
    GameObject& value = CaptionedValue(object, caption);
    auto* field = object.AddComponent<Engine::UI::InputField>();
    field->SetTextComponent(&Label(value, "Text", "", kFont, kDark));
    Engine::UI::Text& hint = Label(value, "Placeholder", placeholder, kFont, {0.33f, 0.35f, 0.40f, 1});
    field->SetPlaceholder(&hint);
    return *field;
}

void Header(GameObject& panel, const std::string& title, std::function<void()> close) {
    Label(Part(panel, "Title", {0, 1}, {0.7f, 1}, {24, -110}, {0, -20}), "Text", title, kTitleFont, kLight);
    Button(Part(panel, "CloseBtn", {0.75f, 1}, {1, 1}, {0, -110}, {-24, -20}), "Close", kButtonColor,
           std::move(close));
}

void Slide(Engine::Component& menu, float x, float duration) {
    // An earlier slide left running would go on moving the same rect against the new one.
    Engine::Tweens::Kill(menu.gameObject());
    Engine::Transform& rect = menu.transform();
    Engine::Tweens::AnchorPos(rect, {x, rect.anchoredPosition().y}, duration);
}

GameObject& ScrollView(GameObject& object, float contentWidth) {
    auto* scroll = object.AddComponent<Engine::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject& content = Part(object, "Content", {0.5f, 1}, {0.5f, 1});
    // With the pivot at the top, content that grows extends downwards and its first row stays put.
    // The height starts at 0 and is set by the stacked list.
    content.transform().SetPivot({0.5f, 1});
    content.transform().SetSizeDelta({contentWidth, 0});
    content.AddComponent<StackedList>();
    scroll->SetContent(&content.transform());
    return content;
}

}  // namespace FUE_OLD::FUEEditor::Widgets
