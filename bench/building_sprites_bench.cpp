// Loading the sprites of every skin of a building from sprite sets of 100 and 10,000 sprites (time per
// sprite): each skin names its share of the sets' sprites, half found in the default-look set, half falling
// through to the renovation set.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/BuiltInSettings.h"
#include "core/settings/GeneralSettings.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "island/BuildingGameObject.h"
#include "island/Location.h"
#include "island/LocationSpriteMapper.h"

namespace {

// Skin k takes the sprites k, k + 10, k + 20 and so on, so skin 3 names sprite3, sprite13,
// sprite23. Because ten is even, all sprites of one skin share its parity: even skins are found
// wholly in loc2def, odd ones wholly in loc2rep.
constexpr int kSkins = 10;

void BM_LoadEverySkin(benchmark::State& state) {
    Engine::Application::Reset();
    Engine::Debug::SetConsoleOutput(false);
    BuiltInSettings::GetGeneralSettings().disableAssetBundlesInEditMode = false;
    const int sprites = static_cast<int>(state.range(0));
    auto def = std::make_shared<LocationSpriteMapper>();
    auto rep = std::make_shared<LocationSpriteMapper>();
    for (int i = 0; i < sprites; ++i)
        (i % 2 ? rep : def)->_sprites.push_back({"sprite" + std::to_string(i), 0});
    def->_atlases = rep->_atlases = {"atlas"};
    const std::map<std::string, std::shared_ptr<LocationSpriteMapper>> sets{{"loc2def", def},
                                                                            {"loc2rep", rep}};
    // The lambda holds the local map by reference, so the source must be taken away again before
    // this function returns. A bundle name other than the two gives null.
    LocationSpriteSets::SetSource([&](const std::string& bundle) -> std::shared_ptr<LocationSpriteMapper> {
        const auto found = sets.find(bundle);
        return found == sets.end() ? nullptr : found->second;
    });

    Engine::GameObject* location = Engine::GameObject::Create("loc2");
    Engine::GameObject* object = Engine::GameObject::Create("Hall", &location->transform());
    for (int k = 0; k < kSkins; ++k) {
        Engine::GameObject* skin =
            Engine::GameObject::Create("Skin" + std::to_string(k), &object->transform());
        for (int i = k; i < sprites; i += kSkins)
            Engine::GameObject::Create("s", &skin->transform())
                ->AddComponent<Engine::SpriteRenderer>()
                ->SetSprite("sprite" + std::to_string(i));
    }
    // Added once the skin children and their renderers exist. The timed loop walks the component's
    // own _skinsList, which nothing here fills by hand.
    auto* building = object->AddComponent<BuildingGameObject>();
    location->AddComponent<Location>()->_bundleName = "loc2";

    for (auto _ : state)
        for (SkinObject& skin : building->_skinsList) building->LoadSkinSprites(skin);
    // Every sprite number belongs to exactly one skin, so one pass over the ten skins covers each
    // sprite once: 10 skins of 10 renderers for 100 sprites.
    state.SetItemsProcessed(state.iterations() * sprites);
    LocationSpriteSets::SetSource({});
}
BENCHMARK(BM_LoadEverySkin)->Arg(100)->Arg(10000);

}  // namespace
