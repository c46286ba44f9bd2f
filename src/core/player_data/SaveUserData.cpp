#include "core/player_data/SaveUserData.h"

#include <algorithm>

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
    std::string text = Engine::ToJsonText(*this);
    if (keptMembers_.empty()) return text;
    text.pop_back();  // the closing brace
    for (const auto& [key, value] : keptMembers_) {
        text += ',';
        text += Engine::ToJsonText(key);
        text += ':';
        text += value;
    }
    text += '}';
    return text;
}

std::optional<SaveUserData> SaveUserData::Read(const Engine::Json& json, std::string* error) {
    std::optional<SaveUserData> save = Engine::FromJson<SaveUserData>(json, error);
    if (!save) return save;
    std::vector<std::string> known;
    JsonVisit(*save, [&known](const char* key, const auto&) { known.emplace_back(key); });
    for (const auto& [key, value] : Engine::JsonNode(json).Members())
        if (std::find(known.begin(), known.end(), key) == known.end())
            save->keptMembers_.emplace_back(key, Engine::DumpJson(*value.Raw()));
    return save;
}
