#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Painter.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr int kSize = 160;
constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};

// A painter on a software renderer of its own surface.
struct Canvas {
    explicit Canvas(Uint32 format = SDL_PIXELFORMAT_RGBA32)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, format)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
        if (renderer) painter = std::make_unique<Render::Painter>(renderer, kSize);
    }
    ~Canvas() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    std::vector<std::uint8_t> Pixels() {
        SDL_RenderFlush(renderer);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(surface->pitch) * kSize);
        std::memcpy(bytes.data(), surface->pixels, bytes.size());
        return bytes;
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Render::Painter> painter;
};

using PainterTest = TestSupport::EngineTest;

// The circle with its ring drawn in one go leaves the pixels of the fill and then the ring, for opaque and
// translucent fills and rings, thin and thick rings, at many sub-pixel centres.
TEST_F(PainterTest, ARingedCircleHasThePixelsOfItsFillAndThenItsRing) {
    struct Case {
        float radius, thickness;
        Color fill, edge;
    };
    const Case cases[] = {
        {30, 3.6f, {0.9f, 0.2f, 0.1f, 1}, {0.85f, 0.85f, 0.9f, 1}},
        {30, 7.2f, {0.9f, 0.2f, 0.1f, 0.35f}, {0.9f, 0.2f, 0.1f, 1}},
        {30, 3.6f, {0.2f, 0.9f, 0.1f, 1}, {0.85f, 0.85f, 0.9f, 0.5f}},
        {12.3f, 1, {0.2f, 0.3f, 0.9f, 0.6f}, {1, 1, 1, 0.4f}},
        {4.5f, 40, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}},
        {1.2f, 1, {1, 1, 0, 1}, {0, 1, 1, 1}},
    };
    for (const Case& c : cases)
        for (const float phase : {0.0f, 0.25f, 0.5f, 0.73f}) {
            Canvas split, joined;
            ASSERT_TRUE(split.painter && joined.painter);
            const Vector2 centre{kSize / 2 + phase, kSize / 2 + phase * 0.6f};
            split.painter->Clear(kBackground);
            split.painter->FillCircle(centre, c.radius, c.fill);
            split.painter->Ring(centre, c.radius, c.thickness, c.edge);
            joined.painter->Clear(kBackground);
            joined.painter->RingedCircle(centre, c.radius, c.thickness, c.fill, c.edge);
            EXPECT_EQ(split.Pixels(), joined.Pixels()) << "radius " << c.radius << ", phase " << phase;
        }
}

// Filled on the software target directly, shapes leave the pixels SDL's renderer leaves: opaque and
// translucent, thin and wide, partly off the target, with and without a clip, on a surface with alpha and on
// one without (a window's).
TEST_F(PainterTest, FillsOnTheSoftwareTargetLeaveThePixelsOfTheRenderer) {
    const auto draw = [](Render::Painter& painter) {
        painter.Clear(kBackground);
        painter.FillRect({10.4f, 20.7f, 50.2f, 0.6f}, {1, 0, 0, 1});
        painter.FillRect({-20, 100, 60, 80}, {0, 1, 0, 1});
        painter.FillRect({30, 30, 40, 40}, {0, 0, 1, 0.5f});
        painter.RingedCircle({80.3f, 90.6f}, 30, 3.6f, {0.9f, 0.2f, 0.1f, 1}, {0.85f, 0.85f, 0.9f, 1});
        painter.RingedCircle({150, 10}, 25, 6, {0.2f, 0.9f, 0.1f, 0.35f}, {0.2f, 0.9f, 0.1f, 1});
        painter.FillCircle({20.5f, 140.2f}, 0.7f, {1, 1, 0, 1});
        painter.Ring({120.2f, 120.8f}, 18, 2, {0, 1, 1, 0.6f});
        painter.SetClip(UI::Rect{40.5f, 40.2f, 60, 50});
        painter.FillCircle({60, 60}, 35, {1, 0, 1, 1});
        painter.FillRect({0, 0, kSize, kSize}, {0.5f, 0.5f, 0, 0.4f});
        painter.SetClip(std::nullopt);
        painter.OutlineRect({5, 5, 100, 30}, {1, 1, 1, 1}, 2);
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888}) {
        Canvas sdl(format), direct(format);
        ASSERT_TRUE(sdl.painter && direct.painter);
        direct.painter->SetSoftwareTarget(direct.surface);
        draw(*sdl.painter);
        draw(*direct.painter);
        EXPECT_EQ(sdl.Pixels(), direct.Pixels()) << SDL_GetPixelFormatName(format);
    }
}

}  // namespace

// Rects that share an edge at a fraction of a pixel meet: no row between them is left unfilled, on either
// target.
TEST_F(PainterTest, RectsSharingAnEdgeLeaveNoSeam) {
    for (const bool direct : {false, true}) {
        Canvas canvas;
        ASSERT_TRUE(canvas.painter);
        if (direct) canvas.painter->SetSoftwareTarget(canvas.surface);
        canvas.painter->Clear(kBackground);
        // From 10.4 to 131.6, drawn rows 28 to 149 of the surface, whose rows run from the top.
        for (int i = 0; i < 4; ++i) canvas.painter->FillRect({0, 10.4f + 30.3f * i, 20, 30.3f}, {1, 1, 1, 1});
        const std::vector<std::uint8_t> pixels = canvas.Pixels();
        int unfilled = 0;
        for (int row = 30; row < 148; ++row)
            if (pixels[static_cast<std::size_t>(row * canvas.surface->pitch)] != 255) ++unfilled;
        EXPECT_EQ(unfilled, 0) << (direct ? "direct" : "renderer");
    }
}
