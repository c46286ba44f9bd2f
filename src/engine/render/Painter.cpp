/*
 * Turns the engine's shapes, texts and pictures into SDL calls or direct writes to a software
 * surface. Rects, discs and rings become rects of pixels that pass through FillRects, while pies
 * and lines become triangles for SDL_RenderGeometry. Texts and pictures become textures kept in
 * maps, beside the sizes found to fit each text. Use marks an entry, and EndFrame drops the
 * unmarked ones and clears the other marks, so it belongs after a frame's last drawing call.
 * Positions arrive with y upwards and are flipped on their way to SDL, so the pixel height must
 * match the target.
 */
#include "engine/render/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace Engine::Render {

namespace {

// Sizes outside this range are drawn with the font of the nearer end. Shrinking to fit stops at
// kLeastTextPixels, so smaller sizes come only from a caller that asks for them.
constexpr int kMinFontSize = 4;
constexpr int kMaxFontSize = 256;

// Clamping first keeps the cast in range; rounding is to the nearest step, so 0.5 gives 127.5 and
// becomes 128.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(value) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Red goes in the top byte and alpha in the lowest, so opaque red is 0xFF0000FF. Colours that
// round to the same channels pack alike and share one text image.
std::uint32_t Packed(Color c) {
    const SDL_Color s = ToSdl(c);
    return static_cast<std::uint32_t>(s.r) << 24 | static_cast<std::uint32_t>(s.g) << 16 |
           static_cast<std::uint32_t>(s.b) << 8 | s.a;
}

}  // namespace

std::filesystem::path Painter::DefaultFontPath() {
    // A variable set to an empty string counts as unset.
    if (const char* font = std::getenv("NORVANES_FONT"); font && *font) return font;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

Painter::Painter(SDL_Renderer* renderer, int pixelHeight, std::filesystem::path fontPath)
    : renderer_(renderer), pixelHeight_(pixelHeight), fontPath_(std::move(fontPath)) {
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("Render: the font library did not start: ") + TTF_GetError());
        return;
    }
    fontOk_ = true;
    // Opening one size now shows whether the file is usable. Font returns null while fontOk_ is
    // false, so the flag has to be raised before this call and taken back if it fails.
    if (!Font(16)) {
        Debug::LogError("Render: cannot open the font " + fontPath_.string() + ": texts are not drawn");
        fontOk_ = false;
    }
}

// The textures belong to the caller's renderer, so the painter has to go before that renderer
// does. Fonts are closed before the library that made them is shut down.
Painter::~Painter() {
    for (auto& [key, image] : texts_) SDL_DestroyTexture(image.texture);
    for (auto& [file, image] : pictures_)
        if (image.texture) SDL_DestroyTexture(image.texture);
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* Painter::Font(int pixelSize) {
    if (!fontOk_) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinFontSize, kMaxFontSize);
    auto [it, added] = fonts_.try_emplace(pixelSize, nullptr);
    // A size that fails to open stays in the map as null, so the file is not tried again for it.
    // Opened fonts are kept until the painter is destroyed.
    if (added) it->second = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    return it->second;
}

void Painter::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Painter::SetDrawColor(Color color) {
    const SDL_Color c = ToSdl(color);
    // Opaque fills need no blending, which is much the slower on the software renderer.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void Painter::FillRects(const SDL_FRect* rects, int count, Color color) {
    // FillOnTarget refuses only before it has written a pixel, so SDL can then draw the whole
    // batch without filling a rect twice.
    if (FillOnTarget(rects, count, color)) return;
    SetDrawColor(color);
    SDL_RenderFillRectsF(renderer_, rects, count);
}

