#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace Engine::Render {

void DrawList::Reset() {
    commands_.clear();
    texts_.clear();
}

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

void DrawList::Text(const std::string& text, const UI::Rect& rect, int pixelSize, Color color, Vector2 anchor,
                    bool wrap) {
    Command& command = Add(Op::Text, color, {rect.x, rect.y, rect.width, rect.height, anchor.x, anchor.y});
    command.number = pixelSize;
    command.flag = wrap;
    texts_.push_back(text);
}

void DrawList::SetClip(const std::optional<UI::Rect>& rect) {
    if (rect)
        Add(Op::Clip, {}, {rect->x, rect->y, rect->width, rect->height});
    else
        Add(Op::NoClip, {}, {});
}

void DrawList::DrawOn(Painter& painter) const {
    auto text = texts_.begin();
    for (const Command& c : commands_) {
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
            case Op::Text:
                painter.Text(*text++, rect, c.number, c.color, {v[4], v[5]}, c.flag);
                break;
            case Op::Clip:
                painter.SetClip(rect);
                break;
            case Op::NoClip:
                painter.SetClip(std::nullopt);
                break;
        }
    }
}

}  // namespace Engine::Render
