#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "journal/JournalAnimalArea.h"

// An animal area's state: its coins and levels, and what the journal shows of it.
struct AnimalAreaData {
    std::string key;
    int currentCoins = 0;
    int currentLevel = 0;
    int maxLevel = 0;
    JournalAnimalArea journalAnimalArea;

    ENGINE_JSON_FIELDS(key, currentCoins, currentLevel, maxLevel, journalAnimalArea)

    // False, with nothing changed, when the area has fewer coins.
    bool TrySubstractCoins(int coins);
};

// The animal areas by key.
class AnimalAreaController {
public:
    // None for a key it does not hold.
    AnimalAreaData* GetData(const std::string& key);
    bool TryGetData(const std::string& key, AnimalAreaData*& data);

    AnimalAreaData* activeData = nullptr;
    std::map<std::string, AnimalAreaData> animalAreas;
};

// The island object of an animal area; the animal-area window reads its key. A tap on it does nothing.
class AnimalArea : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "AnimalArea";

    std::string key;
    AnimalAreaData data;

    ENGINE_JSON_FIELDS(key, data)
};
