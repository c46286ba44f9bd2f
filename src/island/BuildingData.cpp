#include "island/BuildingData.h"

#include <string>

#include "engine/Json.h"
#include "engine/Log.h"

BuildingData BuildingData::Read(const Engine::Json& json) {
    BuildingData block;
    const auto list = json.is_object() ? json.find("buildings") : json.end();
    if (!json.is_object() || (list != json.end() && !list->is_null() && !list->is_array())) {
        Engine::Debug::LogError(
            "The saved buildings block is not an object with a list \"buildings\"; "
            "it is read as empty");
        return block;
    }
    if (list == json.end() || list->is_null()) return block;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string error;
        std::optional<SBuilding> entry = Engine::FromJson<SBuilding>((*list)[i], &error);
        if (!entry)
            Engine::Debug::LogError("Saved building " + std::to_string(i) + " cannot be read (" + error +
                                    "); it is left out");
        else if (entry->Name.empty())
            Engine::Debug::LogError("Saved building " + std::to_string(i) + " has no name; it is left out");
        else
            block.buildings.push_back(std::move(*entry));
    }
    return block;
}
