#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "island/BuildingSkins.h"

namespace Assets::Scripts::Quests {
class Quest;
}

// One island building. Its skins are its children, in order: child k is skin k, shown with the sprite
// renderers under it; skin 0 is the default look.
class BuildingGameObject : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "BuildingGameObject";
    enum class BuildingType : std::int32_t { Customizable = 0, Progressable = 1 };

    // Appends a skin made of that object and its sprite renderers; the building's children are added so when
    // it wakes.
    void AddSkin(Engine::GameObject& skinObject);

    // Applies the building's settings entry: the building becomes customisable and the skin at each step's
    // position gets the step's option, not purchased, and is hidden. Steps beyond the skins and a step whose
    // skin id is not its position are logged; the latter still applies by position.
    void ReadFromBuildingData(const BuildingSettingsSpace::BuildingData& data);
    // The current skin id only; nothing is shown or hidden.
    void SetInitialSkin(int skinId) { currentSkinId = skinId; }
    // The skin at that list position; none past the list.
    SkinObject* GetBuildingSkinById(int skinId);
    // The skins other than skin 0, in list order.
    std::vector<SkinObject*> GetBuildingSkins();
    // The shown skin, established on first use: the skin of the current id is made active and every other
    // inactive. None when no skin has that id.
    SkinObject* GetCurrentBuildingSkin();
    // Shows the skin of that id alone and makes it current (the change's animation is not built).
    void ChangeSkin(int skinId, bool animate);
    // Shows the skin of that id alone; no price, no save.
    void SetSkinFromRepair(int skinId) { ChangeSkin(skinId, false); }

    // The quest whose build timer runs on the building.
    void StartTimedBuild(Assets::Scripts::Quests::Quest* quest) { Parent = quest; }
    // The quest's build timer has ended (or was skipped); nothing to show yet.
    void BuildTimerTimeout(bool /*timerSkipped*/) {}

    std::string buildingName;
    BuildingType buildingType = BuildingType::Progressable;
    int currentSkinId = 0;
    std::vector<SkinObject> _skinsList;
    // Held while the island's quest model lives.
    Assets::Scripts::Quests::Quest* Parent = nullptr;

    ENGINE_JSON_FIELDS(buildingName, buildingType)

protected:
    void Awake() override;

private:
    // Position in _skinsList of the shown skin; none until established.
    int _curSkinObj = -1;
};
