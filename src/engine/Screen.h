#pragma once

namespace Engine {

// The display the game runs on: size in pixels and density. Tests and the runner set it; the default is a
// 1080x1920 portrait phone. Application::Reset restores the default.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Sizes below 1 pixel read as 1.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 420;
};

}  // namespace Engine
