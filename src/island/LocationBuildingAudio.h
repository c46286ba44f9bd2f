#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/JsonRecord.h"

// Plays an island sound each time its object is switched on, once the game's services exist.
class LocationBuildingAudio : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "LocationBuildingAudio";

    std::string _soundName;

    ENGINE_JSON_FIELDS(_soundName)

protected:
    void OnEnable() override;
};
