#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Engine::Render {

// Filled and outlined shapes and text on an SDL renderer, in screen pixels with the origin at the bottom
// left (the engine's screen space), blended by their colour's alpha.
class Painter {
public:
    // The font every text is drawn with: NORVANES_FONT when set, else DejaVu Sans of fonts-dejavu-core.
    static std::filesystem::path DefaultFontPath();

    // The renderer stays the caller's. A font that cannot be opened is logged once and texts are left out.
    Painter(SDL_Renderer* renderer, int pixelHeight, std::filesystem::path fontPath = DefaultFontPath());
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The surface of a software renderer: fills are written to it directly, as SDL would fill them.
    void SetSoftwareTarget(SDL_Surface* surface) { target_ = surface; }
    // The target's height, for turning the engine's bottom-left origin into SDL's top-left one.
    void SetPixelHeight(int height) { pixelHeight_ = height; }
    bool HasFont() const { return fontOk_; }

    void Clear(Color color);
    void FillRect(const UI::Rect& rect, Color color);
    void OutlineRect(const UI::Rect& rect, Color color, float thickness);
    void FillCircle(Vector2 centre, float radius, Color color);
    void Ring(Vector2 centre, float radius, float thickness, Color color);
    // A disc of `fill` with a ring of `edge` over its rim: the same pixels as FillCircle and then Ring; an
    // opaque ring hides the rim, so only the disc's part inside the ring is filled.
    void RingedCircle(Vector2 centre, float radius, float thickness, Color fill, Color edge);
    // The part of a disc from the top, clockwise, `fraction` of the way round.
    void FillPie(Vector2 centre, float radius, float fraction, Color color);
    void Line(Vector2 from, Vector2 to, float width, Color color);
    // UTF-8 text of that pixel size placed in the rect by the anchor fractions (x 0 left .. 1 right, y 0 top
    // .. 1 bottom), wrapped at the rect's width when asked; text taller than the rect (or, unwrapped, wider)
    // is drawn smaller, to fit it (down to kLeastTextPixels). Returns the drawn text's rect (empty when
    // nothing was drawn).
    UI::Rect Text(const std::string& text, const UI::Rect& rect, int pixelSize, Color color, Vector2 anchor,
                  bool wrap);
    static constexpr int kLeastTextPixels = 8;
    // A PNG file stretched over the rect, tinted; read again once the file has changed. A file that cannot be
    // read is logged once and leaves the rect as it is.
    void Picture(const std::filesystem::path& file, const UI::Rect& rect, Color tint);
    // Limits drawing to the rect; nothing for the whole target.
    void SetClip(const std::optional<UI::Rect>& rect);

    // Drops the text images not drawn since the previous call: call once a frame.
    void EndFrame();

private:
    struct TextImage {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = true;
    };
    using TextKey = std::tuple<std::string, int, std::uint32_t, int>;
    struct PictureImage {
        SDL_Texture* texture = nullptr;
        std::filesystem::file_time_type written;
        bool used = true;
    };
    // The pixel size that fits wrapped text into a height.
    struct FittedSize {
        int pixelSize = 0;
        bool used = true;
    };

    void SetDrawColor(Color color);
    // The file's texture, loaded again once the file has changed; none, logged, when it cannot be read.
    SDL_Texture* PictureTexture(const std::filesystem::path& file);
    // Rects in SDL's pixel space in the colour, on the software target when there is one.
    void FillRects(const SDL_FRect* rects, int count, Color color);
    // The fill of FillRects written straight to the target: false when SDL is to draw them.
    bool FillOnTarget(const SDL_FRect* rects, int count, Color color);
    TTF_Font* Font(int pixelSize);
    const TextImage* TextTexture(const std::string& text, int pixelSize, Color color, int wrapWidth);
    int FittingSize(const std::string& text, const UI::Rect& rect, int pixelSize, Color color, int wrapWidth);
    void Geometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
    // A disc (with a hole of radius `inner` when that is above 0) as horizontal spans of pixel rows; with
    // `holeOnly`, the hole alone. A row whose spans are those of the row above extends that row's rects.
    void Spans(Vector2 centre, float radius, float inner, Color color, bool holeOnly = false);
    // Triangles of a fan from the centre over the arc from `from` to `to` radians (0 at the top, clockwise).
    void Fan(Vector2 centre, float radius, float from, float to, Color color);
    float Flip(float y) const { return static_cast<float>(pixelHeight_) - y; }
    static int Segments(float radius);

    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    int pixelHeight_;
    std::filesystem::path fontPath_;
    bool fontOk_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<TextKey, TextImage> texts_;
    std::map<std::filesystem::path, PictureImage> pictures_;
    // By text, asked size, height and wrap width (unwrapped: minus the rect's width).
    std::map<TextKey, FittedSize> fits_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_FRect> spans_;
};

}  // namespace Engine::Render
