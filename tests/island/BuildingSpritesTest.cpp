/*
 * Checks where a building's skins get their sprites: from the sprite set of the own location, from
 * a fallback set, or from what the renderer already shows. The first fixture fills the sets table
 * by bundle name, builds a small island with Building and reads the outcome through SpriteOf,
 * while asked and AskedFor tell which bundles were requested. Sets have to be in the table before
 * a skin is loaded, because a skin counts as loaded after its first attempt. The second fixture
 * reads the shipped settings, layout template and sprite sets from disk and runs the same loading
 * on them, so a sprite missing from the content fails a test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "IslandLayout.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/GeneralSettings.h"
#include "engine/Asset.h"
#include "engine/Json.h"
#include "island/BuildingGameObject.h"
#include "island/Location.h"
#include "island/LocationSpriteMapper.h"
#include "support/SpriteSetsTest.h"

namespace {

std::shared_ptr<LocationSpriteMapper> Set(const std::vector<std::string>& sprites) {
    auto set = std::make_shared<LocationSpriteMapper>();
    // Only the names matter to these tests, so every entry carries the same index 0 and the set
    // has a single atlas.
    for (const std::string& name : sprites) set->_sprites.push_back({name, 0});
    set->_atlases = {"atlas"};
    return set;
}

// Buildings under locations "loc1" and "loc2" taking their sprite sets from a table of bundles.
class BuildingSpritesTest : public SpriteSetsTest {
protected:
    // The location counts from 1 to match the bundle names: Building(2, 4) takes child 1 of the
    // root, which is loc2, and returns its only building, a Well with 4 skins. Both locations get
    // the same number of skins.
    BuildingGameObject* Building(int location, int skins) {
        root = IslandLayout::Make({{{"Tent", skins}}, {{"Well", skins}}});
        return root->transform()
            .GetChild(location - 1)
            ->GetChild(0)
            ->gameObject()
            .GetComponent<BuildingGameObject>();
    }
    static std::string SpriteOf(BuildingGameObject* building, int skin) {
        // The skin argument is a position in the list, and only the first renderer of that skin is
        // read.
        return building->_skinsList[skin].data.spriteRenderersList[0]->sprite();
    }

    Locations* root = nullptr;
};

TEST_F(BuildingSpritesTest, ASpriteComesFromTheOwnSetTheRenovationSetThenTheCommonRenovations) {
    sets["loc2def"] = Set({"Well_0"});
    sets["loc2rep"] = Set({"Well_1"});
    // Tent_1 belongs to the building of the other location; Well_2 is the entry that skin 2 has to
    // find here, since loc2rep holds Well_1 only.
    sets["loc1rep"] = Set({"Well_2", "Tent_1"});
    BuildingGameObject* well = Building(2, 4);
    // Every renderer starts with a name found in no set, so a sprite that was replaced can be told
    // from one that was kept.
    for (SkinObject& skin : well->_skinsList) skin.data.spriteRenderersList[0]->SetSprite("authored");
    well->LoadCustomizationSkinsSprites();
    EXPECT_EQ(SpriteOf(well, 0), "authored") << "skin 0 is not a customisation skin";
    EXPECT_EQ(SpriteOf(well, 1), "Well_1") << "own renovation set";
    EXPECT_EQ(SpriteOf(well, 2), "Well_2") << "common renovations, the own set lacking it";
    EXPECT_EQ(SpriteOf(well, 3), "authored") << "in no set";
    // Finding no sprite still marks the skin as loaded, so it is not searched for again.
    EXPECT_TRUE(well->_skinsList[3].data.isLoaded);
    // Skin 0 is loaded on request by id, which LoadCustomizationSkinsSprites above did not do.
    well->GetBuildingSkinById(0);
    EXPECT_EQ(SpriteOf(well, 0), "Well_0") << "own default-look set";
    EXPECT_EQ(AskedFor("loc1def"), 0);
}

TEST_F(BuildingSpritesTest, TheFirstLocationsDefaultLookComesFromTheSecondsSetAndEachSkinLoadsOnce) {
    // Both sets hold Tent_0, so the sprite alone would not show which one was used; the count of
    // requests for loc1def does.
    sets["loc1def"] = Set({"Tent_0"});
    sets["loc2def"] = Set({"Tent_0"});
    BuildingGameObject* tent = Building(1, 2);
    tent->_skinsList[0].data.spriteRenderersList[0]->SetSprite("authored");
    tent->GetCurrentBuildingSkin();
    EXPECT_EQ(SpriteOf(tent, 0), "Tent_0");
    EXPECT_EQ(AskedFor("loc1def"), 0) << "never opened";
    // Taken after the first load and compared later, so the test does not depend on how many
    // requests one load makes.
    const int loads = AskedFor("loc2def");
    tent->ChangeSkin(0, false);
    tent->PreviewSkin(0);
    tent->GetBuildingSkinById(0);
    EXPECT_EQ(AskedFor("loc2def"), loads) << "loaded once";
}

TEST_F(BuildingSpritesTest, AMissingFallbackSetIsLoggedOnceAndTheSkinCountsAsLoaded) {
    // The sets table stays empty, so each bundle asked for is missing.
    BuildingGameObject* tent = Building(1, 3);
    tent->LoadCustomizationSkinsSprites();
    tent->GetBuildingSkinById(0);
    int logged = 0;
    for (const std::string& message : log->Messages())
        logged +=
            message == "No sprite set in bundle loc2def for building Tent; its renderers keep their sprites";
    EXPECT_EQ(logged, 1);
    EXPECT_TRUE(
        log->Contains("No sprite set in bundle loc1rep for building Tent; its renderers keep their sprites"));
    for (const SkinObject& skin : tent->_skinsList) EXPECT_TRUE(skin.data.isLoaded) << skin.id;
    // The renderer keeps the name that the layout gave it, made of the building name and the skin
    // number.
    EXPECT_EQ(SpriteOf(tent, 1), "Tent_1");
}

TEST_F(BuildingSpritesTest, WithBundlesSwitchedOffNothingLoads) {
    sets["loc2def"] = Set({"x"});
    // Set before any skin is touched. A set is available all the same, so an empty list of
    // requests proves that the switch stops the loading, and the skins stay unloaded.
    BuiltInSettings::GetGeneralSettings().disableAssetBundlesInEditMode = true;
    BuildingGameObject* tent = Building(1, 2);
    tent->ChangeSkin(1, false);
    tent->LoadCustomizationSkinsSprites();
    EXPECT_TRUE(asked.empty());
    for (const SkinObject& skin : tent->_skinsList) EXPECT_FALSE(skin.data.isLoaded) << skin.id;
}

TEST_F(BuildingSpritesTest, BundleNamesFollowTheLocation) {
    BuildingGameObject* well = Building(2, 1);
    EXPECT_EQ(well->GetBundleNameDef(), "loc2def");
    EXPECT_EQ(well->GetBundleNameRep(), "loc2rep");
}

}  // namespace

// The shipped settings and sprite sets against the shipped layout.
class ShippedBuildingsTest : public BuildingSpritesTest {
protected:
    // Takes a path below the content directory. A file that cannot be opened yields an empty
    // string instead of an error.
    static std::string Read(const std::string& path) {
        std::ifstream file(std::string(NORVANES_SOURCE_DIR) + "/content/" + path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static std::shared_ptr<LocationSpriteMapper> ShippedSet(const std::string& bundle) {
        // The type has to be registered before Make can build it from the file. The cast gives
        // null when the file holds another asset type, which the callers check.
        Engine::AssetTypes::Register<LocationSpriteMapper>();
        const std::string path = "bundles/" + bundle + "/Assets/Locations/" + bundle + "_map.asset";
        return std::dynamic_pointer_cast<LocationSpriteMapper>(
            Engine::AssetTypes::Make(path, Read(path), bundle));
    }
    // Per location, its buildings with the sprite names of each skin, as the layout template has them.
    using Skins = std::vector<std::vector<std::string>>;
    static std::vector<std::map<std::string, Skins>> Layout() {
        const Engine::Json layout = Engine::Json::parse(Read("resources/Templates/Island.prefab"));
        std::vector<std::map<std::string, Skins>> locations;
        for (const auto& child : layout.at("children"))
            if (child.at("name") == "Locations")
                for (const auto& location : child.at("children")) {
                    // A reference into the growing vector, valid because the next location is
                    // added only after this one's buildings are done.
                    auto& buildings = locations.emplace_back();
                    for (const auto& building : location.value("children", Engine::Json::array())) {
                        // Objects without children have no skins and are left out.
                        if (!building.value("children", Engine::Json::array()).size()) continue;
                        // Keyed by name within one location: two buildings of the same name there
                        // would have their skins run together in one list.
                        Skins& skins = buildings[building.at("name").get<std::string>()];
                        for (const auto& skin : building.at("children")) {
                            auto& names = skins.emplace_back();
                            // The renderers anywhere below the skin (a part's sprite is its child).
                            const auto collect = [&names](const Engine::Json& object,
                                                          const auto& self) -> void {
                                // An object's own renderers come before those of its children, so
                                // the first name of a skin is the one nearest its top. The lambda
                                // receives itself as an argument because it cannot name itself in
                                // its own body.
                                for (const auto& component :
                                     object.value("components", Engine::Json::array()))
                                    if (component.at("$type") == "SpriteRenderer")
                                        names.push_back(component.at("sprite").get<std::string>());
                                for (const auto& child : object.value("children", Engine::Json::array()))
                                    self(child, self);
                            };
                            collect(skin, collect);
                        }
                    }
                }
        return locations;
    }
};

TEST_F(ShippedBuildingsTest, EachSettingsEntryNamesALayoutBuildingWithAStepPerSkinAndEverySpriteIsFound) {
    const auto layout = Layout();
    ASSERT_EQ(layout.size(), 2u);
    Engine::AssetTypes::Register<BuildingsSettings>();
    const std::string path = "bundles/settings/Assets/SettingsBundles/BuildingsSettings.asset";
    const auto settings =
        std::dynamic_pointer_cast<BuildingsSettings>(Engine::AssetTypes::Make(path, Read(path), "settings"));
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(settings->building.empty());
    for (const auto& entry : settings->building) {
        SCOPED_TRACE(entry.name);
        const Skins* skins = nullptr;
        for (const auto& location : layout)
            if (location.contains(entry.name)) skins = &location.at(entry.name);
        ASSERT_NE(skins, nullptr);
        ASSERT_EQ(entry.steps.size(), skins->size());
        for (std::size_t i = 0; i < entry.steps.size(); ++i) {
            // Step ids must run 0, 1, 2 and so on without gaps, in the order of the layout's
            // skins.
            EXPECT_EQ(entry.steps[i].skinId, static_cast<int>(i));
            EXPECT_FALSE(entry.steps[i].customizationData.sprite.empty());
        }
    }

    // These two sets serve both locations: loc2def gives the default look to each, and loc1rep is
    // the first location's own renovation set and the common one for the second. Each must list
    // the same sprites, in the same order, as its variant with the sd suffix.
    for (const char* bundle : {"loc2def", "loc1rep"}) {
        const std::string sd = std::string(bundle) + "sd";
        sets[bundle] = ShippedSet(bundle);
        ASSERT_NE(sets[bundle], nullptr) << bundle;
        ASSERT_NE(ShippedSet(sd), nullptr) << sd;
        EXPECT_EQ(ShippedSet(sd)->_sprites, sets[bundle]->_sprites) << sd;
    }
    for (std::size_t l = 0; l < layout.size(); ++l)
        for (const auto& [name, skins] : layout[l]) {
            // A fresh island for each building, with one hand-made location whose bundle name
            // follows its place in the layout: index 0 becomes loc1.
            root = IslandLayout::Make({});
            Engine::GameObject* location = Engine::GameObject::Create("loc", &root->transform());
            BuildingGameObject* building =
                IslandLayout::AddBuilding(&location->transform(), name, static_cast<int>(skins.size()));
            location->AddComponent<Location>()->_bundleName = "loc" + std::to_string(l + 1);
            for (SkinObject& skin : building->_skinsList) {
                // Replaces the generated names with those of the template, looked up by skin id.
                // The renderer is cleared so that a name found there afterwards must have come
                // from a set.
                skin.data.spriteNames = skins[static_cast<std::size_t>(skin.id)];
                skin.data.spriteRenderersList[0]->SetSprite("");
            }
            // Both calls are needed: the first loads skin 0, the second the customisation skins.
            building->GetBuildingSkinById(0);
            building->LoadCustomizationSkinsSprites();
            // A souvenir's empty place draws nothing.
            for (const SkinObject& skin : building->_skinsList) {
                if (skin.data.spriteNames.empty()) continue;
                EXPECT_EQ(skin.data.spriteRenderersList[0]->sprite(), skin.data.spriteNames.at(0))
                    << name << " skin " << skin.id;
            }
        }
    EXPECT_FALSE(log->ContainsSubstring("No sprite set"));
}
