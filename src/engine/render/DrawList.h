#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace Engine::Render {

class Painter;

// A text as the painter drew it: its box, the part its letters took (empty when nothing was drawn), its
// colour, the colour of what lies under the middle of its letters and whether it cannot be seen: clipped
// away, or covered by an opaque fill drawn later.
struct DrawnText {
    std::string text;
    UI::Rect box;
    UI::Rect drawn;
    Color color;
    Color under;
    bool hidden = false;
    // A shape's mark (an icon's letters), not a text of the screen.
    bool mark = false;
};

// A frame's painter calls, kept so that a frame can be told from the one before it: two lists that compare
// equal draw the same pixels, so a frame like the shown one need not be drawn again.
class DrawList {
public:
    void Reset();
    bool empty() const { return commands_.empty(); }
    std::size_t size() const { return commands_.size(); }

    void Clear(Color color);
    void FillRect(const UI::Rect& rect, Color color);
    void OutlineRect(const UI::Rect& rect, Color color, float thickness);
    void FillCircle(Vector2 centre, float radius, Color color);
    void Ring(Vector2 centre, float radius, float thickness, Color color);
    void RingedCircle(Vector2 centre, float radius, float thickness, Color fill, Color edge);
    void FillPie(Vector2 centre, float radius, float fraction, Color color);
    void Line(Vector2 from, Vector2 to, float width, Color color);
    void Text(const std::string& text, const UI::Rect& rect, int pixelSize, Color color, Vector2 anchor,
              bool wrap, bool mark = false);
    void SetClip(const std::optional<UI::Rect>& rect);
    // A PNG file drawn over the rect, tinted.
    void Picture(const std::string& file, const UI::Rect& rect, Color tint);

    // Makes the calls on the painter, in order; the texts as drawn go to `texts` when given.
    void DrawOn(Painter& painter, std::vector<DrawnText>* texts = nullptr) const;

    bool operator==(const DrawList&) const = default;

private:
    enum class Op : std::uint8_t {
        Clear,
        FillRect,
        OutlineRect,
        FillCircle,
        Ring,
        RingedCircle,
        FillPie,
        Line,
        Text,
        Clip,
        NoClip,
        Picture
    };
    // A call's numbers in the order of its parameters, colours last; a text's string is the next of texts_.
    struct Command {
        Op op;
        bool flag = false;
        bool mark = false;
        int number = 0;
        std::array<float, 7> values{};
        Color color{};
        Color second{};
        bool operator==(const Command&) const = default;
    };

    // The clip the commands so far leave: none, or a rect outside which nothing shows.
    struct Clip {
        bool on = false;
        UI::Rect rect;
        void Follow(const Command& c);
        bool Shows(Vector2 point) const { return !on || rect.Contains(point); }
    };

    Command& Add(Op op, Color color, std::initializer_list<float> values);
    // The colour the commands before `end` leave at the point, fills blended by their alpha.
    Color ColorAt(Vector2 point, std::size_t end) const;
    // Whether a command after `from` fills the point opaquely, or dims the whole screen.
    bool CoveredAfter(Vector2 point, std::size_t from) const;

    std::vector<Command> commands_;
    std::vector<std::string> texts_;
    std::vector<std::string> pictures_;
};

}  // namespace Engine::Render