bool Painter::FillOnTarget(const SDL_FRect* rects, int count, Color color) {
    // SDL's software fills stream past the cache from 16-byte boundaries and blend through a per-pixel
    // format lookup, both several times dearer than plain loops on rects as narrow as a bubble's rows. The
    // rects are made whole pixels, at least one wide and high, and clipped, and translucent colours blend
    // by SDL's formula for its "blend" mode on a surface of 8-bit channels, with alpha or without (a window's
    // surface, whose fourth byte is left as it is).
    const SDL_Color c = ToSdl(color);
    // The pixels of a surface that must be locked may not be touched without the lock, so such a
    // surface is left to SDL.
    if (!target_ || target_->format->BytesPerPixel != 4 || SDL_MUSTLOCK(target_)) return false;
    const SDL_PixelFormat& f = *target_->format;
    const bool opaque = c.a == 255;
    // Blending goes byte by byte, which needs each channel to be a whole byte: on a little-endian
    // machine a shift of 16 is then byte 16 / 8 = 2. Opaque fills only copy a mapped pixel and do
    // without this.
    const bool bytes = SDL_BYTEORDER == SDL_LIL_ENDIAN && f.Rshift % 8 == 0 && f.Gshift % 8 == 0 &&
                       f.Bshift % 8 == 0 && f.Ashift % 8 == 0;
    if (!opaque && (f.Rloss || f.Gloss || f.Bloss || (f.Amask && f.Aloss) || !bytes)) return false;
    // SDL may still hold earlier draw calls in its queue. They have to reach the surface first, or
    // they would later land on top of this fill.
    if (SDL_RenderFlush(renderer_) != 0) return false;
    SDL_Rect area{0, 0, target_->w, target_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        // With the clip wholly off the target nothing can show, so the fill counts as done and SDL
        // is not asked.
        if (!SDL_IntersectRect(&area, &clip, &area)) return true;
    }
    const Uint32 pixel = SDL_MapRGBA(target_->format, c.r, c.g, c.b, c.a);
    const Uint32 quad[4] = {pixel, pixel, pixel, pixel};
    const auto mul = [](Uint32 x, Uint32 y) { return x * y / 255; };
    const Uint32 keep = 255 - c.a;
    // What the colour adds (premultiplied by its alpha) to each byte of a pixel: the channels are its bytes.
    std::array<Uint8, 4> adds{};
    for (const auto& [shift, add] : {std::pair<Uint8, Uint32>{f.Rshift, mul(c.r, c.a)},
                                     {f.Gshift, mul(c.g, c.a)},
                                     {f.Bshift, mul(c.b, c.a)}})
        adds[shift / 8] = static_cast<Uint8>(add);
    if (f.Amask) adds[f.Ashift / 8] = c.a;
    auto* const pixels = static_cast<Uint8*>(target_->pixels);
    for (int i = 0; i < count; ++i) {
        SDL_Rect rect{static_cast<int>(rects[i].x), static_cast<int>(rects[i].y),
                      std::max(static_cast<int>(rects[i].w), 1), std::max(static_cast<int>(rects[i].h), 1)};
        // This cut is what keeps the writes below inside the surface's memory when a rect reaches
        // past its edges.
        if (!SDL_IntersectRect(&rect, &area, &rect)) continue;
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            // The pitch counts bytes and can exceed four times the width, so it is applied to the
            // byte pointer; rect.x is then added in whole pixels.
            Uint32* row =
                reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * target_->pitch) + rect.x;
            if (opaque) {
                int x = 0;
                // Groups of four pixels are copied first and the rest filled singly: a width of 10
                // takes two copies and a fill of 2.
                for (; x + 4 <= rect.w; x += 4) std::memcpy(row + x, quad, sizeof quad);
                std::fill_n(row + x, rect.w - x, pixel);
            } else {
                // x * keep / 255 for products up to 255 * 255, without a division.
                const auto kept = [keep](Uint32 x) {
                    const Uint32 v = x * keep;
                    return (v + 1 + (v >> 8)) >> 8;
                };
                auto* byte = reinterpret_cast<Uint8*>(row);
                for (int x = 0; x < rect.w; ++x, byte += 4)
                    for (std::size_t k = 0; k < 4; ++k) byte[k] = static_cast<Uint8>(kept(byte[k]) + adds[k]);
            }
        }
    }
    return true;
}

void Painter::FillRect(const UI::Rect& rect, Color color) {
    if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
    // Both edges rounded to whole pixels, so that rects sharing an edge meet without a seam; a thinner
    // rect keeps one pixel.
    const float left = std::round(rect.x), top = std::round(Flip(rect.yMax()));
    // The width comes from the rounded right edge, not from the width itself: x 0.4 with width 1.4
    // covers pixels 0 to 2, and a neighbour starting at 1.8 begins at 2 as well.
    const SDL_FRect r{left, top, std::max(std::round(rect.x + rect.width) - left, 1.0f),
                      std::max(std::round(Flip(rect.yMax()) + rect.height) - top, 1.0f)};
    FillRects(&r, 1, color);
}

