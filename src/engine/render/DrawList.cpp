/*
 * Records drawing calls as a flat list of commands and replays them in order on a Painter. A
 * command keeps its numbers in one small array whose meaning depends on its op, while strings wait
 * in separate lists that are read in step with the commands. While replaying, DrawOn can also
 * report on each text: where it landed, the colour beneath it and whether it is hidden. ColorAt
 * and CoveredAfter work that out from the recorded commands, not from pixels.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"
#include "engine/render/Painter.h"

namespace Engine::Render {

void DrawList::Reset() {
    commands_.clear();
    texts_.clear();
    pictures_.clear();
}

// The values are copied without a bounds check, so the command's array must hold the longest list,
// the six of Text. The returned reference is good only until the next Add, which may move the
// commands.
DrawList::Command& DrawList::Add(Op op, Color color, std::initializer_list<float> values) {
    Command& command = commands_.emplace_back();
    command.op = op;
    command.color = color;
    std::copy(values.begin(), values.end(), command.values.begin());
    return command;
}

void DrawList::Clear(Color color) {
    Add(Op::Clear, color, {});
}

void DrawList::FillRect(const UI::Rect& rect, Color color) {
    Add(Op::FillRect, color, {rect.x, rect.y, rect.width, rect.height});
}

void DrawList::OutlineRect(const UI::Rect& rect, Color color, float thickness) {
    Add(Op::OutlineRect, color, {rect.x, rect.y, rect.width, rect.height, thickness});
}

void DrawList::FillCircle(Vector2 centre, float radius, Color color) {
    Add(Op::FillCircle, color, {centre.x, centre.y, radius});
}

void DrawList::Ring(Vector2 centre, float radius, float thickness, Color color) {
    Add(Op::Ring, color, {centre.x, centre.y, radius, thickness});
}

void DrawList::RingedCircle(Vector2 centre, float radius, float thickness, Color fill, Color edge) {
    Add(Op::RingedCircle, fill, {centre.x, centre.y, radius, thickness}).second = edge;
}

void DrawList::FillPie(Vector2 centre, float radius, float fraction, Color color) {
    Add(Op::FillPie, color, {centre.x, centre.y, radius, fraction});
}

void DrawList::Line(Vector2 from, Vector2 to, float width, Color color) {
    Add(Op::Line, color, {from.x, from.y, to.x, to.y, width});
}

// The command holds no index to its string. DrawOn pairs them by order, so each Text command needs
// exactly one entry in texts_; pictures_ works the same way.
void DrawList::Text(const std::string& text, const UI::Rect& rect, int pixelSize, Color color, Vector2 anchor,
                    bool wrap, bool mark) {
    Command& command = Add(Op::Text, color, {rect.x, rect.y, rect.width, rect.height, anchor.x, anchor.y});
    command.number = pixelSize;
    command.flag = wrap;
    command.mark = mark;
    texts_.push_back(text);
}

void DrawList::Picture(const std::string& file, const UI::Rect& rect, Color tint) {
    Add(Op::Picture, tint, {rect.x, rect.y, rect.width, rect.height});
    pictures_.push_back(file);
}

// Clips do not nest: a new one replaces the last, and an empty optional ends clipping altogether.
void DrawList::SetClip(const std::optional<UI::Rect>& rect) {
    if (rect)
        Add(Op::Clip, {}, {rect->x, rect->y, rect->width, rect->height});
    else
        Add(Op::NoClip, {}, {});
}

void DrawList::Clip::Follow(const Command& c) {
    if (c.op == Op::Clip) {
        on = true;
        rect = {c.values[0], c.values[1], c.values[2], c.values[3]};
    } else if (c.op == Op::NoClip) {
        on = false;
    }
}

// Replays the commands before end at a single point, starting from opaque black and blending each
// shape over the result. White at alpha 0.25 over black gives 0.25 in each channel.
Color DrawList::ColorAt(Vector2 point, std::size_t end) const {
    Color under = Color::black();
    const auto over = [&under](Color c) {
        under = {c.r * c.a + under.r * (1 - c.a), c.g * c.a + under.g * (1 - c.a),
                 c.b * c.a + under.b * (1 - c.a), 1};
    };
    Clip clip;
    for (std::size_t i = 0; i < end; ++i) {
        const Command& c = commands_[i];
        const auto& v = c.values;
        const UI::Rect rect{v[0], v[1], v[2], v[3]};
        // Means something only for the circular ops, whose first two values are the centre.
        const float distance = std::hypot(point.x - v[0], point.y - v[1]);
        clip.Follow(c);
        if (!clip.Shows(point)) continue;
        switch (c.op) {
            case Op::Clear:
                under = c.color;
                break;
            case Op::FillRect:
                if (rect.Contains(point)) over(c.color);
                break;
            case Op::FillCircle:
            case Op::FillPie:
                if (distance <= v[2]) over(c.color);
                break;
            case Op::RingedCircle:
                // With radius 10 and thickness 2, distances from 8 to 10 take the edge colour and
                // smaller ones the fill.
                if (distance <= v[2]) over(distance >= v[2] - v[3] ? c.second : c.color);
                break;
            case Op::Ring:
                if (distance <= v[2] && distance >= v[2] - v[3]) over(c.color);
                break;
            // Outlines, lines, texts and pictures leave the estimate as it was.
            default:
                break;
        }
    }
    return under;
}

// Tells whether a command later than from hides the point. The walk still starts at the first
// command, because a clip set before from may be in force after it.
bool DrawList::CoveredAfter(Vector2 point, std::size_t from) const {
    Clip clip;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        const auto& v = c.values;
        clip.Follow(c);
        // A dim over the whole screen hides what lies under it from reading as an opaque fill does.
        const bool dims = c.op == Op::FillRect && c.color.a >= 0.5f && v[0] <= 0 && v[1] <= 0 &&
                          v[0] + v[2] >= static_cast<float>(Screen::width()) &&
                          v[1] + v[3] >= static_cast<float>(Screen::height());
        // Alpha of 0.99 and up counts as opaque. A fill at alpha 0.6 passes only when it spans the
        // whole screen; over half of it, it is skipped.
        if (i <= from || (c.color.a < 0.99f && !dims) || !clip.Shows(point)) continue;
        const float distance = std::hypot(point.x - v[0], point.y - v[1]);
        if ((c.op == Op::FillRect && UI::Rect{v[0], v[1], v[2], v[3]}.Contains(point)) ||
            (c.op == Op::FillCircle && distance <= v[2]) ||
            (c.op == Op::RingedCircle && distance <= v[2] && c.second.a >= 0.99f))
            return true;
    }
    return false;
}

// Without texts this only paints. With it, each text walks the command list again for its colour
// and cover, so the cost grows with texts times commands.
void DrawList::DrawOn(Painter& painter, std::vector<DrawnText>* texts) const {
    auto text = texts_.begin();
    auto picture = pictures_.begin();
    Clip clip;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        const auto& v = c.values;
        const UI::Rect rect{v[0], v[1], v[2], v[3]};
        const Vector2 centre{v[0], v[1]};
        switch (c.op) {
            case Op::Clear:
                painter.Clear(c.color);
                break;
            case Op::FillRect:
                painter.FillRect(rect, c.color);
                break;
            case Op::OutlineRect:
                painter.OutlineRect(rect, c.color, v[4]);
                break;
            case Op::FillCircle:
                painter.FillCircle(centre, v[2], c.color);
                break;
            case Op::Ring:
                painter.Ring(centre, v[2], v[3], c.color);
                break;
            case Op::RingedCircle:
                painter.RingedCircle(centre, v[2], v[3], c.color, c.second);
                break;
            case Op::FillPie:
                painter.FillPie(centre, v[2], v[3], c.color);
                break;
            case Op::Line:
                painter.Line(centre, {v[2], v[3]}, v[4], c.color);
                break;
            case Op::Text: {
                const UI::Rect drawn = painter.Text(*text, rect, c.number, c.color, {v[4], v[5]}, c.flag);
                if (texts) {
                    // The sample point is the middle of what was drawn, or of the requested
                    // rectangle when the drawn width is zero.
                    const Vector2 middle = drawn.width > 0 ? drawn.center() : rect.center();
                    const bool clipped = !clip.Shows(middle);
                    // ColorAt stops before command i, so the text's own colour is not counted as
                    // its background. A clipped text counts as hidden without the search for a
                    // cover.
                    texts->push_back({*text, rect, drawn, c.color, ColorAt(middle, i),
                                      clipped || CoveredAfter(middle, i), c.mark});
                }
                ++text;
                break;
            }
            case Op::Clip:
                painter.SetClip(rect);
                // The local clip mirrors the painter's, so that the test for clipped texts agrees
                // with what is being drawn.
                clip.Follow(c);
                break;
            case Op::NoClip:
                painter.SetClip(std::nullopt);
                clip.Follow(c);
                break;
            case Op::Picture:
                // Moves on to the next file name for the next Picture command, as ++text does for
                // texts.
                painter.Picture(*picture++, rect, c.color);
                break;
        }
    }
}

}  // namespace Engine::Render
