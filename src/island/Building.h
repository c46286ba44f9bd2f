/*
 * Keeps a building's stage and skins as plain data, with the current skin changed through a setter
 * that remembers the one before.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "island/BuildingSkins.h"

class BuildingGameObject;
namespace Assets::Scripts::Quests {
class Quest;
}

// One building's state record: its life-cycle stage, options and skins by key.
class Building {
public:
    enum class State : std::int32_t {
        Default = 0,
        Progress = 1,
        Building = 2,
        WaitingForButton = 3,
        Built = 4,
        Customizeable = 5,
    };

    State CurrentState() const { return _currentState; }
    const std::string& CurrentSkin() const { return _currentSkin; }
    // The previous value moves into LastSkin.
    void SetCurrentSkin(std::string skin) { LastSkin = std::exchange(_currentSkin, std::move(skin)); }
    bool IsCustomizable() const { return _currentState == State::Customizeable; }

    std::string buildingName;
    // A plain pointer: the record neither creates nor deletes the object.
    BuildingGameObject* Object = nullptr;
    std::map<std::string, BuildingSkinOption> SkinOptions;
    std::map<std::string, BuildingSkinOption> SkinProgress;
    BuildingSkinOption DefaultSkin;
    Assets::Scripts::Quests::Quest* Parent = nullptr;
    // Each set shifts the value, even to the same skin: setting "a", "b", "b" leaves "b" here.
    std::string LastSkin;
    State _currentState = State::Default;
    // Writing this directly leaves LastSkin as it was.
    std::string _currentSkin;
};