// The side strips leave out the corners, so a translucent outline does not blend them twice.
// Thickness is held to half the shorter side: a 10 by 4 rect with thickness 3 gets 2, its top and
// bottom strips cover it, and the sides, 0 high, are dropped by FillRect.
void Painter::OutlineRect(const UI::Rect& rect, Color color, float thickness) {
    const float t = std::min({thickness, rect.width / 2, rect.height / 2});
    if (t <= 0) return;
    FillRect({rect.x, rect.y, rect.width, t}, color);
    FillRect({rect.x, rect.yMax() - t, rect.width, t}, color);
    FillRect({rect.x, rect.y + t, t, rect.height - 2 * t}, color);
    FillRect({rect.xMax() - t, rect.y + t, t, rect.height - 2 * t}, color);
}

// The count is for a full turn, and Fan takes its arc's share of it. A radius of 15 or less gives
// 12, 50 gives 40, and 80 or more gives 64.
int Painter::Segments(float radius) {
    return std::clamp(static_cast<int>(radius * 0.8f), 12, 64);
}

// Without indices SDL reads the vertices in order, three to a triangle.
void Painter::Geometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void Painter::Fan(Vector2 centre, float radius, float from, float to, Color color) {
    if (radius <= 0 || color.a <= 0 || to <= from) return;
    SetDrawColor(color);  // the blend mode of untextured geometry
    const SDL_Color c = ToSdl(color);
    // A quarter pie of radius 50 takes 40 / 4 = 10 segments; rounding up and the floor of 1 keep a
    // thin slice from vanishing.
    const int segments =
        std::max(1, static_cast<int>(std::ceil(Segments(radius) * (to - from) / (2 * Mathf::PI))));
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({{centre.x, Flip(centre.y)}, c, {0, 0}});
    for (int i = 0; i <= segments; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        // Sine for x and cosine for y start the angle at the top: a quarter turn lands at centre.x
        // + radius, to the right.
        vertices_.push_back(
            {{centre.x + radius * std::sin(a), Flip(centre.y + radius * std::cos(a))}, c, {0, 0}});
        // Vertex 0 is the centre and point i of the arc is vertex i + 1, so this triangle joins
        // the centre to points i - 1 and i.
        if (i > 0) indices_.insert(indices_.end(), {0, i, i + 1});
    }
    Geometry(vertices_, indices_);
}

// Collects the rows in spans_ and fills them in one call. A disc has one span a row, so a
// translucent one blends each pixel once.
void Painter::Spans(Vector2 centre, float radius, float inner, Color color, bool holeOnly) {
    if (radius <= 0 || color.a <= 0) return;
    // One span per pixel row (two where the row crosses the hole), measured at the row's middle.
    spans_.clear();
    std::size_t above = 0, aboveCount = 0;  // the rects of the last row drawn
    const auto add = [&](float y, std::initializer_list<std::pair<float, float>> row) {
        // aboveCount is 0 until a row has been stored and no row comes in empty, so this first
        // test keeps spans_ from being read while it is empty. Tops and heights are whole numbers,
        // so comparing them exactly is sound.
        bool same = aboveCount == row.size() && spans_[above].y + spans_[above].h == y;
        for (std::size_t i = 0; same && i < aboveCount; ++i) {
            const SDL_FRect& r = spans_[above + i];
            same = r.x == row.begin()[i].first && r.w == row.begin()[i].second - row.begin()[i].first;
        }
        if (same) {
            for (std::size_t i = 0; i < aboveCount; ++i) spans_[above + i].h += 1;
            return;
        }
        above = spans_.size();
        aboveCount = row.size();
        for (const auto& [left, right] : row) spans_.push_back({left, y, right - left, 1});
    };
    const float top = Flip(centre.y) - radius, cx = centre.x, cy = Flip(centre.y);
    // For a centre at 10, 10 and radius 2 the rows 8 to 11 have half widths 1.32, 1.94, 1.94 and
    // 1.32, which round to spans 2, 4, 4 and 2 wide. The middle two merge, leaving three rects.
    for (float y = std::floor(top); y < cy + radius; ++y) {
        const float dy = y + 0.5f - cy;
        // A row whose middle is outside the circle is left out, which also keeps the square root's
        // argument positive. A disc under a pixel across may thus draw nothing.
        if (std::fabs(dy) >= radius) continue;
        const float outer = std::sqrt(radius * radius - dy * dy);
        const float hole = std::fabs(dy) < inner ? std::sqrt(inner * inner - dy * dy) : 0;
        const float left = std::round(cx - outer), right = std::round(cx + outer);
        if (hole <= 0) {
            if (!holeOnly) add(y, {{left, right}});
            continue;
        }
        // The ring and the hole alone use the same rounded edges, so a fill of the hole and the
        // ring around it meet without a gap.
        const float holeLeft = std::round(cx - hole), holeRight = std::round(cx + hole);
        if (holeOnly)
            add(y, {{holeLeft, holeRight}});
        else
            add(y, {{left, holeLeft}, {holeRight, right}});
    }
    FillRects(spans_.data(), static_cast<int>(spans_.size()), color);
}

