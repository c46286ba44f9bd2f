#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "tutorial/TutorialComponents.h"

namespace FUE {

// The game's menu buttons a step may press (built-in resource "FUEData/MenuBtnsList"): each button's key and
// path, and the chains of keys joined by "-" that reach a command, the command's own button last.
class MenuBtnsList : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "MenuBtnsList";
    static constexpr const char* kResourcePath = "FUEData/MenuBtnsList";

    struct MenuBtn {
        std::string key;
        std::string path;

        ENGINE_JSON_FIELDS(key, path)
    };

    // The path of the first button of that key; empty without one.
    std::string GetPathToBtn(const std::string& key) const;
    // The keys of the first chain that ends in the command; empty without one.
    std::vector<std::string> GetChain(const std::string& command) const;

    std::vector<MenuBtn> menuBtns;
    std::vector<std::string> menuHierarchy;

    ENGINE_JSON_FIELDS(menuBtns, menuHierarchy)
};

// Replays a step's menu command: the buttons of its chain are clicked one after the other within the call, so
// each click must make the next button exist and be active.
class GameMenuManagerImpl : public Core::GameMenuManager {
public:
    static constexpr const char* kCloseAllKey = "CloseAll";

    void DoCommand(const std::string& command) override;
    void CloseAll() override;

    std::shared_ptr<const MenuBtnsList> _menuBtnsList;
    Engine::Ref<UI::TargetFinder> _targetFinder;

private:
    void ClickOnBtn(const std::string& path);
};

}  // namespace FUE
