#pragma once

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "island/Locations.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIUpdater.h"

// A loading display of the bundle downloads; nothing in the game opens it.
class UIBundlesLoadingScreen : public UIBaseWindow {
public:
    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;

    // Refreshes the label every frame while open.
    void OpenWindow() override {
        if (progressTextUpdater) progressTextUpdater->StartUpdater([this] { UpdateProgressText(); }, 0);
        UIBaseWindow::OpenWindow();
    }
    void CloseWindow() override {
        if (progressTextUpdater) progressTextUpdater->StopUpdater();
        UIBaseWindow::CloseWindow();
    }
    // "LOADING" while the island's model exists.
    void UpdateProgressText() {
        const Locations* island = Locations::Instance();
        if (island && island->LC && progressTextElement) progressTextElement->SetText("LOADING");
    }

    Engine::Ref<Engine::UI::Text> progressTextElement;
    Engine::Ref<UIUpdater> progressTextUpdater;
};
