#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "island/BuildingSkins.h"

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
    // The skin at that list position; an id outside the list is logged and gives none.
    SkinObject* GetBuildingSkinById(int skinId);
    // The skins other than skin 0, in list order.
    std::vector<SkinObject*> GetBuildingSkins();
    // The shown skin, established on first use: the skin of the current id is made active and every other
    // inactive. None when no skin has that id.
    SkinObject* GetCurrentBuildingSkin();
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

    // The quest whose build timer runs on the building.
    void StartTimedBuild(Assets::Scripts::Quests::Quest* quest) { Parent = quest; }
    // The quest's build timer has ended (or was skipped); nothing to show yet.
    void BuildTimerTimeout(bool /*timerSkipped*/) {}
    void FinishTimedBuild() {}

    std::string buildingName;
    BuildingType buildingType = BuildingType::Progressable;
    int currentSkinId = 0;
    std::vector<SkinObject> _skinsList;
    bool isChain = false;
    bool fromLeftToRight = false;
    Engine::Color _currentColor = Engine::Color::white();
    // Held while the island's quest model lives.
    Assets::Scripts::Quests::Quest* Parent = nullptr;

    ENGINE_JSON_FIELDS(buildingName, buildingType, isChain, fromLeftToRight)

protected:
    void Awake() override;

private:
    // The skin of that id, or none: an id outside the list is logged (once for a building without skins).
    SkinObject* Find(int skinId, const char* operation);
    // Shows that skin alone and makes it the shown one.
    void ShowAlone(int skinId);
    void PlayParts(Skin& skin);

    // Position in _skinsList of the shown skin; none until established.
    int _curSkinObj = -1;
    bool _noSkinsLogged = false;
};
