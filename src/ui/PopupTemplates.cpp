#include "ui/PopupTemplates.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/localization/Language.h"
#include "engine/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/UITweenWindowAnimation.h"

namespace PopupTemplates {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

constexpr float kFadeSeconds = 0.25f;

// A laid-out window, in canvas units: its width, the margin inside its edges, the gap between rows and the
// least and most height of its panel (the most fits a screen down to 9:16 with room above and below).
constexpr float kWindowWidth = 940;
constexpr float kMargin = 50;
constexpr float kSpacing = 28;
constexpr float kLeastHeight = 480;
constexpr float kMostHeight = 1600;
// Rows: the title, any other label (room for three lines), a button, any other control.
constexpr float kTitleRow = 120;
constexpr float kLabelRow = 200;
constexpr float kButtonRow = 140;
constexpr float kControlRow = 110;
constexpr int kTitleFont = 64;
constexpr int kLabelFont = 44;
constexpr int kButtonFont = 52;
constexpr const char* kButtonSprite = "Button";
// The font of a stacked row.
constexpr int kRowFont = 44;
// The share of a switch's width its label takes.
constexpr float kSwitchLabelWidth = 0.7f;

// The object's labels over the left `share` of its rect, at that size.
void DressLabels(GameObject& object, float share, int fontSize) {
    for (int i = 0; i < object.transform().childCount(); ++i) {
        Transform& child = *object.transform().GetChild(i);
        if (auto* label = child.gameObject().GetComponent<Engine::UI::Text>()) {
            Place(child, {0, 0}, {share, 1});
            Style(*label, fontSize);
        }
    }
}

// A button drawn as a panel of the sprite with its labels filling it.
void DressButton(Engine::UI::Button& button, const std::string& sprite, int fontSize) {
    GameObject& object = button.gameObject();
    if (!object.GetComponent<Engine::UI::Image>()) AddPanel(object, sprite);
    DressLabels(object, 1, fontSize);
}

// What a row of a window holds.
enum class RowKind { Button, Control, Slider, Label, Group };

RowKind KindOf(const GameObject& object) {
    if (object.GetComponent<Engine::UI::Button>()) return RowKind::Button;
    if (object.GetComponent<Engine::UI::Toggle>() || object.GetComponent<Engine::UI::InputField>())
        return RowKind::Control;
    if (object.GetComponent<Engine::UI::Slider>()) return RowKind::Slider;
    if (object.GetComponent<Engine::UI::Text>()) return RowKind::Label;
    return RowKind::Group;
}

// Draws the row's control as a panel with its labels over it (a switch's over its left part, its state
// showing at its right end) and its label at the size.
void DressAs(GameObject& object, RowKind kind, int controlFont, int labelFont) {
    switch (kind) {
        case RowKind::Button:
            DressButton(*object.GetComponent<Engine::UI::Button>(), kButtonSprite, controlFont);
            break;
        case RowKind::Control:
            if (!object.GetComponent<Engine::UI::Image>()) AddPanel(object, kButtonSprite);
            if (object.GetComponent<Engine::UI::Toggle>())
                DressLabels(object, kSwitchLabelWidth, controlFont);
            break;
        case RowKind::Label:
            Style(*object.GetComponent<Engine::UI::Text>(), labelFont);
            break;
        case RowKind::Slider:
        case RowKind::Group:
            break;
    }
}

// One pass over a window's rows: their heights, gaps and fonts times `scale`; its first label is the title. A
// measuring pass only adds the heights up.
struct ColumnPass {
    float scale = 1;
    bool measuring = false;
    bool titled = false;

    int Font(int size) const {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    }

    // The children of `parent` one under the other, `inset` inside its edges; the height they take.
    float Column(GameObject& parent, float inset) {
        float top = 0;
        bool first = true;
        for (int i = 0; i < parent.transform().childCount(); ++i) {
            GameObject& child = parent.transform().GetChild(i)->gameObject();
            if (child.transform().IsRect()) continue;  // placed by its template
            const float height = Row(child);
            if (height <= 0) continue;
            if (!first) top += kSpacing * scale;
            first = false;
            if (!measuring)
                Place(child.transform(), {0, 1}, {1, 1}, {inset, -inset - top - height},
                      {-inset, -inset - top});
            top += height;
        }
        return top;
    }

    // Lays out the object as a row and tells its height; 0 for an object that shows nothing (left as it is).
    float Row(GameObject& object) {
        const RowKind kind = KindOf(object);
        if (kind == RowKind::Group) return Column(object, 0);
        const bool title = kind == RowKind::Label && !titled;
        if (kind == RowKind::Label) titled = true;
        if (!measuring) DressAs(object, kind, Font(kButtonFont), Font(title ? kTitleFont : kLabelFont));
        switch (kind) {
            case RowKind::Button:
                return kButtonRow * scale;
            case RowKind::Label:
                return (title ? kTitleRow : kLabelRow) * scale;
            default:
                return kControlRow * scale;
        }
    }
};

}  // namespace

