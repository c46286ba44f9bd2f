/*
 * Hands out character prefabs from a replaceable source or, by default, from the loaded bundle.
 */
#include "island/CharacterTemplates.h"

#include <utility>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "engine/Prefab.h"

namespace {

constexpr const char* kBundle = "characters";

}  // namespace

std::shared_ptr<const Engine::Prefab> CharacterTemplates::Get(const std::string& name) {
    // A custom source replaces the loader entirely: its null result is returned without trying the
    // bundle.
    if (Custom()) return Custom()(name);
    Core* core = Core::HasInstance() ? Core::Instance() : nullptr;
    AssetBundlesLoader* loader = core ? core->AssetBundlesLoader() : nullptr;
    if (!loader || !loader->IsAssetBundleLoaded(kBundle)) return nullptr;
    return loader->GetResourceAsset<Engine::Prefab>(kBundle, "Characters", name, "prefab", true);
}

void CharacterTemplates::SetSource(Source source) {
    Custom() = std::move(source);
}

CharacterTemplates::Source& CharacterTemplates::Custom() {
    // Created on first use, so SetSource works even during static initialisation.
    static Source source;
    return source;
}
