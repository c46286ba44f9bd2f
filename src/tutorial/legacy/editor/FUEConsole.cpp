/*
 * Drives the legacy tutorial manager from a small on-screen console: the buttons start, stop or
 * skip a tutorial, or open the editor. Open reuses the one console or builds it, and Update
 * compares the manager's activity with the last seen value to switch the buttons.
 */
#include "tutorial/legacy/editor/FUEConsole.h"

#include "engine/Log.h"
#include "tutorial/legacy/FUEManager.h"
#include "tutorial/legacy/editor/EditorTemplates.h"
#include "tutorial/legacy/editor/FUEEditorManager.h"

FUEConsole& FUEConsole::Open() {
    // The search includes inactive objects, as Close merely hides the console; otherwise reopening
    // would build a second one.
    FUEConsole* console = Engine::FindObjectOfType<FUEConsole>(true);
    if (!console) {
        Engine::GameObject* root = Engine::GameObject::Create("FUEConsole");
        Engine::DontDestroyOnLoad(root);
        console = &BuildFUEConsole(*root);
    }
    console->gameObject().SetActive(true);
    return *console;
}

void FUEConsole::StartTutorial() {
    if (!_consoleInput || _consoleInput->text().empty()) return;
    FUE_OLD::FUEManager::Instance().StartFUE(_consoleInput->text(),
                                             [] { Engine::Debug::Log("Tutorial complete"); });
}

void FUEConsole::StopTutorial() {
    FUE_OLD::FUEManager::Instance().StopFUE();
}

void FUEConsole::SkipTutorial() {
    FUE_OLD::FUEManager::Instance().SkipFUE();
}

void FUEConsole::OpenFUEEditor() {
    Engine::Transform& canvas = FUE_OLD::FUEManager::Instance().transform();
    // The editor is expected on the second child of the manager's object; without one the button
    // does nothing.
    if (canvas.childCount() < 2) return;
    if (auto* editor = canvas.GetChild(1)->gameObject().GetComponent<FUE_OLD::FUEEditor::FUEEditorManager>())
        editor->OpenFUEEditor();
}

void FUEConsole::Close() {
    gameObject().SetActive(false);
}

void FUEConsole::Update() {
    const bool active = FUE_OLD::FUEManager::Instance().IsFUEActive();
    // Buttons are touched only on a change; Start sets them the first time.
    if (active == _fueActive) return;
    _fueActive = active;
    SetButtons();
}

void FUEConsole::SetButtons() {
    if (_startBtn) _startBtn->SetActive(!_fueActive);
    if (_stopBtn) _stopBtn->SetActive(_fueActive);
    if (_skipBtn) _skipBtn->SetActive(_fueActive);
}