void Painter::FillCircle(Vector2 centre, float radius, Color color) {
    Spans(centre, radius, 0, color);
}

void Painter::FillPie(Vector2 centre, float radius, float fraction, Color color) {
    // A fraction of 0 gives an empty arc, which Fan drops, and anything above 1 counts as the full
    // disc.
    Fan(centre, radius, 0, 2 * Mathf::PI * Mathf::Clamp01(fraction), color);
}

void Painter::Ring(Vector2 centre, float radius, float thickness, Color color) {
    // A thickness of the radius or more leaves no hole, so the whole disc is filled.
    Spans(centre, radius, std::max(0.0f, radius - thickness), color);
}

void Painter::RingedCircle(Vector2 centre, float radius, float thickness, Color fill, Color edge) {
    const float inner = std::max(0.0f, radius - thickness);
    // The rounded alpha decides, since that is what the fill uses: 0.999 becomes 255 and counts as
    // opaque. A translucent ring lets the fill show through, so the disc then has to reach under
    // it.
    if (ToSdl(edge).a == 255)
        Spans(centre, radius, inner, fill, true);
    else
        Spans(centre, radius, 0, fill);
    Spans(centre, radius, inner, edge);
}

void Painter::Line(Vector2 from, Vector2 to, float width, Color color) {
    const Vector2 d = (to - from).Normalized();
    if (d == Vector2{} || width <= 0 || color.a <= 0) return;
    // The direction turned a quarter and scaled to half the width: a line to the right of width 4
    // has n = (0, 2), so its corners lie 2 above and 2 below it.
    const Vector2 n = Vector2{-d.y, d.x} * (width / 2);
    SetDrawColor(color);  // the blend mode of untextured geometry
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    for (const Vector2 p : {from + n, from - n, to - n, to + n})
        vertices_.push_back({{p.x, Flip(p.y)}, c, {0, 0}});
    // The corners run round the outline, so both triangles share the diagonal from corner 0 to
    // corner 2.
    indices_.assign({0, 1, 2, 0, 2, 3});
    Geometry(vertices_, indices_);
}

const Painter::TextImage* Painter::TextTexture(const std::string& text, int pixelSize, Color color,
                                               int wrapWidth) {
    // The colour is drawn into the image, so one text in two colours takes two entries.
    TextKey key{text, pixelSize, Packed(color), wrapWidth};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.used = true;
        return it->second.texture ? &it->second : nullptr;
    }
    TextImage image;
    if (TTF_Font* font = Font(pixelSize)) {
        const SDL_Color c = ToSdl(color);
        SDL_Surface* surface = wrapWidth > 0
                                   ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, wrapWidth)
                                   : TTF_RenderUTF8_Blended(font, text.c_str(), c);
        if (surface) {
            image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            image.width = surface->w;
            image.height = surface->h;
            SDL_FreeSurface(surface);
            if (image.texture) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A failed rendering is stored too, with no texture, so it is not repeated while the text
    // stays in use. A map does not move its elements, so the returned pointer holds until EndFrame
    // erases the entry.
    const TextImage& stored = texts_.emplace(std::move(key), image).first->second;
    return stored.texture ? &stored : nullptr;
}

int Painter::FittingSize(const std::string& text, const UI::Rect& rect, int pixelSize, Color color,
                         int wrapWidth) {
    const int height = static_cast<int>(rect.height);
    // Unwrapped text is to fit the rect's width too.
    const int width = wrapWidth > 0 ? wrapWidth : static_cast<int>(rect.width);
    // The slot that holds a colour in texts_ holds the height here, as the fit does not depend on
    // colour. An unwrapped text in a rect 200 wide gets -200 in the last slot, which keeps it
    // apart from one wrapped at 200.
    TextKey key{text, pixelSize, static_cast<std::uint32_t>(std::max(0, height)),
                wrapWidth > 0 ? wrapWidth : -width};
    if (auto it = fits_.find(key); it != fits_.end()) {
        it->second.used = true;
        return it->second.pixelSize;
    }
    // Each step an eighth smaller; the images of the sizes tried and not drawn go at the next frame's end.
    int size = pixelSize;
    // Sizes are tried by rendering the text, so the size that fits is already in texts_ when Text
    // asks for it. A request for 40 goes through 35, 31, 28 and so on; one of kLeastTextPixels or
    // less is kept as asked.
    for (const TextImage* image = TextTexture(text, size, color, wrapWidth);
         image && (image->height > height || image->width > width) && size > kLeastTextPixels;
         image = TextTexture(text, size, color, wrapWidth)) {
        size = std::max(kLeastTextPixels, size - std::max(1, size / 8));
    }
    fits_.emplace(std::move(key), FittedSize{size});
    return size;
}

