#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/player_data/ABTestData.h"
#include "core/player_data/BuildingData.h"
#include "core/player_data/CharacterData.h"
#include "core/player_data/IAPData.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/QuestData.h"
#include "core/player_data/RequestData.h"
#include "core/player_data/ShopData.h"
#include "core/player_data/UserData.h"
#include "engine/JsonFwd.h"
#include "engine/JsonRecord.h"

// The whole player save: the content of the local save file and the state stored on the game server.
class SaveUserData {
public:
    // Updates progress, quests, characters, requests, user data, purchases and A/B group, in this order.
    void Update();
    // Applies progress, characters, requests, user data, purchases and A/B group, in this order (the quest
    // block is applied on its own).
    void Apply();
    void Fix() {}
    // The save's JSON text: the blocks, then the kept members.
    std::string ToString() const;
    // The save in a JSON tree. Its top-level members that no block of this build reads are kept, to be
    // written back (a newer build's blocks outlive a round trip through this one). nullopt, with `error` set,
    // when a block does not read.
    static std::optional<SaveUserData> Read(const Engine::Json& json, std::string* error = nullptr);

    ProgressData progressData;
    QuestData questData;
    BuildingData buildingData;
    CharacterData characterData;
    RequestData requestData;
    UserData userData;
    IAPData iapData;
    ShopData shopData;
    ABTestData abData;

    ENGINE_JSON_FIELDS(progressData, questData, buildingData, characterData, requestData, userData, iapData,
                       shopData, abData)

private:
    // Key and compact JSON text of each kept member, in the order they were read.
    std::vector<std::pair<std::string, std::string>> keptMembers_;
};
