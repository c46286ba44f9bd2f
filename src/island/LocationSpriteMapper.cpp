/*
 * Turns a sprite set's lists of names and atlas positions into drawable sprites with a name table,
 * and finds the set that belongs to a bundle. Lookups and unloads both go through Build, which
 * does its work once and keeps the result. LocationSpriteSets asks the replaceable source first
 * and the bundle loader otherwise.
 */
#include "island/LocationSpriteMapper.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/content/ResourceManager.h"
#include "core/settings/GameSettings.h"
#include "engine/Log.h"
#include "engine/Text.h"

void LocationSpriteMapper::Build() const {
    // The tables are filled once, so the pointers into _made that lookups hand out stay valid as
    // long as the set lives.
    if (_built) return;
    _built = true;
    _textures.reserve(_atlases.size());
    for (const std::string& atlas : _atlases) _textures.push_back(std::make_shared<Engine::Texture>(atlas));
    _made.reserve(_sprites.size());
    _dict.reserve(_sprites.size());
    // Names used again, by the position of their first sprite: found through the table, not pair by pair.
    std::map<std::size_t, std::vector<std::size_t>> again;
    // Each sprite gets an entry in _made, even one without a texture, so a position means the same
    // sprite in _sprites, _made and _dict.
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        const LocationSprite& sprite = _sprites[i];
        std::shared_ptr<Engine::Texture> texture;
        // With two atlases, 0 and 1 pass; -1 and 2 are logged and leave the texture null.
        if (sprite.atlas >= 0 && static_cast<std::size_t>(sprite.atlas) < _textures.size())
            texture = _textures[static_cast<std::size_t>(sprite.atlas)];
        else
            Engine::Debug::LogError(Engine::Text::Format(
                "Sprite {0} of set {1} is cut from atlas {2}, which the set lacks; it has no texture",
                sprite.name, Name(), sprite.atlas));
        _made.push_back({sprite.name, std::move(texture)});
        // emplace keeps an entry that exists, so the first sprite of a name wins. A name at 0, 3
        // and 5 gives again[0] = {3, 5}.
        const auto [first, added] = _dict.emplace(_sprites[i].name, i);
        if (!added) again[first->second].push_back(i);
    }
    // Every pair of one name, in the order of the first position and then the second.
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    // Here a = 0 stands for the first position and a > 0 for later[a - 1]. First 0 with later {3,
    // 5} gives (0,3), (0,5), then (3,5).
    for (const auto& [first, later] : again)
        for (std::size_t a = 0; a <= later.size(); ++a)
            for (std::size_t b = a; b < later.size(); ++b)
                pairs.emplace_back(a == 0 ? first : later[a - 1], later[b]);
    // Names can interleave: with another name at 1 and 2, (1,2) has to move ahead of (3,5).
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [one, other] : pairs)
        Engine::Debug::LogError(
            Engine::Text::Format("Same name:{0},Conflicting item1:{1},Conflicting item2:{2}",
                                 _sprites[one].name, static_cast<int>(one), static_cast<int>(other)));
}

const Engine::Sprite* LocationSpriteMapper::GetSpriteByName(const std::string& name) const {
    Build();
    const auto found = _dict.find(name);
    return found == _dict.end() ? nullptr : &_made[found->second];
}

void LocationSpriteMapper::Unload() {
    // Without this, an unload before the first lookup would find no textures to go through.
    Build();
    for (const auto& texture : _textures) texture->Unload();
}

std::shared_ptr<LocationSpriteMapper> LocationSpriteSets::Get(const std::string& bundleName) {
    // A custom source replaces the loader entirely: a null from it is returned as it is.
    if (Custom()) return Custom()(bundleName);
    Core* core = Core::Instance();
    AssetBundlesLoader* loader = core ? core->AssetBundlesLoader() : nullptr;
    if (!loader || !loader->IsAssetBundleLoaded(bundleName)) return nullptr;
    return loader->GetBundleAssetByName<LocationSpriteMapper>(
        bundleName, AssetBundlesLoader::GetMapperName(bundleName), true);
}

std::string LocationSpriteSets::QualityPostfix() {
    const Core* core = Core::Instance();
    const AssetBundlesLoader* loader = core ? core->AssetBundlesLoader() : nullptr;
    const std::shared_ptr<GameSettings> settings = ResourceManager::GetGameSettings();
    const GameSettings defaults;
    const GameSettings& game = settings ? *settings : defaults;
    return loader && loader->GetAssetBundleVariant() == AssetBundlesLoader::AssetBundlesVariant::GraphicsSD
               ? game.BundlesPostfixSD
               : game.BundlesPostfixHD;
}

void LocationSpriteSets::SetSource(Source source) {
    Custom() = std::move(source);
}

LocationSpriteSets::Source& LocationSpriteSets::Custom() {
    static Source source;
    return source;
}
