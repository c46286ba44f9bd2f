#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "island/BuildingSkins.h"
#include "island/LocationSpriteMapper.h"

class Location;
namespace Assets::Scripts::Quests {
class Quest;
}

// One island building. Its skins are its children, in order: child k is skin k, shown with the sprite
// renderers under it and played with the animated parts under it; skin 0 is the default look.
class BuildingGameObject : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "BuildingGameObject";
    enum class BuildingType : std::int32_t { Customizable = 0, Progressable = 1 };

    // Appends a skin made of that object, its sprite renderers and its animated parts; the building's
    // children are added so when it wakes.
    void AddSkin(Engine::GameObject& skinObject);

    // Applies the building's settings entry: the building becomes customisable and the skin at each step's
    // position gets the step's option, not purchased, and is hidden. Steps beyond the skins and a step whose
    // skin id is not its position are logged; the latter still applies by position.
    void ReadFromBuildingData(const BuildingSettingsSpace::BuildingData& data);
    // The current skin id only; nothing is shown or hidden.
    void SetInitialSkin(int skinId) { currentSkinId = skinId; }
    Engine::Transform* GetIconAttachPoint() const {
        return iconAttachPoint ? &iconAttachPoint->transform() : nullptr;
    }
    // The skin at that list position, its sprites loaded first; an id outside the list is logged and gives
    // none.
    SkinObject* GetBuildingSkinById(int skinId);
    // The skins other than skin 0, in list order, their sprites loaded.
    std::vector<SkinObject*> GetBuildingSkins();
    // The shown skin, established on first use: the skin of the current id is loaded and made active and
    // every other inactive. None when no skin has that id.
    SkinObject* GetCurrentBuildingSkin();
    // The current skin's renderers, its sprites loaded; none without a current skin.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> GetCurrentSkinSpriteRenderers();
    // Loads the sprites of every skin other than skin 0 not loaded yet.
    void LoadCustomizationSkinsSprites();
    // The location's default-look and renovation bundles: its bundle name, "def" or "rep", the quality
    // postfix.
    std::string GetBundleNameDef(int skinId = 0) const;
    std::string GetBundleNameRep(int skinId = 0) const;
    // Gives each renderer the sprite of its name from the default look's set (never "loc1def": then
    // "loc2def"), else the renovation set, else "loc1rep"; a sprite in none keeps the renderer's, a missing
    // fallback set is logged once. Nothing is loaded while the general settings switch bundles off.
    void LoadSkinSprites(SkinObject& skin);
    // Switches to the skin: a progressable building leaving a fading skin cross-fades; otherwise the skin is
    // shown alone at once, its parts play when animated (or when the skin asks for it) and the tint moves to
    // the day colour when they are done, or at once without animation. An id outside the list is logged and
    // changes nothing.
    void ChangeSkin(int skinId, bool animate);
    // Shows the skin for the customisation preview, untinted, its parts dropping in; the current skin stays.
    void PreviewSkin(int skinId);
    // Shows the skin alone and makes it current, without animation or tint.
    void SetSkinFromRepair(int skinId);

    // Tints the renderers with _currentColor, each keeping its own alpha.
    void OnColorChange(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& renderers);
    // Starts the tint towards the island's day colour over 2 s.
    void UpdNewSpritesColor();
    // The tint of the current skin: duration x 50 steps of 0.02 / duration s, each 4 % of the rest of the
    // way.
    Engine::Routine SetColor(Engine::Color target, float duration);
    // The progress change: a cross-fade, or the new skin's animator "play" when it has one.
    void ChangeProgressScinsAnimated(int oldSkin, int newSkin);
    // The old renderers fade out while the new ones fade in, over about a second.
    Engine::Routine AnimateChangeProgressSkins(std::vector<Engine::Ref<Engine::SpriteRenderer>> oldRenderers,
                                               std::vector<Engine::Ref<Engine::SpriteRenderer>> newRenderers,
                                               std::function<void()> onComplete);

    // Moves the island camera over the icon attach point; without one it is logged and the camera stays.
    void AimCamera();
    // The daily board opens the daily bonus, the chest the HUD's magic chest; other buildings do nothing.
    void OnBuildingClick();
    // Buys the skin for its price in coins: false, nothing spent, on a building that is not customisable, for
    // a skin without an option or when the coins are short. A paid purchase is reported; saving is the
    // caller's.
    bool BuyCustomiazation(SkinObject& skin);

    // The quest whose build timer runs on the building.
    void StartTimedBuild(Assets::Scripts::Quests::Quest* quest) { Parent = quest; }
    // The quest's build timer has ended (or was skipped); nothing to show yet.
    void BuildTimerTimeout(bool /*timerSkipped*/) {}
    void FinishTimedBuild() {}

    std::string buildingName;
    BuildingType buildingType = BuildingType::Progressable;
    // Set by the location the building is under.
    Engine::Ref<Location> _location;
    int currentSkinId = 0;
    // Where icons are pinned and the camera aims; may be missing.
    Engine::Ref<Engine::GameObject> iconAttachPoint;
    std::vector<SkinObject> _skinsList;
    bool isChain = false;
    bool fromLeftToRight = false;
    Engine::Color _currentColor = Engine::Color::white();
    // Held while the island's quest model lives.
    Assets::Scripts::Quests::Quest* Parent = nullptr;

    ENGINE_JSON_FIELDS(buildingName, buildingType, isChain, fromLeftToRight)
    ENGINE_PREFAB_REFS(iconAttachPoint)

protected:
    void Awake() override;

private:
    // The skin of that id, or none: an id outside the list is logged (once for a building without skins).
    SkinObject* Find(int skinId, const char* operation);
    // Shows that skin alone and makes it the shown one.
    void ShowAlone(int skinId);
    void PlayParts(Skin& skin);
    void EnsureLoaded(SkinObject& skin) {
        if (!skin.data.isLoaded) LoadSkinSprites(skin);
    }
    // "loc2def" or "loc1rep" with the postfix; a missing one is logged once.
    std::shared_ptr<LocationSpriteMapper> FallbackSet(const std::string& bundle);

    // Position in _skinsList of the shown skin; none until established.
    int _curSkinObj = -1;
    bool _noSkinsLogged = false;
    std::set<std::string> _missingSetsLogged;
};
