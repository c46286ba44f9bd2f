#include "engine/render/View.h"

#include <SDL.h>
#include <png.h>

#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace Engine::Render {

namespace {

constexpr int kDefaultRefresh = 60;

}  // namespace

std::unique_ptr<View> View::OpenWindow(const std::string& title, int width, int height, std::string* whyNot) {
    const auto fail = [whyNot](const std::string& reason) {
        if (whyNot)
            *whyNot = reason;
        else
            Debug::LogError("Render: " + reason);
        return nullptr;
    };
    std::unique_ptr<View> view(new View());
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("no window: ") + SDL_GetError());
    view->videoStarted_ = true;
    // Without a display server SDL falls back to a driver that shows nothing.
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string_view driver = driverName ? driverName : "";
    if (driver == "offscreen" || driver == "dummy")
        return fail("no display: SDL's video driver is \"" + std::string(driver) + "\"");
    view->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!view->window_) return fail(std::string("cannot open the window: ") + SDL_GetError());
    view->renderer_ =
        SDL_CreateRenderer(view->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!view->renderer_) view->renderer_ = SDL_CreateRenderer(view->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!view->renderer_) return fail(std::string("no renderer for the window: ") + SDL_GetError());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(view->renderer_, &info) == 0)
        view->vsync_ = info.flags & SDL_RENDERER_PRESENTVSYNC;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(view->window_), &mode) == 0 &&
        mode.refresh_rate > 0)
        view->refreshRate_ = mode.refresh_rate;
    SDL_StartTextInput();
    view->UpdateSizes();
    return view;
}

std::unique_ptr<View> View::Offscreen(int width, int height) {
    std::unique_ptr<View> view(new View());
    view->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (view->surface_) view->renderer_ = SDL_CreateSoftwareRenderer(view->surface_);
    if (!view->renderer_) {
        Debug::LogError(std::string("Render: no offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    view->refreshRate_ = kDefaultRefresh;
    view->UpdateSizes();
    view->scene_->painter().SetSoftwareTarget(view->surface_);
    return view;
}

View::~View() {
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) {
        SDL_StopTextInput();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

void View::UpdateSizes() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    pixelWidth_ = std::max(1, w);
    pixelHeight_ = std::max(1, h);
    int windowWidth = pixelWidth_, windowHeight = pixelHeight_;
    if (window_) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    input_.SetSizes(windowWidth, windowHeight, pixelWidth_, pixelHeight_);
    if (scene_)
        scene_->Resize(pixelWidth_, pixelHeight_);
    else
        scene_ = std::make_unique<SceneRenderer>(renderer_, pixelWidth_, pixelHeight_);
}

void View::PumpEvents() {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            UpdateSizes();
        input_.Handle(event);
    }
}

void View::Draw() {
    scene_->Draw();
}

void View::Present() {
    if (window_) SDL_RenderPresent(renderer_);
}

void View::WaitForRefresh(double frameStart) const {
    if (vsync_ || !window_) return;
    const double left = 1.0 / refreshRate_ - (Seconds() - frameStart);
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
}

double View::Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

Color View::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixelWidth_ || y >= pixelHeight_) return Color::clear();
    const SDL_Rect one{x, pixelHeight_ - 1 - y, 1, 1};
    std::uint8_t rgba[4] = {0, 0, 0, 0};
    if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4) != 0) return Color::clear();
    return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

bool View::SavePng(const std::filesystem::path& path, std::string* error) const {
    const auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    const int pitch = pixelWidth_ * 3;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(pixelHeight_));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), pitch) != 0)
        return fail(std::string("the frame cannot be read: ") + SDL_GetError());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixelWidth_);
    image.height = static_cast<png_uint_32>(pixelHeight_);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), pitch, nullptr))
        return fail(std::string("cannot write the PNG: ") + image.message);
    return true;
}

}  // namespace Engine::Render