UI::Rect Painter::Text(const std::string& text, const UI::Rect& rect, int pixelSize, Color color,
                       Vector2 anchor, bool wrap) {
    if (text.empty() || color.a <= 0 || pixelSize < 1) return {};
    const int wrapWidth = wrap ? static_cast<int>(rect.width) : 0;
    // A wrap width of 0 means unwrapped to the helpers, so a wrapped text in a rect under one
    // pixel wide has to stop here.
    if (wrap && wrapWidth < 1) return {};
    const TextImage* image =
        TextTexture(text, FittingSize(text, rect, pixelSize, color, wrapWidth), color, wrapWidth);
    if (!image) return {};
    const auto w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    // The anchor shares out the free space: a 40 wide image in a rect at x 10, 100 wide, with
    // anchor 0.5 starts at 10 + 60 * 0.5 = 40. An image larger than the rect makes that space
    // negative and sticks out by the same shares.
    const float left = rect.x + (rect.width - w) * anchor.x;
    const float top = rect.yMax() - (rect.height - h) * anchor.y;
    const SDL_FRect target{left, Flip(top), w, h};
    SDL_RenderCopyF(renderer_, image->texture, nullptr, &target);
    return {left, top - h, w, h};
}

SDL_Texture* Painter::PictureTexture(const std::filesystem::path& file) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    auto [it, added] = pictures_.try_emplace(file);
    PictureImage& image = it->second;
    image.used = true;
    // When the file's time cannot be read, a known picture keeps what it has. A picture that
    // failed to load has no texture but keeps its time, so it is neither read nor logged again
    // until that time changes or EndFrame drops it.
    if (!added && (error || written == image.written)) return image.texture;
    if (image.texture) SDL_DestroyTexture(image.texture);
    image.texture = nullptr;
    image.written = written;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    std::vector<std::uint8_t> pixels;
    if (!error && png_image_begin_read_from_file(&png, file.c_str())) {
        png.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(png));
        if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) pixels.clear();
    }
    // Empty pixels stand for each failure above: no file time, a bad header or broken data.
    if (pixels.empty()) {
        Debug::LogError("Render: the picture " + file.string() +
                        " cannot be read: " + (error ? error.message() : std::string(png.message)));
        png_image_free(&png);
        return nullptr;
    }
    // RGBA32 means red, green, blue, alpha in memory order on any machine, which is how libpng
    // wrote the bytes.
    image.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      static_cast<int>(png.width), static_cast<int>(png.height));
    if (image.texture) {
        SDL_UpdateTexture(image.texture, nullptr, pixels.data(), static_cast<int>(png.width) * 4);
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    }
    return image.texture;
}

void Painter::Picture(const std::filesystem::path& file, const UI::Rect& rect, Color tint) {
    // The lookup comes before the alpha test, so a fully transparent picture still counts as used
    // and keeps its texture.
    SDL_Texture* texture = PictureTexture(file);
    if (!texture || tint.a <= 0) return;
    const auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    // The tint stays set on the texture, which other calls for the same file share, so it is set
    // anew for each drawing.
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
    const SDL_FRect target{rect.x, Flip(rect.yMax()), rect.width, rect.height};
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

void Painter::SetClip(const std::optional<UI::Rect>& rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL places a rect by its top left corner, so the upper edge is flipped rather than rect->y.
    const SDL_Rect r{static_cast<int>(std::floor(rect->x)), static_cast<int>(std::floor(Flip(rect->yMax()))),
                     std::max(0, static_cast<int>(std::ceil(rect->width))),
                     std::max(0, static_cast<int>(std::ceil(rect->height)))};
    SDL_RenderSetClipRect(renderer_, &r);
}

// An entry used in one frame and not in the next goes at the end of that next frame. A null
// texture is a failed load or rendering, and its entry ages like the others, so a later use tries
// again.
void Painter::EndFrame() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = texts_.erase(it);
    }
    for (auto it = fits_.begin(); it != fits_.end();)
        it = std::exchange(it->second.used, false) ? std::next(it) : fits_.erase(it);
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (std::exchange(it->second.used, false)) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = pictures_.erase(it);
    }
}

}  // namespace Engine::Render
