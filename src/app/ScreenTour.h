#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/View.h"

namespace Game {

// A walk through the screens a player meets, played with the window's own input (SDL events, as a person
// gives them): the consent, the start screen, the new player's opening dialogue with its name prompt, the
// island's HUD and every window its buttons open, the daily
// bonus that its board opens, the update popup in both forms, then a
// level from the island's play button (its task window, its start, an aim held, a pop wave, the pause window,
// the won level, the island it leads back to) and a level lost on purpose (out of moves, try again) back to
// the island. Each screen is saved as a PNG into the folder, with "index.html" showing them side by side and
// "screens.json" naming for each the parts the picture must show: the texts that must be drawn (a window's
// title, the HUD's counters) and the areas only the background may fill (the level's world outside its
// field); and what the frame drew, for the checks of what a person can read: every text that can be seen
// with its box, the part its letters took, its colour and the colour under it, the scenes of the world
// objects drawn and the scene that owns the screen.
class ScreenTour {
public:
    // Starts the walk in the loaded scenes; the folder is made when missing.
    ScreenTour(Engine::Render::View& view, std::filesystem::path folder);
    ~ScreenTour();
    ScreenTour(const ScreenTour&) = delete;
    ScreenTour& operator=(const ScreenTour&) = delete;

    // Once a frame, after the frame is drawn and before it is shown: saves the screen the walk asked for.
    void AfterDraw();
    bool finished() const;
    // Every screen was met and saved, and the index written.
    bool succeeded() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Game
