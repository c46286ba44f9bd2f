#include "core/player_data/SaveUserData.h"

#include "engine/Json.h"

void SaveUserData::Update() {
    progressData.Update();
    questData.Update();
    characterData.Update();
    requestData.Update();
    userData.Update();
    iapData.Update();
    abData.Update();
}

void SaveUserData::Apply() {
    progressData.Apply();
    characterData.Apply();
    requestData.Apply();
    userData.Apply();
    iapData.Apply();
    abData.Apply();
}

std::string SaveUserData::ToString() const {
    return Engine::ToJsonText(*this);
}
