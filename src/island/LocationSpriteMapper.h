#pragma once

#include <string_view>

#include "engine/Asset.h"

// One character's sprite atlases, a built-in settings asset under the character's name.
class LocationSpriteMapper : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "LocationSpriteMapper";
    template <class Self, class Visit>
    static void JsonVisit(Self&, Visit&&) {}

    // Frees the atlases; the stand-in holds none.
    void Unload() { loaded = false; }

    bool loaded = true;
};
