#pragma once

#include "core/interfaces/SavesContainer.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIPopupWindow.h"

// The save-conflict popup of the persistent window manager: level and coins of the local and the server
// save side by side, a button under each. A choice raises its event and closes the popup; 5 s after the
// click the "Unsync" event compares level and coins with those before it.
class UISavesResolver : public UIPopupWindow {
public:
    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    // Adds the popup's template ("SavesResolverWindow") to the database.
    static void AddTemplate(PopupsDatabase& database);

    void OpenWindow(const SavesContainer& local, const SavesContainer& server);
    // The saves the popup shows.
    const SavesContainer& LocalSaves() const { return _local; }
    const SavesContainer& ServerSaves() const { return _server; }
    void OnButtonClick_ApplyLocalSaves();
    void OnButtonClick_ApplyServerSaves();
    // Buttons off, the analytics wait started on Core, then the close, which destroys the popup.
    void CloseWindow() override;
    void DestroyWindow();

    Engine::Event<> OnApplyLocalSaves;
    Engine::Event<> OnApplyServerSaves;

    Engine::Ref<Engine::UI::Text> _textLocalLevel;
    Engine::Ref<Engine::UI::Text> _textLocalCoins;
    Engine::Ref<Engine::UI::Button> _buttonLocal;
    Engine::Ref<Engine::UI::Text> _textServerLevel;
    Engine::Ref<Engine::UI::Text> _textServerCoins;
    Engine::Ref<Engine::UI::Button> _buttonServer;

private:
    void SetButtonsInteractable(bool value);

    SavesContainer _local;
    SavesContainer _server;
    int _levelLast = 0;
    int _currencyLast = 0;
};
