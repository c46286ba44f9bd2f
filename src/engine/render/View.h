#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/WindowInput.h"

namespace Engine {
class Camera;
}

struct SDL_Window;
struct SDL_Surface;

namespace Engine::Render {

// Where the scene renderer draws: a desktop window (with its input) or an offscreen image. Its pixel size is
// the Screen's.
class View {
public:
    // A resizable window on the display; null when there is no display (SDL's offscreen or dummy driver
    // shows nothing: no display either) or SDL cannot open one, the reason in *whyNot, or logged without it.
    static std::unique_ptr<View> OpenWindow(const std::string& title, int width, int height,
                                            std::string* whyNot = nullptr);
    // An image of that size drawn by SDL's software renderer as a window without a GPU is; needs no display.
    static std::unique_ptr<View> Offscreen(int width, int height);
    // Draws the world through that camera alone into an offscreen image of that size and writes it as an RGB
    // PNG, replacing the file; the Screen keeps its size. False with the reason in *error when it cannot.
    static bool SaveCameraPng(const Camera& camera, int width, int height, const std::filesystem::path& path,
                              std::string* error = nullptr);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    SceneRenderer& scene() { return *scene_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // The display's refresh rate in Hz (60 when it does not say, or offscreen).
    int refreshRate() const { return refreshRate_; }
    // The SDL renderer the view draws with ("software" on the window's surface where the display has no GPU).
    const std::string& rendererName() const { return rendererName_; }
    SDL_Window* window() const { return window_; }

    // Hands the window's pending events to the engine's input (a window only).
    void PumpEvents();
    // Draws the scene's current state, unless the view shows it already (false then: there is nothing new to
    // present).
    bool Draw();
    // The next Draw draws whatever the view shows.
    void Invalidate();
    // Shows the drawn frame (a window only).
    void Present();
    // Waits out the rest of the display's refresh period begun at `frameStart` (Seconds()), if the present
    // left any.
    void WaitForRefresh(double frameStart) const;
    // SDL's steady clock, in seconds.
    static double Seconds();
    // A pixel of the last drawn frame, from the bottom left; clear outside the view.
    Color PixelAt(int x, int y) const;
    // Writes the last drawn frame as an RGB PNG; false with the reason in *error when it cannot.
    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;

private:
    View() = default;
    void UpdateSizes();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    WindowInput input_;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    int refreshRate_ = 60;
    std::string rendererName_ = "software";
    // The painter fills the window's own surface.
    bool onWindowSurface_ = false;
    bool videoStarted_ = false;
};

}  // namespace Engine::Render