void Dress(Engine::GameObject& root, UIBaseWindow& window, const std::string& nameID) {
    window.nameID = nameID;
    window.group = root.AddComponent<Engine::UI::CanvasGroup>();
    for (const bool opening : {true, false}) {
        auto* fade = root.AddComponent<Engine::TweenAnimation>();
        fade->id = opening ? UITweenWindowAnimation::OPEN_ANIMATION_NAME
                           : UITweenWindowAnimation::CLOSE_ANIMATION_NAME;
        fade->kind = Engine::TweenKind::Fade;
        fade->endFloat = opening ? 1.0f : 0.0f;
        fade->duration = kFadeSeconds;
        fade->autoplay = false;
    }
    auto* animation = root.AddComponent<UITweenWindowAnimation>();
    animation->goTargets.emplace_back(&root);
    window.windowAnimation = animation;
}

Engine::UI::Text* AddLabel(Engine::GameObject& root, const std::string& name) {
    return Engine::GameObject::Create(name, &root.transform())->AddComponent<Engine::UI::Text>();
}

Engine::UI::Text* AddLocalizedLabel(Engine::GameObject& root, const std::string& name, const std::string& key,
                                    const std::string& sheet) {
    return &LocalizedLabel::Add(*Engine::GameObject::Create(name, &root.transform()), key, sheet);
}

Engine::UI::Button* AddButton(Engine::GameObject& root, UIBaseWindow& window, const std::string& name,
                              std::function<void(UIBaseWindow&)> onClick) {
    auto* button = Engine::GameObject::Create(name, &root.transform())->AddComponent<Engine::UI::Button>();
    button->onClick().Subscribe([target = Engine::Ref<UIBaseWindow>(&window), onClick = std::move(onClick)] {
        if (UIBaseWindow* open = target.Get()) onClick(*open);
    });
    return button;
}

Engine::UI::Button* AddLabelledButton(Engine::GameObject& root, UIBaseWindow& window, const std::string& name,
                                      const std::string& key, std::function<void(UIBaseWindow&)> onClick,
                                      const std::string& sheet) {
    Engine::UI::Button* button = AddButton(root, window, name, std::move(onClick));
    AddLocalizedLabel(button->gameObject(), "Text", key, sheet);
    return button;
}

Engine::UI::Button* AddCloseButton(Engine::GameObject& root, UIBaseWindow& window,
                                   std::function<void(UIBaseWindow&)> onClick) {
    return AddLabelledButton(root, window, "Close", "Window.Close", std::move(onClick));
}

Engine::UI::Canvas* AddCanvas(GameObject& object, int sortingOrder) {
    auto* canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas->SetReferenceResolution(kReferenceResolution);
    canvas->SetSortingOrder(sortingOrder);
    object.AddComponent<Engine::UI::GraphicRaycaster>();
    return canvas;
}

void Place(Transform& t, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
    t.SetAnchorMin(anchorMin);
    t.SetAnchorMax(anchorMax);
    const Vector2 pivot = t.pivot();
    t.SetSizeDelta(offsetMax - offsetMin);
    t.SetAnchoredPosition({offsetMin.x + (offsetMax.x - offsetMin.x) * pivot.x,
                           offsetMin.y + (offsetMax.y - offsetMin.y) * pivot.y});
}

void Fill(Transform& t) {
    Place(t, {0, 0}, {1, 1});
}

Engine::UI::Image* AddPanel(GameObject& object, const std::string& sprite) {
    auto* image = object.AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    return image;
}

Engine::UI::Text* Style(Engine::UI::Text& label, int fontSize, Engine::UI::TextAnchor alignment) {
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return &label;
}

void DressRow(GameObject& object) {
    DressAs(object, KindOf(object), kRowFont, kRowFont);
}

float StackRows(Transform& content, float row, float gap) {
    float top = 0;
    for (int i = 0; i < content.childCount(); ++i) {
        GameObject& child = content.GetChild(i)->gameObject();
        if (!child.activeSelf()) continue;
        const RowKind kind = KindOf(child);
        float height = row;
        if (kind == RowKind::Group) {
            height = StackRows(child.transform(), row, gap);
            if (height <= 0) continue;
        } else {
            DressAs(child, kind, kRowFont, kRowFont);
        }
        if (top > 0) top += gap;
        Place(child.transform(), {0, 1}, {1, 1}, {0, -top - height}, {0, -top});
        top += height;
    }
    return top;
}

void LayOutWindow(GameObject& root, const std::string& sprite) {
    Transform& t = root.transform();
    if (t.IsRect()) return;
    // A column taller than the screen's room shrinks to fit.
    const float natural = ColumnPass{1, true}.Column(root, kMargin);
    const float scale = natural + 2 * kMargin > kMostHeight ? (kMostHeight - 2 * kMargin) / natural : 1;
    const float height = std::max(kLeastHeight, ColumnPass{scale}.Column(root, kMargin) + 2 * kMargin);
    Place(t, {0.5f, 0.5f}, {0.5f, 0.5f}, {-kWindowWidth / 2, -height / 2}, {kWindowWidth / 2, height / 2});
    if (!root.GetComponent<Engine::UI::Image>()) AddPanel(root, sprite);
}

}  // namespace PopupTemplates
