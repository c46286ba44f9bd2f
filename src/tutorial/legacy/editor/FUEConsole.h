#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"

// The authors' console of the legacy tutorials: starts, stops and skips a tutorial by key and opens the
// editor panel of the tutorial canvas. Its buttons follow the engine's activity every frame.
class FUEConsole : public Engine::Component {
public:
    // Over every canvas of the game, the tutorial canvases included.
    static constexpr int kSortingOrder = 32000;

    // The console, made on first use on a canvas of its own that outlives scene loads, shown.
    static FUEConsole& Open();

    void StartTutorial();
    void StopTutorial();
    void SkipTutorial();
    void OpenFUEEditor();
    // Hides the console.
    void Close();

    Engine::Ref<Engine::UI::InputField> _consoleInput;
    Engine::Ref<Engine::GameObject> _startBtn;
    Engine::Ref<Engine::GameObject> _stopBtn;
    Engine::Ref<Engine::GameObject> _skipBtn;
    bool _fueActive = false;

protected:
    void Start() override { SetButtons(); }
    void Update() override;

private:
    void SetButtons();
};
