#pragma once

#include <string>

#include "engine/GameObject.h"

namespace FUE {

// The tutorial canvas of the island and level scenes: a root canvas over the HUD and the windows carrying the
// step engine with its bookkeeping, the loader of the shipped step lists, the saver, the illustrations'
// loader, the menu commands and the overlay: the dimmed world with its touch blocker, the highlights, the
// text and illustrated popups and the pointers "hand", "arrow_down" and "arrow_up".
class TutorialCanvas {
public:
    TutorialCanvas() = delete;

    static constexpr const char* kName = "FUECanvas";
    // Built-in resource folders of the island's tutorials, the levels' and the cycle hints'.
    static constexpr const char* kMetaFolder = "Tutorials/Meta";
    static constexpr const char* kCoreFolder = "Tutorials/Core";
    static constexpr const char* kCycleFolder = "Tutorials/Cycle";
    // Over the HUD and the island's windows, under the persistent canvas.
    static constexpr int kSortingOrder = 8;
    static constexpr const char* kTextSheet = "UI";
    static constexpr const char* kConfirmKey = "FUE.Confirm";

    static Engine::GameObject& Build();
    // The engine template kName: the canvas the tutorial system makes in a scene without one.
    static void RegisterTemplate();
    // A tutorial runs, or its dimmed world is still drawn (it goes a second after the tutorial ends).
    static bool Shown();

private:
    // The canvas's components and children, wired; the object is inactive or under construction meanwhile.
    static void Assemble(Engine::GameObject& root);
};

// Ends each step of the running tutorial as a player would once it has shown a moment, by a tap on what the
// overlay draws: the popup's confirm button, else the first clickable highlight, else the touch blocker. A
// step without any of them ends by its wait or its menu command. Logs "[x] norvanes >> KEY step N: END", and
// an error when the tap reached something else.
class TutorialAutoplay {
public:
    static constexpr double kReadSeconds = 0.5;

    // One look after a frame.
    void Step();

private:
    std::string key_;
    int step_ = -1;
    double shownAt_ = 0;
};

}  // namespace FUE
