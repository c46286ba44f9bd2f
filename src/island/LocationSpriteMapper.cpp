#include "island/LocationSpriteMapper.h"

#include <utility>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"

const std::string* LocationSpriteMapper::GetSpriteByName(const std::string& name) const {
    if (_byName.empty())
        for (std::size_t i = 0; i < _sprites.size(); ++i) _byName.emplace(_sprites[i], i);
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : &_sprites[found->second];
}

std::shared_ptr<LocationSpriteMapper> LocationSpriteSets::Get(const std::string& bundleName) {
    if (Custom()) return Custom()(bundleName);
    Core* core = Core::Instance();
    AssetBundlesLoader* loader = core ? core->AssetBundlesLoader() : nullptr;
    if (!loader || !loader->IsAssetBundleLoaded(bundleName)) return nullptr;
    return loader->GetBundleAssetByName<LocationSpriteMapper>(
        bundleName, AssetBundlesLoader::GetMapperName(bundleName), true);
}

void LocationSpriteSets::SetSource(Source source) {
    Custom() = std::move(source);
}

LocationSpriteSets::Source& LocationSpriteSets::Custom() {
    static Source source;
    return source;
}
