#include "engine/render/View.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Screen.h"

namespace Engine::Render {

namespace {

constexpr int kDefaultRefresh = 60;
// A wait shorter than this is not worth a sleep: the present has waited for the refresh.
constexpr double kLeastWait = 0.0005;

// Whether an X display can render on a GPU: only a server with direct rendering (DRI2, DRI3, or NVIDIA's
// own) can. Asked before OpenGL is, because starting OpenGL on a software rasterizer costs about 70 MB.
bool MayHaveGpu(SDL_Window* window) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return true;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(wm.info.x11.display, extension, &opcode, &event, &error)) return true;
    }
    return false;
}

// Whether the renderer's pixels are made by the CPU: SDL's software renderer, or OpenGL over a software
// rasterizer (Mesa's llvmpipe, softpipe or swrast), whose present costs far more than the framebuffer's copy.
bool RasterizesOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (std::string_view(info.name).substr(0, 6) != "opengl") return false;
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view rasterizer(reinterpret_cast<const char*>(name));
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (rasterizer.find(software) != std::string_view::npos) return true;
    return false;
}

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
    // Where the display offers no GPU, the frame is drawn into the window's own surface, which the painter
    // fills directly, and presented by the framebuffer's copy (not, as SDL would, through an OpenGL texture).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (MayHaveGpu(view->window_))
        view->renderer_ =
            SDL_CreateRenderer(view->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (view->renderer_ && RasterizesOnTheCpu(view->renderer_)) {
        SDL_DestroyRenderer(view->renderer_);
        view->renderer_ = nullptr;
    }
    if (!view->renderer_) {
        view->renderer_ = SDL_CreateRenderer(view->window_, -1, SDL_RENDERER_SOFTWARE);
        view->onWindowSurface_ = view->renderer_ != nullptr;
    }
    if (!view->renderer_) return fail(std::string("no renderer for the window: ") + SDL_GetError());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(view->renderer_, &info) == 0) view->rendererName_ = info.name;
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
    // The format of a window's surface on the desktop, so that an offscreen frame is drawn as a window's is.
    view->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_RGB888);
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

bool View::SaveCameraPng(const Camera& camera, int width, int height, const std::filesystem::path& path,
                         std::string* error) {
    const int screenWidth = Screen::width(), screenHeight = Screen::height();
    bool saved = false;
    if (std::unique_ptr<View> view = Offscreen(width, height)) {
        view->scene().SetOnlyCamera(&camera);
        view->Draw();
        saved = view->SavePng(path, error);
    } else if (error) {
        *error = "no offscreen image";
    }
    Screen::SetResolution(screenWidth, screenHeight);
    return saved;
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
    // A resize gives the window a new surface (the renderer has taken it by now).
    if (onWindowSurface_) scene_->painter().SetSoftwareTarget(SDL_GetWindowSurface(window_));
}

void View::PumpEvents() {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
            // What the display showed of the window may be gone: the next frame is drawn whole.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED)
                scene_->Invalidate();
        }
        input_.Handle(event);
    }
}

bool View::Draw() {
    return scene_->Draw();
}

void View::Invalidate() {
    scene_->Invalidate();
}

void View::Present() {
    if (window_) SDL_RenderPresent(renderer_);
}

void View::WaitForRefresh(double frameStart) const {
    if (!window_) return;
    // Renderers that say they wait for the refresh do not always (a framebuffer's copy never does), so the
    // clock paces the frame whatever they say: the wait is about nothing after a present that waited.
    const double until = frameStart + 1.0 / refreshRate_;
    for (double left = until - Seconds(); left > kLeastWait; left = until - Seconds())
        SDL_Delay(static_cast<Uint32>(std::max(1.0, std::floor(left * 1000))));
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
