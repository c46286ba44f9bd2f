/*
 * Opens the journal and its tabs by raising the click events of their buttons. Open clicks the
 * journal button, turns the given name into a menu member and clicks the buttons FurtherButtons
 * lists for it. Each button is looked up by path just before its click.
 */
#include "tutorial/legacy/FUEGameMenuController.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tutorial/legacy/FUEParams.h"
#include "tutorial/legacy/FUEUtils.h"

namespace FUE {

namespace {

// The buttons a member clicks after the journal button, in order.
std::vector<const char*> FurtherButtons(FUEParams::MenuElements member) {
    using P = FUEParams;
    switch (member) {
        case P::MenuElements::Journal:
            return {};
        case P::MenuElements::Tasks:
            return {P::PATH_TO_TASKS_BTN};
        case P::MenuElements::Enhancement:
            return {P::PATH_TO_ENHANCEMENT_BTN};
        case P::MenuElements::Souvenirs:
            return {P::PATH_TO_SOUVENIRS_BTN};
        case P::MenuElements::Shop:
            return {P::PATH_TO_SHOP_BTN};
        // This member and the next three are reached through the enhancement tab, so its button
        // has to be clicked first.
        case P::MenuElements::Sailing:
            return {P::PATH_TO_ENHANCEMENT_BTN, P::PATH_TO_SAILING_BTN};
        case P::MenuElements::Market:
            return {P::PATH_TO_ENHANCEMENT_BTN, P::PATH_TO_MARKET_BTN};
        case P::MenuElements::Dragon:
            return {P::PATH_TO_ENHANCEMENT_BTN, P::PATH_TO_DRAGON_BTN};
        case P::MenuElements::Guardians:
            return {P::PATH_TO_ENHANCEMENT_BTN, P::PATH_TO_GUARDIANS_BTN};
        // The shop tab opens on its Buildings subtab and hides that subtab's button.
        case P::MenuElements::Buildings:
            return {P::PATH_TO_SHOP_BTN};
        case P::MenuElements::Drakkar:
            return {P::PATH_TO_SHOP_BTN, P::PATH_TO_DRAKKAR_BTN};
    }
    // A member without a case gets no further clicks, and only the journal opens.
    return {};
}

}  // namespace

void FUEGameMenuController::Open(const std::string& menuElementName) {
    ClickOnBtn(FUEParams::PATH_TO_JOURNAL_BTN);
    const std::optional<FUEParams::MenuElements> member =
        FUEParams::FromName<FUEParams::MenuElements>(menuElementName);
    if (!member) {
        Engine::Debug::LogError("Menu item with name " + menuElementName + " is not defined!");
        return;
    }
    // The order matters: a path is looked up only after the handlers of the previous click have
    // run, so it can name a button that click has just made active.
    for (const char* path : FurtherButtons(*member)) ClickOnBtn(path);
}

Engine::UI::Button* FUEGameMenuController::FindTargetButton(const std::string& pathToBtn) {
    Engine::GameObject* object = FUEUtils::FindTargetByPath(pathToBtn, true, nullptr);
    if (!object) {
        Engine::Debug::LogError("Path to button is invalid - [" + pathToBtn + "]");
        return nullptr;
    }
    auto* button = object->GetComponent<Engine::UI::Button>();
    // Logged apart from a wrong path; the null result goes back to the caller either way.
    if (!button) Engine::Debug::LogError("There is no Button component on button object.");
    return button;
}

void FUEGameMenuController::ClickOnBtn(const std::string& pathToBtn) {
    // Raises the event itself instead of simulating a tap. A button that is not found is skipped,
    // and the clicks after it in Open still take place.
    if (Engine::UI::Button* button = FindTargetButton(pathToBtn)) button->onClick().Raise();
}

void FUEGameMenuController::CloseAll() {
    ClickOnBtn(FUEParams::PATH_TO_JOURNAL_CLOSE_BTN);
}

}  // namespace FUE
