#pragma once

#include <string>
#include <vector>

#include "core/player_data/BaseData.h"
#include "engine/JsonRecord.h"

// The current language and the player's own inputs (names of the player and the dragon, ...).
class UserData : public BaseData {
public:
    struct UserInput {
        std::string key;
        std::string name;

        ENGINE_JSON_FIELDS(key, name)
    };

    // Stores the current language and takes the game-state facade's inputs.
    void Update() override;
    // Gives the inputs back to the facade and switches to the stored language.
    void Apply() override;

    std::string langCode;  // lower-case language code
    std::vector<UserInput> userInputs;

    ENGINE_JSON_FIELDS(langCode, userInputs)
};
