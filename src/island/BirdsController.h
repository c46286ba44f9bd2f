#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "island/PassersData.h"

// The island's flock, placed once when the island starts: each bird of a kind drawn from the table, on the
// kind's spawn points of the Birds zone in list order, named after its kind and its number in the flock.
class BirdsController : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "BirdsController";

    // The table; when none is set, the one of folder "PassersData" named databaseName.
    std::shared_ptr<const Passers::PassersDataBase> database;
    std::string databaseName;
    int currentCount = 0;
    int currentPointIndex = 0;

    ENGINE_JSON_FIELDS(databaseName)

    void Init();

private:
    void PlaceBird(const Passers::PassersData& kind);
};
