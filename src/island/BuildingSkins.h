#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "island/BuildingInteract.h"

namespace BuildingSettingsSpace {

// Whether a skin is offered before it is bought.
enum class Status : std::int32_t { Unlocked = 0, Locked = 1 };

// One building's customisation settings: one step per skin, in skin order.
struct BuildingData {
    struct StepData {
        struct CustomizationData {
            int price = 0;
            std::string sprite;

            ENGINE_JSON_FIELDS(price, sprite)
        };

        int skinId = 0;
        Status status = Status::Unlocked;
        CustomizationData customizationData;

        ENGINE_JSON_FIELDS(skinId, status, customizationData)
    };

    std::string name;
    std::vector<StepData> steps;

    ENGINE_JSON_FIELDS(name, steps)
};

}  // namespace BuildingSettingsSpace

// The settings asset "BuildingsSettings" of bundle "settings": which skins of which building can be bought.
struct BuildingsSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "BuildingsSettings";

    // Editing aid: removes the first entry named buildingNameToRemove; none such is logged.
    void Remove();

    std::string buildingNameToRemove;
    std::vector<BuildingSettingsSpace::BuildingData> building;

    ENGINE_JSON_FIELDS(buildingNameToRemove, building)
};

// A skin's customisation option, made when the settings are applied.
struct BuildingSkinOption {
    int skinId = 0;
    int Price = 0;
    bool Purchased = false;
    std::string UISprite;
    BuildingSettingsSpace::Status status = BuildingSettingsSpace::Status::Unlocked;
};

// One look of a building: its object (a child of the building) and the sprites shown on it.
class Skin {
public:
    bool isActive() const { return _isActive; }
    // Shows or hides the skin's object to match; without one only the flag changes, logged.
    void SetIsActive(bool value);
    // Stores the option and hides the skin.
    void InitSkin(const BuildingSkinOption& option);
    // None before InitSkin.
    BuildingSkinOption* GetSkinOption() { return _skinOption ? &*_skinOption : nullptr; }
    const BuildingSkinOption* GetSkinOption() const { return _skinOption ? &*_skinOption : nullptr; }
    static void ApplySprite(Engine::SpriteRenderer& renderer, const Engine::Sprite& sprite) {
        renderer.SetSprite(sprite);
    }

    Engine::Ref<Engine::GameObject> skinGO;
    // A change to this skin plays its parts even when asked for no animation.
    bool animateProgress = false;
    // On a progressable building, leaving this skin cross-fades to the next.
    bool disappearFade = false;
    // The animated parts, in the order a chained appearance plays them.
    std::vector<Engine::Ref<BuildingInteract>> iteractParts;
    // The sprites have been taken from the location's sprite sets.
    bool isLoaded = false;
    // Renderer i shows the sprite named by entry i.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteRenderersList;
    std::vector<std::string> spriteNames;

private:
    bool _isActive = true;
    std::optional<BuildingSkinOption> _skinOption;
};

// A skin with its id, which is its position in its building's skin list.
struct SkinObject {
    int id = 0;
    Skin data;
};
