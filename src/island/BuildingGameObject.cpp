#include "island/BuildingGameObject.h"

#include "engine/Log.h"

void Skin::SetIsActive(bool value) {
    _isActive = value;
    if (skinGO)
        skinGO->SetActive(value);
    else
        Engine::Debug::LogError("NO Skin GO");
}

void Skin::InitSkin(const BuildingSkinOption& option) {
    _skinOption = option;
    SetIsActive(false);
}

void BuildingGameObject::Awake() {
    for (int i = 0; i < transform().childCount(); ++i) AddSkin(transform().GetChild(i)->gameObject());
}

void BuildingGameObject::AddSkin(Engine::GameObject& skinObject) {
    SkinObject& skin = _skinsList.emplace_back();
    skin.id = static_cast<int>(_skinsList.size()) - 1;
    skin.data.skinGO = &skinObject;
    for (Engine::SpriteRenderer* renderer :
         skinObject.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        skin.data.spriteRenderersList.emplace_back(renderer);
        skin.data.spriteNames.push_back(renderer->sprite());
    }
}

void BuildingGameObject::ReadFromBuildingData(const BuildingSettingsSpace::BuildingData& data) {
    buildingType = BuildingType::Customizable;
    for (std::size_t i = 0; i < data.steps.size(); ++i) {
        const auto& step = data.steps[i];
        if (i >= _skinsList.size()) {
            Engine::Debug::LogError("Building " + buildingName + " has no skin for step " +
                                    std::to_string(i) + "; the step is skipped");
            continue;
        }
        if (step.skinId != static_cast<int>(i))
            Engine::Debug::LogError("Building " + buildingName + ": step " + std::to_string(i) +
                                    " names skin " + std::to_string(step.skinId) + "; it applies to skin " +
                                    std::to_string(i));
        _skinsList[i].data.InitSkin(
            {step.skinId, step.customizationData.price, false, step.customizationData.sprite, step.status});
    }
}

SkinObject* BuildingGameObject::GetBuildingSkinById(int skinId) {
    if (skinId < 0 || skinId >= static_cast<int>(_skinsList.size())) return nullptr;
    return &_skinsList[static_cast<std::size_t>(skinId)];
}

std::vector<SkinObject*> BuildingGameObject::GetBuildingSkins() {
    std::vector<SkinObject*> skins;
    for (SkinObject& skin : _skinsList)
        if (skin.id != 0) skins.push_back(&skin);
    return skins;
}

SkinObject* BuildingGameObject::GetCurrentBuildingSkin() {
    if (_curSkinObj < 0) {
        for (SkinObject& skin : _skinsList) {
            const bool current = skin.id == currentSkinId;
            if (current) _curSkinObj = currentSkinId;
            skin.data.SetIsActive(current);
        }
    }
    return GetBuildingSkinById(_curSkinObj);
}

void BuildingGameObject::ChangeSkin(int skinId, bool /*animate*/) {
    currentSkinId = skinId;
    _curSkinObj = -1;
    GetCurrentBuildingSkin();
}
