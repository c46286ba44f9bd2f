// A location or character sprite set: read whole as a settings asset, then every sprite looked up by name
// (which builds the table and logs the names used twice), unloaded and asked again. A found sprite has the
// name asked for and the texture of its atlas, or none when the set lacks that atlas; a lookup gives the
// first sprite of its name.

#include <cstdint>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "engine/Asset.h"
#include "island/LocationSpriteMapper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    Engine::AssetTypes::Register<LocationSpriteMapper>();
    const auto set = std::dynamic_pointer_cast<LocationSpriteMapper>(
        Engine::AssetTypes::Make("loc1rep_map.asset", std::string(Fuzz::AsText(data, size)), "input"));
    if (!set) return 0;
    std::set<std::string> seen;
    for (const LocationSprite& entry : set->_sprites) {
        const Engine::Sprite* sprite = set->GetSpriteByName(entry.name);
        FUZZ_CHECK(sprite && sprite->name == entry.name);
        if (!seen.insert(entry.name).second) continue;  // the first of its name answers
        const bool inRange = entry.atlas >= 0 && static_cast<std::size_t>(entry.atlas) < set->_atlases.size();
        FUZZ_CHECK(inRange == (sprite->texture != nullptr));
        if (inRange)
            FUZZ_CHECK(sprite->texture->name() == set->_atlases[static_cast<std::size_t>(entry.atlas)]);
    }
    set->Unload();
    for (const LocationSprite& entry : set->_sprites) {
        const Engine::Sprite* sprite = set->GetSpriteByName(entry.name);
        FUZZ_CHECK(sprite && (!sprite->texture || !sprite->texture->isLoaded()));
    }
    return 0;
}
