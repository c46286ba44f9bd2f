/*
 * Turns a menu command into button clicks: the command selects a chain of keys, each key is mapped
 * to an object path, and the finder resolves that path to a scene object. Without a button list,
 * both commands return without doing anything.
 */
#include "tutorial/GameMenuManagerImpl.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace FUE {

namespace {

// The last piece is pushed before the return, so there is at least one key and `back()` is valid:
// "A-B" gives "A" and "B", an empty chain one empty key.
std::vector<std::string> Split(const std::string& chain) {
    std::vector<std::string> keys;
    for (std::size_t at = 0;;) {
        const std::size_t dash = chain.find('-', at);
        keys.push_back(chain.substr(at, dash == std::string::npos ? std::string::npos : dash - at));
        if (dash == std::string::npos) return keys;
        at = dash + 1;
    }
}

}  // namespace

std::string MenuBtnsList::GetPathToBtn(const std::string& key) const {
    for (const MenuBtn& button : menuBtns)
        if (button.key == key) return button.path;
    return {};
}

std::vector<std::string> MenuBtnsList::GetChain(const std::string& command) const {
    for (const std::string& chain : menuHierarchy) {
        std::vector<std::string> keys = Split(chain);
        if (keys.back() == command) return keys;
    }
    return {};
}

void GameMenuManagerImpl::DoCommand(const std::string& command) {
    if (!_menuBtnsList) return;
    for (const std::string& key : _menuBtnsList->GetChain(command)) {
        // A key without a path is skipped silently and a failed click is only logged; either way
        // the rest of the chain still runs.
        const std::string path = _menuBtnsList->GetPathToBtn(key);
        if (!path.empty()) ClickOnBtn(path);
    }
}

void GameMenuManagerImpl::CloseAll() {
    if (!_menuBtnsList) return;
    const std::string path = _menuBtnsList->GetPathToBtn(kCloseAllKey);
    if (!path.empty()) ClickOnBtn(path);
}

void GameMenuManagerImpl::ClickOnBtn(const std::string& path) {
    Engine::GameObject* object = _targetFinder ? _targetFinder->GetTarget(path) : nullptr;
    if (!object) {
        Engine::Debug::LogError("Path to button is invalid - [" + path + "]");
        return;
    }
    auto* button = object->GetComponent<Engine::UI::Button>();
    if (!button) {
        Engine::Debug::LogError("There is no Button component on button object.");
        return;
    }
    // Raises the event itself instead of sending a touch, so an overlay lying over the button does
    // not stop it.
    button->onClick().Raise();
}

}  // namespace FUE
