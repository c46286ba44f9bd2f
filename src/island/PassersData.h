#pragma once

#include <string>
#include <string_view>

#include "core/helpers/WeightedCollection.h"
#include "engine/Asset.h"
#include "engine/JsonRecord.h"

// The tables of the island's background life: which passers-by and birds come, where they appear and which
// idle graphs they play.
namespace Passers {

struct MinMaxValue {
    float min = 0;
    float max = 0;
    ENGINE_JSON_FIELDS(min, max)
};

// An idle graph a passer may play.
struct IdleActionData {
    std::string name;
    float weight = 1;
    float Weight() const { return weight; }
    ENGINE_JSON_FIELDS(name, weight)
};

// A named waypoint where a passer or bird may appear.
struct SpawnData {
    std::string name;
    float weight = 1;
    float Weight() const { return weight; }
    ENGINE_JSON_FIELDS(name, weight)
};

// A weighted collection read from {"collection": [...]}.
template <class T>
class JsonWeightedCollection : public WeightedCollection<T> {
public:
    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("collection", self.Collection());
    }
};

class LogicWeightedCollection : public JsonWeightedCollection<IdleActionData> {};
class SpawnWeightedCollection : public JsonWeightedCollection<SpawnData> {};

// One kind of passer or bird. The draws only fill the collections' weight caches, so they are const.
class PassersData {
public:
    std::string characterName;
    float weight = 1;
    mutable LogicWeightedCollection logicCollection;
    mutable SpawnWeightedCollection spawnCollection;

    ENGINE_JSON_FIELDS(characterName, weight, logicCollection, spawnCollection)

    float Weight() const { return weight; }
    bool CanGetRandomAction() const { return !logicCollection.Collection().empty(); }
    // The draws throw std::out_of_range on an empty list, GetSpawnPosition for an index past it.
    const std::string& GetRandomAction() const { return logicCollection.GetRandomWeightedItem().name; }
    const std::string& GetRandomSpawnPosition() const { return spawnCollection.GetRandomWeightedItem().name; }
    const std::string& GetSpawnPosition(int index) const {
        return spawnCollection.GetWeightedItem(index).name;
    }
};

class PassersDataWeightedCollection : public JsonWeightedCollection<PassersData> {};

// A table of kinds; only countOnScene.max is used, as the cap.
class PassersDataBase : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "PassersDataBase";

    mutable PassersDataWeightedCollection data;
    MinMaxValue countOnScene;
    MinMaxValue delay;

    ENGINE_JSON_FIELDS(data, countOnScene, delay)

    // Throws std::out_of_range on an empty table.
    const PassersData& GetRandomPasserData() const { return data.GetRandomWeightedItem(); }
};

}  // namespace Passers
