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
#include "engine/render/Texture.h"

// One sprite of a set: its name and the position in the set's atlases of the texture it is cut from.
struct LocationSprite {
    std::string name;
    int atlas = 0;

    bool operator==(const LocationSprite&) const = default;
    ENGINE_JSON_FIELDS(name, atlas)
};

// A sprite set: the sprites of a location bundle (or a character's, a built-in asset under the character's
// name) with the textures they are cut from, found by name.
class LocationSpriteMapper : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "LocationSpriteMapper";

    // The sprite of that name (of two with one name, the first); none when the set lacks it. The first call
    // logs every pair of sprites that share a name and builds the table, which is kept.
    const Engine::Sprite* GetSpriteByName(const std::string& name) const;
    // Frees the textures; one comes back when a sprite cut from it is next drawn.
    void Unload();

    std::vector<LocationSprite> _sprites;
    std::vector<std::string> _atlases;

    ENGINE_JSON_FIELDS(_sprites, _atlases)

private:
    void Build() const;

    // Made on the first lookup or unload: the set does not change once read.
    mutable bool _built = false;
    mutable std::vector<std::shared_ptr<Engine::Texture>> _textures;
    mutable std::vector<Engine::Sprite> _made;
    mutable std::unordered_map<std::string, std::size_t> _dict;
};

// The sprite sets of the loaded location bundles: the asset named by the bundle loader's GetMapperName of the
// bundle, through the loader's asset cache, so each set is read from its bundle once. None when the bundle
// is not loaded or holds no set.
class LocationSpriteSets {
public:
    using Source = std::function<std::shared_ptr<LocationSpriteMapper>(const std::string& bundleName)>;

    static std::shared_ptr<LocationSpriteMapper> Get(const std::string& bundleName);
    // The quality postfix that ends a location bundle's name: the game settings' SD one for the bundle
    // loader's SD variant, else the HD one.
    static std::string QualityPostfix();
    // Sets of another origin (tests and benchmarks); an empty source puts the loader back.
    static void SetSource(Source source);

private:
    static Source& Custom();
};
