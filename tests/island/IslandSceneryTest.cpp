#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/GeneralSettings.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/View.h"
#include "island/DayNight.h"
#include "island/Exterior.h"
#include "island/LocationBuildingAudio.h"
#include "island/LocationSpriteMapper.h"
#include "island/Locations.h"
#include "support/EngineTest.h"
#include "support/IslandFixture.h"
#include "support/SpriteSetsTest.h"

namespace {

// A set of sprites by name, all cut from atlas 0 of atlases "first" and "second" unless given another.
std::shared_ptr<LocationSpriteMapper> Set(const std::vector<LocationSprite>& sprites) {
    auto set = std::make_shared<LocationSpriteMapper>();
    set->_sprites = sprites;
    set->_atlases = {"first", "second"};
    return set;
}

Engine::SpriteRenderer* Renderer(const std::string& sprite, Engine::Vector3 position = {}) {
    Engine::GameObject* object = Engine::GameObject::Create(sprite);
    object->transform().SetPosition(position);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    return renderer;
}

}  // namespace

using SpriteSetTest = TestSupport::EngineTest;

// The first lookup logs each pair of sprites sharing a name, once; a lookup gives the first of them.
TEST_F(SpriteSetTest, TheFirstLookupLogsEachPairOfOneNameAndGivesTheFirst) {
    struct Case {
        std::vector<LocationSprite> sprites;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {{{"a", 0}, {"b", 0}, {"a", 1}}, {"Same name:a,Conflicting item1:0,Conflicting item2:2"}},
        {{{"a", 0}, {"b", 1}, {"b", 0}, {"a", 1}},
         {"Same name:a,Conflicting item1:0,Conflicting item2:3",
          "Same name:b,Conflicting item1:1,Conflicting item2:2"}},
        {{{"a", 0}, {"a", 1}, {"b", 0}, {"a", 1}},
         {"Same name:a,Conflicting item1:0,Conflicting item2:1",
          "Same name:a,Conflicting item1:0,Conflicting item2:3",
          "Same name:a,Conflicting item1:1,Conflicting item2:3"}},
        {{{"a", 0}, {"b", 1}}, {}},
    };
    for (const Case& c : cases) {
        log->Clear();
        const auto set = Set(c.sprites);
        const Engine::Sprite* a = set->GetSpriteByName("a");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->texture->name(), "first");
        set->GetSpriteByName("b");
        EXPECT_EQ(log->Messages(), c.logged);
    }
}

// A name the set lacks gives none, on the first call too; a sprite of an atlas the set lacks is logged and
// has no texture.
TEST_F(SpriteSetTest, AnUnknownNameGivesNoneAndABadAtlasNoTexture) {
    const auto set = Set({{"a", 0}, {"far", 7}});
    EXPECT_EQ(set->GetSpriteByName("missing"), nullptr);
    ASSERT_NE(set->GetSpriteByName("far"), nullptr);
    EXPECT_EQ(set->GetSpriteByName("far")->texture, nullptr);
    EXPECT_TRUE(log->ContainsSubstring("Sprite far of set  is cut from atlas 7, which the set lacks"));
    EXPECT_EQ(set->GetSpriteByName("a")->name, "a");
}

// Unload frees the set's textures; a drawn sprite loads its own texture again, the table stays.
TEST_F(SpriteSetTest, ADrawnSpriteReloadsItsTextureAfterUnload) {
    const auto view = Engine::Render::View::Offscreen(200, 300);
    ASSERT_NE(view, nullptr);
    Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>()->transform().SetPosition(
        {0, 0, -10});
    const auto set = Set({{"a", 0}, {"b", 1}});
    const Engine::Sprite* a = set->GetSpriteByName("a");
    Engine::SpriteRenderer* renderer = Renderer("placeholder");
    renderer->SetSprite(*a);
    EXPECT_EQ(renderer->sprite(), "a");
    EXPECT_EQ(renderer->texture(), a->texture);

    set->Unload();
    EXPECT_FALSE(a->texture->isLoaded());
    EXPECT_FALSE(set->GetSpriteByName("b")->texture->isLoaded());
    view->Draw();
    EXPECT_TRUE(a->texture->isLoaded());
    EXPECT_EQ(a->texture->reloads(), 1);
    EXPECT_FALSE(set->GetSpriteByName("b")->texture->isLoaded()) << "nothing of it was drawn";
    EXPECT_EQ(set->GetSpriteByName("a"), a);
}

// An exterior of three renderers taking sprites from the "loc1rep" set of a fake bundle table.
class ExteriorTest : public SpriteSetsTest {
protected:
    void SetUp() override {
        SpriteSetsTest::SetUp();
        exterior = Engine::GameObject::Create("Exterior")->AddComponent<Exterior>();
        for (const char* name : {"sea", "cliffs", "forest"}) {
            exterior->_spriteRenderers.emplace_back(Renderer(std::string(name) + "_0"));
            exterior->_spritePathes.push_back(name);
            exterior->_spritenames.push_back(std::string(name) + "_1");
        }
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> sprites;
        for (const auto& renderer : exterior->_spriteRenderers) sprites.push_back(renderer->sprite());
        return sprites;
    }

    Exterior* exterior = nullptr;
};

// A name the set lacks leaves its renderer as it was; the others take the set's sprites and textures.
TEST_F(ExteriorTest, TheRenderersTakeTheSetsSpritesAndAMissingNameLeavesItsRenderer) {
    sets["loc1rep"] = Set({{"sea_1", 0}, {"forest_1", 1}});
    exterior->LoadExteriorSprites();
    EXPECT_EQ(asked, std::vector<std::string>{"loc1rep"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"sea_1", "cliffs_0", "forest_1"}));
    EXPECT_EQ(exterior->_spriteRenderers[2]->texture()->name(), "second");
    EXPECT_TRUE(log->ContainsSubstring("sprite cliffs_1 is not in bundle loc1rep"));
}

