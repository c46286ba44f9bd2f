/*
 * Dresses the outer scenery by looking up each listed sprite name in the quality-dependent set and
 * handing the sprite to the renderer at the same index. A missing set ends the work, while a bad
 * entry costs only itself.
 */
#include "island/Exterior.h"

#include "core/settings/BuiltInSettings.h"
#include "core/settings/GeneralSettings.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "island/LocationSpriteMapper.h"

void Exterior::LoadExteriorSprites() {
    const std::string bundle = "loc1rep" + LocationSpriteSets::QualityPostfix();
    if (BuiltInSettings::GetGeneralSettings().disableAssetBundlesInEditMode) return;
    const auto set = LocationSpriteSets::Get(bundle);
    if (!set) {
        Engine::Debug::LogError("[x] Exterior >> no sprite set in bundle " + bundle +
                                "; the scenery keeps its sprites");
        return;
    }
    // With three paths but two names, entries 0 and 1 are tried and entry 2 is logged and skipped.
    // Names beyond the paths' count are not reached.
    for (std::size_t i = 0; i < _spritePathes.size(); ++i) {
        if (i >= _spritenames.size() || i >= _spriteRenderers.size() || !_spriteRenderers[i]) {
            Engine::Debug::LogError(Engine::Text::Format(
                "[x] Exterior >> entry {0} has no sprite name or renderer; it is skipped",
                static_cast<int>(i)));
            continue;
        }
        if (const Engine::Sprite* sprite = set->GetSpriteByName(_spritenames[i]))
            _spriteRenderers[i]->SetSprite(*sprite);
        else
            Engine::Debug::LogError("[x] Exterior >> sprite " + _spritenames[i] + " is not in bundle " +
                                    bundle + "; its renderer keeps its sprite");
    }
}
