#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Asset.h"
#include "engine/JsonRecord.h"

// A sprite set: the sprites of a location bundle (or a character's atlases, a built-in asset under the
// character's name), found by name.
class LocationSpriteMapper : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "LocationSpriteMapper";

    // The sprite of that name; none when the set lacks it.
    const std::string* GetSpriteByName(const std::string& name) const;
    // Frees the atlases; the stand-in holds none.
    void Unload() { loaded = false; }

    std::vector<std::string> _sprites;
    bool loaded = true;

    ENGINE_JSON_FIELDS(_sprites)

private:
    // Built on the first lookup: the set does not change once read.
    mutable std::unordered_map<std::string, std::size_t> _byName;
};

// The sprite sets of the loaded location bundles: the asset named by the bundle loader's GetMapperName of the
// bundle, through the loader's asset cache, so each set is read from its bundle once. None when the bundle
// is not loaded or holds no set.
class LocationSpriteSets {
public:
    using Source = std::function<std::shared_ptr<LocationSpriteMapper>(const std::string& bundleName)>;

    static std::shared_ptr<LocationSpriteMapper> Get(const std::string& bundleName);
    // Sets of another origin (tests and benchmarks); an empty source puts the loader back.
    static void SetSource(Source source);

private:
    static Source& Custom();
};