// Without the set, with the bundles switched off, or with fewer names than paths, the scenery keeps its
// sprites; a missing set is logged.
TEST_F(ExteriorTest, WithoutTheSetOrWithBundlesOffTheSceneryKeepsItsSprites) {
    const std::vector<std::string> authored{"sea_0", "cliffs_0", "forest_0"};
    exterior->LoadExteriorSprites();
    EXPECT_EQ(Shown(), authored);
    EXPECT_TRUE(log->ContainsSubstring("no sprite set in bundle loc1rep; the scenery keeps its sprites"));

    sets["loc1rep"] = Set({{"sea_1", 0}, {"cliffs_1", 0}, {"forest_1", 0}});
    BuiltInSettings::GetGeneralSettings().disableAssetBundlesInEditMode = true;
    exterior->LoadExteriorSprites();
    EXPECT_EQ(Shown(), authored);
    BuiltInSettings::GetGeneralSettings().disableAssetBundlesInEditMode = false;

    exterior->_spritenames.pop_back();
    exterior->LoadExteriorSprites();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"sea_1", "cliffs_1", "forest_0"}));
    EXPECT_TRUE(log->ContainsSubstring("entry 2 has no sprite name or renderer"));
}

// An open and a locked area under a DayNight; the keys are pressed through the engine's input.
class DayNightTest : public TestSupport::EngineTest {
protected:
    static constexpr float kDt = 0.01f;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("Island");
        for (const char* name : {"open", "locked"}) {
            Engine::GameObject* area = Engine::GameObject::Create(name, &root->transform());
            Renderer(std::string(name) + "_sprite")->transform().SetParent(&area->transform());
        }
        dayNight = root->AddComponent<DayNight>();
        dayNight->_areas = {&root->transform().GetChild(0)->gameObject(),
                            &root->transform().GetChild(1)->gameObject()};
        dayNight->_areasLocked = {false, true};
        TestSupport::Step(kDt);
    }
    Engine::Color Open() const { return dayNight->locations[0].renderers[0]->color(); }
    Engine::Color Locked() const { return dayNight->locations[1].renderers[0]->color(); }
    static void Press(Engine::KeyCode key) {
        Engine::Input::InjectKeyPress(key);
        TestSupport::Step(kDt);
    }

    DayNight* dayNight = nullptr;
};

// N fades the open area 60 steps of 2 % towards the evening colour: about 70 % of the way, never all of it.
TEST_F(DayNightTest, EveningFadesTheOpenAreaAboutSeventyPercentOfTheWay) {
    Press(Engine::KeyCode::N);
    TestSupport::Step(kDt, 200);
    const float left = std::pow(1.0f - DayNight::kBlend, DayNight::kSteps);
    EXPECT_NEAR(Open().r, left, 1e-4);
    EXPECT_NEAR(Open().b, 1, 1e-4);
    EXPECT_EQ(Locked().r, 1);
    EXPECT_EQ(Locked().b, 1);
}

// D shortly after N replaces the evening fade: the day fade alone runs to its end and then nothing moves.
TEST_F(DayNightTest, DShortlyAfterNLeavesNoEveningFade) {
    Press(Engine::KeyCode::N);
    TestSupport::Step(kDt, 49);
    const float atPress = Open().r;
    ASSERT_LT(atPress, 0.8f);
    Press(Engine::KeyCode::D);
    TestSupport::Step(kDt, 200);
    const float expected = 1 - (1 - atPress) * std::pow(1.0f - DayNight::kBlend, DayNight::kSteps - 1);
    EXPECT_NEAR(Open().r, expected, 0.02);
    const float after = Open().r;
    TestSupport::Step(kDt, 100);
    EXPECT_EQ(Open().r, after);
    EXPECT_EQ(Locked().r, 1);
    EXPECT_EQ(Locked().g, 1);
}

// The shipped island: its exterior dressed from the renovated set, its day and evening areas and the tent's
// sound.
class ShippedSceneryTest : public IslandFixture {};

TEST_F(ShippedSceneryTest, TheIslandsExteriorIsDressedAndItsAreasAndSoundAreSet) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    Locations* island = Locations::Instance();
    ASSERT_TRUE(island && island->exterior);
    std::vector<std::string> shown;
    for (const auto& renderer : island->exterior->_spriteRenderers) {
        shown.push_back(renderer->sprite());
        ASSERT_NE(renderer->texture(), nullptr);
        EXPECT_EQ(renderer->texture()->name(), "loc1rep_exterior");
    }
    EXPECT_EQ(shown, island->exterior->_spritenames);

    auto* dayNight = Engine::FindObjectOfType<DayNight>();
    ASSERT_NE(dayNight, nullptr);
    ASSERT_EQ(dayNight->locations.size(), 2u);
    EXPECT_FALSE(dayNight->locations[0].isLocked);
    EXPECT_TRUE(dayNight->locations[1].isLocked);
    EXPECT_FALSE(dayNight->locations[0].renderers.empty());

    auto* sound = Engine::FindObjectOfType<LocationBuildingAudio>(true);
    ASSERT_NE(sound, nullptr);
    const auto played = [] {
        int count = 0;
        for (const auto& play : Engine::AudioSource::played()) count += play.clip == "Tent_Flap";
        return count;
    };
    Engine::GameObject& skin = sound->gameObject();
    skin.SetActive(false);
    const int before = played();
    skin.SetActive(true);
    EXPECT_EQ(played(), before + 1);
    AudioManager::Instance()->SwitchSound(false, false);
    skin.SetActive(false);
    skin.SetActive(true);
    EXPECT_EQ(played(), before + 1);
}
