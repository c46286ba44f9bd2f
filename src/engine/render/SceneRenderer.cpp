/*
 * Turns the live components into one frame, recorded as a draw list and painted only if it differs
 * from the frame already on the target. SceneRenderer::Draw makes a FrameDrawer for that one frame
 * and calls Collect, DrawWorld and DrawCanvases in that order: the first fills and sorts the lists
 * that the other two read, and canvases are recorded last so that they cover the world. The
 * drawing methods turn components into rects and points in screen pixels, with y growing upwards,
 * and append shapes to the shared list. Nothing reaches the painter until the finished list has
 * been compared with the last one shown.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine::Render {

namespace {

using UI::Rect;

// Alpha is multiplied too, so a tint of {1, 1, 1, a} fades a colour without changing its hue.
Color Tinted(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

// Relative luminance of a colour, as the legibility rule for text defines it.
float Luminance(Color c) {
    // Undoes the sRGB encoding, because the weights below apply to linear light: a channel of 0.5
    // becomes about 0.214.
    const auto linear = [](float v) {
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// A shape's mark in black or white, whichever stands out more from the shape's colour.
Color MarkOn(Color fill) {
    const float l = Luminance(fill);
    // Compares the contrast ratio against black with the one against white. They meet at a
    // luminance of about 0.18, so a mid grey of 0.5 (luminance 0.214) gets black, at about 5.3 to
    // 4.0. Alpha plays no part.
    return (l + 0.05f) / 0.05f > 1.05f / (l + 0.05f) ? Color::black() : Color::white();
}

// Darkens without touching alpha, so a disabled or pressed image stays as opaque as it was.
Color Shaded(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// Rich-text tags ("<color=#FF0000>", "</b>") are left out of the drawn text.
std::string PlainText(const std::string& text) {
    // Spares text without a "<" the regex pass; this runs for each drawn text in each frame.
    if (text.find('<') == std::string::npos) return text;
    // Static, so the pattern is compiled once. Only the listed tag names match: "<b>Go</b>"
    // becomes "Go", while "a < b" or an unlisted tag stays in the text.
    static const Regex tag(R"((?i)</?(b|i|u|s|color|size|sprite|material|mark|alpha|sup|sub)(=[^<>]*)?>)");
    return tag.Replace(text, [](const std::vector<std::string>&) { return std::string(); });
}

// Something of the world drawn through a camera.
struct WorldItem {
    Component* component;
    int sortingOrder;
};

// Something of a canvas: the sorting order of the canvas it sorts with.
struct CanvasItem {
    Component* component;
    int sortingOrder;
};

// The orthographic size is half the height the camera shows: size 5 on a screen 1080 pixels high
// gives 1080 / 10 = 108. A size of zero or less gives 0, which DrawWorld takes as a camera to
// skip.
float PixelsPerWorldUnit(const Camera& camera) {
    const float size = camera.orthographicSize();
    return size > 0 ? static_cast<float>(Screen::height()) / (2 * size) : 0;
}

Vector2 ToScreen(const Camera& camera, Vector3 world) {
    const Vector3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

// A camera draws the world of its own scene and of the objects that survive loads: a level loaded over the
// island does not show the island through the level's camera.
bool SameWorld(const Camera& camera, const GameObject& object) {
    const Scene* own = camera.gameObject().scene();
    const Scene* other = object.scene();
    // An object or camera without a scene counts as belonging everywhere.
    return !own || !other || own == other || own->isPersistent() || other->isPersistent();
}

bool Sees(const Camera& camera, const GameObject& object) {
    // The layer's range is tested before the shift, since shifting a 32-bit value by a negative
    // amount or by 32 and more is undefined. With a mask of 32, only layer 5 passes: 32 >> 5 is 1.
    return SameWorld(camera, object) && object.layer() >= 0 && object.layer() < 32 &&
           (static_cast<unsigned>(camera.cullingMask()) >> object.layer() & 1u);
}

// The canvas groups' alpha over the object, multiplied up to the first group that ignores its parents.
float GroupAlpha(const GameObject& object) {
    float alpha = 1;
    // The walk starts at the object itself. A group of 0.5 under one of 0.8 gives 0.4, or 0.5 if
    // the inner one ignores its parents. A disabled group is passed over entirely, its ignore flag
    // included.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<UI::CanvasGroup>();
        if (!group || !group->enabled()) continue;
        alpha *= group->alpha();
        if (group->ignoreParentGroups()) break;
    }
    return alpha;
}

// Holds plain pointers to components it does not own, so nothing may be destroyed between Collect
// and the end of the drawing.
class FrameDrawer {
public:
    // The scenes of the drawn world objects go into worldScenes when one is given.
    FrameDrawer(const SceneRenderer& scene, DrawList& list, std::set<std::string>* worldScenes)
        : scene_(scene), list_(list), worldScenes_(worldScenes) {}

    void Collect() {
        for (Component* c : AllComponents(false)) {
            if (!c->isActiveAndEnabled()) continue;
            switch (RoleOf(*c)) {
                case Role::Camera:
                    // The single camera is still subject to the active check above: if it is
                    // disabled, cameras_ stays empty and no world is drawn.
                    if (!scene_.onlyCamera() || c == scene_.onlyCamera())
                        cameras_.push_back(dynamic_cast<Camera*>(c));
                    break;
                case Role::Renderer:
                    // The cast cannot give null here, because RoleOf assigned this role after the
                    // same cast succeeded.
                    world_.push_back({c, dynamic_cast<Renderer*>(c)->sortingOrder()});
                    break;
                case Role::Particles:
                    // Particle systems take order 0: renderers with a negative order lie behind
                    // them, those with a positive one in front.
                    world_.push_back({c, 0});
                    break;
                case Role::Canvas:
                    if (scene_.onlyCamera()) break;
                    // An element with no active canvas above it is dropped here, so canvas_ holds
                    // only things to be drawn.
                    if (const auto* canvas = c->gameObject().GetComponentInParent<UI::Canvas>();
                        canvas && canvas->isActiveAndEnabled())
                        canvas_.push_back({c, canvas->effectiveSortingOrder()});
                    break;
                case Role::None:
                    break;
            }
        }
        // The sorts are stable because ties must keep the order AllComponents gave; an unstable
        // sort could swap overlapping items of equal order.
        const auto byOrder = [](const auto& a, const auto& b) { return a.sortingOrder < b.sortingOrder; };
        std::stable_sort(world_.begin(), world_.end(), byOrder);
        std::stable_sort(canvas_.begin(), canvas_.end(), byOrder);
        // Lower depth first, so that a camera of greater depth draws over the others.
        std::stable_sort(cameras_.begin(), cameras_.end(),
                         [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    }

    // Goes through the whole sorted world once per camera, so an object seen by two cameras is
    // recorded twice, at each one's scale.
    void DrawWorld() {
        for (const Camera* camera : cameras_) {
            const float ppu = PixelsPerWorldUnit(*camera);
            if (ppu <= 0) continue;
            for (const WorldItem& item : world_) {
                if (!Sees(*camera, item.component->gameObject())) continue;
                // Noted before any test against the screen's edges, so a scene counts even if its
                // objects lie outside the view.
                if (const Scene* scene = item.component->gameObject().scene(); scene && worldScenes_)
                    worldScenes_->insert(scene->name());
                if (auto* sprite = dynamic_cast<SpriteRenderer*>(item.component))
                    DrawSprite(*camera, ppu, *sprite);
                else if (auto* line = dynamic_cast<LineRenderer*>(item.component))
                    DrawLine(*camera, ppu, *line);
                else if (auto* particles = dynamic_cast<ParticleSystem*>(item.component))
                    DrawParticles(*camera, ppu, *particles);
            }
        }
    }

    void DrawCanvases() {
        for (const CanvasItem& item : canvas_) {
            const GameObject& object = item.component->gameObject();
            const float alpha = GroupAlpha(object);
            if (alpha <= 0) continue;
            // Set anew for each item, as neighbours in the list may sit in different scroll views
            // or in none.
            list_.SetClip(UI::ScrollRect::ClipOf(object));
            const Transform& t = object.transform();
            if (auto* image = dynamic_cast<UI::Image*>(item.component))
                DrawImage(*image, alpha);
            else if (auto* text = dynamic_cast<UI::Text*>(item.component))
                DrawText(*text, alpha);
            else if (auto* slider = dynamic_cast<UI::Slider*>(item.component))
                DrawSlider(*slider, UI::RectTransformUtility::ScreenRect(t), alpha);
            else if (auto* dropdown = dynamic_cast<UI::Dropdown*>(item.component))
                DrawChevron(*dropdown, UI::RectTransformUtility::ScreenRect(t), alpha);
            else if (auto* field = dynamic_cast<UI::InputField*>(item.component); field && field->isFocused())
                list_.OutlineRect(UI::RectTransformUtility::ScreenRect(t), Faded(kFocus, alpha), 3);
        }
        // Lifts the last item's clip so that it does not carry over to whatever is recorded next.
        list_.SetClip(std::nullopt);
    }

private:
    enum class Role { None, Camera, Renderer, Particles, Canvas };

    // What a component is drawn as, found once per class: most components are drawn as nothing, and each
    // failed type test compares type names here.
    Role RoleOf(Component& c) {
        // Keyed by the component's dynamic type. A new entry starts as None and keeps that if no
        // cast below succeeds, so classes that draw nothing are remembered too.
        const auto [it, added] = roles_.try_emplace(&typeid(c), Role::None);
        if (!added) return it->second;
        if (dynamic_cast<Camera*>(&c))
            it->second = Role::Camera;
        else if (dynamic_cast<Renderer*>(&c))
            it->second = Role::Renderer;
        else if (dynamic_cast<ParticleSystem*>(&c))
            it->second = Role::Particles;
        else if (dynamic_cast<UI::Image*>(&c) || dynamic_cast<UI::Text*>(&c) ||
                 dynamic_cast<UI::Slider*>(&c) || dynamic_cast<UI::InputField*>(&c) ||
                 dynamic_cast<UI::Dropdown*>(&c))
            it->second = Role::Canvas;
        return it->second;
    }

    // Used both for the outline of a focused input field and for the filled part of a slider.
    static constexpr Color kFocus{1.0f, 0.85f, 0.2f, 1};
    static constexpr Color kMark{1, 1, 1, 0.9f};
    // An image whose material has this float is drawn as a gauge, and its own fill amount is then
    // ignored.
    static constexpr const char* kProgress = "_Progress";
    // A button's name, as a share of its height.
    static constexpr float kNameHeight = 0.35f;

    // A shape in a screen rect: panels fill it, circles and rings take its inscribed circle.
    void DrawShape(const SpriteShape& shape, const Rect& r, Color tint, float fill, UI::FillMethod method) {
        const Color body = Tinted(shape.fill, tint);
        // The outline takes only the tint's alpha: it fades with the shape but keeps its own
        // colour.
        const Color edge = Tinted(shape.outline, Color{1, 1, 1, tint.a});
        const float radius = std::min(r.width, r.height) / 2;
        // At least one pixel, so small shapes keep an edge: radius 50 gives 6 pixels, radius 5
        // gives 1 rather than 0.6.
        const float edgeWidth = std::max(1.0f, radius * 0.12f);
        switch (shape.kind) {
            case SpriteShape::Kind::Panel: {
                Rect part = r;
                // The rect's origin is its lower left corner, so shrinking the size fills from the
                // left or from the bottom: 200 by 100 at a vertical fill of 0.25 leaves the bottom
                // 25 pixels.
                if (method == UI::FillMethod::Horizontal) part.width *= fill;
                if (method == UI::FillMethod::Vertical) part.height *= fill;
                // The remaining methods show a partial panel as a pie in its inscribed circle,
                // without an outline. At a full fill they fall through to the plain rect.
                if (fill < 1 && method != UI::FillMethod::Horizontal && method != UI::FillMethod::Vertical) {
                    list_.FillPie(r.center(), radius, fill, body);
                    break;
                }
                list_.FillRect(part, body);
                // The thickness comes from the whole rect, not the filled part, so the border does
                // not thin as a gauge empties.
                list_.OutlineRect(part, edge, std::max(1.0f, std::min(r.width, r.height) * 0.04f));
                break;
            }
            case SpriteShape::Kind::Circle:
                // A partial circle is a pie whatever the fill method; the full ring around it
                // still shows the circle's extent.
                if (fill < 1) {
                    list_.FillPie(r.center(), radius, fill, body);
                    list_.Ring(r.center(), radius, edgeWidth, edge);
                } else {
                    list_.RingedCircle(r.center(), radius, edgeWidth, body, edge);
                }
                break;
            case SpriteShape::Kind::Ring:
                // Rings ignore the fill: a faint disc of the body colour with an edge of the same
                // colour, twice as wide as a circle's.
                list_.RingedCircle(r.center(), radius, edgeWidth * 2, Faded(body, 0.35f), body);
                break;
        }
        // Chosen against the tinted body, not the shape's own fill, so the mark stays legible when
        // a sprite is recoloured.
        if (!shape.mark.empty())
            list_.Text(shape.mark, r, static_cast<int>(radius * 0.9f), Faded(MarkOn(body), tint.a),
                       {0.5f, 0.5f}, false, true);
    }

    void DrawSprite(const Camera& camera, float ppu, const SpriteRenderer& sprite) {
        if (sprite.sprite().empty()) return;
        const Transform& t = sprite.transform();
        const Vector2 centre = ToScreen(camera, t.position());
        const Vector3 scale = t.lossyScale();
        // Absolute values, because a negative scale mirrors a sprite and must not give a negative
        // size. Scale 2 at 108 pixels per unit is 216 pixels.
        const float w = std::fabs(scale.x) * ppu, h = std::fabs(scale.y) * ppu;
        if (centre.x + w / 2 < 0 || centre.y + h / 2 < 0 ||
            centre.x - w / 2 > static_cast<float>(Screen::width()) ||
            centre.y - h / 2 > static_cast<float>(Screen::height()))
            return;  // out of view
        // Comes after the view test, so an unloaded texture is loaded again only when its sprite
        // is on screen.
        if (sprite.texture()) sprite.texture()->Load();
        DrawShape(scene_.ShapeOf(sprite.sprite()), {centre.x - w / 2, centre.y - h / 2, w, h}, sprite.color(),
                  1, UI::FillMethod::Radial360);
    }

    void DrawLine(const Camera& camera, float ppu, const LineRenderer& line) {
        const auto& points = line.positions();
        // Starts at the second point, joining each to the one before it; with no points or a
        // single one nothing is drawn.
        for (std::size_t i = 1; i < points.size(); ++i)
            list_.Line(ToScreen(camera, points[i - 1]), ToScreen(camera, points[i]),
                       SceneRenderer::kLineWidth * ppu, line.color());
    }

    // The model keeps no particle positions: each live particle is a dot on a spiral around the system.
    void DrawParticles(const Camera& camera, float ppu, const ParticleSystem& system) {
        const int count = std::min(system.particleCount(), kMaxDots);
        const Vector2 centre = ToScreen(camera, system.transform().position());
        const float spread = 0.5f * ppu * std::fabs(system.scale().x);
        for (int i = 0; i < count; ++i) {
            const float angle = static_cast<float>(i) * 2.39996f;
            // The square root spreads the dots evenly by area. Dividing by kMaxDots rather than
            // count keeps each dot in place as others come and go: the first sits at about 0.10 of
            // the spread, the 48th at about 0.99.
            const float distance = spread * std::sqrt((static_cast<float>(i) + 0.5f) / kMaxDots);
            list_.FillCircle(centre + Vector2{std::sin(angle), std::cos(angle)} * distance, 0.06f * ppu,
                             kParticle);
        }
    }

    void DrawImage(const UI::Image& image, float alpha) {
        const Rect r = UI::RectTransformUtility::ScreenRect(image.transform());
        Color tint = Faded(image.color(), alpha);
        const auto* selectable = image.GetComponent<UI::Selectable>();
        if (selectable) {
            // Being disabled wins over being pressed, so the two shades never add up.
            if (!selectable->IsInteractable())
                tint = Shaded(tint, 0.55f);
            else if (selectable->IsPressed())
                tint = Shaded(tint, 0.75f);
        }
        // A cast from null gives null, so this also covers images with no selectable.
        const auto* toggle = dynamic_cast<const UI::Toggle*>(selectable);
        if (image.sprite().empty()) {
            list_.FillRect(r, tint);
            if (toggle) DrawSwitch(*toggle, r, tint.a);
            return;
        }
        // Tested before ShapeOf, which would give the path a coloured panel. The match is
        // case-sensitive.
        if (image.sprite().ends_with(".png")) {
            list_.Picture(image.sprite(), r, tint);
            return;
        }
        const SpriteShape& shape = scene_.ShapeOf(image.sprite());
        if (image.material().HasFloat(kProgress)) {
            // A gauge: the empty sprite dimmed, the charge filled from the bottom.
            DrawShape(shape, r, Faded(tint, 0.35f), 1, UI::FillMethod::Vertical);
            const float charge = Mathf::Clamp01(image.material().GetFloat(kProgress));
            // At zero charge only the dimmed shape remains; a part of no height would still get
            // its outline.
            if (charge > 0) DrawShape(shape, r, tint, charge, UI::FillMethod::Vertical);
            return;
        }
        DrawShape(shape, r, tint, image.fillAmount(), image.fillMethod());
        if (toggle) DrawSwitch(*toggle, r, tint.a);
        // A button without a label of its own shows its object's name, an empty input field without a
        // placeholder its name dimmed.
        if (!selectable) return;
        // Null for other selectables, toggles included, which then follow the rule of having no
        // child text.
        const auto* field = dynamic_cast<const UI::InputField*>(selectable);
        if (field ? field->text().empty() && !field->placeholder()
                  : !image.gameObject().GetComponentInChildren<UI::Text>(true))
            list_.Text(image.gameObject().name(), r, static_cast<int>(r.height * kNameHeight),
                       Faded(kMark, tint.a * (field ? 0.5f : 1)), {0.5f, 0.5f}, false);
    }

    // A toggle's state at the right end of its rect: a track, lit when on, with the knob at its end.
    void DrawSwitch(const UI::Toggle& toggle, const Rect& r, float alpha) {
        const float height = r.height * kSwitchHeight;
        const float width = std::min(height * 1.8f, r.width * kSwitchWidth);
        // For a rect 300 wide and 100 high from x 0, the track is 50 high and min(90, 75) = 75
        // wide, and ends 20 short of the right edge: it runs from 205 to 280.
        const Rect track{r.xMax() - width - r.height * 0.2f, r.center().y - height / 2, width, height};
        list_.FillRect(track, Faded(toggle.isOn() ? kSwitchOn : kTrack, alpha));
        const float knob = height * 0.4f;
        // Half the track's height in from either end, so the knob stays inside: for a track from
        // 205 to 280 and 50 high, x is 255 when on and 230 when off.
        const float x = toggle.isOn() ? track.xMax() - height / 2 : track.x + height / 2;
        list_.FillCircle({x, track.center().y}, knob, Faded(Color::white(), alpha));
    }

    // A drop-down's mark at the right end of its rect, over its background: a "v" of two strokes.
    void DrawChevron(const UI::Dropdown& dropdown, const Rect& r, float alpha) {
        const float half = r.height * kChevronHalf;
        // The tip lies half a stroke's rise below the middle and the arms end as far above it,
        // which centres the mark: at height 50 it spans 5 pixels either way.
        const Vector2 tip{r.xMax() - r.height * 0.5f, r.center().y - half / 2};
        const float width = std::max(2.0f, r.height * 0.06f);
        const auto* background = dropdown.GetComponent<UI::Image>();
        const Color colour = Faded(MarkOn(background ? background->color() : Color::clear()), alpha);
        list_.Line({tip.x - half, tip.y + half}, tip, width, colour);
        list_.Line(tip, {tip.x + half, tip.y + half}, width, colour);
    }

    void DrawText(const UI::Text& text, float alpha) {
        if (text.text().empty()) return;
        const Transform& t = text.transform();
        const Rect r = UI::RectTransformUtility::ScreenRect(t);
        if (r.width < 1) return;  // wrapped to no width: nothing fits
        // The font size is in canvas units; the canvas scale turns it into pixels before rounding.
        const float pixels =
            static_cast<float>(text.fontSize()) * UI::RectTransformUtility::PixelsPerUnit(t).y;
        list_.Text(PlainText(text.visibleText()), r, static_cast<int>(std::lround(pixels)),
                   Faded(text.color(), alpha), UI::AnchorFraction(text.alignment()), true);
    }

    void DrawSlider(const UI::Slider& slider, const Rect& r, float alpha) {
        const float y = r.center().y;
        const float knob = std::max(4.0f, r.height * 0.35f);
        // A value of 0.25 on a rect from x 10 and 200 wide puts the knob at 60.
        const float x = r.x + r.width * slider.normalizedValue();
        // Recorded back to front: the whole track, the filled part over it, then the knob over
        // both.
        list_.Line({r.x, y}, {r.xMax(), y}, std::max(2.0f, r.height * 0.15f), Faded(kTrack, alpha));
        list_.Line({r.x, y}, {x, y}, std::max(2.0f, r.height * 0.15f), Faded(kFocus, alpha));
        list_.FillCircle({x, y}, knob, Faded(Color::white(), alpha));
    }

    static constexpr Color kParticle{1, 0.95f, 0.7f, 0.75f};
    static constexpr Color kTrack{0.3f, 0.3f, 0.35f, 1};
    static constexpr Color kSwitchOn{0.3f, 0.75f, 0.4f, 1};
    // A toggle's switch: its height and its most width as shares of the toggle's rect.
    static constexpr float kSwitchHeight = 0.5f;
    static constexpr float kSwitchWidth = 0.25f;
    // A drop-down's mark: half its width as a share of the drop-down's height.
    static constexpr float kChevronHalf = 0.2f;
    // Also the scale of the particle spiral, so a change moves the dots as well as capping their
    // number.
    static constexpr int kMaxDots = 48;

    const SceneRenderer& scene_;
    DrawList& list_;
    std::set<std::string>* worldScenes_;
    std::vector<Camera*> cameras_;
    std::vector<WorldItem> world_;
    std::vector<CanvasItem> canvas_;
    std::unordered_map<const std::type_info*, Role> roles_;
};

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, int pixelWidth, int pixelHeight)
    : painter_(renderer, pixelHeight) {
    Resize(pixelWidth, pixelHeight);
}

void SceneRenderer::Resize(int pixelWidth, int pixelHeight) {
    // The screen size is global: a second renderer overwrites it, which is why View::SaveCameraPng
    // puts the old size back.
    Screen::SetResolution(pixelWidth, pixelHeight);
    painter_.SetPixelHeight(Screen::height());
    // A resized target no longer holds the last frame, even if the next list happens to equal it.
    stale_ = true;
}

SpriteShape SceneRenderer::ShapeOf(const std::string& sprite) const {
    // A function that returns nothing for a name leaves it to the default panel below.
    if (shapes_)
        if (std::optional<SpriteShape> shape = shapes_(sprite)) return *shape;
    // A muted colour of the name's own, dark enough for white text on it.
    const std::size_t hash = std::hash<std::string>{}(sprite);
    // Six sectors of 60 steps. A remainder of 90 gives hue 1.5, x 0.5 and sector 1, {0.5, 1, 0},
    // hence a fill of (0.28, 0.38, 0.18). std::hash promises equal results only within one run, so
    // the colours must not be stored or relied on elsewhere.
    const float hue = static_cast<float>(hash % 360) / 60.0f;
    const float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    const float rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    const float* c = rgb[static_cast<int>(hue) % 6];
    // Maps 0 to 1 onto 0.18 to 0.38, which keeps each channel dark.
    const auto muted = [](float v) { return 0.18f + 0.2f * v; };
    SpriteShape shape;
    shape.fill = {muted(c[0]), muted(c[1]), muted(c[2]), 1};
    shape.outline = {0.85f, 0.85f, 0.9f, 1};
    return shape;
}

bool SceneRenderer::Draw() {
    frame_.Reset();
    // The background is part of the list, so a changed background alone makes the frames differ.
    frame_.Clear(background_);
    std::set<std::string> worldScenes;
    FrameDrawer drawer(*this, frame_, keepModel_ ? &worldScenes : nullptr);
    drawer.Collect();
    drawer.DrawWorld();
    drawer.DrawCanvases();
    // On this path the kept texts and scenes still describe the last painted frame, and the new
    // list is simply reset by the next call.
    if (!stale_ && frame_ == shown_) return false;
    drawnTexts_.clear();
    frame_.DrawOn(painter_, keepModel_ ? &drawnTexts_ : nullptr);
    worldScenes_ = std::move(worldScenes);
    painter_.EndFrame();
    // Keeps the painted list for the next comparison without copying it; the older one becomes the
    // buffer that the next Reset empties.
    std::swap(frame_, shown_);
    stale_ = false;
    return true;
}

}  // namespace Engine::Render
